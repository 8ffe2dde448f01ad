#pragma once

namespace untersetzung {

inline constexpr int kFirstPinion = 12, kLastPinion = 24;
inline constexpr int kFirstSpur = 81, kLastSpur = 91;
inline constexpr int kGearTableRows = (kLastPinion - kFirstPinion + 1) * (kLastSpur - kFirstSpur + 1);  // 143

// Where the gear table stands on the main screen: a column for each pinion,
// a row for each spur gear, grid lines between them.
struct GearTableLayout {
  static constexpr int kColumnWidth = 47;
  static constexpr int kRowHeight = 30;
  static constexpr int kPinionLabelY = 140;  // the column labels; the vertical lines start here too
  static constexpr int kSpurLabelX = 10;     // the row labels
  static constexpr int kFirstLineX = 32;     // the first of the 14 vertical lines
  static constexpr int kLineBottom = 480;
  static constexpr int kRowLineAbove = 12;   // each row's horizontal line, this far above its text
  static constexpr int kRowLineLeft = 5, kRowLineRight = 635;

  static constexpr int ColumnCentre(int pinion) { return 55 + kColumnWidth * (pinion - kFirstPinion); }
  static constexpr int RowTop(int spur) { return 170 + kRowHeight * (spur - kFirstSpur); }
  static constexpr int LineX(int n) { return kFirstLineX + kColumnWidth * n; }
  // Every value ends where this text, centred on its column, would end.
  static constexpr const char* kWidestValue = "99.99";
};

}  // namespace untersetzung
