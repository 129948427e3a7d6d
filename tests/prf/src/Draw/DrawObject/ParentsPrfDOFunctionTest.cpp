#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/foundation/ExtString.h"
#include "lib/foundation/ExtStringList.h"
#include "prf/src/Attribute/PDObjectAttribute.h"
#include "prf/src/Draw/DrawObject/ParentsPrfDOFunction.h"
#include "prf/src/Tools_YekWin/DataList.h"
#include "tests/support/ScriptedSheetFixture.h"

namespace {

namespace gfx = rtl::gfx;

// Three items by five survey points.
const std::string kDataSet = R"({
  "items": [{"id": "a", "name": "A"}, {"id": "b", "name": "B"}, {"id": "c", "name": "C"}],
  "points": [{"name": "P1"}, {"name": "P2"}, {"name": "P3"}, {"name": "P4"}, {"name": "P5"}]})";

// A line along the top of cell (0, 0), one polyline on the sheet.
const std::string kTopLine = "ライン,,0,,0,,1,,0,,lsSolid,,pmCopy,,ltTop";

TExtStringList Properties(std::initializer_list<std::string> lines) {
  TExtStringList properties;
  for (const std::string& line : lines) properties.Add(line);
  return properties;
}

std::vector<int32_t> Numbers(const TIntegerList& list) {
  std::vector<int32_t> numbers;
  for (int i = 0; i < list.Count(); ++i) numbers.push_back(list.GetItem(i));
  return numbers;
}

class ScriptedDrawObject : public ScriptedSheetFixture {
protected:
  // Draws one object with the properties on the first sheet of the page.
  void Execute(const TExtStringList& properties) {
    TParentsHoldPDObjectAttr holder{Plugin(), Page().Attribute().Page(0).PDObject(),
                                    Page().Attribute().SheetData(0)};
    parent_.Execute(holder, properties);
  }
  std::string ExecuteError(const TExtStringList& properties) {
    try {
      Execute(properties);
    } catch (const rtl::Exception& e) {
      return e.Message;
    }
    return {};
  }

  TParentsPrfAutoDrawCommand parent_;
};

TEST_F(ScriptedDrawObject, AnObjectWithoutRatiosIsOneCellOverItsRectangle) {
  LoadPage("[Page Attribute 0]\r\nSKmk.Count=3\r\nSkt.Count=5\r\n", kDataSet);
  Execute(Properties({"Left=2", "Top=3", "Width=10", "Height=4"}));
  ASSERT_NE(parent_.Grid(), nullptr);
  EXPECT_EQ(parent_.Grid()->ColCount(), 1);
  EXPECT_EQ(parent_.Grid()->RowCount(), 1);
  EXPECT_EQ(parent_.Grid()->CellRect(0, 0), (TDblBox{2, 3, 10, 4}));
  Execute(Properties({"Width=10", "Height=4", "Col比率=1,,3,x", "Row比率=2"}));
  EXPECT_EQ(parent_.Grid()->ColCount(), 3);
  EXPECT_EQ(parent_.Grid()->CellRect(1, 0), (TDblBox{2.5, 0, 7.5, 4}));
}

TEST_F(ScriptedDrawObject, ShowsTheItemsAndPointsOfItsPositionsOnTheSheet) {
  LoadPage("[Page Attribute 0]\r\nSKmk.Count=3\r\nSkt.Count=5\r\n", kDataSet);
  const struct {
    std::vector<std::string> Keys;
    std::vector<int32_t> Items, Points;
  } cases[] = {
      {{}, {1}, {1}},
      {{"開始測定項目番号=2", "測定項目数=3"}, {2, 3}, {1}},
      {{"開始測点番号=4", "測点数=3"}, {1}, {4, 5}},
      {{"開始測定項目番号=3", "開始測点番号=2", "測点数=2"}, {3}, {2, 3}},
      {{"開始測定項目番号=4"}, {}, {}},
      {{"測定項目数=0", "測点数=-1"}, {}, {}},
  };
  for (const auto& c : cases) {
    TExtStringList properties;
    for (const std::string& key : c.Keys) properties.Add(key);
    Execute(properties);
    EXPECT_EQ(Numbers(parent_.Items()), c.Items) << properties.Text();
    EXPECT_EQ(Numbers(parent_.Points()), c.Points) << properties.Text();
  }
}

TEST_F(ScriptedDrawObject, AStartPositionOfZeroOrLessIsAListIndexError) {
  LoadPage("[Page Attribute 0]\r\nSKmk.Count=3\r\nSkt.Count=5\r\n", kDataSet);
  EXPECT_EQ(ExecuteError(Properties({"開始測定項目番号=0"})), "List index out of bounds (-1)");
  EXPECT_EQ(ExecuteError(Properties({"開始測定項目番号=-2", "測定項目数=0"})), "List index out of bounds (-3)");
  EXPECT_EQ(ExecuteError(Properties({"開始測点番号=0"})), "List index out of bounds (-1)");
  EXPECT_EQ(ExecuteError(Properties({"開始測定項目番号=0", "測定項目数=0", "測点数=0"})), "");
}

