#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace untersetzung::testing {

// A socket where an X server's would be, on a display number nothing else
// uses: it lets clients connect and never answers them, as a hung server
// would. It lives in the abstract socket namespace, which X clients try
// first, so it leaves no file behind.
class SilentXServer {
 public:
  // Throws std::runtime_error when no display number is free.
  SilentXServer();
  ~SilentXServer();
  SilentXServer(const SilentXServer&) = delete;
  SilentXServer& operator=(const SilentXServer&) = delete;

  const std::string& DisplayName() const { return display_name_; }  // ":N"
  // Waits until a client has connected; false if none did within `timeout`.
  bool WaitForClient(std::chrono::milliseconds timeout);

 private:
  int listener_ = -1;
  std::vector<int> clients_;
  std::string display_name_;
};

}  // namespace untersetzung::testing
