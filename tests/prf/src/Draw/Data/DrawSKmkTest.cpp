#include "prf/src/Draw/Data/DrawSKmk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/prf/src/Draw/Data/DataTableSheet.h"

namespace {

using namespace data_table_test;

// One item block beside the survey-point names, with the grid and block keys.
std::string BlockPage(const std::vector<std::string>& grid, const std::vector<std::string>& block,
                      const std::string& kikaku = "") {
  std::vector<std::string> keys{"Visible=True", "RWidth=2"};
  keys.insert(keys.end(), block.begin(), block.end());
  const std::string page =
      FramePage(Grid(grid) + Section("SktLeft Attribute", {"Visible=True", "RWidth=1", "Name=$測点"}) +
                ColumnSection("SktLeft", 0, "測点名") + Section("SKmk Attribute", keys) +
                ColumnSection("SKmk", 0, "差"));
  if (kikaku.empty()) return page;
  const std::string all = "[Kikaku Attribute]\r\nKikaku0=True\r\nKikaku1=True\r\nKikaku2=True\r\n";
  std::string result = page;
  result.replace(result.find(all), all.size(), kikaku);
  return result;
}

// One item per tolerance case: a percent condition, a one-sided and a
// zero lower tolerance.
const std::string kToleranceSet = Utf8(u8R"({"items": [
  {"id": "p", "name": "厚さ", "symbol": "t", "valueFormat": "%.0f", "differenceFormat": "%.0f",
   "conditions": [{"percent": true, "tolerances": [[-4, 4], [-3, null], [null, 2]]}]},
  {"id": "z", "name": "高さ", "symbol": "h", "valueFormat": "%.0f", "differenceFormat": "%.0f",
   "conditions": [{"tolerances": [[0, 30]]}]}],
  "points": [{"name": "P1", "values": {"p": {"design": 100, "measured": [101]}, "z": {"design": 5, "measured": [7]}}}]})");

bool HasTextContaining(const TSheetDrawing& sheet, const std::string& part) {
  const std::vector<std::string> texts = sheet.Texts();
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

class DrawSKmkTest : public SheetFixture {};

TEST_F(DrawSKmkTest, TheColourBoxCoversTheUpperHalfOfATwoLineTitle) {
  LoadPage(BlockPage({"SKmkKigoMode=st2Lines"}, {"IsSKmkColor=True"}), kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  // u = 20 × 3 / 6 / 3 = 10 / 3: the title is 10 to 13.33; its upper half
  // less the lines and gaps holds the box.
  // The filled boxes below the frame's top outline, by their top and bottom.
  std::vector<std::pair<double, double>> boxes;
  for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Polygon)) {
    int top = r.points[0].y, bottom = top;
    for (const gfx::Point& p : r.points) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    if (FormY(top) > 10.01 && bottom - top > 10) boxes.emplace_back(FormY(top), FormY(bottom));
  }
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& [top, bottom] : boxes) {
    EXPECT_NEAR(top, 10 + 0.0625 / 2 + 0.03, 0.03);
    EXPECT_NEAR(bottom, 10 + 10.0 / 6 - 0.0625 / 2 - 0.03, 0.03);
  }
  EXPECT_TRUE(HasText(sheet, "基準高"));
  EXPECT_TRUE(HasText(sheet, "▽"));
}

