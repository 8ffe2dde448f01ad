#include "frontends/headless/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "frontends/headless/same_file.h"
#include "frontends/headless/temporary_files.h"

namespace untersetzung {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The standard output or error stream that is the file `st`, or -1.
int StandardStreamOf(const struct stat& st) {
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat stream {};
    if (::fstat(fd, &stream) == 0 && SameFile(st, stream)) return fd;
  }
  return -1;
}

// The file a symbolic link leads to is the one replaced, not the link.
std::string ResolvedPath(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputFile::~OutputFile() {
  Close();
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    UnlistTemporaryFile(temporary_);
  }
}

bool OutputFile::Fail(int error) {
  if (error_ == 0) error_ = error;
  return false;
}

bool OutputFile::Open(const std::string& path) {
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return Fail(errno);
  if (exists && S_ISREG(st.st_mode) && StandardStreamOf(st) >= 0) {
    fd_ = ::fcntl(StandardStreamOf(st), F_DUPFD_CLOEXEC, 0);
    return fd_ >= 0 || Fail(errno);
  }
  if (exists && !S_ISREG(st.st_mode)) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    return fd_ >= 0 || Fail(errno);
  }
  if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return Fail(errno);
  target_ = exists ? ResolvedPath(path) : path;
  std::string name = FolderOf(target_) + "/.untersetzung-XXXXXX";
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) return Fail(errno);
  temporary_ = name;
  ListTemporaryFile(temporary_);
  return ::fchmod(fd_, exists ? (st.st_mode & 0777) : NewFileMode()) == 0 || Fail(errno);
}

void OutputFile::Write(std::string_view bytes) {
  if (error_ != 0) return;
  pending_.append(bytes);
  if (pending_.size() >= kBufferSize) Flush();
}

void OutputFile::Flush() {
  std::size_t done = 0;
  while (error_ == 0 && done < pending_.size()) {
    const ssize_t written = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (written > 0) done += static_cast<std::size_t>(written);
    else if (written == 0 || errno != EINTR) Fail(written == 0 ? EIO : errno);
  }
  pending_.clear();
}

void OutputFile::Close() {
  if (fd_ < 0) return;
  if (::close(fd_) != 0 && errno != EINTR) Fail(errno);
  fd_ = -1;
}

bool OutputFile::Finish() {
  if (fd_ >= 0) Flush();
  Close();
  return error_ == 0;
}

bool OutputFile::Commit() {
  if (error_ != 0) return false;
  if (temporary_.empty()) return true;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(errno);
  UnlistTemporaryFile(temporary_);
  temporary_.clear();
  return true;
}

}  // namespace untersetzung
