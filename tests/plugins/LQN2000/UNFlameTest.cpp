/*
 * Tests the LQN2000 table column and its row cells, and the helpers that fill them from a data set
 * of three items and four points opened in SetUp: point rows, summary rows, centring, sign
 * stripping and condition texts drawn onto a recording device. Each test builds its own columns
 * through Column, so only the opened plug-in is shared within a test. FillPointRow takes its
 * TPointRowOptions by reference and clears UnitsPending once the units are written, so calls over
 * several rows share that flag.
 */
#include "plugins/LQN2000/UNFlame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/PrtParts/JknTexts.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"

namespace {

// Items: 1 one condition ±50; 2 two one-sided conditions by the design
// value (below 5: -100, from 5: -200); 3 two symmetric conditions (below 5:
// ±5, from 5: ±8). Point 4 has no design value of item 2.
const std::string kData = Utf8(u8R"({"items": [
  {"id": "a", "name": "基準高", "symbol": "▽", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f",
   "differenceFormat": "%.0f", "differenceFactor": 1000, "conditions": [{"tolerances": [[-50, 50]]}]},
  {"id": "b", "name": "幅", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.2f", "differenceFormat": "%.0f",
   "differenceFactor": 1000, "conditions": [{"to": 5, "tolerances": [[-100, null]]},
                                            {"from": 5, "tolerances": [[-200, null]]}]},
  {"id": "c", "name": "厚さ", "unit": "mm", "valueFormat": "%.0f", "differenceFormat": "%.0f",
   "conditions": [{"to": 5, "tolerances": [[-5, 5]]}, {"from": 5, "tolerances": [[-8, 8]]}]}],
  "points": [
   {"name": "P1", "values": {"a": {"design": 12.5, "measured": [12.504]}, "b": {"design": 4, "measured": [3.95]},
                              "c": {"design": 3, "measured": [4]}}},
   {"name": "P2", "values": {"a": {"design": 12.5, "measured": [12.49]}, "b": {"design": 6, "measured": [5.9]},
                              "c": {"design": 6, "measured": [6]}}},
   {"name": "P3", "values": {"a": {"design": 12.5, "measured": [12.5]}, "b": {"design": 3, "measured": [2.98]},
                              "c": {"design": 2, "measured": [2]}}},
   {"name": "P4", "values": {"b": {"measured": [2.98]}}}]
})");

class UNFlame : public PluginObjectHost {
protected:
  void SetUp() override {
    // The base SetUp runs before the plug-in is made and opened, and every test then reads kData
    // through plugin_.
    PluginObjectHost::SetUp();
    plugin_ = MakePlugin();
    Open(*plugin_, WriteDataSet(kData));
  }

  // A column of the item.
  static std::unique_ptr<TFlame> Column(int32_t item) {
    // Only Item is set; left, width and rows keep their defaults, so an item of 0 gives a column
    // with no item.
    auto column = std::make_unique<TFlame>();
    column->Item = item;
    return column;
  }

  std::unique_ptr<TPrfDll> plugin_;
};

// Rows(5) on an empty column grows it to six rows, 0 through 5, each with empty value cells 0 to
// 4, and a second call returns the same row; SetCount then shrinks the column.
TEST_F(UNFlame, AskingForARowOfAnEmptyColumnMakesEveryRowUpToItEmpty) {
  TFlame column;
  TGyo& row = column.Rows(5);
  EXPECT_EQ(column.Count(), 6);
  for (int i = 0; i <= 5; ++i)
    for (int n = 0; n <= 4; ++n) EXPECT_EQ(column.Rows(i).Value(n), "") << i << " " << n;
  EXPECT_EQ(&column.Rows(5), &row);
  column.SetCount(2);
  EXPECT_EQ(column.Count(), 2);
}

// An index past the last cell of its kind falls back on that last cell, so Value(7) reads v4 and
// Unit(9) reads u3, and Text(0) shares its cell with the last unit.
TEST_F(UNFlame, RowCellsAreAddressedByValueUnitAndText) {
  TGyo row;
  for (int k = 0; k <= 4; ++k) row.SetValue(k, "v" + std::to_string(k));
  for (int c = 0; c <= 3; ++c) row.SetUnit(c, "u" + std::to_string(c));
  row.SetText(1, "lower");
  row.SetText(2, "upper");
  EXPECT_EQ(row.Value(7), "v4");  // above 4: cell 5
  EXPECT_EQ(row.Unit(9), "u3");   // above 3: cell 9
  EXPECT_EQ(row.Text(0), "u3");   // cell 9: the difference unit
  EXPECT_EQ(row.Text(1), "lower");
  EXPECT_EQ(row.Text(2), "upper");
}

