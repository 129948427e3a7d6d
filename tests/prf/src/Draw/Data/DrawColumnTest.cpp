#include "prf/src/Draw/Data/DrawColumn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/rtl/StrUtils.h"
#include "tests/prf/src/Draw/Data/DataTableSheet.h"
#include "tests/support/DeviceBoxes.h"

namespace {

using namespace data_table_test;

// A page of one item block with a single column of the value name and keys,
// left of it the survey-point names; statistics settings may follow.
std::string ColumnPage(const std::string& kmk, const std::vector<std::string>& keys, const std::string& more = "",
                       int points = 3, const std::string& height = "20") {
  return FramePage(Grid() + Section("SktLeft Attribute", {"Visible=True", "RWidth=1", "Name=$測点"}) +
                       ColumnSection("SktLeft", 0, "測点名") + Section("SKmk Attribute", {"Visible=True", "RWidth=2"}) +
                       ColumnSection("SKmk", 0, kmk, keys) + more,
                   2, points, height);
}

// The y (form lines) of the horizontal lines between the x bounds.
std::vector<double> HorizontalLinesIn(const TSheetDrawing& sheet, double left, double right) {
  std::vector<double> ys;
  for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Polyline)) {
    if (r.points.size() != 2 || r.points[0].y != r.points[1].y) continue;
    const double x0 = FormX(std::min(r.points[0].x, r.points[1].x)), x1 = FormX(std::max(r.points[0].x, r.points[1].x));
    if (x0 >= left - 0.01 && x1 <= right + 0.01) ys.push_back(FormY(r.points[0].y));
  }
  std::sort(ys.begin(), ys.end());
  return ys;
}

int CountText(const TSheetDrawing& sheet, const std::string& text) {
  const std::vector<std::string> texts = sheet.Texts();
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// Ten survey points of one item.
std::string TenPoints() {
  std::string points;
  for (int i = 1; i <= 10; ++i)
    points += std::string(i > 1 ? "," : "") + R"({"name": "P)" + std::to_string(i) +
              R"(", "values": {"a": {"design": 1.0, "measured": [1.001]}}})";
  return R"({"items": [{"id": "a", "name": "A", "symbol": "a", "valueFormat": "%.3f", "differenceFormat": "%.3f",
    "conditions": [{"tolerances": [[-0.05, 0.05]]}]}], "points": [)" +
         points + "]}";
}

class DrawColumnTest : public SheetFixture {};

TEST_F(DrawColumnTest, TheMeshHeightLeavesTheTitleWhatTheRowsDoNotTake) {
  LoadPage(ColumnPage("設計値", {"IsMeshHeight=True"}, "", 10, "40"), TenPoints());
  const TSheetDrawing sheet = DrawSheet(0);
  // Item block from 40 to 100: the data part is 10 rows of 6 / 2.54 lines
  // at the bottom of the column, the title takes the rest.
  const std::vector<double> ys = HorizontalLinesIn(sheet, 40, 100);
  const double row = 6 / 2.54, bottom = 50;
  for (int k = 1; k < 10; ++k)
    EXPECT_TRUE(std::any_of(ys.begin(), ys.end(), [&](double y) { return std::fabs(y - (bottom - k * row)) < 0.03; }))
        << k;
  EXPECT_TRUE(std::any_of(ys.begin(), ys.end(), [&](double y) { return std::fabs(y - (bottom - 10 * row)) < 0.03; }));
}

TEST_F(DrawColumnTest, AShortMeshCellGivesTheTitleNoHeight) {
  LoadPage(ColumnPage("設計値", {"IsMeshHeight=True"}, "", 10, "20"), TenPoints());
  const TSheetDrawing sheet = DrawSheet(0);
  // The data part (13.85 lines) is shorter than ten graph-paper rows: a
  // title of negative height would end above the frame.
  for (double y : HorizontalLinesIn(sheet, 40, 100)) EXPECT_GE(y, 10 - 0.01);
}

TEST_F(DrawColumnTest, ColumnFaultsEndTheSheet) {
  struct Case {
    std::string kmk;
    std::vector<std::string> keys;
    std::string more, message;
  };
  const Case cases[] = {
      {"実測値", {"ColumnCount=0"}, "", "測点数が正しくありません。"},
      {"測点名", {}, Section("Toukei Attribute", {"Visible=True", "平均値=1", "平均値・Data=$測点名"}),
       "統計データ　未対応の項目名です。"},
      {"差", {}, Section("Toukei Attribute", {"Visible=True", "最大値(ページ毎)=1", "最大値(ページ毎)・Data=$差"}),
       "統計データ　このデータには描画部が対応していません。"},
  };
  for (const Case& c : cases) {
    LoadPage(ColumnPage(c.kmk, c.keys, c.more), kDataSet);
    EXPECT_EQ(SheetError(0), c.message) << c.kmk;
  }
}

