// Page 8 of LQN2000, the frequency table.
#include "plugins/LQN2000/LQN20008.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/plugins/LQN2000/HistogramData.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"

namespace {

using namespace histogram_test;

class FrequencyTable : public PluginObjectHost {
protected:
  // Answers() is emptied before each test so that the class width, differences and host requests
  // recorded by an earlier test cannot leak into this one's expectations.
  void SetUp() override {
    PluginObjectHost::SetUp();
    Answers() = {};
  }

  // The plug-in with the [Form Information] lines on a data set.
  TLQN20008& Open(const std::string& formInfo, const std::string& json) {
    // The user file is written before MakePlugin, so the plug-in made next reads these [Form
    // Information] lines; the seal section turns the seals off. formInfo must end each line with
    // CRLF, as the cases do.
    WriteUsr("LQN20000.ini", "[Form Information]\r\n" + formInfo + "[Inkan Setting]\r\nInkOn=False\r\n");
    // Each Open replaces plugin_, so a page reference returned by an earlier Open must not be used
    // after the next one.
    plugin_ = MakePlugin();
    // The host callbacks are set before the data set opens, so that the host data the page asks
    // for while it draws goes through AnsweringHostData and shows up in Answers().
    plugin_->SetHostCallbacks(host::HostVersion, AnsweringHostData, host::HostKshData);
    PluginObjectHost::Open(*plugin_, WriteDataSet(json));
    return static_cast<TLQN20008&>(plugin_->Pages(8));
  }

  // sheet is zero-based: 0 is the page's first sheet.
  TSheet DrawSheet(int32_t sheet) {
    return RecordSheet(*plugin_->DrawCanvas, [&] { plugin_->Pages(8).DrawSheet(sheet); });
  }

  // The data set of one item with its name and symbol (UTF-8).
  static std::string Named(const std::string& name, const std::string& symbol) {
    // Two tolerance pairs (±5, ±4) and one point measured 1 against design 0: enough data for
    // sheet 0 to draw the item's heading.
    return R"({"items": [{"id": "a", "name": ")" + name + R"(", "symbol": ")" + symbol +
           R"(", "conditions": [{"tolerances": [[-5, 5], [-4, 4]]}]}], "points": [{"name": "P1", "values": {"a": {"design": 0, "measured": [1]}}}]})";
  }

  std::unique_ptr<TPrfDll> plugin_;
};

TEST_F(FrequencyTable, LoadingMovesTheOriginAndFixesTheHistogramsLinesAndGrid) {
  TLQN20008& page = Open("", OneItem({1.0}));
  // Loading shifts the drawing origin 3 left and 4 down from the page's default adjustment.
  EXPECT_EQ(page.Adjust.X, page.DefaultAdjust.X - 3);
  EXPECT_EQ(page.Adjust.Y, page.DefaultAdjust.Y + 4);
  const lqn2000::THistgram& hist = page.Hist;
  EXPECT_TRUE(hist.SMemLine);
  EXPECT_TRUE(hist.DMemLine);
  EXPECT_EQ(hist.WLeft, 17);
  EXPECT_EQ(hist.WRight, 157);
  EXPECT_EQ(hist.ClassPen.Width, 1);
  EXPECT_EQ(hist.CentrePen.Width, 3);
  EXPECT_EQ(hist.GridPen.Width, 1);
  EXPECT_EQ(hist.GridPen.DashMask, kDashSolid);
  EXPECT_EQ(hist.BoundaryPen.DashMask, kDashDashDotDot);
  EXPECT_EQ(hist.ScaleCaption.Size, 9);
  EXPECT_EQ(hist.GLeft, 24);
}

TEST_F(FrequencyTable, TheFormInformationTurnsOnTheMeanAndTheLimits) {
  const struct {
    const char* FormInfo;
    bool Mean, Limits;
  } cases[] = {
      {"", false, false},
      {"AveLine=True\r\n", true, false},
      {"HstKKJ=True\r\n", false, true},
      {"AveLine=True\r\nHstKKJ=True\r\n", true, true},
  };
  for (const auto& c : cases) {
    const lqn2000::THistgram& hist = Open(c.FormInfo, OneItem({1.0})).Hist;
    // Each form key switches a pair: AveLine both the mean line and its label, HstKKJ both the
    // limit lines and their labels.
    EXPECT_EQ(hist.AveLine, c.Mean) << c.FormInfo;
    EXPECT_EQ(hist.AveMem, c.Mean) << c.FormInfo;
    EXPECT_EQ(hist.KikLine, c.Limits) << c.FormInfo;
    EXPECT_EQ(hist.KikMem, c.Limits) << c.FormInfo;
  }
}

