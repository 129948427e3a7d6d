/*
 * Checks how TCalcRowHeight splits a data frame's height between its title part (item title,
 * tolerance rows, data title) and its data rows for a given row count and height. Tests set the
 * ratios on a loaded block, construct the calculator on it, call Calc, then read Heights,
 * KikakuRows and TitlePartHeight; settings faults arrive as rtl::ESettingsError, whose message
 * MessageOf returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Data/SKmkAttribute.h"
#include "prf/src/Draw/Data/UNCalcRowHeightForDataFrame.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

// An item block with three tolerance kinds switched on and the ratios given.
struct TBlock {
  // The third settings text switches on tolerance kinds 0 to 2, which is why KikakuRows reads 3
  // for these blocks.
  explicit TBlock(double rs = 1, double rk = 1, double rd = 1)
      : layers("", "", "[Kikaku Attribute]\nKikaku0=True\nKikaku1=True\nKikaku2=True\n") {
    block.LoadAttribute(layers.A(), layers.B(), layers.C());
    // The ratios are written after LoadAttribute, so they override whatever the load set.
    block.GridKeys.SKmkTitleHeightRatio = rs;
    block.GridKeys.KikakuHeightRatio = rk;
    block.GridKeys.DataTitleHeightRatio = rd;
  }
  TAttributeLayers layers;
  TSKmkAttribute block;
};

// Returns the message of an ESettingsError thrown by the constructor or by Calc, or an empty
// string when both succeed; any other exception passes through to the test.
std::string MessageOf(const TSKmkAttribute& block, int n, double h) {
  try {
    TCalcRowHeight calc(block);
    calc.Calc(n, h);
  } catch (const rtl::ESettingsError& e) {
    return e.what();
  }
  return "";
}

TEST(CalcRowHeight, SevenRowsLeaveTheTitleItsRatios) {
  TBlock b;
  TCalcRowHeight calc(b.block);
  calc.Calc(7, 10);
  ASSERT_EQ(calc.KikakuRows(), 3);
  EXPECT_DOUBLE_EQ(calc.Heights().ItemTitle, 1);
  EXPECT_DOUBLE_EQ(calc.Heights().KikakuRow, 1);
  EXPECT_DOUBLE_EQ(calc.Heights().DataTitle, 1);
  // With every ratio 1 the title part is five units (item title, three tolerance rows, data title)
  // and the unit comes out at 1, leaving 5 of the height 10 to the data.
  EXPECT_DOUBLE_EQ(calc.TitlePartHeight(), 5);
  EXPECT_DOUBLE_EQ(calc.Heights().Data, 5);
}

TEST(CalcRowHeight, SeventyRowsShrinkTheRatioUnit) {
  TBlock b;
  TCalcRowHeight calc(b.block);
  calc.Calc(70, 10);
  // Seventy rows make the unit 10 / 73, so the five-unit title part is 50 / 73 and the data takes
  // the rest of 10.
  EXPECT_DOUBLE_EQ(calc.Heights().ItemTitle, 10.0 / 73);
  EXPECT_DOUBLE_EQ(calc.TitlePartHeight(), 50.0 / 73);
  EXPECT_DOUBLE_EQ(calc.Heights().Data, 10 - 50.0 / 73);
  EXPECT_DOUBLE_EQ(calc.Heights().Data / 70, (10 - 50.0 / 73) / 70);
}

TEST(CalcRowHeight, TheEntireRatioWeighsTitleAgainstData) {
  TBlock b;
  b.block.GridKeys.EntireTitleRatio = 1;
  b.block.GridKeys.EntireDataRatio = 1;
  TCalcRowHeight calc(b.block);
  calc.Calc(70, 12);
  // u = (12 / 2) / 3 = 2; the title part (3 tolerance rows) is 10, the data 2.
  EXPECT_DOUBLE_EQ(calc.Heights().KikakuRow, 2);
  EXPECT_DOUBLE_EQ(calc.TitlePartHeight(), 10);
  EXPECT_DOUBLE_EQ(calc.Heights().Data, 2);
}

// When the title part would fill the whole height, the data part takes its
// weight's share and everything is scaled back into the height.
TEST(CalcRowHeight, AnOverfullTitleIsScaledIntoTheHeight) {
  // A tolerance ratio of 10 lets the three tolerance rows alone outweigh the height.
  TBlock b(1, 10, 1);
  b.block.GridKeys.EntireTitleRatio = 1;
  b.block.GridKeys.EntireDataRatio = 1;
  TCalcRowHeight calc(b.block);
  calc.Calc(5, 12);
  // u = 6 / 12; title part 0.5 + 3 × 5 + 0.5 = 16, data 6: scaled by 12 / 22.
  const double s = 12.0 / 22;
  EXPECT_DOUBLE_EQ(calc.Heights().ItemTitle, 0.5 * s);
  EXPECT_DOUBLE_EQ(calc.Heights().KikakuRow, 5 * s);
  EXPECT_DOUBLE_EQ(calc.Heights().Data, 6 * s);
  EXPECT_DOUBLE_EQ(calc.TitlePartHeight() + calc.Heights().Data, 12);
}

TEST(CalcRowHeight, TolerancesInTheTitleKeepOneRowWithoutKinds) {
  TAttributeLayers layers("", "", "");
  TSKmkAttribute block;
  block.LoadAttribute(layers.A(), layers.B(), layers.C());
  block.GridKeys.SKmkTitleHeightRatio = 1;
  block.GridKeys.KikakuHeightRatio = 1;
  block.GridKeys.DataTitleHeightRatio = 1;
  block.GridKeys.IsDrawKikakuInTitle = true;
  TCalcRowHeight calc(block);
  calc.Calc(7, 10);
  // Without tolerance kinds there are no separate tolerance rows, yet the title keeps room for
  // one.
  ASSERT_EQ(calc.KikakuRows(), 0);
  // Tt = 3, Td = 7, u = 1: the title holds its own row and one tolerance row.
  EXPECT_DOUBLE_EQ(calc.Heights().ItemTitle, 2);
  EXPECT_DOUBLE_EQ(calc.Heights().KikakuRow, 0);
  EXPECT_DOUBLE_EQ(calc.Heights().Data, 7);
}

TEST(CalcRowHeight, TolerancesInTheTitleTakeEveryKindRow) {
  TBlock b;
  b.block.GridKeys.IsDrawKikakuInTitle = true;
  TCalcRowHeight calc(b.block);
  calc.Calc(7, 10);
  // The three kind rows join the item title's own row, 1 + 3 = 4, and the title part stays 5.
  EXPECT_DOUBLE_EQ(calc.Heights().ItemTitle, 4);
  EXPECT_DOUBLE_EQ(calc.Heights().KikakuRow, 0);
  EXPECT_DOUBLE_EQ(calc.TitlePartHeight(), 5);
}

TEST(CalcRowHeight, BadRatiosAndHeightsRaiseTheirMessages) {
  struct Case {
    double rs, rk, rd;
    int n;
    double h;
    std::string message;
  };
  // Each negative ratio and each height of zero or less gives its own message; a title ratio sum
  // of 0 or of 1e-12 both give the title ratio message; the last, valid case expects none.
  const Case cases[] = {
      {-1, 1, 1, 7, 10, "測定項目名欄の高さの比率は0以上に設定して下さい。"},
      {1, -0.5, 1, 7, 10, "許容範囲欄の高さの比率は0以上に設定して下さい。"},
      {1, 1, -1, 7, 10, "データ枠タイトル欄の高さの比率は0以上に設定して下さい。"},
      {1, 1, 1, 7, 0, "データ枠の高さは0より大きな値に設定して下さい。"},
      {1, 1, 1, 7, -3, "データ枠の高さは0より大きな値に設定して下さい。"},
      {0, 0, 0, 7, 10, "タイトル枠の比率は0より大きな値にしてください。"},
      {1e-12, 0, 0, 7, 10, "タイトル枠の比率は0より大きな値にしてください。"},
      {1, 1, 1, 7, 10, ""},
  };
  for (const Case& c : cases) {
    TBlock b(c.rs, c.rk, c.rd);
    EXPECT_EQ(MessageOf(b.block, c.n, c.h), c.message) << c.rs << " " << c.rk << " " << c.rd << " " << c.h;
  }
}

// A data weight that cancels the title weight leaves no ratio unit.
TEST(CalcRowHeight, ANegativeDataWeightLeavesNoRatioUnit) {
  TBlock b;
  b.block.GridKeys.EntireTitleRatio = 1;
  b.block.GridKeys.EntireDataRatio = 0;
  // The row count of -20 goes to Calc unchanged.
  EXPECT_EQ(MessageOf(b.block, -20, 10), "比率の高さは0より大きな値を設定して下さい。");
}

}  // namespace
