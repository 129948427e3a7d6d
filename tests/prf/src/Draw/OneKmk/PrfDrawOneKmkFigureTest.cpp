/*
 * Tests the library's figure one-item types on a page of two items by two points: lines, repeated
 * lines, boxes, texts, seal marks and fills. Each test loads a layout, draws sheet 0 and compares
 * the recorded polylines, arcs, polygons and texts in device units, converted through X and Y, or
 * reads the settings error. The plug-in settings supply the item colours that the fill tests
 * depend on.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/prf/src/Draw/OneKmk/LibraryOneKmkTypes.h"
#include "tests/support/SheetFixture.h"

namespace {

namespace gfx = rtl::gfx;

const std::string kDataSet = R"({"items": [{"id": "a", "name": "A"}, {"id": "b", "name": "B"}],
  "points": [{"name": "P1"}, {"name": "P2"}]})";

// 工事名１ carries its own face and size 14, so a text that names it can be told apart from a text
// that keeps its own font.
const std::string kFonts =
    "[Font Attribute]\r\n"
    "工事名１=$'工事名１','7','20','14','2','ＭＳ ゴシック','$000000','11'\r\n"
    "規格値=$'規格値','7','20','10','0','ＭＳ 明朝','$0000FF','22'\r\n";

// A page of one-item objects on a sheet of two items by two points.
class OneKmkFigure : public SheetFixture {
protected:
  void SetUp() override {
    SheetFixture::SetUp();
    RegisterLibraryOneKmkTypes();
  }
  // The sheet drawn with the objects' lines in a visible section.
  TSheetDrawing DrawObjects(const std::string& objects, bool visible = true) {
    // visible=false writes Visible=False for the whole section, whatever the objects' own Visible
    // keys say.
    LoadPage("[Page Attribute 0]\r\nSKmk.Count=2\r\nSkt.Count=2\r\n" + kFonts + "[OneKmk Attribute]\r\nVisible=" +
                 (visible ? "True" : "False") + "\r\n" + objects,
             kDataSet);
    return DrawSheet(0);
  }
  std::string ObjectsError(const std::string& objects) {
    LoadPage("[Page Attribute 0]\r\nSKmk.Count=2\r\nSkt.Count=2\r\n" + kFonts + "[OneKmk Attribute]\r\nVisible=True\r\n" +
                 objects,
             kDataSet);
    return SheetError(0);
  }
};

// Device x of form column x, device y of form line y.
int X(double x) { return static_cast<int>(x * 30); }
int Y(double y) { return static_cast<int>((y - 1) * 50); }

TEST_F(OneKmkFigure, ALinesPenModeIsCopyUnlessItsLineModeNamesAnother) {
  struct Case {
    const char* mode;
    gfx::RasterOp rop;
  };
  // With no LineMode key the pen copies; "pmXor" switches the recorded raster operation to Xor.
  for (const Case& c : {Case{"", gfx::RasterOp::Copy}, Case{"LineMode=pmXor\r\n", gfx::RasterOp::Xor}}) {
    const TSheetDrawing sheet =
        DrawObjects(std::string("Line.a.Visible=True\r\nLine.a.XStart=2\r\nLine.a.YStart=3\r\nLine.a.XEnd=12\r\n"
                                "Line.a.YEnd=3\r\n") +
                    (*c.mode ? std::string("Line.a.") + c.mode : ""));
    const std::vector<gfx::Record> lines = sheet.Of(gfx::RecordKind::Polyline);
    ASSERT_EQ(lines.size(), 1u) << c.mode;
    EXPECT_EQ(lines[0].state.rop, c.rop) << c.mode;
    EXPECT_EQ(lines[0].points.front(), (gfx::Point{X(2), Y(3)}));
    EXPECT_EQ(lines[0].points.back(), (gfx::Point{X(12), Y(3)}));
  }
}

TEST_F(OneKmkFigure, RepeatedLinesRunFromOneEdgeOfTheBoxToTheOther) {
  const TSheetDrawing across = DrawObjects(
      "RepeatDivideHorizonLine.a.Visible=True\r\nRepeatDivideHorizonLine.a.Left=10\r\n"
      "RepeatDivideHorizonLine.a.Top=2\r\nRepeatDivideHorizonLine.a.Width=30\r\n"
      "RepeatDivideHorizonLine.a.Height=4\r\nRepeatDivideHorizonLine.a.DivideCount=4\r\n");
  std::vector<int> xs;
  for (const gfx::Record& line : across.Of(gfx::RecordKind::Polyline)) {
    xs.push_back(line.points.front().x);
    EXPECT_EQ(line.points.front().x, line.points.back().x);
    // Each line spans the full box height, from Y(2) = 50 to Y(6) = 250.
    EXPECT_EQ(line.points.front().y, Y(2));
    EXPECT_EQ(line.points.back().y, Y(6));
  }
  EXPECT_EQ(xs, (std::vector<int>{X(10), X(20), X(30), X(40)}));

  const TSheetDrawing down = DrawObjects(
      "RepeatDivideVerticalLine.a.Visible=True\r\nRepeatDivideVerticalLine.a.Left=10\r\n"
      "RepeatDivideVerticalLine.a.Top=2\r\nRepeatDivideVerticalLine.a.Width=30\r\n"
      "RepeatDivideVerticalLine.a.Height=6\r\nRepeatDivideVerticalLine.a.DivideCount=3\r\n");
  std::vector<int> ys;
  for (const gfx::Record& line : down.Of(gfx::RecordKind::Polyline)) ys.push_back(line.points.front().y);
  EXPECT_EQ(ys, (std::vector<int>{Y(2), Y(5), Y(8)}));
}

TEST_F(OneKmkFigure, ADivideCountOfOneIsAnAssertionTooManyASettingsErrorNoneDrawsNothing) {
  const std::string object =
      "RepeatDivideHorizonLine.a.Visible=True\r\nRepeatDivideHorizonLine.a.Width=30\r\n"
      "RepeatDivideHorizonLine.a.Height=4\r\nRepeatDivideHorizonLine.a.DivideCount=";
  // With only one line no spacing can be derived, and the count is reported as a settings error.
  EXPECT_EQ(ObjectsError(object + "1\r\n"), "DivideCountが正しくありません。");
  // This page sets no fonts or counts, and drawing it directly must throw a settings error whose
  // message names DivideCount.
  LoadPage("[Page Attribute 0]\r\n[OneKmk Attribute]\r\nVisible=True\r\n" + object + "1001\r\n", kDataSet);
  try {
    DrawSheet(0);
    FAIL();
  } catch (const rtl::ESettingsError& e) {
    EXPECT_NE(e.Message.find("DivideCount"), std::string::npos) << e.Message;
  }
  // 1000 is the largest count accepted.
  EXPECT_EQ(ObjectsError(object + "1000\r\n"), "");
  // Zero and negative counts draw no line and raise no error.
  for (const char* count : {"0\r\n", "-3\r\n"})
    EXPECT_TRUE(DrawObjects(object + count).Of(gfx::RecordKind::Polyline).empty()) << count;
}

TEST_F(OneKmkFigure, ATextWithAValueNameTakesItsFontFromTheLayoutsFonts) {
  const std::string text = "Text.a.Visible=True\r\nText.a.Left=2\r\nText.a.Top=2\r\nText.a.Width=20\r\n"
                           "Text.a.Height=2\r\nText.a.Text=$見出し\r\nText.a.Font.Size=30\r\nText.a.Align=36\r\n";
  // Without a value name, the text keeps its own size, 30.
  const gfx::Record own = DrawObjects(text).Of(gfx::RecordKind::Text).at(0);
  const gfx::Record named = DrawObjects(text + "Text.a.KmkIndexName=$工事名１\r\n").Of(gfx::RecordKind::Text).at(0);
  EXPECT_EQ(own.run.text, "見出し");
  EXPECT_EQ(named.run.text, "見出し");
  // Naming 工事名１ keeps the text but takes the layout's face and its smaller size, 14, and the
  // horizontal origin moves as well.
  EXPECT_EQ(named.run.font.face, "ＭＳ ゴシック");
  EXPECT_LT(named.run.font.em, own.run.font.em);
  EXPECT_NE(named.run.origin.x, own.run.origin.x);
}

TEST_F(OneKmkFigure, AnAddressStoredAsText2PrintsAsAText) {
  const std::string box = ".a.Visible=True\r\n{0}.a.Left=2\r\n{0}.a.Top=2\r\n{0}.a.Width=20\r\n{0}.a.Height=4\r\n"
                          "{0}.a.Text=$一行目#13#10二行目\r\n";
  const auto object = [&](const std::string& type) {
    std::string lines = type + box;
    // Every "{0}" is replaced with the type; the first line already has the type added in front of
    // it.
    for (size_t at; (at = lines.find("{0}")) != std::string::npos;) lines.replace(at, 3, type);
    return lines;
  };
  const TSheetDrawing text = DrawObjects(object("Text"));
  const TSheetDrawing text2 = DrawObjects(object("Text2"));
  // #13#10 splits the value into two lines, and Text2 draws exactly the records that Text draws.
  EXPECT_EQ(text2.Texts(), (std::vector<std::string>{"一行目", "二行目"}));
  EXPECT_EQ(text2.Records, text.Records);
}

TEST_F(OneKmkFigure, ATypeKeyIsComparedExactly) {
  // A key in a different case, "text", finds no registered type.
  EXPECT_EQ(ObjectsError("text.a.Visible=True\r\n"), "描画オブジェクトがありません。");
}

TEST_F(OneKmkFigure, AHiddenSectionDrawsNoneOfItsObjects) {
  const TSheetDrawing sheet = DrawObjects(
      "Text.a.Visible=True\r\nText.a.Width=9\r\nText.a.Height=2\r\nText.a.Text=$x\r\n"
      "Box.b.Visible=True\r\nBox.b.Width=9\r\nBox.b.Height=2\r\n",
      false);
  // Neither the text nor the box draws anything.
  EXPECT_TRUE(sheet.Texts().empty());
  EXPECT_TRUE(sheet.Of(gfx::RecordKind::Polyline).empty());
}

TEST_F(OneKmkFigure, ABoxDrawsItsLeftTopRightAndBottomEdges) {
  const TSheetDrawing sheet = DrawObjects(
      "Box.a.Visible=True\r\nBox.a.Left=2\r\nBox.a.Top=3\r\nBox.a.Width=10\r\nBox.a.Height=4\r\n"
      "Box.a.Color=255\r\n");
  std::vector<std::pair<gfx::Point, gfx::Point>> edges;
  for (const gfx::Record& line : sheet.Of(gfx::RecordKind::Polyline)) {
    edges.emplace_back(line.points.front(), line.points.back());
    EXPECT_EQ(line.state.pen.color, gfx::Color(255));
  }
  const gfx::Point lt{X(2), Y(3)}, rt{X(12), Y(3)}, lb{X(2), Y(7)}, rb{X(12), Y(7)};
  // The edges come in the order left, top, right, bottom, running from (60, 100) to (360, 300),
  // each in pen colour 255.
  EXPECT_EQ(edges, (std::vector<std::pair<gfx::Point, gfx::Point>>{{lt, lb}, {lt, rt}, {rt, rb}, {lb, rb}}));
}

TEST_F(OneKmkFigure, ASealMarkIsTheSealCharacterInAnOblong) {
  const TSheetDrawing sheet =
      DrawObjects("MaruIn.a.Visible=True\r\nMaruIn.a.Left=2\r\nMaruIn.a.Top=2\r\nMaruIn.a.Width=6\r\n"
                  "MaruIn.a.Height=1.4\r\nMaruIn.a.Text=$他\r\n");
  // The text $他 still prints 印, inside two straight sides and two arcs.
  EXPECT_EQ(sheet.Texts(), std::vector<std::string>{"印"});
  EXPECT_EQ(sheet.Of(gfx::RecordKind::Polyline).size(), 2u);
  EXPECT_EQ(sheet.Of(gfx::RecordKind::Arc).size(), 2u);
  // Loading rewrites the object's stored Text to "$印".
  EXPECT_EQ(Page().Attribute().Page(0).OneKmk().Hold(0).Values.GetValue("Text"), "$印");
}

TEST_F(OneKmkFigure, AFillTakesTheItemsColourAndNothingWithoutOne) {
  const std::string fill = "FillRect.a.Visible=True\r\nFillRect.a.Left=2\r\nFillRect.a.Top=2\r\n"
                           "FillRect.a.Width=6\r\nFillRect.a.Height=2\r\nFillRect.a.SKmkNumber=";
  // The item colour must be in the plug-in settings before DrawObjects loads the page.
  PluginSettings += "KC 1=255\r\n";
  const std::vector<gfx::Record> filled = DrawObjects(fill + "1\r\n").Of(gfx::RecordKind::Polygon);
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0].state.brush.color, gfx::Color(255));
  // Item 9 has no colour, so nothing is filled.
  EXPECT_TRUE(DrawObjects(fill + "9\r\n").Of(gfx::RecordKind::Polygon).empty());
}

// A text drawn into a filled box stands on the fill: its black is written
// white on item 1's navy (1.3:1) and stays black on its red (5.3:1); a text
// beside the box keeps its black.
TEST_F(OneKmkFigure, ATextInAFilledBoxIsWrittenSoThatItCanBeRead) {
  const std::string objects =
      "FillRect.a.Visible=True\r\nFillRect.a.Left=2\r\nFillRect.a.Top=2\r\nFillRect.a.Width=6\r\n"
      "FillRect.a.Height=2\r\nFillRect.a.SKmkNumber=1\r\n"
      "Text.b.Visible=True\r\nText.b.Left=2\r\nText.b.Top=2\r\nText.b.Width=6\r\nText.b.Height=2\r\n"
      "Text.b.Text=$上\r\n"
      "Text.c.Visible=True\r\nText.c.Left=10\r\nText.c.Top=2\r\nText.c.Width=6\r\nText.c.Height=2\r\n"
      "Text.c.Text=$外\r\n";
  // Kept so that each pass replaces the KC 1 line instead of stacking up both colours.
  const std::string settings = PluginSettings;
  for (const auto& [colour, onFill] : {std::pair{"$00800000", gfx::kWhite}, std::pair{"$000000FF", gfx::kBlack}}) {
    SCOPED_TRACE(colour);
    PluginSettings = settings + "KC 1=" + colour + "\r\n";
    std::map<std::string, gfx::Color> colours;
    // Keyed by text, so each text's colour can be checked whatever the drawing order.
    for (const gfx::Record& text : DrawObjects(objects).Of(gfx::RecordKind::Text)) colours[text.run.text] = text.run.color;
    EXPECT_EQ(colours, (std::map<std::string, gfx::Color>{{"上", onFill}, {"外", gfx::kBlack}}));
  }
}

}  // namespace
