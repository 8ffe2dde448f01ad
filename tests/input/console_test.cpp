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
  InputEvent WaitInput() override {
    if (next_ == events_.size()) throw ProgramEnd{ProgramEnd::Reason::KeysExhausted};
    log.push_back("Wait");
    return events_[next_++];
  }
  void ClearConsole() override { log.push_back("Clear"); }
  void WriteConsoleLine(std::string_view line) override { log.push_back("Line " + std::string(line)); }

  std::vector<std::string> log;
  bool queued = false;

 private:
  std::vector<InputEvent> events_;
  std::size_t next_ = 0;
};

struct ConsoleTest : ::testing::Test {
  void Use(std::vector<InputEvent> events) {
    frontend = std::make_unique<RecordingFrontend>(std::move(events));
    console = std::make_unique<Console>(*frontend, *screen, palette, &trace);
  }
  std::unique_ptr<Framebuffer> screen = std::make_unique<Framebuffer>();
  Palette palette;
  TraceLines trace;
  std::unique_ptr<RecordingFrontend> frontend;
  std::unique_ptr<Console> console;
};

TEST_F(ConsoleTest, AKeyWithoutACharacterReadsAsZeroThenItsScanCodeWithoutWaitingBetween) {
  Use({InputEvent::Of(Key::Up), InputEvent::OfCode(13)});
  EXPECT_EQ(console->ReadKey(), 0);
  EXPECT_EQ(console->ReadKey(), 72);
  EXPECT_EQ(console->ReadKey(), 13);
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"ReadKey 0", "ReadKey 72", "ReadKey 13"}));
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
  EXPECT_EQ(key.click, std::nullopt);
  EXPECT_EQ(key.code, 13);
  EXPECT_EQ(console->ReadKeyOrClick().click, (ScreenPoint{0, 479}));
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"Click 290 250", "ReadKey 13", "Click 0 479"}));
  EXPECT_EQ(frontend->log, (std::vector<std::string>{"Present", "Wait", "Present", "Wait", "Present", "Wait"}));
}

// A key's second code comes before any click after it; where only a key
// will do, a click is passed over, untraced.
TEST_F(ConsoleTest, NoClickStandsForASecondCode) {
  Use({InputEvent::Of(Key::Down), InputEvent::ClickAt({1, 2}), InputEvent::OfCode(0), InputEvent::ClickAt({3, 4}),
       InputEvent::OfCode(27)});
  EXPECT_EQ(console->ReadKeyOrClick().code, 0);
  const Console::KeyOrClick second = console->ReadKeyOrClick();
  EXPECT_EQ(second.click, std::nullopt);
  EXPECT_EQ(second.code, 80);
  EXPECT_EQ(console->ReadKeyOrClick().click, (ScreenPoint{1, 2}));
  EXPECT_EQ(console->ReadKeyOrClick().code, 0);
  EXPECT_EQ(console->ReadKey(), 27);
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"ReadKey 0", "ReadKey 80", "Click 1 2", "ReadKey 0", "ReadKey 27"}));
}

TEST_F(ConsoleTest, ConsoleCallsAreTracedAndPassedOn) {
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
  const Case cases[] = {
      {Key::Enter, "Enter", KeyCodes::Single(13)},     {Key::Esc, "Esc", KeyCodes::Single(27)},
      {Key::Backspace, "Backspace", KeyCodes::Single(8)}, {Key::Tab, "Tab", KeyCodes::Single(9)},
      {Key::Space, "Space", KeyCodes::Single(32)},     {Key::Up, "Up", KeyCodes::Extended(72)},
      {Key::Down, "Down", KeyCodes::Extended(80)},     {Key::Left, "Left", KeyCodes::Extended(75)},
      {Key::Right, "Right", KeyCodes::Extended(77)},   {Key::Home, "Home", KeyCodes::Extended(71)},
      {Key::End, "End", KeyCodes::Extended(79)},       {Key::PgUp, "PgUp", KeyCodes::Extended(73)},
      {Key::PgDn, "PgDn", KeyCodes::Extended(81)},     {Key::Ins, "Ins", KeyCodes::Extended(82)},
      {Key::Del, "Del", KeyCodes::Extended(83)},       {Key::F1, "F1", KeyCodes::Extended(59)},
      {Key::F2, "F2", KeyCodes::Extended(60)},         {Key::F9, "F9", KeyCodes::Extended(67)},
      {Key::F10, "F10", KeyCodes::Extended(68)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameOf(c.key), c.name);
    EXPECT_EQ(CodesOf(c.key), c.codes) << c.name;
    EXPECT_EQ(KeyNamed(c.name), c.key);
  }
  EXPECT_EQ(KeyNamed("pGdN"), Key::PgDn);
  EXPECT_EQ(KeyNamed("F11"), std::nullopt);
  EXPECT_EQ(KeyNamed("Ente"), std::nullopt);
}

}  // namespace
}  // namespace untersetzung
