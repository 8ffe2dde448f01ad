#include "frontends/headless/output_path.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "frontends/headless/same_file.h"

namespace untersetzung {
namespace {

// As many links in a row as the system follows before it gives ELOOP.
constexpr int kMostLinks = 40;

std::optional<std::string> LinkTarget(const std::string& link, int& error) {
  char target[PATH_MAX];  // the system keeps no longer link
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
  if (length < 0) {
    error = errno;
    return std::nullopt;
  }
  return std::string(target, static_cast<std::size_t>(length));
}

}  // namespace

std::optional<OutputPath> ResolveOutputPath(const std::string& path, int& error) {
  std::string current = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) {
      if (errno != ENOENT) {
        error = errno;
        return std::nullopt;
      }
      break;  // to be made here
    }
    if (!S_ISLNK(st.st_mode)) break;
    if (links == kMostLinks) {
      error = ELOOP;
      return std::nullopt;
    }
    const auto target = LinkTarget(current, error);
    if (!target) return std::nullopt;
    current = target->starts_with('/') ? *target : FolderOf(current) + "/" + *target;
  }
  return OutputPath{FolderOf(current), std::filesystem::path(current).filename().string()};
}

}  // namespace untersetzung
