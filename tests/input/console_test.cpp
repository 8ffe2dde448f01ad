/*
 * Drives a Console with a scripted list of input events and checks the codes and clicks it
 * returns. A ConsoleTest case first calls Use, which wraps the events in a recording frontend and
 * builds the console on top of it; each read then pulls events through WaitInput as it needs them.
 * Two records are compared afterwards: the frontend's log of calls and the trace lines the console
 * wrote. The key table test needs no console and checks names and codes directly.
 */
#include "input/console.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace untersetzung {
namespace {

// Hands out its events one by one and records when a picture is shown.
class RecordingFrontend final : public Frontend {
 public:
  explicit RecordingFrontend(std::vector<InputEvent> events) : events_(std::move(events)) {}

  bool OpenDisplay() override { return true; }
  void CloseDisplay() override {}
  void Present(const Framebuffer&, const Palette&) override { log.push_back("Present"); }
  bool InputQueued() override { return queued; }
  // The check for the end of the script comes before the log entry, so a read past the last event
  // throws and leaves no "Wait" behind.
  InputEvent WaitInput() override {
    if (next_ == events_.size()) throw ProgramEnd{ProgramEnd::Reason::KeysExhausted};
    log.push_back("Wait");
    return events_[next_++];
  }
  void ClearConsole() override { log.push_back("Clear"); }
  void WriteConsoleLine(std::string_view line) override { log.push_back("Line " + std::string(line)); }

  // One list for all the recorded calls, so a test can check their order against each other, such
  // as "Present" before "Wait".
  std::vector<std::string> log;
  // A fixed answer, not derived from the events left: it stays as the test sets it, however many
  // are taken.
  bool queued = false;

 private:
  std::vector<InputEvent> events_;
  std::size_t next_ = 0;
};

struct ConsoleTest : ::testing::Test {
  // Call this before touching frontend or console, which are null until then. The frontend has to
  // come first because the console is built on a reference to it.
  void Use(std::vector<InputEvent> events) {
    frontend = std::make_unique<RecordingFrontend>(std::move(events));
    console = std::make_unique<Console>(*frontend, *screen, palette, &trace);
  }
  std::unique_ptr<Framebuffer> screen = std::make_unique<Framebuffer>();
  Palette palette;
  TraceLines trace;
  std::unique_ptr<RecordingFrontend> frontend;
  // Declared last and so destroyed first, while the screen, palette, trace and frontend it was
  // built with still exist.
  std::unique_ptr<Console> console;
};

TEST_F(ConsoleTest, AKeyWithoutACharacterReadsAsZeroThenItsScanCodeWithoutWaitingBetween) {
  Use({InputEvent::Of(Key::Up), InputEvent::OfCode(13)});
  EXPECT_EQ(console->ReadKey(), 0);
  EXPECT_EQ(console->ReadKey(), 72);
  EXPECT_EQ(console->ReadKey(), 13);
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"ReadKey 0", "ReadKey 72", "ReadKey 13"}));
  // Three reads but two waits: Up supplies both 0 and 72, so the second read takes the code left
  // over and neither shows the picture nor asks for an event.
  EXPECT_EQ(frontend->log, (std::vector<std::string>{"Present", "Wait", "Present", "Wait"}));
  EXPECT_THROW(console->ReadKey(), ProgramEnd);
}

TEST_F(ConsoleTest, QueuedInputIsTakenWithoutShowingThePicture) {
  Use({InputEvent::OfCode(49), InputEvent::OfCode(50)});
  frontend->queued = true;
  console->ReadKey();
  console->ReadKey();
  EXPECT_EQ(frontend->log, (std::vector<std::string>{"Wait", "Wait"}));
}

TEST_F(ConsoleTest, AClickIsTracedWhereAKeyGivesItsCodes) {
  Use({InputEvent::ClickAt({290, 250}), InputEvent::OfCode(13), InputEvent::ClickAt({0, 479})});
  const Console::KeyOrClick click = console->ReadKeyOrClick();
  EXPECT_EQ(click.click, (ScreenPoint{290, 250}));
  const Console::KeyOrClick key = console->ReadKeyOrClick();
  // An empty click is what tells a key from a click, so callers look at it before using the code.
  EXPECT_EQ(key.click, std::nullopt);
  EXPECT_EQ(key.code, 13);
  EXPECT_EQ(console->ReadKeyOrClick().click, (ScreenPoint{0, 479}));
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"Click 290 250", "ReadKey 13", "Click 0 479"}));
  EXPECT_EQ(frontend->log, (std::vector<std::string>{"Present", "Wait", "Present", "Wait", "Present", "Wait"}));
}

