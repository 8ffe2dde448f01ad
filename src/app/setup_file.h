#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "app/setup.h"
#include "app/setup_file_error.h"
#include "app/setups_store.h"
#include "text/language.h"

namespace untersetzung {

// The setups file on disk. Reading a file that is not there gives nine empty
// memories. A keep reads the file again and writes it whole anew (a
// temporary file beside it, synced, renamed over it) while holding a lock
// on FILE.lock, so that programs keeping different memories at once lose
// none of them; a file that cannot be read is never written.
class SetupFile final : public SetupsStore {
 public:
  // Its faults are said in `language`.
  SetupFile(std::string path, Language language) : path_(std::move(path)), language_(language) {}

  const std::string& Path() const { return path_; }

  std::variant<SetupMemories, SetupFileError> Read() const override;

  std::variant<SetupMemories, SetupFileError> Keep(std::size_t index,
                                                   const std::optional<Setup>& setup) const override;

  // On standard error.
  void Report(const SetupFileError& error) const override;

 private:
  std::string path_;
  Language language_;
};

// The line on standard error that says why the file is left alone.
std::string SetupFileLine(const std::string& path, const SetupFileError& error, Language language);

}  // namespace untersetzung
