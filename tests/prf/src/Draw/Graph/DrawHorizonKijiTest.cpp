#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "lib/drawing/ExtMath.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Draw/DrawPage.h"
#include "prf/src/Draw/DrawPrf.h"
#include "prf/src/Draw/Graph/DrawGraphFrame.h"
#include "prf/src/Draw/Graph/DrawHorizonGraph.h"
#include "prf/src/Draw/Graph/DrawHorizonKiji.h"
#include "tests/support/SheetFixture.h"

namespace {

namespace fs = std::filesystem;
namespace gfx = rtl::gfx;

// Items named 項目1, 項目2, ... with symbols K1, K2, ..., measured at two points.
std::string Items(int count) {
  std::string items, values;
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    items += std::string(i > 1 ? ", " : "") + R"({"id": "i)" + n + R"(", "name": ")" + Utf8(u8"項目") + n +
             R"(", "symbol": "K)" + n +
             R"(", "conditions": [{"tolerances": [[-5, 5], [-4, 4], [-3, 3]]}]})";
    values += std::string(i > 1 ? ", " : "") + R"("i)" + n + R"(": {"design": 1, "measured": [1.001]})";
  }
  return "{\"items\": [" + items + R"(], "points": [{"name": "P1", "values": {)" + values +
         R"(}}, {"name": "P2"}]})";
}

// A page of item columns by two survey points with one graph frame 150
// columns wide and 60 lines high at column 10, line 5, whose notes strip
// takes the frame's bottom lines; the strip's content starts at column 21.
std::string KijiPage(const std::string& kijiKeys, int columns = 1, const std::string& kinds = "Kikaku0=True\r\n") {
  return "[Page Attribute 0]\r\nSKmk.Count=" + std::to_string(columns) +
         "\r\nSkt.Count=2\r\n[GraphFrame Attribute 0 0]\r\nVisible=True\r\nLeft=10\r\nTop=5\r\nWidth=150\r\n"
         "Height=60\r\n[Kikaku Attribute]\r\n" +
         kinds +
         "[Font Attribute]\r\n単位=$'単位','7','20','10','0','','$0','11'\r\n"
         "[HorizonGraph Attribute]\r\nGrp.Visible=True\r\nKiji.Visible=True\r\nKiji.IsMeshWidth=False\r\n"
         "Kiji.TitleWidth=10\r\n" +
         kijiKeys;
}
constexpr double kX0 = 21, kFrameBottom = 65;

class DrawHorizonKiji : public SheetFixture {
protected:
  void SetUp() override {
    SheetFixture::SetUp();
    // The host data library answers the titles of the tolerance kinds.
    fs::create_directories(host_ / "Common Files/Bin");
    fs::create_symlink(LQN_YEKDLL_PATH, host_ / "Common Files/Bin/YekDll.so");
  }
  void TearDown() override {
    SheetFixture::TearDown();
    ResetYekHostFunctions();
  }

  // The host data library opens the data set as the current project's when
  // it answers its first request.
  void LetTheLibraryOpen(const std::string& dataSet) {
    host_.Write("Data/K001.json", dataSet);
    rtl::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Varlo", true));
    registry.WriteString("DataFile", "K001.json");
  }

  static int Row(double y) { return RoundOff(kPixelsPerLine * (y - 1)); }
  static int Col(double x) { return RoundOff(kPixelsPerColumn * x); }

  // A text drawn: its start and end column and the form line of its baseline.
  struct TPlacedText {
    std::string Text;
    double X, Line, End = 0;
  };
  // The texts whose baseline lies below fromLine, in order.
  static std::vector<TPlacedText> Placed(const TSheetDrawing& sheet, double fromLine) {
    std::vector<TPlacedText> placed;
    for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Text)) {
      const double line = r.run.origin.y / kPixelsPerLine + 1;
      double advance = 0;
      for (double a : r.run.advances) advance += a;
      if (line >= fromLine)
        placed.push_back({rtl::Trim(r.run.text), r.run.origin.x / kPixelsPerColumn, line,
                          (r.run.origin.x + advance) / kPixelsPerColumn});
    }
    return placed;
  }
  // The texts are the wanted ones, each starting at its column and standing
  // on its line: vertically centred there, so its baseline is less than
  // half a line below.
  static void ExpectPlaced(const std::vector<TPlacedText>& got, const std::vector<TPlacedText>& want,
                           const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].Text, want[i].Text) << what << i;
      EXPECT_NEAR(got[i].X, want[i].X, 0.05) << what << i;
      EXPECT_GE(got[i].Line, want[i].Line) << what << i;
      EXPECT_LT(got[i].Line, want[i].Line + 0.5) << what << i;
    }
  }
  // Whether a horizontal line runs from column x1 to x2 on form line y.
  static bool HasLine(const TSheetDrawing& sheet, double x1, double x2, double y) {
    const std::vector<gfx::Point> want{{Col(x1), Row(y)}, {Col(x2), Row(y)}};
    for (const gfx::Record& r : sheet.Of(gfx::RecordKind::Polyline))
      if (r.points == want) return true;
    return false;
  }
  TDrawGraphFrame& Graph() const {
    return dynamic_cast<TDrawGraphFrame&>(*Page().Drawer().Page(0).Frames(TFrameKind::Graph).at(0));
  }
};