TEST_F(ScriptedDrawObject, RunsTheCommandLinesUpToTheFirstMissingOne) {
  LoadPage(ObjectPage({"Width=10", "Height=2", "コマンド4=True,," + kTopLine}, {kTopLine, kTopLine, kTopLine}),
           kDataSet);
  EXPECT_EQ(DrawSheet(0).Of(gfx::RecordKind::Polyline).size(), 3u);
}

TEST_F(ScriptedDrawObject, EmptyFieldsOfACommandLineAreDropped) {
  LoadPage(ObjectPage({"Width=10", "Height=2"}, {"結合,,0,,,,1,,1"}), kDataSet);
  EXPECT_EQ(SheetError(0), "コマンドの引数が間違っています");
  LoadPage(ObjectPage({"Width=10", "Height=2"}, {",,,,"}), kDataSet);
  EXPECT_EQ(SheetError(0), "描画オブジェクトがありません。");
}

TEST_F(ScriptedDrawObject, InfoModeOutlinesTheObjectInBlue) {
  PluginSettings = ReplaceFirst(PluginSettings, "[Form Information]\r\n", "[Form Information]\r\nIsKmkInfo=True\r\n");
  LoadPage(ObjectPage({"Left=2", "Top=3", "Width=10", "Height=4", "Col比率=1,1"}, {}), kDataSet);
  // The box of the whole rectangle, (2, 3) to (12, 7), not of its cells; the
  // sheet's top edge is form line 1.
  std::vector<std::vector<gfx::Point>> box;
  for (const gfx::Record& line : DrawSheet(0).Of(gfx::RecordKind::Polyline)) {
    box.push_back(line.points);
    EXPECT_EQ(line.state.pen.color, 0xFF0000u);
  }
  EXPECT_EQ(box, (std::vector<std::vector<gfx::Point>>{
                     {{60, 100}, {360, 100}}, {{360, 100}, {360, 300}}, {{360, 300}, {60, 300}}, {{60, 300}, {60, 100}}}));
}

// The statistics adjustment on a sheet of one item whose column holds some
// survey points, with some statistics rows below them.
class StatisticsAdjustment : public ScriptedSheetFixture {
protected:
  void SetUp() override {
    ScriptedSheetFixture::SetUp();
    LoadPage("[Page Attribute 0]\r\n", kDataSet);
  }
  TExtStringList Adjusted(const std::string& statistics, int32_t points, int32_t statisticsRows) {
    TDataListItem sheet;
    for (int32_t row = 0; row < points; ++row) sheet.DataList.SetCell(0, row, 1, row + 1);
    sheet.ToukeiInformation.RowCount = statisticsRows;
    const TPDObjectAttribute attribute;
    const TParentsHoldPDObjectAttr holder{Plugin(), attribute, sheet};
    TExtStringList properties = Properties({"Row比率=1,1,1,1,1,1,1,1,1,1,1,1", "Col比率=1,1,1", "測点数=10",
                                            "コマンド7=結合解除", "統計=" + statistics});
    TParentsPrfAutoDrawCommand::AdjustStatistics(holder, properties);
    return properties;
  }
  std::string AdjustError(const std::string& statistics, int32_t points, int32_t statisticsRows) {
    try {
      Adjusted(statistics, points, statisticsRows);
    } catch (const rtl::Exception& e) {
      return e.Message;
    }
    return {};
  }
};

TEST_F(StatisticsAdjustment, ZeroesTheStatisticsRowsTheSheetDoesNotUse) {
  const struct {
    const char* Statistics;
    int32_t Points, StatisticsRows;
    const char* RowRatios;
    bool KeepsCommand;
  } cases[] = {
      // Room for 3 rows below 7 points: rows 10 and 11 move up to 8 and 9.
      {"Row,,10,11,,コマンド7,,1", 7, 2, "1,1,1,1,1,1,1,1,0,0,1,1", true},
      // No statistics: the rows go and so does the command that draws them.
      {"Row,,10,11,,コマンド7,,1", 7, 0, "1,1,1,1,1,1,1,1,1,1,0,0", false},
      // More points than the object shows.
      {"Row,,10,11,,コマンド7,,1", 11, 2, "1,1,1,1,1,1,1,1,1,1,0,0", false},
      // The statistics do not fit below the points: nothing changes.
      {"Row,,10,11,,コマンド7,,1", 9, 2, "1,1,1,1,1,1,1,1,1,1,1,1", true},
      // Room for one row only: the first entry stays and moves up.
      {"Row,,9,10,11,,コマンド7,,1", 9, 1, "1,1,1,1,1,1,1,1,0,1,1,1", true},
      // Two entries per free slot.
      {"Row,,10,11,,コマンド7,,2", 9, 1, "1,1,1,1,1,1,1,1,0,0,1,1", true},
      // Only four non-empty fields take effect.
      {"Row,,10,11,,,,1", 7, 0, "1,1,1,1,1,1,1,1,1,1,1,1", true},
      {"Row,,10,11,,コマンド7", 7, 0, "1,1,1,1,1,1,1,1,1,1,1,1", true},
  };
  for (const auto& c : cases) {
    const TExtStringList properties = Adjusted(c.Statistics, c.Points, c.StatisticsRows);
    EXPECT_EQ(properties.GetValue("Row比率"), c.RowRatios) << c.Statistics << " " << c.Points;
    EXPECT_EQ(properties.GetValue("Col比率"), "1,1,1") << c.Statistics << " " << c.Points;
    EXPECT_EQ(properties.FindName("コマンド7") >= 0, c.KeepsCommand) << c.Statistics << " " << c.Points;
  }
}

