#pragma once

#include <string>

namespace untersetzung {

// Temporary files that must not outlive the runner. Once
// RemoveTemporaryFilesOnSignals() has run, a SIGINT, SIGTERM, SIGHUP or
// SIGPIPE first removes every file still listed and then ends the runner as
// that signal would have.
void RemoveTemporaryFilesOnSignals();

// Lists `path`, a file just made (the system takes no path as long as
// PATH_MAX); at most four at a time.
void ListTemporaryFile(const std::string& path);
void UnlistTemporaryFile(const std::string& path);

// Removes every file still listed; safe in a signal handler and where memory
// has run out.
void RemoveListedTemporaryFiles();

}  // namespace untersetzung
