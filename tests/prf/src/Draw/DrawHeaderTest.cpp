/*
 * Tests the header drawer, which draws a visible header frame's content: texts, lines, data
 * fields, joined data fields, circled marks and rounded outlines, placed in form columns and
 * lines. Each test loads a page from HeaderPage with the data set of two items and four points
 * through SheetFixture, draws one sheet and reads the recorded graphics, converting form units to
 * pixels with X and Y. The tests check that the passes run in a fixed order and that data fields
 * take the sheet's first item and point. They also check that a visible data field without a value
 * name gives the sheet an error, and that after a settings reload the frame drawer's content
 * drawer uses the frame's current attribute.
 */
#include "prf/src/Draw/DrawHeader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "prf/src/Draw/DrawHeaderFrame.h"
#include "prf/src/Draw/DrawPrf.h"
#include "tests/support/SheetFixture.h"

namespace {

namespace gfx = rtl::gfx;

// Two items by four survey points, one item and two points a sheet.
const std::string kDataSet = R"({"items": [{"id": "a", "name": "A", "symbol": "a"}, {"id": "b", "name": "B"}],
  "points": [{"name": "P1"}, {"name": "P2"}, {"name": "P3"}, {"name": "P4"}]})";

// The page layout on its own. HeaderPage adds the header frame and its content after it, and the
// last test loads it bare.
constexpr const char* kLayout = "[Page Attribute 0]\r\nSKmk.Count=1\r\nSkt.Count=2\r\n";

// The project names of the sample project.
const std::string kKoujiName1 = "国道１２３号 東山地区改良工事";
const std::string kKoujiName2 = "（第２工区）";

// A page whose header frame and content are visible, with the content's keys.
std::string HeaderPage(const std::string& keys, const std::string& more = "") {
  // The keys follow the content's Visible line, and `more` (a font section in one test) comes
  // after them.
  return std::string(kLayout) + "[HeaderFrame Attribute 0 0]\r\nVisible=True\r\n" +
         "[Header Attribute]\r\nVisible=True\r\n" + keys + more;
}

// The kinds of the records between the page's start and end, in order.
std::vector<gfx::RecordKind> DrawnKinds(const TSheetDrawing& sheet) {
  std::vector<gfx::RecordKind> kinds;
  // Drops the page's start and end records, so an empty result means nothing was drawn on the
  // sheet.
  for (const gfx::Record& record : sheet.Records)
    if (record.kind != gfx::RecordKind::StartPage && record.kind != gfx::RecordKind::EndPage)
      kinds.push_back(record.kind);
  return kinds;
}

// The centre and radius of a circle or an arc, device pixels (the box's
// right and bottom are exclusive).
struct Round {
  double cx, cy, r;
};
Round RoundOf(const gfx::Record& record) {
  const gfx::Rect& box = record.box;
  // The box is shrunk by one on the right and bottom: a box from 0 to 11 gives centre 5 and radius
  // 5.
  return {(box.left + box.right - 1) / 2.0, (box.top + box.bottom - 1) / 2.0, (box.right - 1 - box.left) / 2.0};
}

// Form units to device pixels at 300 dpi; the print adjustment "100 0 0"
// moves the form up by one line.
constexpr double X(double columns) { return columns * 30; }
constexpr double Y(double lines) { return (lines - 1) * 50; }

class DrawHeaderTest : public SheetFixture {};

TEST_F(DrawHeaderTest, NothingIsDrawnUnlessTheFrameAndItsContentAreVisible) {
  struct Case {
    const char* frame;
    const char* content;
    bool drawn;
  };
  // A visible frame with visible content draws, and hiding either one draws nothing.
  const Case cases[] = {{"True", "True", true}, {"False", "True", false}, {"True", "False", false}};
  for (const Case& c : cases) {
    LoadPage(std::string(kLayout) + "[HeaderFrame Attribute 0 0]\r\nVisible=" + c.frame + "\r\n" +
                 "[Header Attribute]\r\nVisible=" + c.content + "\r\n" +
                 "Text1.Visible=True\r\nText1.Width=10\r\nText1.Height=1\r\nText1.Text=$表題\r\n"
                 "Line1.Visible=True\r\nLine1.XEnd=10\r\n",
             kDataSet);
    EXPECT_EQ(DrawnKinds(DrawSheet(0)).empty(), !c.drawn) << c.frame << " " << c.content;
  }
}

