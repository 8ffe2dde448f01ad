#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace untersetzung {

// Receives one line per traced call, without the line break.
class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void Write(std::string_view line) = 0;
};

// Keeps the lines in memory, for tests and for writing them out at the end.
class TraceLines final : public TraceSink {
 public:
  void Write(std::string_view line) override { lines_.emplace_back(line); }
  const std::vector<std::string>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

// A code page 437 text as it stands in a trace: in double quotes, as UTF-8,
// with backslash and double quote escaped.
std::string QuotedTraceText(std::string_view cp437);

}  // namespace untersetzung
