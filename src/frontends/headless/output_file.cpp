#include "frontends/headless/output_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "frontends/headless/output_path.h"
#include "frontends/headless/replaceable.h"
#include "frontends/headless/temporary_files.h"
#include "text/failure_line.h"
#include "text/messages.h"
#include "text/quoted.h"

namespace untersetzung {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr int kNameTries = 100;
constexpr std::string_view kHiddenName = ".untersetzung-XXXXXX";

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The standard output or error stream that is the file `st`, or -1.
int StandardStreamOf(const struct stat& st) {
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat stream {};
    if (::fstat(fd, &stream) == 0 && SameFile(st, stream)) return fd;
  }
  return -1;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Gives `name` (kHiddenName) new random letters in place, allocating nothing.
void Reroll(std::string& name) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[6] = {};
  if (::getrandom(random, sizeof random, 0) != sizeof random) {
    static unsigned counter = 0;  // the names are only tried, so a poor guess costs a retry
    for (unsigned char& byte : random) byte = static_cast<unsigned char>(++counter * 2654435761u >> 24);
  }
  for (std::size_t i = 0; i < sizeof random; ++i) name[name.size() - sizeof random + i] = kLetters[random[i] % 62];
}

// The file systems that cannot exchange two names say so in one of these.
bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// Renames `from` to `to` in the folder, failing with EEXIST where `to` is
// taken. Without RENAME_NOREPLACE it renames regardless: a very small risk
// for a name chosen at random or found free a moment before.
bool RenameToFree(int folder_fd, const char* from, const char* to) {
  return ::renameat2(folder_fd, from, folder_fd, to, RENAME_NOREPLACE) == 0 ||
         (Unsupported(errno) && ::renameat(folder_fd, from, folder_fd, to) == 0);
}

// Why a file that was checked when the runner started cannot be replaced now.
std::string Changed(const struct stat& now, Language language) {
  return Said(S_ISDIR(now.st_mode) ? NativeMessageId::BecameFolder : NativeMessageId::BecameOther, language);
}

}  // namespace

OutputFile::~OutputFile() {
  Close();
  DropNew();
  if (folder_fd_ >= 0) ::close(folder_fd_);
}

bool OutputFile::Fail(int error) { return Fail(SystemReason(error)); }

bool OutputFile::Fail(std::string reason) {
  if (reason_.empty()) reason_ = std::move(reason);
  return false;
}

Result<void> OutputFile::Outcome(bool done) const {
  if (done) return {};
  return Failure{CannotWrite(reason_)};
}

std::string OutputFile::CannotWrite(std::string_view reason) const {
  return Said(NativeMessageId::CannotWriteFile, language_, {kind_, QuotedName(path_)}) + ": " + std::string(reason);
}

Result<void> OutputFile::Open(const std::string& path) {
  path_ = path;
  return Outcome(OpenPath(path));
}

