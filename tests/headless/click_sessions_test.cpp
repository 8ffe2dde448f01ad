// Whole sessions with clicks against the key sessions they stand for: the
// same final screen and the same end.
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"

namespace untersetzung {
namespace {

using testing::ProgramRun;
using testing::RunProgram;

struct SessionCase {
  const char* name;
  const char* keys;
  const char* clicks;
};

class ClickSessions : public ::testing::TestWithParam<SessionCase> {};

TEST_P(ClickSessions, EndOnTheScreenOfTheKeys) {
  const ProgramRun by_keys = RunProgram(GetParam().keys);
  const ProgramRun by_clicks = RunProgram(GetParam().clicks);
  EXPECT_TRUE(by_clicks.screen->pixels == by_keys.screen->pixels) << "the screens differ";
  EXPECT_EQ(by_clicks.trace.back(), by_keys.trace.back());
  EXPECT_EQ(by_clicks.outcome.exit_code, by_keys.outcome.exit_code);
}

// Places on the screen: the table starts on 10.39 (pinion 18, spur 85), its
// box from (316, 287) to (358, 301); five Downs lead to (363, 347) to (405,
// 361), seven Ups to (269, 227) to (311, 241). The settings items are 2-Gänge
// (47, 47) to (205, 61), Anpassung Reifendurchmesser (47, 97) to (269, 111)
// and the exit item (397, 97) to (587, 111); on the tire screen the old
// diameter's item is (147, 147) to (337, 161), its field (398, 147) to (416,
// 159), " Exit" (147, 272) to (337, 286).
INSTANTIATE_TEST_SUITE_P(
    Sessions, ClickSessions,
    ::testing::Values(
        SessionCase{"ClickingACellWalksToIt", "Down Down Down Down Down", "Click:384,354"},
        SessionCase{"ClickingACellUpWalksToIt", "Up Up Up Up Up Up Up", "Click:290,234"},
        SessionCase{"ClickingTheCurrentCellChoosesIt", "Enter", "Click:337,294"},
        SessionCase{"ClickingTwiceChoosesTheCellClicked", "Down Down Down Down Down Enter",
                    "Click:384,354 Click:405,361"},
        SessionCase{"AClickBesideEveryBoxIsNoClick", "Down Down", "Down Click:5,5 Click:639,0 Click:315,294 Down"},
        SessionCase{"TheSettingsDoNotReactWhileTheTableRuns", "Down", "Click:450,104 Click:100,54 Down"},
        SessionCase{"TwoSpeedByClicks", "Enter Left Up Up Enter Right Down Down Enter Down Down Down",
                    "Click:337,294 Click:100,54 Click:100,54 Click:450,104 Click:450,104 Down Down Down"},
        SessionCase{"ATwoSpeedCellByClick", "Enter Left Up Up Enter Right Down Down Enter Down Down Down",
                    "Enter Left Up Up Enter Right Down Down Enter Click:384,384"},
        SessionCase{"TheTireScreenByClicks", "Enter Left Enter Enter 6 5 Enter Down Down Down Down Down Enter",
                    "Enter Click:100,104 Click:100,104 Click:200,154 6 5 Click:405,152 Click:200,279 Click:200,279"},
        SessionCase{"AClickBesideTheFieldIsNoClick", "Enter Left Enter Enter 6 5 Enter",
                    "Enter Left Enter Enter 6 Click:0,0 Click:200,154 5 Click:417,152 Enter"},
        SessionCase{"EscOnTheExitItemAfterClicks", "Enter Esc", "Click:337,294 Click:5,5 Esc"},
        // A belt pulley of 1 tooth: six-character captions, whose boxes reach 3
        // pixels into the cell on their left. On row 88, pinion 14's box ends at
        // 170 and pinion 15's begins at 167; pinion 15 is painted later.
        SessionCase{"WhereBoxesOverlapTheLaterPaintedTakesTheClick",
                    "Enter Up Up Enter 1 Enter Down Down Enter Click:200,384",
                    "Enter Up Up Enter 1 Enter Down Down Enter Click:168,384"},
        SessionCase{"ACellLeftLastLiesOnTop",
                    "Enter Up Up Enter 1 Enter Down Down Enter Click:140,384 Click:340,294 Click:140,384",
                    "Enter Up Up Enter 1 Enter Down Down Enter Click:140,384 Click:340,294 Click:168,384"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace untersetzung
