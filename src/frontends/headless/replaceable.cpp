#include "frontends/headless/replaceable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "text/failure_line.h"
#include "text/messages.h"

namespace untersetzung {
namespace {

struct Looked {
  struct statx st;
  bool Has(std::uint64_t attribute) const {
    return (st.stx_attributes_mask & attribute) != 0 && (st.stx_attributes & attribute) != 0;
  }
};

std::optional<Looked> Look(int folder_fd, const char* name, int flags) {
  Looked looked{};
  if (::statx(folder_fd, name, flags | AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MODE | STATX_UID, &looked.st) != 0) {
    return std::nullopt;
  }
  return looked;
}

}  // namespace

Result<void> CheckReplaceable(int folder_fd, const std::string& name, bool exists, Language language) {
  // Replacing a file takes its name away, which the system refuses for
  // these however the file's own permissions stand.
  const auto file = exists ? Look(folder_fd, name.c_str(), 0) : std::nullopt;
  if (file && file->Has(STATX_ATTR_IMMUTABLE)) return Failure{Said(NativeMessageId::FileImmutable, language)};
  if (file && file->Has(STATX_ATTR_APPEND)) return Failure{Said(NativeMessageId::FileAppendOnly, language)};
  if (file && file->Has(STATX_ATTR_MOUNT_ROOT)) return Failure{Said(NativeMessageId::FileMountPoint, language)};
  // A new file could be added to an append-only folder, but could not be
  // taken away again if the other output failed.
  const auto folder = Look(folder_fd, "", AT_EMPTY_PATH);
  if (folder && folder->Has(STATX_ATTR_IMMUTABLE)) return Failure{Said(NativeMessageId::FolderImmutable, language)};
  if (folder && folder->Has(STATX_ATTR_APPEND)) return Failure{Said(NativeMessageId::FolderAppendOnly, language)};
  // In a sticky folder only the file's owner, the folder's and the superuser
  // may take a name away.
  const uid_t user = ::geteuid();
  if (file && folder && (folder->st.stx_mode & S_ISVTX) != 0 && user != 0 && user != folder->st.stx_uid &&
      user != file->st.stx_uid) {
    return Failure{Said(NativeMessageId::OtherUsersFile, language)};
  }
  // A file that may not be written is not overwritten either.
  if (exists && ::faccessat(folder_fd, name.c_str(), W_OK, AT_EACCESS) != 0) return Failure{SystemReason(errno)};
  return {};
}

}  // namespace untersetzung