TEST_F(DrawColumnTest, StatisticsPrintTheHostsAnswers) {
  LoadPage(ColumnPage("差", {},
                      Section("Toukei Attribute", {"Visible=True", "TitleColumn=$測点名", "平均値桁数=1", "平均値=1",
                                                   "平均値・タイトル=$平均値", "平均値・Data=$差", "データ数=1",
                                                   "データ数・タイトル=$データ数", "データ数・Data=$差"})),
           kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  // Item a: the differences 4, -10 and 0 average -2.0, three have a
  // value; item b: 16 and -50, -17.0 and two.
  EXPECT_TRUE(HasText(sheet, "平均値"));
  EXPECT_TRUE(HasText(sheet, "データ数"));
  std::vector<std::string> texts = sheet.Texts();
  for (std::string& t : texts) t = rtl::Trim(t);
  for (const char* text : {"－2.0", "n=", "3", "－17.0", "2"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  bool asked = false;
  for (const TYekDll& r : sheet.RequestsOf(YekCode::Average))
    asked |= r.Item == 1 && r.ValueKind == 3 && r.Option == 1 && r.FirstPoint == 1 && r.LastPoint == 3;
  EXPECT_TRUE(asked);
}

// Statistics rows lower than their font (the frame of three points and two
// statistics rows is 3 lines high): their titles and values are drawn
// smaller, clear of the row lines.
TEST_F(DrawColumnTest, StatisticsInLowRowsStandClearOfTheRowLines) {
  LoadPage(ColumnPage("差", {},
                      Section("Toukei Attribute", {"Visible=True", "TitleColumn=$測点名", "平均値桁数=1", "平均値=1",
                                                   "平均値・タイトル=$平均値", "平均値・Data=$差", "データ数=1",
                                                   "データ数・タイトル=$データ数", "データ数・Data=$差"}),
                      3, "3"),
           kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  int checked = 0;
  for (const gfx::Record& text : sheet.Of(gfx::RecordKind::Text)) {
    const std::string shown = rtl::Trim(text.run.text);
    if (shown != "平均値" && shown != "データ数" && shown != "－2.0" && shown != "n=") continue;
    ++checked;
    const TDeviceBox cell = TextCell(text);
    for (const gfx::Record& line : sheet.Of(gfx::RecordKind::Polyline))
      EXPECT_FALSE(RunsThrough(line, cell)) << shown << " " << cell;
  }
  EXPECT_EQ(checked, 5);  // "n=" of both items
}

TEST_F(DrawColumnTest, OnlyDifferenceColumnsPrintTheStandardDeviation) {
  const std::string toukei =
      Section("Toukei Attribute", {"Visible=True", "標準偏差=1", "標準偏差・Data=$設計値#13#10差"});
  LoadPage(ColumnPage("差", {}, toukei), kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  EXPECT_EQ(CountText(sheet, "m=±"), 2);
  // Of the differences 4, -10 and 0 of item a and 16 and -50 of item b,
  // divided by n - 1, to three decimals.
  std::vector<std::string> texts = sheet.Texts();
  for (std::string& t : texts) t = rtl::Trim(t);
  for (const char* text : {"7.211", "46.669"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  LoadPage(ColumnPage("設計値", {}, toukei), kDataSet);
  EXPECT_EQ(CountText(DrawSheet(0), "m=±"), 0);
}

// A gradient and an angle of one design value over two points: the maximum,
// minimum and average of a measured column are the design value plus those
// of the differences, written as the item's values are.
TEST_F(DrawColumnTest, MeasuredStatisticsOfGradientsAndAnglesAreTheDesignPlusTheDifference) {
  const std::string dataSet = Utf8(u8R"({"items": [
    {"id": "g", "name": "法勾配", "valueFormat": "%.2f", "differenceFormat": "%.2f", "valueType": 3},
    {"id": "d", "name": "角度", "valueFormat": "%.0f", "differenceFormat": "%.0f", "valueType": 1}],
    "points": [
    {"name": "P1", "values": {"g": {"design": 1.8, "measured": [1.81]}, "d": {"design": 324000, "measured": [324175]}}},
    {"name": "P2", "values": {"g": {"design": 1.8, "measured": [1.87]}, "d": {"design": 324000, "measured": [323957]}}}]})");
  LoadPage(ColumnPage("実測値", {},
                      Section("Toukei Attribute", {"Visible=True", "TitleColumn=$測点名", "平均値桁数=2", "平均値=1",
                                                   "平均値・Data=$実測値", "最大値=1", "最大値・Data=$実測値",
                                                   "最小値=1", "最小値・Data=$実測値"}),
                      2),
           dataSet);
  std::vector<std::string> texts = DrawSheet(0).Texts();
  for (std::string& t : texts) t = rtl::Trim(t);
  // The values of the points, and the statistics: the maximum and minimum
  // are the texts of two points, an angle's written as the points' are.
  const struct {
    const char* text;
    int count;
  } expected[] = {{"1:1.84", 1},      {"1:1.87", 2},      {"1:1.81", 2},
                  {"90ﾟ01'06\"", 1}, {"90ﾟ02'55\"", 2}, {"89ﾟ59'17\"", 2}};
  for (const auto& e : expected) EXPECT_EQ(std::count(texts.begin(), texts.end(), e.text), e.count) << e.text;
}

}  // namespace
