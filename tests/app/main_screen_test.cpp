// The whole program driven by key scripts, as a user drives it.
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/graphics.h"
#include "support/program_run.h"
#include "support/trace_line.h"

namespace untersetzung {
namespace {

using testing::ProgramRun;
using testing::RunProgram;

std::size_t Find(const std::vector<std::string>& trace, const std::string& line, std::size_t from = 0) {
  auto it = std::find(trace.begin() + static_cast<std::ptrdiff_t>(std::min(from, trace.size())), trace.end(), line);
  return static_cast<std::size_t>(it - trace.begin());
}

bool Has(const std::vector<std::string>& trace, const std::string& line, std::size_t from = 0) {
  return Find(trace, line, from) < trace.size();
}

std::size_t Count(const std::vector<std::string>& trace, const std::string& line) {
  return static_cast<std::size_t>(std::count(trace.begin(), trace.end(), line));
}

// The table cell of pinion k, spur j as its current-cell box in the table style.
std::string CurrentBox(int pinion, int spur, int text_length) {
  int x = 75 + 47 * (pinion - 12) - 8 * text_length, y = 170 + 30 * (spur - 81);
  return testing::BarLine(x - 1, y - 3, x + 8 * text_length + 1, y + 11, 1);
}

TEST(MainScreen, FirstPassDrawsInItsOrderAndStartsTheTableOnRow75) {
  ProgramRun run = RunProgram("");
  EXPECT_EQ(run.outcome.exit_code, 0);
  const std::vector<std::string> opening = {
      "ClrScr",
      "SetRGBPalette 1 40 40 40",
      "SetRGBPalette 7 20 20 20",
      "SetRGBPalette 9 5 5 5",
      "Bar 0 0 639 479 0",
      "Bar 210 50 250 60 0",
      "OutTextXY 210 50 15 0 1 \"nein\"",  // the text style of graphics mode, before the first one is set
      "Bar 140 120 160 130 1",
      "OutTextXY 165 122 15 0 1 \"= Neue Untersetzung\"",
      "Bar 350 120 370 130 7",
      "OutTextXY 375 122 15 0 1 \"= Alte Untersetzung\"",
      "OutTextXY 210 75 15 0 1 \"2 Zähne\"",
      "OutTextXY 156 13 9 2 7 \"Untersetzungstabelle\"",
      "OutTextXY 155 12 15 2 7 \"Untersetzungstabelle\"",
      "OutTextXY 400 25 15 0 0 \"von Kalvenstruup\"",
      "Bar 49 50 199 64 9",  // the settings menu, every item unmarked
      "Bar 47 47 197 61 1",
      "OutTextXY 50 50 0 0 0 \"2-Gänge           \"",
  };
  ASSERT_GE(run.trace.size(), opening.size());
  EXPECT_EQ(std::vector<std::string>(run.trace.begin(), run.trace.begin() + static_cast<std::ptrdiff_t>(opening.size())), opening);
  EXPECT_TRUE(Has(run.trace, "OutTextXY 400 100 0 0 0 \"Auswahl oder [ESC] EXIT\""));
  const std::size_t pulleys = Find(run.trace, "OutTextXY 530 50 15 0 0 \"15 Zähne\"");
  EXPECT_EQ(run.trace[pulleys + 1], "OutTextXY 530 75 15 0 0 \"33 Zähne\"");
  EXPECT_EQ(run.trace[pulleys + 2], "Line 32 140 32 480 1");
  // The table shows row 75, pinion 18 / spur 85, as its current cell, and waits.
  EXPECT_TRUE(Has(run.trace, CurrentBox(18, 85, 5), pulleys));
  EXPECT_TRUE(Has(run.trace, "OutTextXY 317 290 0 0 0 \"10.39\"", pulleys));
  EXPECT_EQ(run.trace.back(), "Waiting");
}

TEST(MainScreen, EscRightAfterTheTableEndsTheProgram) {
  for (const char* keys : {"Enter Esc", "Esc Esc", "Down Down Esc Esc"}) {
    ProgramRun run = RunProgram(keys);
    EXPECT_EQ(run.outcome.exit_code, 0) << keys;
    ASSERT_GE(run.trace.size(), 2u);
    EXPECT_EQ(run.trace[run.trace.size() - 2], "CloseGraph") << keys;
    EXPECT_EQ(run.trace.back(), "Exit 0") << keys;
  }
}

TEST(MainScreen, TheNextPassStartsOnTheLastChoiceAndMarksItOld) {
  // Row 76 is chosen; Enter on the exit item starts the next pass, and Down leaves row 76 there.
  ProgramRun run = RunProgram("Down Enter Enter Down");
  const auto& t = run.trace;
  const std::size_t chosen = Find(t, "ReadKey 13");
  ASSERT_LT(chosen, t.size());
  // The current cell's box after the first Down is row 76's.
  std::string box;
  for (std::size_t i = Find(t, "ReadKey 80"); i < chosen; ++i) {
    if (t[i].rfind("Bar ", 0) == 0 && t[i].substr(t[i].size() - 2) == " 1") box = t[i].substr(0, t[i].size() - 2);
  }
  ASSERT_FALSE(box.empty());
  const std::size_t second_pass = Find(t, "Bar 0 0 639 479 0", chosen);
  ASSERT_LT(second_pass, t.size());
  const std::size_t down = Find(t, "ReadKey 80", second_pass);
  EXPECT_LT(Find(t, box + " 1", second_pass), down) << "row 76 is current when the table opens";
  EXPECT_LT(Find(t, box + " 7", down), t.size()) << "and marked as the old cell once left";
  EXPECT_EQ(t.back(), "Waiting");
}

TEST(MainScreen, TwoSpeedMarksThePartnerCell) {
  // Two-speed on, back to the table: row 75 (18/85) has the partner 16/87 (11.96).
  ProgramRun run = RunProgram("Enter Left Up Up Enter Right Up Enter");
  const std::size_t toggled = Find(run.trace, "OutTextXY 210 50 15 0 0 \"ja\"");
  ASSERT_LT(toggled, run.trace.size());
  const std::size_t second_pass = Find(run.trace, "Bar 0 0 639 479 0", toggled);
  EXPECT_TRUE(Has(run.trace, "Bar 40 120 60 130 1", second_pass));
  EXPECT_TRUE(Has(run.trace, "OutTextXY 65 122 15 0 0 \"= Neuer zweiter Gang\"", second_pass));
  EXPECT_TRUE(Has(run.trace, "Bar 250 120 270 130 9", second_pass));
  EXPECT_TRUE(Has(run.trace, "OutTextXY 485 122 15 0 0 \"= Erster Gang\"", second_pass));
  const std::size_t partner = Find(run.trace, "Bar 222 347 264 361 9", second_pass);
  ASSERT_LT(partner, run.trace.size());
  EXPECT_EQ(run.trace[partner + 1], "OutTextXY 223 350 0 0 0 \"11.96\"");
  EXPECT_FALSE(Has(run.trace, "Bar 222 347 264 361 9", 0) && Find(run.trace, "Bar 222 347 264 361 9") < second_pass)
      << "no partner while two-speed is off";
  EXPECT_EQ(run.trace.back(), "Waiting");
}

TEST(MainScreen, EscOnAnotherItemActsLikeEnter) {
  // Esc on the two-speed item toggles it twice; the program goes on.
  ProgramRun run = RunProgram("Enter Left Up Up Esc Esc Right Up Enter");
  EXPECT_EQ(Count(run.trace, "OutTextXY 210 50 15 0 0 \"ja\""), 1u);
  EXPECT_GE(Count(run.trace, "OutTextXY 210 50 15 0 0 \"nein\""), 2u);
  EXPECT_EQ(run.trace.back(), "Waiting");
}

TEST(MainScreen, ReturningFromTheTireScreenAlwaysStartsANewPass) {
  for (const char* exit_key : {"Enter", "Esc"}) {
    ProgramRun run = RunProgram(std::string("Enter Left Enter Up ") + exit_key);
    const std::size_t tire = Find(run.trace, "OutTextXY 186 72 15 2 7 \"Untersetzungsanpassung\"");
    ASSERT_LT(tire, run.trace.size()) << exit_key;
    EXPECT_TRUE(Has(run.trace, "OutTextXY 400 225 15 0 0 \"21.17\"", tire));
    EXPECT_TRUE(Has(run.trace, "OutTextXY 155 12 15 2 7 \"Untersetzungstabelle\"", tire)) << exit_key;
    EXPECT_EQ(run.trace.back(), "Waiting") << exit_key;
  }
}

TEST(MainScreen, ABeltPulleyWithoutTeethIsRefused) {
  // Belt pulley field: 0 is typed and refused, then 5 is taken.
  ProgramRun run = RunProgram("Enter Up Up Enter 0 Enter 5 Enter Down Down Enter Esc Esc");
  EXPECT_EQ(run.outcome.exit_code, 0);
  EXPECT_TRUE(Has(run.trace, "OutTextXY 530 50 15 0 0 \" 0\""));  // reopened showing the value as it stands
  EXPECT_TRUE(Has(run.trace, "OutTextXY 530 50 15 0 0 \"5 Zähne\""));
  EXPECT_EQ(run.trace.back(), "Exit 0");
}

TEST(MainScreen, AnEditedDiameterLeavesNothingOfTheOldTextOrTheField) {
  // Tire screen from row 75; the old diameter becomes 5.
  ProgramRun run = RunProgram("Enter Left Enter Enter 5 Enter");
  ASSERT_EQ(run.outcome.exit_code, 0);
  const auto& trace = run.trace;
  const std::size_t entry = Find(trace, "ReadKey 53");
  EXPECT_TRUE(Has(trace, "OutTextXY 400 225 15 0 0 \"1.51\"", entry));
  EXPECT_TRUE(Has(trace, "OutTextXY 400 250 15 0 0 \"166.24\"", entry));

  // The row's area, the field's box included, shows "5 mm" in white on black and nothing else.
  auto screen = std::make_unique<Framebuffer>();
  Palette palette;
  Graphics expected(*screen, palette);
  expected.EnterGraphicsMode();
  expected.SetColor(15);
  expected.OutTextXY(400, 150, "5 mm");
  int differing = 0;
  for (int y = 147; y < 175; ++y) {  // the next row starts at y = 175
    for (int x = 398; x <= 480; ++x) differing += run.screen->At(x, y) != screen->At(x, y);
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(run.palette.Shown(15), (Rgb6{63, 63, 63}));
}

}  // namespace
}  // namespace untersetzung