TEST_F(DrawHeaderTest, ThePassesRunInTheirFixedOrderWhateverTheOrderOfTheKeys) {
  // The keys list the rounded outline first, yet the drawing must still follow the passes' order.
  LoadPage(HeaderPage("Ellipse1.Visible=True\r\nEllipse1.Left=1\r\nEllipse1.Top=30\r\nEllipse1.Width=10\r\n"
                      "Ellipse1.Height=1.4\r\n"
                      "MaruIn1.Visible=True\r\nMaruIn1.Left=20\r\nMaruIn1.Top=30\r\nMaruIn1.Width=2\r\n"
                      "Kmk1.Visible=True\r\nKmk1.Top=10\r\nKmk1.Width=10\r\nKmk1.Height=1\r\n"
                      "Kmk1.KmkIndexName=$測点名\r\n"
                      "Line1.Visible=True\r\nLine1.YStart=5\r\nLine1.XEnd=10\r\nLine1.YEnd=5\r\n"
                      "Text1.Visible=True\r\nText1.Top=20\r\nText1.Width=10\r\nText1.Height=1\r\n"
                      "Text1.Text=$表題\r\n"),
           kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  using K = gfx::RecordKind;
  // First the texts (the title, then the line), then the data fields (P1), then the circled marks
  // (a circle, then its seal sign), then the rounded outlines (two edges and two arcs).
  EXPECT_EQ(DrawnKinds(sheet), (std::vector<K>{K::Text, K::Polyline, K::Text, K::Ellipse, K::Text, K::Polyline,
                                               K::Polyline, K::Arc, K::Arc}));
  EXPECT_EQ(sheet.Texts(), (std::vector<std::string>{"表題", "P1", "印"}));
}

TEST_F(DrawHeaderTest, TextsAreWrittenInLinesOrDownwards) {
  // Text1 holds a line break written as #13#10 and becomes two runs. Text2 is written downwards.
  // Text3 has no Visible key and is not drawn.
  LoadPage(HeaderPage("Text1.Visible=True\r\nText1.Width=10\r\nText1.Height=2\r\nText1.Text=$上#13#10下\r\n"
                      "Text2.Visible=True\r\nText2.Left=20\r\nText2.Width=2\r\nText2.Height=6\r\n"
                      "Text2.VertWriting=True\r\nText2.Text=$縦書き\r\n"
                      "Text3.Text=$見えない\r\nText3.Width=10\r\nText3.Height=1\r\n"),
           kDataSet);
  const std::vector<gfx::Record> texts = DrawSheet(0).Of(gfx::RecordKind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].run.text, "上");
  EXPECT_EQ(texts[1].run.text, "下");
  EXPECT_GT(texts[1].run.origin.y, texts[0].run.origin.y);
  EXPECT_EQ(texts[2].run.text, "縦書き");
  // A downward text is drawn in the '@' form of its face.
  EXPECT_EQ(texts[2].run.font.face.substr(0, 1), "@");
}