TEST_F(StatisticsAdjustment, TheKindColAdjustsTheColumns) {
  const TExtStringList properties = Adjusted("Col,,2,,統計,,1", 7, 0);
  EXPECT_EQ(properties.GetValue("Col比率"), "1,1,0");
  EXPECT_EQ(properties.GetValue("Row比率"), "1,1,1,1,1,1,1,1,1,1,1,1");
  EXPECT_LT(properties.FindName("統計"), 0);
}

TEST_F(StatisticsAdjustment, AMissingKeyOrAnEntryOutsideTheRatiosIsAListIndexError) {
  EXPECT_EQ(AdjustError("Row,,10,,コマンド9,,1", 7, 0), "List index out of bounds (-1)");
  EXPECT_EQ(AdjustError("Row,,12,,コマンド7,,1", 7, 0), "List index out of bounds (12)");
  EXPECT_EQ(AdjustError("Row,,0,,コマンド7,,1", 7, 2), "List index out of bounds (-1)");
}

// One item of twelve points, ten to a sheet: the first sheet has no
// statistics rows, the second two below its two points. Both layouts show an
// object of twelve rows whose command 7 draws the top of cell (0, 0), along
// the sheet's top edge.
class StatisticsOnSheets : public ScriptedSheetFixture {
protected:
  void LoadStatisticsPage(const std::string& statistics) {
    const std::string object =
        "Visible=True\r\n" +
        ObjectLines({"Top=1", "Width=10", "Height=12", "Row比率=1,1,1,1,1,1,1,1,1,1,1,1", "測点数=10", "統計=" + statistics},
                    {"結合解除", "結合解除", "結合解除", "結合解除", "結合解除", "結合解除", "結合解除", kTopLine});
    std::string points;
    for (int i = 1; i <= 12; ++i) points += (i > 1 ? ", " : "") + std::string(R"({"name": "P)") + std::to_string(i) + "\"}";
    LoadPage("[Page Attribute 0]\r\nSKmk.Count=1\r\nSkt.Count=10\r\n[Page Attribute 1]\r\nSKmk.Count=1\r\nSkt.Count=10\r\n"
             "[DataFrame Attribute 0 0]\r\nVisible=True\r\n[DataFrame Attribute 1 0]\r\nVisible=True\r\n"
             "[Toukei Attribute]\r\nVisible=True\r\n平均値=3\r\n最大値=3\r\n"
             "[PDObject Attribute 0]\r\n" + object + "[PDObject Attribute 1]\r\n" + object,
             R"({"items": [{"id": "a", "name": "A"}], "points": [)" + points + "]}");
  }
  // Whether command 7 drew on sheet n.
  bool DrawsTheTopLine(int32_t n) {
    for (const gfx::Record& line : DrawSheet(n).Of(gfx::RecordKind::Polyline))
      if (line.points == std::vector<gfx::Point>{{0, 0}, {300, 0}}) return true;
    return false;
  }
};

TEST_F(StatisticsOnSheets, EachSheetStartsFromTheSettingsAsLoaded) {
  LoadStatisticsPage("Row,,10,11,,コマンド7,,1");
  ASSERT_EQ(SheetCount(), 2);
  ASSERT_EQ(Page().Attribute().SheetData(0).ToukeiInformation.RowCount, 0);
  ASSERT_EQ(Page().Attribute().SheetData(1).ToukeiInformation.RowCount, 2);
  EXPECT_FALSE(DrawsTheTopLine(0));
  EXPECT_TRUE(DrawsTheTopLine(1));
  EXPECT_FALSE(DrawsTheTopLine(0));
}

TEST_F(StatisticsOnSheets, AnObjectThatFailedLeavesTheNextSheetAsLoaded) {
  // On the first sheet the adjustment deletes コマンド7, then fails on コマンド9.
  LoadStatisticsPage("Row,,10,11,,コマンド7,コマンド9,,1");
  EXPECT_EQ(SheetError(0), "List index out of bounds (-1)");
  EXPECT_TRUE(DrawsTheTopLine(1));
}

}  // namespace
