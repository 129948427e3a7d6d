/*
 * Loads data frame sections and the blocks they own. Checks which keys a layer resets, the order
 * in which blocks are announced, and which frame keeps statistics information.
 */
#include "prf/src/Attribute/Data/DataGridFrameAttribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Data/DataFrameAttribute.h"
#include "prf/src/Attribute/Data/SoukatsuDataFrameAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

// The section name most tests below load.
const std::string kSection = "DataFrame Attribute 0 0";

// The page holds the section without Visible or a rectangle, which clears both even though the
// plug-in set them. The plug-in's FrameLineWidth 2 stays.
TEST(DataGridFrameAttribute, ALayerWithTheSectionResetsVisibilityAndRectangle) {
  TAttributeLayers layers("", "[" + kSection + "]\nVisible=True\nLeft=1\nTop=2\nWidth=3\nHeight=4\nFrameLineWidth=2\n",
                          "[" + kSection + "]\nFrameLineVisible=False\n");
  TDataFrameAttribute frame;
  frame.LoadSection(layers.A(), layers.B(), kSection, layers.C());
  EXPECT_FALSE(frame.Visible);
  EXPECT_EQ(frame.Box, TDblBox{});
  EXPECT_EQ(frame.FrameLineWidth, 2);
  EXPECT_FALSE(frame.FrameLineVisible);
}

// Top=x reads as 0. On the second load, FrameLineWidth 3 is kept from the first, while
// FrameLineVisible returns to true.
TEST(DataGridFrameAttribute, RectangleAndKeptLineWidth) {
  TAttributeLayers first("", "", "[" + kSection + "]\nVisible=True\nLeft=1.5\nTop=x\nWidth=30\nHeight=40\nFrameLineWidth=3\n");
  TDataFrameAttribute frame;
  frame.LoadSection(first.A(), first.B(), kSection, first.C());
  EXPECT_TRUE(frame.Visible);
  EXPECT_EQ(frame.Box, DblBox(1.5, 0, 30, 40));
  TAttributeLayers second("", "", "[" + kSection + "]\nVisible=True\n");
  frame.LoadSection(second.A(), second.B(), kSection, second.C());
  EXPECT_EQ(frame.FrameLineWidth, 3);
  EXPECT_TRUE(frame.FrameLineVisible);
}

// Each load announces left, item, clear, right, and the left block is the same object after
// reloading. Hidden SktRight 0 is not created, but numbering continues, so section 1 becomes index
// 0 and is announced before its keys load.
TEST(DataGridFrameAttribute, BlocksAreAnnouncedInOrderAndKeptAcrossLoads) {
  TAttributeLayers layers("", "",
                          "[SktRight Attribute 0]\nVisible=False\n[SktRight Attribute 1]\nName=$右\n"
                          "[Column Attribute SktRight 1 0]\nKmkIndexName=$測点名\n");
  TDataFrameAttribute frame;
  std::vector<std::string> events;
  frame.AddOnCreateSktLeft([&](TSktLeftAttribute&) { events.push_back("left"); });
  frame.AddOnCreateSKmk([&](TSKmkAttribute&) { events.push_back("item"); });
  frame.AddOnClearSktRight([&] { events.push_back("clear"); });
  frame.AddOnCreateSktRight([&](TSktRightAttribute& right) {
    EXPECT_EQ(right.Keys.Name, "");
    events.push_back("right");
  });
  frame.LoadSection(layers.A(), layers.B(), kSection, layers.C());
  const TSktLeftAttribute* left = frame.SktLeft();
  frame.LoadSection(layers.A(), layers.B(), kSection, layers.C());
  EXPECT_EQ(events, (std::vector<std::string>{"left", "item", "clear", "right", "left", "item", "clear", "right"}));
  EXPECT_EQ(frame.SktLeft(), left);
  ASSERT_EQ(frame.SktRightCount(), 1);
  EXPECT_EQ(frame.SktRight(0).Keys.Name, "右");
  EXPECT_EQ(frame.SktRight(0).ColumnCount(), 1);
  EXPECT_THROW(frame.SktRight(1), rtl::EAssertionFailed);
}

// Without SktRight Attribute 0, no right block is read, even though section 1 exists.
TEST(DataGridFrameAttribute, RightBlocksStopAtTheFirstMissingNumber) {
  TAttributeLayers layers("", "", "[SktRight Attribute 1]\nVisible=True\n");
  TDataFrameAttribute frame;
  frame.LoadSection(layers.A(), layers.B(), kSection, layers.C());
  EXPECT_EQ(frame.SktRightCount(), 0);
}

// A null page layer throws for the summary frame too.
TEST(DataGridFrameAttribute, MissingLayer) {
  TAttributeLayers layers("", "", "");
  TSoukatsuDataFrameAttribute frame;
  try {
    frame.LoadSection(layers.A(), layers.B(), kSection, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, "設定ファイルがありません。");
  }
}

// The information exists before loading and is null afterwards, even with a Soukatsu section in
// the page.
TEST(DataFrameAttribute, KeepsNoStatisticsInformation) {
  TAttributeLayers layers("", "", "[Soukatsu Attribute]\nVisible=True\n合計・Data=$差\n");
  TDataFrameAttribute frame;
  EXPECT_NE(frame.ToukeiInformation(), nullptr);
  frame.LoadSection(layers.A(), layers.B(), kSection, layers.C());
  EXPECT_EQ(frame.ToukeiInformation(), nullptr);
}

// After two loads, Rows holds one entry of kind 0 while RowCount is 2. IsHalfDraw and the Toukei
// visibility come from the page.
TEST(SoukatsuDataFrameAttribute, SummaryRowsCountEveryNamedRow) {
  TAttributeLayers layers("", "",
                          "[Soukatsu Attribute]\nVisible=True\nIsHalfDraw=True\nデータ数(ページ毎)・Data=$差\n"
                          "合計・Data=$差\n最大値=0\n最大値・Data=$差\n");
  TSoukatsuDataFrameAttribute frame;
  frame.LoadSection(layers.A(), layers.B(), "SoukatsuDataFrame Attribute 0 0", layers.C());
  frame.LoadSection(layers.A(), layers.B(), "SoukatsuDataFrame Attribute 0 0", layers.C());
  const TToukeiInformation* information = frame.ToukeiInformation();
  ASSERT_NE(information, nullptr);
  EXPECT_TRUE(information->IsHalfDraw);
  EXPECT_EQ(information->RowCount, 2);
  ASSERT_EQ(information->Rows.Count(), 1);
  EXPECT_EQ(information->Rows.Items(0).Kind, 0);
  EXPECT_TRUE(frame.Toukei().Keys.Visible);
}

}  // namespace
