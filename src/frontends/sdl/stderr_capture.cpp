#include "frontends/sdl/stderr_capture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

namespace untersetzung {
namespace {

int captured_from = -1;  // the program's own standard error while one is captured

}  // namespace

StderrCapture::StderrCapture() {
  std::fflush(stderr);
  // A file in memory, not a pipe: however much is written, nothing waits.
  file_ = ::memfd_create("untersetzung-stderr", MFD_CLOEXEC);
  saved_ = file_ >= 0 ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
  if (saved_ >= 0) ::dup2(file_, STDERR_FILENO);
  captured_from = saved_;
}

StderrCapture::~StderrCapture() {
  Restore();
  if (file_ >= 0) ::close(file_);
}

void StderrCapture::Restore() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  captured_from = -1;
  ::close(saved_);
  saved_ = -1;
}

void GiveBackStandardError() {
  if (captured_from >= 0) ::dup2(captured_from, STDERR_FILENO);
}

std::string StderrCapture::Text() {
  Restore();
  std::string text;
  char buffer[4096];
  ssize_t got;
  for (off_t at = 0; file_ >= 0 && (got = ::pread(file_, buffer, sizeof buffer, at)) > 0; at += got) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace untersetzung
