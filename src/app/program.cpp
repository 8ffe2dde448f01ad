#include "app/program.h"

#include "app/gear_table_screen.h"
#include "app/setups_screen.h"

namespace untersetzung {
namespace {

constexpr int kVga = 9;
constexpr int kVgaHi = 2;  // 640 x 480, 16 colours

constexpr int kStartFailed = 1;  // the exit status when the driver or the font cannot be registered

// Registers the built-in driver and font and opens graphics mode; false where
// the driver or the font cannot be registered.
bool StartGraphics(GraphicsMode& mode, Console& console) {
  if (mode.RegisterBGIdriver() < 0) {
    console.WriteLine("Error loading GraphDriver");
    return false;
  }
  mode.InitGraph(kVga, kVgaHi, "c:\\tp\\bin");
  // Without graphics mode the run goes on: the first drawing call then reports it.
  if (mode.GraphResult() != 0) console.WriteLine("GraphError  VGA Mode required!");
  if (mode.RegisterBGIfont() < 0) {
    console.WriteLine("Error loading FontDriver");
    return false;
  }
  return true;
}

}  // namespace

RunOutcome Program::Run() {
  try {
    console_.ClrScr();
    if (!StartGraphics(mode_, console_)) return {false, kStartFailed};
    graphics_.SetRGBPalette(1, 40, 40, 40);
    graphics_.SetRGBPalette(7, 20, 20, 20);
    graphics_.SetRGBPalette(9, 5, 5, 5);
    // Only the extended mode has memories; a store it cannot read is said at
    // once. One that holds nothing leaves them empty, as they start.
    const SetupsStore* setups = options_.extended ? setups_store_ : nullptr;
    if (setups != nullptr && !setups->HoldsNothing()) ReadSetupsAtStart(*setups, state_.Setups);
    GearTableScreen(ScreenContext{{graphics_, console_}, TextsOf(options_.language), options_, setups}, state_);
    mode_.CloseGraph();
    return {};
  } catch (const GraphicsNotInitialized&) {
    console_.WriteLine(kGraphicsNotInitializedLine);
    return {false, 1};
  } catch (const ProgramEnd& end) {
    if (end.reason == ProgramEnd::Reason::KeysExhausted) return {true, 0};
    mode_.CloseGraph();  // the window was closed
    return {};
  }
}

std::string FinalTraceLine(const RunOutcome& outcome) {
  return outcome.waiting_for_key ? "Waiting" : "Exit " + std::to_string(outcome.exit_code);
}

}  // namespace untersetzung