bool OutputFile::OpenPath(const std::string& path) {
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return Fail(errno);
  if (exists && S_ISREG(st.st_mode) && StandardStreamOf(st) >= 0) return OpenDirect(path, StandardStreamOf(st));
  if (exists && !S_ISREG(st.st_mode)) return OpenDirect(path, -1);
  const Result<OutputPath> resolved = ResolveOutputPath(path);
  if (!resolved) return Fail(resolved.Reason());
  if (resolved->name.empty() || resolved->name == "." || resolved->name == "..") return Fail(EISDIR);
  if (!OpenFolder(resolved->folder)) return false;
  name_ = resolved->name;
  mode_ = Mode::Replace;
  struct stat old {};
  const bool replaces = ::fstatat(folder_fd_, name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (replaces && !S_ISREG(old.st_mode)) return Fail(EISDIR);
  if (const auto replaceable = CheckReplaceable(folder_fd_, name_, replaces, language_); !replaceable) {
    return Fail(replaceable.Reason());
  }
  const mode_t mode = replaces ? (old.st_mode & 0777) : NewFileMode();
  hidden_ = kHiddenName;
  kept_ = kHiddenName;
  return MakeUnnamed(mode) || (reason_.empty() && MakeHidden(mode));
}

bool OutputFile::OpenDirect(const std::string& path, int standard_stream) {
  mode_ = Mode::Direct;
  fd_ = standard_stream >= 0 ? ::fcntl(standard_stream, F_DUPFD_CLOEXEC, 0)
                             : ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  return fd_ >= 0 || Fail(errno);
}

bool OutputFile::OpenFolder(const std::string& folder) {
  folder_ = folder;
  folder_fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  folder_syncs_ = folder_fd_ >= 0;
  // A folder that may be written but not read can take the file all the same.
  if (folder_fd_ < 0 && errno == EACCES) folder_fd_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  struct stat st {};
  if (folder_fd_ < 0 || ::fstat(folder_fd_, &st) != 0) return Fail(errno);
  folder_device_ = st.st_dev;
  folder_inode_ = st.st_ino;
  return true;
}

// An unnamed file in the folder; false, with no reason, where the file
// system has none or it could not be given a name later.
bool OutputFile::MakeUnnamed(mode_t mode) {
  fd_ = ::openat(folder_fd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd_ < 0) return errno == EOPNOTSUPP || errno == EISDIR ? false : Fail(errno);
  descriptor_path_ = "/proc/self/fd/" + std::to_string(fd_);
  if (::access(descriptor_path_.c_str(), F_OK) != 0) {  // without /proc it could not be linked
    Close();
    return false;
  }
  unnamed_ = true;
  return ::fchmod(fd_, mode) == 0 || Fail(errno);
}

bool OutputFile::MakeHidden(mode_t mode) {
  for (int tries = 0; fd_ < 0 && tries < kNameTries; ++tries) {
    Reroll(hidden_);
    const HeldSignals held;  // made and listed with no signal between
    fd_ = ::openat(folder_fd_, hidden_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
      hidden_holds_ = Holds::New;
      ListTemporaryFile(folder_fd_, hidden_.c_str());
    }
  }
  if (fd_ < 0) return Fail(errno);
  return ::fchmod(fd_, mode) == 0 || Fail(errno);
}

void OutputFile::Write(std::string_view bytes) {
  if (!reason_.empty()) return;
  pending_.append(bytes);
  if (pending_.size() >= kBufferSize) Flush();
}

void OutputFile::Flush() {
  std::size_t done = 0;
  while (reason_.empty() && done < pending_.size()) {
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

Result<void> OutputFile::Finish() {
  if (fd_ >= 0) Flush();
  // On the disk before it takes the name: a crash then leaves the old file
  // or the whole new one, never an empty one.
  if (mode_ == Mode::Replace && reason_.empty() && ::fsync(fd_) != 0) Fail(errno);
  if (!unnamed_) Close();  // the unnamed file is linked through its descriptor
  return Outcome(reason_.empty());
}

Result<void> OutputFile::Place() { return Outcome(PlaceFile()); }

bool OutputFile::PlaceFile() {
  if (mode_ != Mode::Replace) return true;
  // Someone else may make or remove the file meanwhile: each way round is
  // tried again once it turns out the other.
  int error = 0;
  for (int tries = 0; tries < 3; ++tries) {
    struct stat st {};
    const bool exists = ::fstatat(folder_fd_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) return Fail(errno);
    if (exists && !S_ISREG(st.st_mode)) return Fail(Changed(st, language_));
    // The file or its folder may have become append-only or immutable since
    // the start: it would take the new file's name and keep it.
    if (const auto replaceable = CheckReplaceable(folder_fd_, name_, exists, language_); !replaceable) {
      return Fail(replaceable.Reason());
    }
    if (exists ? PlaceOver() : PlaceNew()) return true;
    error = errno;
    if (error != (exists ? ENOENT : EEXIST) || !reason_.empty()) break;
  }
  if (hidden_holds_ == Holds::New && unnamed_) RemoveHidden();  // the descriptor keeps the file
  // A refusal from an attribute set since the look above: its name says more
  // than the system's "Operation not permitted".
  if (reason_.empty()) {
    struct stat st {};
    const bool exists = ::fstatat(folder_fd_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (const auto replaceable = CheckReplaceable(folder_fd_, name_, exists, language_); !replaceable) {
      return Fail(replaceable.Reason());
    }
  }
  return Fail(error);
}

// The file takes a name that is free; false with errno set.
bool OutputFile::PlaceNew() {
  if (hidden_holds_ == Holds::Nothing) {
    if (::linkat(AT_FDCWD, descriptor_path_.c_str(), folder_fd_, name_.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
  } else {
    if (!RenameToFree(folder_fd_, hidden_.c_str(), name_.c_str())) return false;
    HiddenGone();
  }
  placed_ = Placed::New;
  return true;
}

// The file takes the name of the old one, which keeps a hidden name; false
// with errno set.
bool OutputFile::PlaceOver() {
  if (hidden_holds_ == Holds::Nothing && !LinkHidden()) return false;
  if (::renameat2(folder_fd_, hidden_.c_str(), folder_fd_, name_.c_str(), RENAME_EXCHANGE) != 0) {
    return Unsupported(errno) && MoveAside();
  }
  UnlistTemporaryFile(folder_fd_, hidden_.c_str());
  hidden_holds_ = Holds::Old;
  placed_ = Placed::Exchanged;
  // Whatever took the old file's place since it was looked at is put back
  // as it was.
  struct stat st {};
  if (::fstatat(folder_fd_, hidden_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISREG(st.st_mode)) return true;
  PutBack();
  return Fail(Changed(st, language_));
}

bool OutputFile::LinkHidden() {
  for (int tries = 0; tries < kNameTries; ++tries) {
    Reroll(hidden_);
    if (::linkat(AT_FDCWD, descriptor_path_.c_str(), folder_fd_, hidden_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      hidden_holds_ = Holds::New;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Where two names cannot be exchanged, the old file moves to a hidden name
// of its own and the new one takes its place: for a moment the name is
// missing. False with errno set.
bool OutputFile::MoveAside() {
  for (int tries = 0; !kept_holds_old_ && tries < kNameTries; ++tries) {
    Reroll(kept_);
    kept_holds_old_ = RenameToFree(folder_fd_, name_.c_str(), kept_.c_str());
    if (!kept_holds_old_ && errno != EEXIST) return false;
  }
  if (!kept_holds_old_) return false;
  if (::renameat(folder_fd_, hidden_.c_str(), folder_fd_, name_.c_str()) != 0) {
    const int error = errno;
    if (::renameat(folder_fd_, kept_.c_str(), folder_fd_, name_.c_str()) == 0) kept_holds_old_ = false;
    errno = error;
    return false;
  }
  HiddenGone();
  placed_ = Placed::MovedAside;
  return true;
}

bool OutputFile::Remove(const std::string& name) {
  for (int tries = 0; tries < kRemoveTries; ++tries) {
    if (::unlinkat(folder_fd_, name.c_str(), 0) == 0 || errno == ENOENT) return true;
  }
  return false;
}

bool OutputFile::RemoveHidden() {
  if (!Remove(hidden_)) return false;
  HiddenGone();
  return true;
}

void OutputFile::DropNew() {
  if (hidden_holds_ != Holds::New || RemoveHidden()) return;
  // Named in the failure's line from now on, so no longer the signals' to take.
  UnlistTemporaryFile(folder_fd_, hidden_.c_str());
  hidden_holds_ = Holds::Nothing;
  new_kept_ = true;
}

void OutputFile::HiddenGone() {
  UnlistTemporaryFile(folder_fd_, hidden_.c_str());
  hidden_holds_ = Holds::Nothing;
}

void OutputFile::PutBack() {
  switch (placed_) {
    case Placed::No:
      return;
    case Placed::New:
      if (!Remove(name_)) return;
      break;
    case Placed::Exchanged:
      if (::renameat2(folder_fd_, hidden_.c_str(), folder_fd_, name_.c_str(), RENAME_EXCHANGE) != 0) return;
      hidden_holds_ = Holds::New;
      RemoveHidden();
      break;
    case Placed::MovedAside:
      if (::renameat(folder_fd_, kept_.c_str(), folder_fd_, name_.c_str()) != 0) return;
      kept_holds_old_ = false;
      break;
  }
  placed_ = Placed::No;
}

Result<void> OutputFile::SyncFolder() {
  if (mode_ != Mode::Replace || !folder_syncs_) return {};
  // Some file systems keep no record of a folder's own to sync.
  return Outcome(::fsync(folder_fd_) == 0 || errno == EINVAL || Fail(errno));
}

void OutputFile::DropKept() {
  if (placed_ == Placed::Exchanged && hidden_holds_ == Holds::Old) {
    if (Remove(hidden_)) hidden_holds_ = Holds::Nothing;
    else Fail(errno);
  }
  if (placed_ == Placed::MovedAside && kept_holds_old_) {
    if (Remove(kept_)) kept_holds_old_ = false;
    else Fail(errno);
  }
}

bool OutputFile::SharesFolderWith(const OutputFile& other) const {
  return folder_fd_ >= 0 && other.folder_fd_ >= 0 && folder_device_ == other.folder_device_ &&
         folder_inode_ == other.folder_inode_;
}

std::string OutputFile::PathOf(const std::string& name) const { return folder_ == "." ? name : folder_ + "/" + name; }

std::string OutputFile::KeptPath() const {
  if (hidden_holds_ != Holds::Old && !kept_holds_old_) return {};
  return PathOf(hidden_holds_ == Holds::Old ? hidden_ : kept_);
}

std::string OutputFile::NotRestored() const {
  if (Restored()) return {};
  const std::string kept = KeptPath();
  return kept.empty() ? Said(NativeMessageId::NewFileNotTakenAway, language_, {kind_})
                      : Said(NativeMessageId::OldFileKeptAs, language_, {kind_, QuotedName(kept)});
}

std::string OutputFile::NewKept() {
  DropNew();
  return new_kept_ ? Said(NativeMessageId::NewFileKeptAs, language_, {kind_, QuotedName(PathOf(hidden_))})
                   : std::string();
}

std::string OutputFile::OldKept() const {
  const std::string kept = KeptPath();
  return kept.empty()
             ? std::string()
             : Said(NativeMessageId::CannotRemoveOldFile, language_, {kind_, QuotedName(kept)}) + ": " + reason_;
}

}  // namespace untersetzung