TEST_F(FrequencyTable, TheItemIsNamedByItsNameAndSymbolOrWhicheverItHas) {
  const struct {
    const char8_t* Name;
    const char8_t* Symbol;
    const char* Text;
  } cases[] = {
      {u8"基準高", u8"▽", "基準高  ▽"},
      {u8"基準高", u8"", "基準高"},
      {u8"", u8"▽", "▽"},
  };
  for (const auto& c : cases) {
    Open("", Named(Utf8(c.Name), Utf8(c.Symbol)));
    EXPECT_TRUE(DrawSheet(0).HasText(c.Text)) << c.Text;
  }
}

TEST_F(FrequencyTable, TwelveInTheLargestClassAreDrawnOnTwelveDivisionsThirteenOnTwentyFour) {
  // 12 in the largest class fit the 12 divisions; 13 do not, and the division count doubles to 24.
  for (const int n : {12, 13}) {
    TLQN20008& page = Open("", DataSet({{"a", {20, 10, 1}}}, {std::vector<std::optional<double>>(n, 0.0)}));
    DrawSheet(0);
    EXPECT_EQ(page.Hist.MaxCount(), n);
    EXPECT_EQ(page.Hist.DMemCount, n == 12 ? 12 : 24) << n;
    EXPECT_EQ(page.Hist.LineWidth, 3);
    EXPECT_EQ(page.Hist.DMemRight, 15.5);
  }
}

TEST_F(FrequencyTable, WithoutItemsOneSheetIsDrawnForItemOne) {
  TLQN20008& page = Open("", R"({"items": [], "points": []})");
  EXPECT_EQ(page.SheetCount(), 1);
  EXPECT_EQ(plugin_->SheetCount(8), 1);
  DrawSheet(0);
  ASSERT_FALSE(Answers().StepItems.empty());
  EXPECT_EQ(Answers().StepItems.back(), 1);
  EXPECT_EQ(page.Hist.MaxCount(), 0);
  // Two items give two sheets, one for each item.
  EXPECT_EQ(Open("", DataSet({{"a", {20, 10, 1}}, {"b", {20, 10, 1}}}, {{1.0}, {2.0}})).SheetCount(), 2);
}

TEST_F(FrequencyTable, TheLimitKindsComeFromHstKKJAndKikKij) {
  const struct {
    const char* FormInfo;
    int32_t Sent1, Sent2;
  } cases[] = {
      {"KikKij=3\r\n", 0, 0},
      {"HstKKJ=True\r\nKikKij=1\r\n", 3, 0},
      {"HstKKJ=True\r\nKikKij=2\r\n", 0, 3},
      {"HstKKJ=True\r\nKikKij=3\r\n", 3, 3},
  };
  for (const auto& c : cases) {
    Open(c.FormInfo, OneItem({1.0}));
    // The requests made while the plug-in opened are cleared, so only those made by drawing are
    // checked.
    Answers().StepRequests.clear();
    DrawSheet(0);
    ASSERT_FALSE(Answers().StepRequests.empty()) << c.FormInfo;
    for (const TYekDll& r : Answers().StepRequests) {
      EXPECT_EQ(r.KikakuKind, c.Sent1) << c.FormInfo;
      EXPECT_EQ(r.Option2, c.Sent2) << c.FormInfo;
    }
  }
}

TEST_F(FrequencyTable, TolerancesOverAllPointsWhenTheItemsToleranceVaries) {
  // Two conditions, the second (a percentage) under points 2 and 3.
  const std::string twoConditions =
      R"({"items": [{"id": "a", "name": "a", "conditions": [)"
      R"({"to": 5, "tolerances": [[-5, 5], [-4, 4]]}, {"from": 5, "percent": true, "tolerances": [[-2, 2], [-1, 1]]}]}],)"
      R"( "points": [{"name": "P1", "values": {"a": {"design": 1, "measured": [1]}}},)"
      R"( {"name": "P2", "values": {"a": {"design": 6, "measured": [6]}}},)"
      R"( {"name": "P3", "values": {"a": {"design": 7, "measured": [7]}}}]})";
  const struct {
    const char* FormInfo;
    std::string Json;
    int32_t Mode;
  } cases[] = {
      {"", twoConditions, 1},
      {"AllJkn=True\r\n", twoConditions, 2},
      {"CalKKJ=1\r\n", twoConditions, 2},
      {"AllJkn=True\r\nCalKKJ=1\r\n", OneItem({1.0}), 1},
  };
  for (const auto& c : cases) {
    TLQN20008& page = Open(c.FormInfo, c.Json);
    DrawSheet(0);
    EXPECT_EQ(page.Hist.Mode, c.Mode) << c.FormInfo;
  }
}

}  // namespace