TEST_F(DrawHorizonKiji, NiniLegendTextGivesThePercentagesOfAFreeLine) {
  struct Case {
    const char* line;  // keys of free line 1 (n = 0)
    bool applies;
    const char* plain;
    const char* signed_;
  };
  const Case cases[] = {
      {"UpFlg0=True\r\nUpData0=80\r\nDnFlg0=True\r\nDnData0=80\r\n", true, "80％", "±80％"},
      {"UpFlg0=True\r\nUpData0=80\r\nDnFlg0=True\r\nDnData0=60\r\n", true, "80％， 60％", "＋80％， －60％"},
      {"UpFlg0=True\r\nUpData0=50\r\nDnFlg0=False\r\nDnData0=50\r\n", true, "50％", "＋50％"},
      {"DnFlg0=True\r\nDnData0=30\r\n", true, "30％", "－30％"},
      {"UpFlg0=False\r\nDnFlg0=False\r\n", false, "", ""},
      // Free lines off for the kind.
      {"NiniKikaku0=False\r\nUpFlg0=True\r\nUpData0=80\r\n", false, "", ""},
  };
  for (const Case& c : cases) {
    for (const bool hugou : {false, true}) {
      PluginSettings = std::string("[Pref Information]\r\nName=試験帳票\r\n[Form Information]\r\n[Common Setting]\r\n"
                                   "KF=1\r\n[Nini Attribute]\r\n") +
                       c.line + (hugou ? "HugouOn=True\r\n" : "");
      LoadPage(KijiPage("Kiji.Height=3\r\n"), Items(1));
      std::string text = "unset";
      EXPECT_EQ(NiniLegendText(Plugin(), 1, 1, text), c.applies) << c.line << hugou;
      EXPECT_EQ(text, hugou ? c.signed_ : c.plain) << c.line << hugou;
    }
  }
}

TEST_F(DrawHorizonKiji, OneItemStandsOnTwoLinesWhenTheStripIsHighEnough) {
  struct Case {
    double height;
    std::vector<TPlacedText> texts;
    double markFrom, markTo, markLine;
  };
  // A strip of 3 lines: name on its second line, symbol below, the marker
  // sample beside the symbol. Of 1.5 lines: all on one row.
  const Case cases[] = {
      {3, {{"項目1", 23, 63}, {"K1", 23, 64}}, 34, 38.5, 64},
      {1.5, {{"項目1", 23, 63.75}, {"K1", 35, 63.75}}, 40, 44.5, 63.75},
  };
  for (const Case& c : cases) {
    LoadPage(KijiPage("Kiji.HnrFlg=7\r\nKiji.Height=" + std::to_string(c.height) + "\r\n"), Items(1));
    const TSheetDrawing sheet = DrawSheet(0);
    ExpectPlaced(Placed(sheet, kFrameBottom - c.height), c.texts, std::to_string(c.height));
    EXPECT_TRUE(HasLine(sheet, c.markFrom, c.markTo, c.markLine)) << c.height;
  }
}

TEST_F(DrawHorizonKiji, SeveralItemsFillColumnsOfTheStripsLines) {
  LoadPage(KijiPage("Kiji.HnrFlg=56\r\nKiji.Height=4\r\n", 12), Items(12));
  const TSheetDrawing sheet = DrawSheet(0);
  // Four rows from line 61.5, columns 24 wide from column 23: name, then
  // the symbol 12 further, the marker sample 5 further over 5 columns.
  std::vector<TPlacedText> want;
  for (int i = 0; i < 12; ++i) {
    const double x = 23 + (i / 4) * 24, y = 61.5 + i % 4;
    want.push_back({"項目" + std::to_string(i + 1), x, y});
    want.push_back({"K" + std::to_string(i + 1), x + 12, y});
    EXPECT_TRUE(HasLine(sheet, x + 17, x + 22, y)) << i;
  }
  ExpectPlaced(Placed(sheet, 61), want, "");
}

