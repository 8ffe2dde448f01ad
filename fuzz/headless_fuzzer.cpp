// The whole program fed any key codes and clicks through the headless front
// end; its trace must keep the invariants the soak checks. Each byte is a key
// code, except a 255 with four more bytes after it: those five are a click,
// x from the first two of the four and y from the last two, taken round the
// screen's width and height. Each input runs twice: as the original program
// and in the extended mode.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "frontends/headless/headless_frontend.h"
#include "gfx/framebuffer.h"
#include "soak/trace_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace untersetzung;
  // As many events as the soak's longest scripts: many passes of both screens, still quick.
  constexpr std::size_t kMaxEvents = 500;
  constexpr std::uint8_t kClick = 255;
  constexpr std::size_t kClickSize = 5;
  std::vector<InputEvent> input;
  for (std::size_t i = 0; i < size && input.size() < kMaxEvents; ++i) {
    if (data[i] != kClick || size - i < kClickSize) {
      input.push_back(InputEvent::OfCode(data[i]));
      continue;
    }
    const int x = (data[i + 1] << 8 | data[i + 2]) % kScreenWidth;
    const int y = (data[i + 3] << 8 | data[i + 4]) % kScreenHeight;
    input.push_back(InputEvent::ClickAt({x, y}));
    i += kClickSize - 1;
  }
  for (const bool extended : {false, true}) {
    HeadlessFrontend frontend(input, false);
    testing::TraceInvariants invariants(extended);
    auto program = std::make_unique<Program>(frontend, ProgramOptions{.extended = extended}, &invariants);
    const RunOutcome outcome = program->Run();
    invariants.Write(FinalTraceLine(outcome));
    invariants.Finish();
    if (!invariants.Ok()) {
      for (const std::string& violation : invariants.Violations()) std::cerr << violation << "\n";
      std::abort();
    }
  }
  return 0;
}
