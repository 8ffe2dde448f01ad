#pragma once

#include <string>
#include <string_view>

namespace untersetzung {

// A file the runner writes. A regular file, or one yet to be made, is written
// to a temporary file in the same folder, which Commit() renames over it once
// complete, so that the file is either left as it was or replaced whole.
// Anything else (a terminal, a pipe, a device such as /dev/full) and a file
// that is the runner's own standard output or error is written directly.
// Until it is committed, the temporary file goes with the object.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Makes the file ready for writing, changing nothing the user sees;
  // false with the system's error number in Error().
  bool Open(const std::string& path);
  // Writes stop at the first failure, which Error() keeps.
  void Write(std::string_view bytes);
  // Writes out what is held back and closes; false when any write failed.
  bool Finish();
  // Puts the finished file in its place; false when that fails.
  bool Commit();

  int Error() const { return error_; }

 private:
  bool Fail(int error);
  void Flush();
  void Close();

  std::string target_;
  std::string temporary_;  // empty when written directly
  int fd_ = -1;
  int error_ = 0;
  std::string pending_;
};

}  // namespace untersetzung
