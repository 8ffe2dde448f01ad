// The whole program fed any key codes through the headless front end; its
// trace must keep the invariants the soak checks.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "frontends/headless/headless_frontend.h"
#include "soak/trace_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace untersetzung;
  // As many keys as the soak's longest scripts: many passes of both screens, still quick.
  constexpr std::size_t kMaxKeys = 500;
  std::vector<InputEvent> keys;
  for (std::size_t i = 0; i < std::min(size, kMaxKeys); ++i) keys.push_back(InputEvent::OfCode(data[i]));
  HeadlessFrontend frontend(std::move(keys), false);
  testing::TraceInvariants invariants;
  const RunOutcome outcome = std::make_unique<Program>(frontend, &invariants)->Run();
  invariants.Write(FinalTraceLine(outcome));
  invariants.Finish();
  if (!invariants.Ok()) {
    for (const std::string& violation : invariants.Violations()) std::cerr << violation << "\n";
    std::abort();
  }
  return 0;
}
