// The whole program fed any key codes through the headless front end; its
// trace must keep the invariants the soak checks.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/graphics.h"
#include "platform/headless_frontend.h"
#include "soak/trace_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace untersetzung;
  // As many keys as the soak's longest scripts: many passes of both screens, still quick.
  constexpr std::size_t kMaxKeys = 500;
  std::vector<KeyCode> keys(data, data + std::min(size, kMaxKeys));
  HeadlessFrontend frontend(std::move(keys), false);
  testing::TraceInvariants invariants;
  Graphics graphics(frontend, &invariants);
  const RunOutcome outcome = RunToEnd(graphics);
  invariants.Write(FinalTraceLine(outcome));
  invariants.Finish();
  if (!invariants.Ok()) {
    for (const std::string& violation : invariants.Violations()) std::cerr << violation << "\n";
    std::abort();
  }
  return 0;
}
