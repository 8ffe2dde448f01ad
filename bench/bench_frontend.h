#pragma once

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input/frontend.h"
#include "frontends/headless/key_script.h"

namespace untersetzung {

// Input for timing one key at a time: a lead-in that brings the program where
// the benchmark wants it, then the same key once per benchmark iteration. The
// clock starts when the program first asks for a measured key, so each
// iteration is one key's work up to the next wait; the run ends when the
// benchmark has enough iterations.
class BenchFrontend final : public Frontend {
 public:
  BenchFrontend(benchmark::State& state, std::string_view lead_in, std::string_view measured_key)
      : state_(state), lead_in_(Parse(lead_in)), key_(Parse(measured_key)), next_event_(key_.size()) {}

  bool OpenDisplay() override { return true; }
  void CloseDisplay() override {}
  void Present(const Framebuffer&, const Palette&) override {}
  bool InputQueued() override { return false; }
  InputEvent WaitInput() override {
    if (next_lead_in_ < lead_in_.size()) return lead_in_[next_lead_in_++];
    if (next_event_ == key_.size()) {
      if (!state_.KeepRunning()) throw ProgramEnd{ProgramEnd::Reason::KeysExhausted};
      next_event_ = 0;
    }
    return key_[next_event_++];
  }
  void ClearConsole() override {}
  void WriteConsoleLine(std::string_view) override {}

 private:
  static std::vector<InputEvent> Parse(std::string_view script) {
    auto keys = ParseKeyScript(script);
    if (!keys) throw std::invalid_argument(keys.Reason());
    return std::move(*keys);
  }

  benchmark::State& state_;
  std::vector<InputEvent> lead_in_;
  std::vector<InputEvent> key_;
  std::size_t next_lead_in_ = 0;
  std::size_t next_event_;  // of the measured key; at its end the next iteration begins
};

}  // namespace untersetzung