// A name and symbol on an item coloured black or navy (black on navy is
// 1.3:1) are written in white; on red or grey, where black stands out, they
// keep their font's colour. Printed in black and white,
// no title is filled, so every name stays black on the paper.
TEST_F(DrawSKmkTest, ANameOnItsItemsFillIsWrittenSoThatItCanBeRead) {
  struct Case {
    const char* name;
    const char* settings;
    gfx::Color first, second;  // the text colours of items 1 and 2
    int blackBoxes;            // titles filled in black
  };
  const Case cases[] = {
      {"black and red", "KC 1=$00000000\r\nKC 2=$000000FF\r\n", gfx::kWhite, gfx::kBlack, 1},
      {"navy and grey", "KC 1=$00800000\r\nKC 2=$00808080\r\n", gfx::kWhite, gfx::kBlack, 0},
      {"black and white", "KC 1=$00000000\r\nKC 2=$000000FF\r\nMT=True\r\n", gfx::kBlack, gfx::kBlack, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PluginSettings = std::string("[Pref Information]\r\nName=試験帳票\r\n[Form Information]\r\n"
                                 "[Common Setting]\r\nKF=1\r\n") +
                     c.settings;
    LoadPage(BlockPage({}, {"IsSKmkColor=True"}), kDataSet);
    const TSheetDrawing sheet = DrawSheet(0);
    const auto colourOf = [&](const std::string& text) {
      std::vector<gfx::Color> colours;
      for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Text))
        if (r.run.text == text) colours.push_back(r.run.color);
      return colours;
    };
    EXPECT_EQ(colourOf("基準高 ▽"), std::vector<gfx::Color>{c.first});
    EXPECT_EQ(colourOf("幅 W"), std::vector<gfx::Color>{c.second});
    int blackBoxes = 0;  // lines drawn as thin filled bands aside
    for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Polygon)) {
      const auto [top, bottom] = std::minmax_element(
          r.points.begin(), r.points.end(), [](const gfx::Point& a, const gfx::Point& b) { return a.y < b.y; });
      const auto [left, right] = std::minmax_element(
          r.points.begin(), r.points.end(), [](const gfx::Point& a, const gfx::Point& b) { return a.x < b.x; });
      blackBoxes += !r.state.brush.IsClear() && r.state.brush.color == gfx::kBlack && bottom->y - top->y > 30 &&
                    right->x - left->x > 30;
    }
    EXPECT_EQ(blackBoxes, c.blackBoxes);
  }
}

TEST_F(DrawSKmkTest, ConditionsInTheTitleLeaveTheNameThirtyPercent) {
  LoadPage(BlockPage({"IsJoken=True", "IsDrawKikakuInTitle=True", "IsDrawKikaku=False", "SKmkKigoMode=stNormal"}, {}),
           kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  // Items from 28 to 64 and from 64 to 100.
  for (const DrawnText& t : TextsWithPlaces(sheet)) {
    if (t.text == "基準高") {
      EXPECT_LT(t.x, 28 + 0.3 * 36);
    } else if (t.text.find("50") != std::string::npos) {
      EXPECT_GE(t.x, 28 + 0.3 * 36 - 0.01) << t.text;
    }
  }
  EXPECT_TRUE(HasTextContaining(sheet, "50"));
}

TEST_F(DrawSKmkTest, ToleranceTextsFollowTheirSettings) {
  struct Case {
    std::vector<std::string> grid, block;
    std::string kikaku;
    std::vector<std::string> expected;
  } cases[] = {
      // Percent tolerances: both symmetric sides under IsAbs, else the
      // lower text when only it is given, otherwise the upper.
      {{}, {"IsAbs=True", "CalcKikakuMode=ckPercent"}, "", {"±4％", "－3％", "＋2％"}},
      // A zero lower side with the plus-minus zero sign.
      {{"KikakuDownZeroFugo=kzPlusMinusZero"}, {"KikakuMode=stDivide"}, "[Kikaku Attribute]\r\nKikaku0=True\r\n",
       {"±0", "＋30"}},
  };
  for (const Case& c : cases) {
    LoadPage(BlockPage(c.grid, c.block, c.kikaku), kToleranceSet);
    const TSheetDrawing sheet = DrawSheet(0);
    for (const std::string& text : c.expected) EXPECT_TRUE(HasTextContaining(sheet, text)) << text;
  }
}

TEST_F(DrawSKmkTest, APlainAbsoluteToleranceIsOneText) {
  LoadPage(BlockPage({}, {"IsAbs=True", "KikakuMode=stNotDivide", "IsKikakuFormat=False"}), kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  EXPECT_TRUE(HasText(sheet, "±50"));
  EXPECT_FALSE(HasTextContaining(sheet, "～"));
}

}  // namespace