TEST_F(DrawHeaderTest, ALineTakesItsColourAndWidthUnlessThePlugInPrintsInBlackAndWhite) {
  const std::string page = HeaderPage("Line1.Visible=True\r\nLine1.XStart=2\r\nLine1.YStart=3\r\nLine1.XEnd=12\r\n"
                                      "Line1.YEnd=3\r\nLine1.Color=$0000FF\r\nLine1.Width=3\r\n");
  const std::string colour = "[Common Setting]\r\nKF=1\r\n", monochrome = "[Common Setting]\r\nKF=1\r\nMT=True\r\n";
  // Keeps the plug-in settings up to their [Common Setting] section and replaces that section,
  // once with KF=1 and once with MT=True added.
  const std::string base = PluginSettings.substr(0, PluginSettings.find("[Common Setting]"));
  struct Case {
    std::string settings;
    gfx::Color color;
  };
  for (const Case& c : {Case{base + colour, 0x0000FF}, Case{base + monochrome, 0}}) {
    PluginSettings = c.settings;
    LoadPage(page, kDataSet);
    // A line 3 pixels wide is a quad filled in the pen's colour.
    const std::vector<gfx::Record> lines = DrawSheet(0).Of(gfx::RecordKind::Polygon);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].state.brush.color, c.color);
    int left = lines[0].points[0].x, right = left, top = lines[0].points[0].y, bottom = top;
    for (const gfx::Point& p : lines[0].points) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    // Form (2, 3) to (12, 3) is pixels 60 to 360 at y 100, and the quad covers three pixel rows,
    // 99 to 101.
    EXPECT_NEAR(left, X(2), 1);
    EXPECT_NEAR(right, X(12), 1);
    EXPECT_EQ(bottom - top, 2);
    EXPECT_NEAR(top, Y(3) - 1, 1);
  }
}

TEST_F(DrawHeaderTest, ACircledMarkIsTheSealSignInACircleOfHalfItsFontHeight) {
  struct Case {
    const char* isMaru;
    size_t circles;
  };
  // IsMaru decides whether the circle is drawn, while the seal sign is drawn either way.
  for (const Case& c : {Case{"True", 1}, Case{"False", 0}}) {
    LoadPage(HeaderPage(std::string("MaruIn1.Visible=True\r\nMaruIn1.Left=10\r\nMaruIn1.Top=10\r\nMaruIn1.Width=2\r\n"
                                    "MaruIn1.IsMaru=") +
                        c.isMaru + "\r\n"),
             kDataSet);
    const TSheetDrawing sheet = DrawSheet(0);
    EXPECT_EQ(sheet.Texts(), std::vector<std::string>{"印"}) << c.isMaru;
    const std::vector<gfx::Record> circles = sheet.Of(gfx::RecordKind::Ellipse);
    ASSERT_EQ(circles.size(), c.circles) << c.isMaru;
    if (circles.empty()) continue;
    // Width 2 gives the box (10, 10, 2, 1) and the size 9: r = 9 / 12 / 2 =
    // 0.375, and the circle's diameter joins the centre - r and the centre + r.
    const Round circle = RoundOf(circles[0]);
    EXPECT_NEAR(circle.cx, X(11), 1);
    EXPECT_NEAR(circle.cy, Y(10.5), 1);
    // The diagonal of 22.5 by 37.5 pixels is about 43.7, so the radius is about 21.9 pixels.
    EXPECT_NEAR(circle.r, std::hypot(X(0.75), Y(0.75) - Y(0)) / 2, 1);
    // The circle is outlined in black and not filled.
    EXPECT_EQ(circles[0].state.pen.color, 0u);
    EXPECT_EQ(circles[0].state.brush.style, gfx::BrushStyle::Clear);
  }
}