// Moving the start keeps the end fixed, so the size changes: left 10 and width 27 give right 37,
// and moving left to 20 leaves right 37 and width 37 - 20 = 17. Likewise start 10 and size 13 end
// at 23, and start 12 leaves size 11.
TEST_F(UNFlame, SettingTheStartOrTheLeftKeepsTheEndAndSettingTheSizeKeepsTheStart) {
  TFlame column;
  column.SetLeft(10);
  column.SetWidth(27);
  EXPECT_EQ(column.Right(), 37);
  column.SetLeft(20);
  EXPECT_EQ(column.Right(), 37);
  EXPECT_EQ(column.Width(), 17);
  TColFlame block;
  block.SetStart(10);
  block.SetSize(13);
  EXPECT_EQ(block.End(), 23);
  block.SetStart(12);
  EXPECT_EQ(block.End(), 23);
  EXPECT_EQ(block.Size(), 11);
}

TEST_F(UNFlame, APointRowBeyondThePointsOrOfAnEmptyColumnLeavesTheRowAsItWas) {
  // Point 5 lies past the four points, point 0 lies before the first, and items 0 and 4 name none
  // of the three items; in each case the row's value and unit cells and UnitsPending are left as
  // they were.
  for (auto [item, point] : {std::pair{1, 5}, std::pair{1, 0}, std::pair{0, 1}, std::pair{4, 1}}) {
    auto column = Column(item);
    column->Rows(0).SetValue(0, "kept");
    TPointRowOptions options{.SktKKJ = true, .UnitsPending = true};
    FillPointRow(*column, *plugin_, 1, 0, point, options);
    EXPECT_EQ(column->Rows(0).Value(0), "kept") << item << " " << point;
    EXPECT_EQ(column->Rows(0).Unit(0), "") << item << " " << point;
    EXPECT_TRUE(options.UnitsPending);
  }
}

// Item 2 of point 1 has design 4 and measured 3.95, so the values are padded to eight characters
// under %.2f, and cell 3 holds (3.95 - 4) × 1000 = -50 under %.0f with a fullwidth minus.
TEST_F(UNFlame, APointRowHoldsTheValuesOfThePoint) {
  auto column = Column(2);
  TPointRowOptions options;
  FillPointRow(*column, *plugin_, 1, 0, 1, options);
  const TGyo& row = column->Rows(0);
  EXPECT_EQ(row.Value(0), "    4.00");
  EXPECT_EQ(row.Value(1), "    3.95");
  EXPECT_EQ(rtl::Trim(row.Value(3)), "－50");
}

TEST_F(UNFlame, ARowShowsItsOwnToleranceOnlyWithPerPointToleranceAndADesignValue) {
  struct TCase {
    bool SktKKJ, AllJkn;
    int32_t Point;
    std::string Lower;
  };
  // Item 2's design values are 4, 6 and 3, so the below-5 condition is the most frequent. The
  // upper text stays empty in every case because item 2's tolerances are one-sided.
  const TCase cases[] = {
      {true, false, 2, "－200"},  // not the most frequent condition
      {true, false, 1, ""},       // the most frequent condition, shown in the heading
      {false, false, 2, ""},      // per-point tolerance off
      {true, true, 1, "－100"},   // all conditions of an item with two
      {true, true, 4, ""},        // no design value
      {false, true, 1, ""},
  };
  for (const TCase& c : cases) {
    auto column = Column(2);
    TPointRowOptions options{.SktKKJ = c.SktKKJ, .AllJkn = c.AllJkn};
    FillPointRow(*column, *plugin_, 1, 0, c.Point, options);
    EXPECT_EQ(column->Rows(0).Text(1), c.Lower) << c.SktKKJ << c.AllJkn << " " << c.Point;
    EXPECT_EQ(column->Rows(0).Text(2), "") << c.SktKKJ << c.AllJkn << " " << c.Point;
  }
}

TEST_F(UNFlame, ASymmetricToleranceWithKKJAbsIsOneTextInTheLowerCell) {
  struct TCase {
    bool KKJAbs;
    int32_t KKJKara, Point;
    std::string Lower, Upper;
  };
  // Point 1 (design 3) falls under ±5 and point 2 (design 6) under ±8. Without KKJAbs the two
  // limits are written apart, padded and with fullwidth signs.
  const TCase cases[] = {
      {true, 0, 1, "±5", ""},
      {true, 0, 2, "±8", ""},
      {false, 0, 1, "    －5", "    ＋5"},
      {false, 1, 2, "    －8", "    ＋8"},
  };
  for (const TCase& c : cases) {
    auto column = Column(3);
    TPointRowOptions options{.KKJAbs = c.KKJAbs, .KKJKara = c.KKJKara, .SktKKJ = true, .AllJkn = true};
    FillPointRow(*column, *plugin_, 1, 0, c.Point, options);
    EXPECT_EQ(column->Rows(0).Text(1), c.Lower) << c.KKJAbs << " " << c.Point;
    EXPECT_EQ(column->Rows(0).Text(2), c.Upper) << c.KKJAbs << " " << c.Point;
  }
}

TEST_F(UNFlame, TheSymmetricFormDropsTheLowerTextsSignWhetherSingleOrDoubleByte) {
  // The first character is removed whether it is a one-byte minus or a multi-byte fullwidth one,
  // and an empty text stays empty.
  EXPECT_EQ(WithoutFirstChar("-5"), "5");
  EXPECT_EQ(WithoutFirstChar("－5"), "5");
  EXPECT_EQ(WithoutFirstChar(""), "");
}

