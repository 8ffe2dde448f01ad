#include "app/gear_table_screen.h"

#include <span>

#include "app/drive_train.h"
#include "app/gear_table.h"
#include "app/menu_items.h"
#include "app/screen_title.h"
#include "app/tire_adjust_screen.h"
#include "numbers/number_text.h"
#include "input/key.h"
#include "ui/menu.h"
#include "ui/number_entry.h"

namespace untersetzung {
namespace {

constexpr MenuEntry kSettingsItems[] = {
    {1, 1, 50, 50, "2-G\x84nge           "}, {1, 2, 50, 75, "2-G\x84nge Z\x84hnediff."},
    {1, 3, 50, 100, "Anpassung Reifendurchmesser"}, {2, 1, 400, 50, "Riemenrad    "},
    {2, 2, 400, 75, "Diffriemenrad"}, {2, 3, 400, 100, "Auswahl oder [ESC] EXIT"},
};

struct Cell {
  std::uint8_t column, row;
  friend bool operator==(const Cell&, const Cell&) = default;
};
constexpr Cell kTwoSpeedItem{1, 1}, kToothDifferenceItem{1, 2}, kTireItem{1, 3};
constexpr Cell kBeltPulleyItem{2, 1}, kDiffPulleyItem{2, 2}, kExitItem{2, 3};

struct LegendEntry {
  int box_x;
  int colour;
  int text_x;
  std::string_view text;
};
constexpr LegendEntry kTwoSpeedLegend[] = {
    {40, kGrey, 65, "= Neuer zweiter Gang"}, {250, kLightBlue, 275, "= Alter zweiter Gang"}, {460, kDimGrey, 485, "= Erster Gang"}};
constexpr LegendEntry kOneSpeedLegend[] = {{140, kGrey, 165, "= Neue Untersetzung"}, {350, kDimGrey, 375, "= Alte Untersetzung"}};

class MainScreen {
 public:
  MainScreen(Graphics& graphics, Console& console, ProgramState& state)
      : g_(graphics), console_(console), state_(state) {}

  void Run() {
    do {
      DrawPass();
      BuildGearTable(g_, state_, settings_, grid_);
      stay_on_screen_ = true;
      RunGearTable(g_, console_, state_, settings_, grid_, table_column_, table_row_);
      SettingsLoop();
    } while (stay_on_screen_);
  }

 private:
  void DrawPass() {
    g_.SetFillStyle(kSolidFill, kBlack);
    g_.Bar(0, 0, g_.GetMaxX(), g_.GetMaxY());
    DrawTwoSpeedValue();
    for (const LegendEntry& e : settings_.TwoSpeed ? std::span<const LegendEntry>(kTwoSpeedLegend)
                                                          : std::span<const LegendEntry>(kOneSpeedLegend)) {
      g_.SetFillStyle(kSolidFill, e.colour);
      g_.Bar(e.box_x, 120, e.box_x + 20, 130);
      g_.SetColor(kWhite);
      g_.OutTextXY(e.text_x, 122, e.text);
    }
    DrawTeeth(210, 75, settings_.ToothDifference);

    DrawScreenTitle(g_, 155, 12, "Untersetzungstabelle");
    g_.SetColor(kWhite);
    g_.OutTextXY(400, 25, "von Kalvenstruup");

    // The settings show without a current item while the table is in use.
    WriteSettingsItems();
    MenuItem& hidden = grid_.Item(1, 0);
    hidden.X = 1;
    hidden.Y = 1;
    hidden.Caption.Clear();
    DrawMenu(g_, 0, 0, grid_, settings_style_);

    DrawTeeth(530, 50, settings_.BeltPulleyTeeth);
    DrawTeeth(530, 75, settings_.DiffPulleyTeeth);
  }

  void DrawTwoSpeedValue() {
    g_.SetFillStyle(kSolidFill, kBlack);
    g_.Bar(210, 50, 250, 60);
    g_.SetColor(kWhite);
    g_.OutTextXY(210, 50, settings_.TwoSpeed ? "ja" : "nein");
  }

  void DrawTeeth(int x, int y, std::uint8_t teeth) {
    state_.ScratchText = WholeNumberText(teeth);
    state_.ScratchText.Append(" Z\x84hne");
    g_.SetColor(kWhite);
    g_.OutTextXY(x, y, state_.ScratchText);
  }

  // The table shares the grid and overwrites some of these slots.
  void WriteSettingsItems() { WriteMenuItems(grid_, kSettingsItems); }

  void SettingsLoop() {
    Cell current = kExitItem;
    WriteSettingsItems();
    char quick_escape = kNo;
    DrawMenu(g_, current.column, current.row, grid_, settings_style_);
    do {
      RunMenu(g_, console_, state_.LastKey, current.column, current.row, grid_, settings_style_, quick_escape);
      // Enter and Esc both act on the item, except that Esc on the exit item leaves.
      if (current == kTwoSpeedItem) {
        settings_.TwoSpeed = !settings_.TwoSpeed;
        DrawTwoSpeedValue();
      }
      if (current == kToothDifferenceItem) ReadByteValue(g_, console_, state_.LastKey, 210, 75, 1, settings_.ToothDifference, FieldFill::Blanks);
      if (current == kBeltPulleyItem) ReadBeltPulley();
      if (current == kDiffPulleyItem) ReadByteValue(g_, console_, state_.LastKey, 530, 75, 2, settings_.DiffPulleyTeeth, FieldFill::Blanks);
      if (current == kExitItem && state_.LastKey == kKeyEsc) stay_on_screen_ = false;
      if (current == kTireItem) {
        TireAdjustScreen(g_, console_, state_);
        current = kExitItem;
      }
    } while (current != kExitItem);
  }

  // A belt pulley without teeth would leave every ratio without a value, so
  // the field opens again until it holds at least one tooth.
  void ReadBeltPulley() {
    do {
      ReadByteValue(g_, console_, state_.LastKey, 530, 50, 2, settings_.BeltPulleyTeeth, FieldFill::Blanks);
    } while (settings_.BeltPulleyTeeth == 0);
  }

  Graphics& g_;
  Console& console_;
  ProgramState& state_;
  DriveTrain settings_;
  MenuGrid grid_;
  static constexpr MenuStyle settings_style_ = ScreenMenuStyle(2, 3);
  std::uint8_t table_column_ = 1, table_row_ = 75;
  bool stay_on_screen_ = true;
};

}  // namespace

void GearTableScreen(Graphics& graphics, Console& console, ProgramState& state) {
  MainScreen(graphics, console, state).Run();
}

}  // namespace untersetzung