// A key's second code comes before any click after it; where only a key
// will do, a click is passed over, untraced.
TEST_F(ConsoleTest, NoClickStandsForASecondCode) {
  // Down gives 0 and 80, and the click at 1 2 has to wait until 80 is taken. The bare code 0 is
  // then followed by a click and a key, which tests a reader that accepts keys only.
  Use({InputEvent::Of(Key::Down), InputEvent::ClickAt({1, 2}), InputEvent::OfCode(0), InputEvent::ClickAt({3, 4}),
       InputEvent::OfCode(27)});
  EXPECT_EQ(console->ReadKeyOrClick().code, 0);
  const Console::KeyOrClick second = console->ReadKeyOrClick();
  EXPECT_EQ(second.click, std::nullopt);
  EXPECT_EQ(second.code, 80);
  EXPECT_EQ(console->ReadKeyOrClick().click, (ScreenPoint{1, 2}));
  EXPECT_EQ(console->ReadKeyOrClick().code, 0);
  // ReadKey cannot return a click, so it drops the one at 3 4 and goes on to 27; the trace below
  // has no line for the dropped click.
  EXPECT_EQ(console->ReadKey(), 27);
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"ReadKey 0", "ReadKey 80", "Click 1 2", "ReadKey 0", "ReadKey 27"}));
}

TEST_F(ConsoleTest, ConsoleCallsAreTracedAndPassedOn) {
  // An empty script is enough, since neither call reads input.
  Use({});
  console->ClrScr();
  console->WriteLine("Error loading FontDriver");
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"ClrScr", "Console \"Error loading FontDriver\""}));
  EXPECT_EQ(frontend->log, (std::vector<std::string>{"Clear", "Line Error loading FontDriver"}));
}

TEST(KeyVocabulary, NamesAndCodesOfEveryKey) {
  struct Case {
    Key key;
    std::string_view name;
    KeyCodes codes;
  };
  // A key with a character has a single code. The others have two, 0 and then a scan code, with
  // the 2 after the braces giving the count.
  const Case cases[] = {
      {Key::Enter, "Enter", KeyCodes::Single(13)},     {Key::Esc, "Esc", KeyCodes::Single(27)},
      {Key::Backspace, "Backspace", KeyCodes::Single(8)}, {Key::Tab, "Tab", KeyCodes::Single(9)},
      {Key::Space, "Space", KeyCodes::Single(32)},     {Key::Up, "Up", KeyCodes{{0, 72}, 2}},
      {Key::Down, "Down", KeyCodes{{0, 80}, 2}},     {Key::Left, "Left", KeyCodes{{0, 75}, 2}},
      {Key::Right, "Right", KeyCodes{{0, 77}, 2}},   {Key::Home, "Home", KeyCodes{{0, 71}, 2}},
      {Key::End, "End", KeyCodes{{0, 79}, 2}},       {Key::PgUp, "PgUp", KeyCodes{{0, 73}, 2}},
      {Key::PgDn, "PgDn", KeyCodes{{0, 81}, 2}},     {Key::Ins, "Ins", KeyCodes{{0, 82}, 2}},
      {Key::Del, "Del", KeyCodes{{0, 83}, 2}},       {Key::F1, "F1", KeyCodes{{0, 59}, 2}},
      {Key::F2, "F2", KeyCodes{{0, 60}, 2}},         {Key::F9, "F9", KeyCodes{{0, 67}, 2}},
      {Key::F10, "F10", KeyCodes{{0, 68}, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameOf(c.key), c.name);
    EXPECT_EQ(CodesOf(c.key), c.codes) << c.name;
    EXPECT_EQ(KeyNamed(c.name), c.key);
  }
  // Names match in any mix of upper and lower case, but only as a whole: the beginning of a name,
  // such as "Ente", finds nothing.
  EXPECT_EQ(KeyNamed("pGdN"), Key::PgDn);
  EXPECT_EQ(KeyNamed("F11"), std::nullopt);
  EXPECT_EQ(KeyNamed("Ente"), std::nullopt);
}

}  // namespace
}  // namespace untersetzung