TEST_F(UNFlame, TheUnitsGoIntoTheFirstRowWithoutToleranceTextsAlone) {
  auto column = Column(2);
  TPointRowOptions options{.SktKKJ = true, .UnitsPending = true};
  // Point 2 (design 6) shows its own -200 in row 0, so the units wait for row 1 (point 1), which
  // shows no tolerance; row 2 gets none because UnitsPending is already cleared.
  const int32_t points[] = {2, 1, 3};  // point 2 shows its own tolerance
  for (int row = 0; row < 3; ++row) FillPointRow(*column, *plugin_, 1, row, points[row], options);
  EXPECT_FALSE(options.UnitsPending);
  for (int row = 0; row < 3; ++row) {
    const TGyo& gyo = column->Rows(row);
    const bool units = row == 1;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(gyo.Unit(c), units ? "m" : "") << row << " " << c;
    EXPECT_EQ(gyo.Unit(3), units ? "mm" : "") << row;
  }
}

TEST_F(UNFlame, CentringPadsLeftThenRightByBytes) {
  // The wide character counts as two, so width 5 leaves three spaces: two go before it and one
  // after. A text as wide as the width is left alone, and an empty text becomes all spaces.
  EXPECT_EQ(CentrePad("幅", 5), "  幅 ");
  EXPECT_EQ(CentrePad("ab", 2), "ab");
  EXPECT_EQ(CentrePad("", 3), "   ");
}

TEST_F(UNFlame, SummaryRowsHoldTheDifferenceStatisticsAndTheCount) {
  auto column = Column(1);
  // Item 1's differences in mm over points 1 to 3 are +4, -10 and 0, and point 4 has no item 1, so
  // the count is 3. Row 1 holds the largest, +4, and row 2 the smallest, -10.
  FillSummaryRows(*column, *plugin_, 0, false);
  EXPECT_EQ(column->CountText, "3");
  EXPECT_EQ(rtl::Trim(column->Rows(1).Value(3)), "＋4");
  EXPECT_EQ(rtl::Trim(column->Rows(2).Value(3)), "－10");
  auto empty = Column(0);
  FillSummaryRows(*empty, *plugin_, 0, true);
  EXPECT_EQ(empty->CountText, "");
  EXPECT_EQ(empty->Count(), 0);
}

// The condition texts of item 3 (below 5: ±5, from 5: ±8) drawn by the
// flags; the lines from the last condition up.
TEST_F(UNFlame, ConditionTextsFollowTheFlagsAndMarkEmptyLinesByTheBlankMode) {
  lqn2000::TJknAllKmk list;
  list.Build(*plugin_, {.Flags = 2, .PlusMinus = 1});
  const auto texts = [&](const lqn2000::TJknOneKmk& conditions, int32_t flags, int32_t blankMode) {
    auto column = Column(3);
    column->SetLeft(24);
    column->SetWidth(27);
    column->Conditions.Assign(conditions);
    // Each call draws onto a fresh 2000 by 2000 recording screen at 96 dpi and keeps only the text
    // records, in drawing order.
    rtl::gfx::TRecordingDevice screen(rtl::gfx::ScreenCaps(2000, 2000, 96));
    rtl::gfx::TDeviceContext dc(screen);
    plugin_->DrawCanvas->BeginDraw(dc);
    plugin_->DrawCanvas->SetUnit(1);
    plugin_->ResetCanvas();
    DrawConditionTexts(*column, *plugin_, 1, 20, 1, flags, blankMode, "", "－");
    plugin_->DrawCanvas->EndDraw();
    std::vector<std::string> lines;
    for (const rtl::gfx::Record& r : screen.Records())
      if (r.kind == rtl::gfx::RecordKind::Text) lines.push_back(r.run.text);
    return lines;
  };
  const auto endsWith = [](const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  };
  const lqn2000::TJknOneKmk& item = list.GetKmk(2);
  // With flags 0x11 each line ends in the ± form; 0x41 writes the limits as a range instead.
  std::vector<std::string> lines = texts(item, 0x11, 0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(endsWith(lines[0], "±8")) << lines[0];
  EXPECT_TRUE(endsWith(lines[1], "±5")) << lines[1];
  EXPECT_NE(lines[0].find("5"), std::string::npos);  // the heading: the design-value range
  lines = texts(item, 0x41, 0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(endsWith(lines[0], " －8 ～ ＋8 ")) << lines[0];
  // With no conditions, blank mode 2 draws one blank mark and mode 0 draws nothing. After
  // GetJkn(1), the list yields two lines, each marked.
  EXPECT_EQ(texts(lqn2000::TJknOneKmk(), 0x11, 2), std::vector<std::string>{"－"});
  EXPECT_TRUE(texts(lqn2000::TJknOneKmk(), 0x11, 0).empty());
  lqn2000::TJknOneKmk blank;
  blank.GetJkn(1);
  EXPECT_EQ(texts(blank, 0x11, 2), (std::vector<std::string>{"－", "－"}));
}

}  // namespace
