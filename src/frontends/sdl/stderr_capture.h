#pragma once

#include <string>

namespace untersetzung {

// While one lives, what is written to standard error goes into a file of its
// own instead, so that the lines libraries write there (libxcb, libX11) stay
// out of the program's; Text() ends that and gives what they wrote.
// Only one at a time.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  std::string Text();

 private:
  void Restore();

  int saved_ = -1;  // the program's own standard error
  int file_ = -1;
};

// Gives standard error back where a StderrCapture holds it, for a program
// that ends at once and has its last line to say; safe where memory has run
// out.
void GiveBackStandardError();

}  // namespace untersetzung