TEST_F(DrawHorizonKiji, TheToleranceLegendNamesEachKindShownWithItsFreeLines) {
  PluginSettings =
      "[Pref Information]\r\nName=試験帳票\r\n[Form Information]\r\n[Common Setting]\r\nKF=1\r\n"
      "[Nini Attribute]\r\nUpFlg0=True\r\nUpData0=80\r\nDnFlg0=True\r\nDnData0=80\r\n"
      "UpFlg1=True\r\nUpData1=80\r\nDnFlg1=True\r\nDnData1=80\r\nUpFlg2=False\r\nDnFlg2=False\r\nHugouOn=True\r\n";
  struct Case {
    const char* keys;
    const char* kinds;
    std::vector<std::string> texts;  // in order, the characters of spread titles joined
    std::vector<double> ends;        // where each text ends, to the column
  };
  const Case cases[] = {
      // A column per kind: its title, then its free lines below.
      {"Kiji.HnrFlg=192\r\nKiji.OptKKJFlg=True\r\n", "Kikaku0=True\r\nKikaku1=True\r\n",
       {"規格値", "±80％", "±80％", "管理基準値", "±80％", "±80％"}, {32, 32, 32, 49, 49, 49}},
      // One column of free lines beside the stacked titles: each free line
      // once, though both kinds draw it.
      {"Kiji.HnrFlg=192\r\n", "Kikaku0=True\r\nKikaku1=True\r\n", {"規格値", "管理基準値", "±80％", "±80％"},
       {32, 32, 47, 47}},
      // The in-house standard value first, the titles stacked.
      {"Kiji.HnrFlg=64\r\nKiji.KikDirection=1\r\n", "Kikaku0=True\r\nKikaku1=True\r\nKikaku2=True\r\n",
       {"社内規格値", "管理基準値", "規格値"}, {32, 32, 32}},
  };
  for (const Case& c : cases) {
    LoadPage(KijiPage(std::string("Kiji.Height=3\r\n") + c.keys, 1, c.kinds), Items(1));
    LetTheLibraryOpen(Items(1));
    const TSheetDrawing sheet = DrawSheet(0);
    // Spread titles come one character a run: join the runs of a line
    // that follow each other left to right.
    std::vector<std::string> texts;
    std::vector<double> ends;
    double lastX = 1e9, lastLine = -1;
    for (const TPlacedText& t : Placed(sheet, 62)) {
      if (t.Text.empty()) continue;
      if (std::fabs(t.Line - lastLine) < 0.1 && t.X > lastX && t.X - lastX < 9) {
        texts.back() += t.Text;
        ends.back() = std::round(t.End);
      } else {
        texts.push_back(t.Text);
        ends.push_back(std::round(t.End));
      }
      lastX = t.X;
      lastLine = t.Line;
    }
    EXPECT_EQ(texts, c.texts) << c.keys;
    EXPECT_EQ(ends, c.ends) << c.keys;
  }
}

TEST_F(DrawHorizonKiji, TheNotesTextAndTheTitleCellFillTheStrip) {
  LoadPage(KijiPage("Kiji.Height=3\r\nKiji.KijiFlg=True\r\nKiji.KijiText=$備考欄\r\nKiji.KijiTitle=$記事\r\n"
                    "Kiji.KijiTitleTopLineFlg=True\r\nKiji.KijiTitleRightLineFlg=True\r\n"),
           Items(1));
  const TSheetDrawing sheet = DrawSheet(0);
  const std::vector<TPlacedText> texts = Placed(sheet, 62);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "備考欄");
  EXPECT_NEAR(texts[0].X, kX0, 0.05);
  EXPECT_EQ(texts[1].Text, "記事");
  EXPECT_TRUE(HasLine(sheet, 10, 20, 62));
  const std::vector<gfx::Point> right{{Col(20), Row(62)}, {Col(20), Row(65)}};
  EXPECT_TRUE(std::any_of(sheet.Records.begin(), sheet.Records.end(),
                          [&](const gfx::Record& r) { return r.points == right; }));
}

TEST_F(DrawHorizonKiji, WithoutPageOrAttributeThereIsNoLegendToDraw) {
  LoadPage(KijiPage("Kiji.Height=3\r\n"), Items(1));
  const TDataListItem& sheet = Page().Attribute().SheetData(0);
  TDrawHorizonKiji without(nullptr);
  TDrawHorizonKiji withAttribute(&Graph().HorizonGraph()->Attribute()->HorizonKiji());
  TFrmOrigin* none = nullptr;
  for (auto [drawer, page] : {std::pair{&without, static_cast<TFrmOrigin*>(&Page())}, std::pair{&withAttribute, none}}) {
    try {
      drawer->Draw(page, {0, 0, 100, 3}, sheet);
      ADD_FAILURE();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message, "凡例描画オブジェクトがありません。");
    }
  }
}

}  // namespace