TEST_F(DrawHeaderTest, ARoundedOutlineHasTwoStraightEdgesAndTwoEndArcs) {
  LoadPage(HeaderPage("Ellipse1.Visible=True\r\nEllipse1.Left=10\r\nEllipse1.Top=20\r\nEllipse1.Width=20\r\n"
                      "Ellipse1.Height=1.4\r\n"),
           kDataSet);
  const TSheetDrawing sheet = DrawSheet(0);
  // Height 1.4: r = 1.15, the edges from x 11.15 to 28.85 at y 20 and 21.4,
  // the arcs centred at (11.15, 20.7) and (28.85, 20.7).
  const std::vector<gfx::Record> edges = sheet.Of(gfx::RecordKind::Polyline);
  ASSERT_EQ(edges.size(), 2u);
  // Form x 11.15 and 28.85 are pixels 334.5 and 865.5, and y 20 and 21.4 are pixels 950 and 1020.
  const double edgeY[2] = {Y(20), Y(21.4)};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(edges[i].points.front().x, X(11.15), 1);
    EXPECT_NEAR(edges[i].points.back().x, X(28.85), 1);
    EXPECT_NEAR(edges[i].points.front().y, edgeY[i], 1);
    EXPECT_NEAR(edges[i].points.back().y, edgeY[i], 1);
  }
  const std::vector<gfx::Record> arcs = sheet.Of(gfx::RecordKind::Arc);
  ASSERT_EQ(arcs.size(), 2u);
  // The arcs are centred at pixels 334.5 and 865.5, at y 985, with radius 34.5.
  const double arcX[2] = {X(11.15), X(28.85)};
  for (size_t i = 0; i < 2; ++i) {
    const Round arc = RoundOf(arcs[i]);
    EXPECT_NEAR(arc.cx, arcX[i], 1);
    EXPECT_NEAR(arc.cy, Y(20.7), 1);
    EXPECT_NEAR(arc.r, X(1.15), 1);
  }
  // Counter-clockwise, the left arc from its top to its bottom round the
  // left end, the right arc from its bottom to its top round the right end.
  EXPECT_LT(arcs[0].start.y, arcs[0].end.y);
  EXPECT_GT(arcs[1].start.y, arcs[1].end.y);
}

TEST_F(DrawHeaderTest, AJoinedFieldOverTwoLinesDrawsTwoTextsInTheirOwnFonts) {
  // Each of the two fields has its own font line with its own face.
  const std::string fonts =
      "[Font Attribute]\r\n"
      "工事名１=$'工事名１','7','20','14','0','ＭＳ ゴシック','$000000','11'\r\n"
      "工事名２=$'工事名２','7','20','10','0','ＭＳ 明朝','$000000','11'\r\n";
  struct Case {
    const char* layout;
    std::map<std::string, std::string> faceOfText;
  };
  // Layout 1 puts the two names on separate lines, each in its field's face. Layout 0 joins them
  // with a space into one text in the first field's face.
  const Case cases[] = {
      {"1", {{kKoujiName1, "ＭＳ ゴシック"}, {kKoujiName2, "ＭＳ 明朝"}}},
      {"0", {{kKoujiName1 + " " + kKoujiName2, "ＭＳ ゴシック"}}},
  };
  for (const Case& c : cases) {
    LoadPage(HeaderPage(std::string("Connect1.Visible=True\r\nConnect1.Left=10\r\nConnect1.Top=10\r\n"
                                    "Connect1.Width=60\r\nConnect1.Height=3\r\nConnect1.Layout=") +
                            c.layout +
                            "\r\nConnect1.KmkIndexName1=$工事名１\r\nConnect1.KmkIndexName2=$工事名２\r\n",
                        fonts),
             kDataSet);
    std::map<std::string, std::string> drawn;
    // Keyed by text, so the check compares which text got which face, not the order in which they
    // were drawn.
    for (const gfx::Record& text : DrawSheet(0).Of(gfx::RecordKind::Text)) drawn[text.run.text] = text.run.font.face;
    EXPECT_EQ(drawn, c.faceOfText) << c.layout;
  }
}

