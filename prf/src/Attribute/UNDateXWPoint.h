// The horizontal placement of the seven parts of a header date: 0 era name,
// 1 year number, 2 "年", 3 month number, 4 "月", 5 day number, 6 "日".
#pragma once

class TDateXWPoint {
public:
  static constexpr int kPartCount = 7;

  // Shares width among the parts in fixed proportions (era 40, year 50,
  // "年" 25, month 30, "月" 25, day 30, "日" 25) over 225, or over 185 and
  // without an era when withEra is off. Bit 4 of dateFlg keeps the era, the
  // year and "年", bit 2 the month and "月", bit 1 the day and "日"; a part
  // left out gets width 0 and the others keep theirs. The parts run on from left.
  void SetLayout(int dateFlg, bool withEra, double width, double left);
  // Left x and width of part i; 0 outside 0 to 6.
  double PartLeft(int i) const { return Inside(i) ? left_[i] : 0; }
  double PartWidth(int i) const { return Inside(i) ? width_[i] : 0; }

private:
  static bool Inside(int i) { return i >= 0 && i < kPartCount; }

  double left_[kPartCount] = {};
  double width_[kPartCount] = {};
};
