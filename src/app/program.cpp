#include "app/program.h"

#include "app/gear_table_screen.h"
#include "app/program_state.h"

namespace untersetzung {
namespace {

constexpr int kVga = 9;
constexpr int kVgaHi = 2;  // 640 x 480, 16 colours

[[noreturn]] void EndRun(int code) { throw ProgramEnd{ProgramEnd::Reason::Exit, code}; }

// Registers the built-in driver and font and opens graphics mode; ends the run
// with exit code 1 where the driver or the font cannot be registered.
void StartGraphics(GraphicsMode& mode, Console& console) {
  if (mode.RegisterBGIdriver() < 0) {
    console.WriteLine("Error loading GraphDriver");
    EndRun(1);
  }
  mode.InitGraph(kVga, kVgaHi, "c:\\tp\\bin");
  // Without graphics mode the run goes on: the first drawing call then reports it.
  if (mode.GraphResult() != 0) console.WriteLine("GraphError  VGA Mode required!");
  if (mode.RegisterBGIfont() < 0) {
    console.WriteLine("Error loading FontDriver");
    EndRun(1);
  }
}

}  // namespace

RunOutcome Program::Run() {
  try {
    console_.ClrScr();
    StartGraphics(mode_, console_);
    graphics_.SetRGBPalette(1, 40, 40, 40);
    graphics_.SetRGBPalette(7, 20, 20, 20);
    graphics_.SetRGBPalette(9, 5, 5, 5);
    ProgramState state;
    GearTableScreen(graphics_, console_, state);
    mode_.CloseGraph();
    return {};
  } catch (const GraphicsNotInitialized&) {
    console_.WriteLine(kGraphicsNotInitializedLine);
    return {false, 1};
  } catch (const ProgramEnd& end) {
    switch (end.reason) {
      case ProgramEnd::Reason::KeysExhausted:
        return {true, 0};
      case ProgramEnd::Reason::WindowClosed:
        mode_.CloseGraph();
        return {};
      case ProgramEnd::Reason::Exit:
        break;
    }
    return {false, end.code};
  }
}

std::string FinalTraceLine(const RunOutcome& outcome) {
  return outcome.waiting_for_key ? "Waiting" : "Exit " + std::to_string(outcome.exit_code);
}

}  // namespace untersetzung