TEST_F(DrawHeaderTest, DataFieldsPrintTheItemAndPointOfTheSheetsFirstCell) {
  LoadPage(HeaderPage("Kmk1.Visible=True\r\nKmk1.Width=10\r\nKmk1.Height=1\r\nKmk1.KmkIndexName=$測定項目名\r\n"
                      "Kmk2.Visible=True\r\nKmk2.Top=2\r\nKmk2.Width=10\r\nKmk2.Height=1\r\n"
                      "Kmk2.KmkIndexName=$測点名\r\n"
                      "Kmk3.Visible=True\r\nKmk3.Top=4\r\nKmk3.Width=10\r\nKmk3.Height=1\r\n"
                      "Kmk3.KmkIndexName=$測定項目名・記号\r\n"),
           kDataSet);
  // Two items times two pairs of points, with the item changing fastest: A P1, B P1, A P3, B P3.
  ASSERT_EQ(SheetCount(), 4);
  std::vector<std::vector<std::string>> sheets;
  for (int32_t n = 0; n < SheetCount(); ++n) sheets.push_back(DrawSheet(n).Texts());
  // B has no symbol, so the name-and-symbol field prints only its name, while A's prints the name,
  // a space and the symbol.
  EXPECT_EQ(sheets, (std::vector<std::vector<std::string>>{
                        {"A", "P1", "A a"}, {"B", "P1", "B"}, {"A", "P3", "A a"}, {"B", "P3", "B"}}));
}

TEST_F(DrawHeaderTest, AVisibleDataFieldWithoutAValueNameStopsTheSheetAfterWhatItDrew) {
  struct Case {
    const char* name;
    std::string keys;
    std::string message;
  };
  const std::string field = "Kmk2.Visible=True\r\nKmk2.Width=10\r\nKmk2.Height=1\r\n";
  const std::string kBad = "KmkIndexNameが正しく設定されていません。";
  // A missing name, a name made only of separators, and a joined field with neither name all fail
  // with the same message. A field without Visible raises nothing.
  const Case cases[] = {
      {"no name", field, kBad},
      {"only separators", field + "Kmk2.KmkIndexName=$・・\r\n", kBad},
      {"joined without names", "Connect2.Visible=True\r\nConnect2.Width=10\r\nConnect2.Height=1\r\n", kBad},
      {"hidden", "Kmk2.Width=10\r\nKmk2.Height=1\r\n", ""},
  };
  for (const Case& c : cases) {
    // Text1 is drawn in an earlier pass than the data fields.
    LoadPage(HeaderPage("Text1.Visible=True\r\nText1.Width=10\r\nText1.Height=1\r\nText1.Text=$表題\r\n" + c.keys),
             kDataSet);
    EXPECT_EQ(SheetError(0), c.message) << c.name;
  }
}

TEST_F(DrawHeaderTest, EachLoadReplacesTheContentDrawer) {
  LoadPage(HeaderPage("Text1.Visible=True\r\nText1.Width=10\r\nText1.Height=1\r\nText1.Text=$表題\r\n"), kDataSet);
  // Reloads the settings after the page is loaded, so the drawers are built again.
  Plugin().LoadSettings();
  TDrawFrameList& frames = Page().Drawer().Page(0).Frames(TFrameKind::Header);
  ASSERT_EQ(frames.size(), 1u);
  const auto& frame = dynamic_cast<const TDrawHeaderFrame&>(*frames[0]);
  ASSERT_NE(frame.Header(), nullptr);
  // The content drawer must hold the same attribute object as the frame after the reload.
  EXPECT_EQ(frame.Header()->Header(), frame.Frame()->Header());
  EXPECT_EQ(DrawSheet(0).Texts(), std::vector<std::string>{"表題"});
}

TEST_F(DrawHeaderTest, ADrawerWithoutItsAttributeHasNothingToDraw) {
  LoadPage(kLayout, kDataSet);
  // Both drawers are built with no attribute, and both Draw calls must throw with the header's
  // message.
  TDrawHeaderFrame frame(nullptr);
  const TDrawHeader header(nullptr);
  for (const std::function<void()>& draw : {std::function<void()>([&] { frame.Draw(Page(), TDataListItem()); }),
                                             std::function<void()>([&] { header.Draw(Page(), 1, 1); })}) {
    try {
      draw();
      // Reached only if draw returned without throwing.
      ADD_FAILURE();
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message, "表題描画オブジェクトがありません。");
    }
  }
}

}  // namespace
