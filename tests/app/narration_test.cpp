// What a front end that serves a screen reader is told: what the highlight
// is on, and which texts the screen shows, in reading order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "frontends/headless/headless_frontend.h"
#include "frontends/headless/key_script.h"
#include "text/cp437.h"

namespace untersetzung {
namespace {

// The headless front end, narrated to: it keeps what it was told last.
class NarratedFrontend final : public Frontend {
 public:
  explicit NarratedFrontend(std::vector<InputEvent> script) : inner_(std::move(script), false) {}
  bool OpenDisplay() override { return inner_.OpenDisplay(); }
  void CloseDisplay() override {}
  void Present(const Framebuffer&, const Palette&) override {}
  bool InputQueued() override { return inner_.InputQueued(); }
  InputEvent WaitInput() override { return inner_.WaitInput(); }
  void ClearConsole() override {}
  void WriteConsoleLine(std::string_view) override {}
  bool Narrates() const override { return true; }
  void Narrate(const HighlightText& said, const ShownTexts& shown) override {
    ++narrations;
    highlight = Cp437ToUtf8(said.Made());
    texts.clear();
    shown.ForEachInReadingOrder([&](const ShownTexts::Entry& e) { texts.push_back(Cp437ToUtf8(e.text)); });
  }

  int narrations = 0;
  std::string highlight;
  std::vector<std::string> texts;

 private:
  HeadlessFrontend inner_;
};

// Runs the program on the script; the script runs out where it should be
// narrated, which is when the program waits with its picture shown.
std::unique_ptr<NarratedFrontend> RunNarrated(std::string_view script, Language language = Language::German,
                                              bool extended = false) {
  auto events = ParseKeyScript(script);
  EXPECT_TRUE(events) << events.Reason();
  auto frontend = std::make_unique<NarratedFrontend>(events ? std::move(*events) : std::vector<InputEvent>{});
  ProgramOptions options;
  options.language = language;
  options.extended = extended;
  auto program = std::make_unique<Program>(*frontend, options);
  program->Run();
  return frontend;
}

TEST(Narration, SaysWhereTheHighlightIs) {
  struct Case {
    const char* keys;
    const char* said;
  };
  const Case cases[] = {
      {"Down Down", "10.27, Ritzel 18, Hauptzahnrad 84"},
      {"Enter", "Auswahl oder [ESC] EXIT"},
      {"Enter Left", "Anpassung Reifendurchmesser"},
      {"Enter Up Up", "Riemenrad, 15 Zähne"},
      {"Enter Left Up Up", "2-Gänge, nein"},
      {"Enter Left Up Up Enter", "2-Gänge, ja"},  // the value as it is now
      {"Enter Left Up", "2-Gänge Zähnediff., 2 Zähne"},
      {"Enter Left Enter Down", "Neuer Reifendurchmesser, 80 mm"},
      {"Enter Left Enter Down Down Down", "mm pro Motorumdrehung, 21.17"},
      {"Enter Left Enter Up", "Exit"},
      {"Enter Left Enter Enter", "70"},          // in the number field: its digits
      {"Enter Left Enter Enter 9", "9"},
      {"Enter Left Enter Enter 9 Enter", "Alter Reifendurchmesser, 9 mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto told = RunNarrated(c.keys);
    EXPECT_EQ(told->narrations, 1);
    EXPECT_EQ(told->highlight, c.said);
  }
}

// The setups screen: a memory with its line, the offer's choices.
TEST(Narration, SaysAMemoryAndWhatItOffers) {
  struct Case {
    const char* keys;
    const char* said;
  };
  const Case cases[] = {
      {"Enter Right Enter", "1, (leer)"},
      {"Enter Right Enter Enter", "Hier behalten"},  // an empty memory offers to keep
      {"Enter Right Enter Down Down Enter Enter",
       "3, 18/85 15:33  70 mm  3300 kV  2 Zellen      0.0 %    0.0 %    0.0 %"},
      {"Enter Right Enter Down Down Enter Enter Enter", "Laden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(RunNarrated(c.keys, Language::German, true)->highlight, c.said);
  }
}

TEST(Narration, SpeaksTheScreensLanguage) {
  struct Case {
    const char* keys;
    const char* said;
  };
  const Case cases[] = {
      {"Down Down", "10.27, pinion 18, spur 84"},
      {"Enter Up Up", "Center pulley, 15 teeth"},
      {"Enter Left Up Up", "2-speed, off"},
      {"Enter Left Enter Down Down Down", "Rollout (mm/motor rev), 21.17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(RunNarrated(c.keys, Language::English)->highlight, c.said);
  }
  const auto texts = RunNarrated("Enter Left Enter", Language::English)->texts;
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "Ratio Adjustment");
}

TEST(Narration, HandsOverTheTextsOnTheScreenInReadingOrder) {
  const auto main = RunNarrated("Down");
  const auto& texts = main->texts;
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "Untersetzungstabelle");  // once, though drawn with its shadow copy
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Untersetzungstabelle"), 1);
  const auto at = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) - texts.begin(); };
  EXPECT_LT(at("von Kalvenstruup"), at("Riemenrad    "));
  EXPECT_LT(at("Riemenrad    "), at("= Neue Untersetzung"));
  EXPECT_LT(at("12"), at("24"));  // the pinions' labels, left to right
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "nein"), 1);

  const auto tire = RunNarrated("Enter Left Enter");  // a new screen: nothing of the last one is left
  EXPECT_EQ(std::count(tire->texts.begin(), tire->texts.end(), "Untersetzungstabelle"), 0);
  EXPECT_EQ(tire->texts.front(), "Untersetzungsanpassung");
  EXPECT_NE(std::find(tire->texts.begin(), tire->texts.end(), "11.87"), tire->texts.end());
}

// A value that is cleared and drawn anew stands once, with its new text.
TEST(Narration, ARedrawnValueReplacesTheOldOne) {
  const auto told = RunNarrated("Enter Left Up Up Enter");
  EXPECT_EQ(std::count(told->texts.begin(), told->texts.end(), "ja"), 1);
  EXPECT_EQ(std::count(told->texts.begin(), told->texts.end(), "nein"), 0);
}

}  // namespace
}  // namespace untersetzung
