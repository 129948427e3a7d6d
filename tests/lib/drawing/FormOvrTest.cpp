// Overlay lines on a 96 dpi screen in unit 0, so coordinates are device pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "lib/drawing/FormOvr.h"
#include "platform/desktop/MessageBox.h"
#include "platform/gfx/Fonts.h"
#include "tests/lib/drawing/CanvasFixture.h"

using namespace canvas_test;
using gfx::RecordKind;
using rtl::desktop::MessageService;

namespace {

constexpr int32_t kGrey = 0x808080, kWhite = 0xFFFFFF, kBlue = 0xFF0000;

// A surface that remembers the pen and brush of each figure and the font
// and arguments of each text it is asked to draw.
struct OverlaySpy : TExtCanvas {
  // The pen and brush the canvas held at the moment a figure was drawn.
  struct Figure {
    TPenRec pen;
    TBrushRec brush;
  };
  // A TextOut call's values and text with the font, ratios, size and angle then in force.
  struct Call {
    std::vector<double> values;
    std::string text;
    gfx::Font font;
    double heightRatio, widthRatio, fontSize;
    int32_t angle;
  };
  // Each figure override records the state first, then calls the base so the recording device
  // still receives the drawing.
  void Line(double x1, double y1, double x2, double y2) override {
    Remember();
    TExtCanvas::Line(x1, y1, x2, y2);
  }
  void Rectangle(double x1, double y1, double x2, double y2) override {
    Remember();
    TExtCanvas::Rectangle(x1, y1, x2, y2);
  }
  void CircleByDiameter(double x1, double y1, double x2, double y2) override {
    Remember();
    TExtCanvas::CircleByDiameter(x1, y1, x2, y2);
  }
  // Captures the values and font before the base draws, so the snapshot shows what the overlay set
  // up for this text.
  void TextOut(std::span<const double> values, const std::string& text, TDblPoint& size) override {
    calls.push_back({{values.begin(), values.end()}, text, LogFont, HeightRatio, WidthRatio, FontSize, Angle});
    TExtCanvas::TextOut(values, text, size);
  }
  // Copies the pen fields and brush fields one by one into a Figure.
  void Remember() { figures.push_back({{PenColor, PenWidth, DashMask, PenMode}, {BrushColor, BrushStyle}}); }

  std::vector<Figure> figures;
  std::vector<Call> calls;
};

// Binds a 96 dpi screen and sets a solid width-1 pen, brush 0xFFFFFF with style 1 and the reset
// font. It clears the message service so each test sees only its own message boxes, and the
// destructor clears it again.
struct OverlayTest : ::testing::Test {
  OverlayTest() : device(Screen()), dc(device) {
    canvas.BeginDraw(dc);
    canvas.SetPen(0, 1, kDashSolid, 4);
    canvas.SetBrush(0xFFFFFF, 1);
    canvas.ResetFont();
    MessageService::Instance().Reset();
  }
  ~OverlayTest() override { MessageService::Instance().Reset(); }

  // With an empty face the overlay uses its default face, as the font tests show.
  bool Draw(std::initializer_list<std::string> lines, const std::string& face = "") {
    return overlay.Draw(rtl::TStringList(lines), canvas, face);
  }
  // Collects the recorded drawing of one kind in drawing order, after passing it through Cut with
  // the device capabilities.
  std::vector<gfx::Record> Of(RecordKind kind) const {
    std::vector<gfx::Record> found;
    for (const gfx::Record& r : Cut(device.Records(), device.Caps()))
      if (r.kind == kind) found.push_back(r);
    return found;
  }
  // Draws the overlay line with the text "ab" in the fixed test face and
  // gives the one text run it draws.
  void DrawOneRun(const char* line, gfx::TextRun& run) {
    // Clears earlier records so the single text run found belongs to this line.
    device.Clear();
    ASSERT_TRUE(Draw({line, "\"ab\""}, gfx::kTestFixedFace)) << line;
    const std::vector<gfx::Record> texts = Of(RecordKind::Text);
    ASSERT_EQ(texts.size(), 1u) << line;
    run = texts[0].run;
  }
  // The x of the point at the fraction of a run's width.
  static double XAt(const gfx::TextRun& run, double fraction) {
    double width = 0;
    for (double a : run.advances) width += a;
    return run.origin.x + width * fraction;
  }

  gfx::TRecordingDevice device;
  gfx::TDeviceContext dc;
  OverlaySpy canvas;
  TFormOvr overlay;
};

}  // namespace

// RS(0,2) with RT 3 draws the line three times, two pixels apart. LK 2 chooses a dashed pen and W
// 3 its width.
TEST_F(OverlayTest, RepeatedDashedLines) {
  ASSERT_TRUE(Draw({"LINE S(10,20) E(30,20) RS(0,2) RT 3 LK 2 W 3"}));
  ASSERT_EQ(canvas.figures.size(), 3u);
  EXPECT_EQ(canvas.figures[0].pen.DashMask, kDashDash);
  EXPECT_EQ(canvas.figures[0].pen.Width, 3);
  // Each line is cut into dashes, each dash a quad three pixels across its line.
  std::vector<gfx::Record> dashes = Of(RecordKind::Polygon);
  std::set<int> rows;
  // A width-3 dash spans from its centre minus 1 to its centre plus 1, so low + 1 is the row:
  // 19..21 gives 20.
  for (const gfx::Record& r : dashes) {
    auto [low, high] = std::minmax({r.points[0].y, r.points[1].y, r.points[2].y, r.points[3].y});
    EXPECT_EQ(high - low, 2);
    rows.insert(low + 1);
  }
  EXPECT_EQ(rows, (std::set<int>{20, 22, 24}));
  EXPECT_EQ(dashes.size(), 6u);  // two dashes of 8 on, 8 off per 20 pixels
}

// Each line is drawn alone, and the last figure's pen and brush are read. LK picks the dash mask,
// NK the brush style, DG the colour level and W the width, rounded so 2.6 gives 3. LK2.5 gives
// solid where LK 2 gave a dash, a BOX without NK keeps brush style 1, and a space after a field
// name is optional.
TEST_F(OverlayTest, FieldValues) {
  struct Case {
    const char* line;
    int32_t color;
    int32_t width, mask;
    uint8_t brush;
  };
  const Case cases[] = {
      {"BOX S(1,1) E(5,5)", 0, 1, kDashSolid, 1},
      {"BOX S(1,1) E(5,5) W4 LK3 NK2", 0, 4, kDashDot, 5},
      {"BOX S(1,1) E(5,5) LK7 NK3 DG0", 0, 1, kDashDot, 4},
      {"BOX S(1,1) E(5,5) LK6 NK4", 0, 1, kDashDash, 6},
      {"BOX S(1,1) E(5,5) LK4 NK5", 0, 1, kDashDashDot, 7},
      {"BOX S(1,1) E(5,5) LK5 NK6", 0, 1, kDashDashDotDot, 2},
      {"BOX S(1,1) E(5,5) LK8 NK7 DG1", kGrey, 1, kDashSolid, 3},
      {"BOX S(1,1) E(5,5) LK2.5 NK1 DG 2", kWhite, 1, kDashSolid, 1},
      {"BOX S(1,1) E(5,5) NK0 DG7 W2.6", kWhite, 3, kDashSolid, 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Draw({c.line})) << c.line;
    const OverlaySpy::Figure& f = canvas.figures.back();
    EXPECT_EQ(f.pen.Color, c.color) << c.line;
    EXPECT_EQ(f.pen.Width, c.width) << c.line;
    EXPECT_EQ(f.pen.DashMask, c.mask) << c.line;
    EXPECT_EQ(f.brush.Style, c.brush) << c.line;
  }
}

// DG tints the overlay colour: none or 0 keeps it, 1 applies TintColor with 1, and 2 gives white.
// With kNoColor the base is black, so DG1 gives 0x808080 and DG3 white. A grey overlay of 0x808080
// at DG1 goes halfway to white, 0xC0C0C0.
TEST_F(OverlayTest, ColourLevelsFollowTheOverlayColour) {
  struct Case {
    int32_t overlayColor;
    const char* level;
    int32_t color;
  };
  const Case cases[] = {
      {kBlue, "", kBlue},           {kBlue, " DG0", kBlue},          {kBlue, " DG1", TintColor(kBlue, 1)},
      {kBlue, " DG2", kWhite},      {kNoColor, "", 0},               {kNoColor, " DG1", kGrey},
      {kNoColor, " DG3", kWhite},   {0x808080, " DG1", 0xC0C0C0},
  };
  for (const Case& c : cases) {
    overlay.Color = c.overlayColor;
    ASSERT_TRUE(Draw({std::string("LINE S(1,1) E(5,5)") + c.level}));
    EXPECT_EQ(canvas.figures.back().pen.Color, c.color) << c.overlayColor << c.level;
  }
}

// NK0 with DG1 fills the box as one solid grey polygon and draws its outline in the same grey.
TEST_F(OverlayTest, FilledGreyBox) {
  ASSERT_TRUE(Draw({"BOX S(10,10) E(50,30) NK0 DG1"}));
  std::vector<gfx::Record> fills = Of(RecordKind::Polygon);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].state.brush.color, static_cast<gfx::Color>(kGrey));
  EXPECT_EQ(fills[0].state.brush.style, gfx::BrushStyle::Solid);
  std::vector<gfx::Record> outlines = Of(RecordKind::Polyline);
  ASSERT_FALSE(outlines.empty());
  for (const gfx::Record& r : outlines) EXPECT_EQ(r.state.pen.color, static_cast<gfx::Color>(kGrey));
}

// Repetition needs both RS and a positive RT. Either one alone, RT0, or a negative count draws a
// single line at row 20, while RS(0,3) with RT2 gives rows 20 and 23.
TEST_F(OverlayTest, RepetitionsNeedAStep) {
  struct Case {
    const char* line;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"LINE S(10,20) E(30,20) RT5", {20}},
      {"LINE S(10,20) E(30,20) RS(0,2)", {20}},
      {"LINE S(10,20) E(30,20) RS(0,2) RT0", {20}},
      {"LINE S(10,20) E(30,20) RS(0,2) RT-3", {20}},
      {"LINE RS(0,3) S(10,20) E(30,20) RT2", {20, 23}},  // "S(" inside "RS(" is not the start
      {"LINE ゴ(1,1) S(10,20) E(30,20)", {20}},           // a trail byte "S" before "(" is no field
      {"LINES(10,20)E(30,20)", {20}},                     // fields right behind the command
  };
  for (const Case& c : cases) {
    device.Clear();
    ASSERT_TRUE(Draw({c.line})) << c.line;
    std::vector<int> rows;
    for (const gfx::Record& r : Of(RecordKind::Polyline)) {
      EXPECT_EQ(r.points.front().x, 10) << c.line;
      rows.push_back(r.points.front().y);
    }
    EXPECT_EQ(rows, c.rows) << c.line;
  }
}

// A count beyond what a sheet can show is held to 10,000 repetitions.
TEST_F(OverlayTest, RepetitionsAreHeldToWhatASheetCanShow) {
  // 2000000000, 1e300 and 2147483648 all exceed the limit, the last also the int32 range. Figures
  // and text calls together must come to exactly 10,000.
  for (const char* line : {"LINE S(0,0) E(0,1) RS(0.01,0) RT2000000000", "LINE S(0,0) E(0,1) RS(0.01,0) RT1e300",
                           "CHAR S(0,0) E(1,0) RS(0.01,0) RT 2147483648"}) {
    device.Clear();
    canvas.figures.clear();
    canvas.calls.clear();
    ASSERT_TRUE(Draw({line, "\"x\""})) << line;
    EXPECT_EQ(canvas.figures.size() + canvas.calls.size(), 10000u) << line;
  }
}

// The '*' line counts as a comment even though it holds "S(". The indented line and the short LI
// add nothing, so only the circle and the box are recorded.
TEST_F(OverlayTest, FiguresAndComments) {
  ASSERT_TRUE(Draw({"* a comment S(", "    S(1,1) E(9,9)", "CRCL S(10,20) E(30,20)", "BOX S(10,20) E(30,40)", "LI"}));
  // The circle, then the four sides of the box.
  const std::vector<gfx::Record>& records = device.Records();
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0].kind, RecordKind::Ellipse);
  // The circle over S(10,20)–E(30,20) has diameter 20 about (20,20) and is recorded as the box
  // (10,10)-(31,31).
  EXPECT_EQ(records[0].box, (gfx::Rect{10, 10, 31, 31}));
  EXPECT_EQ(Of(RecordKind::Polyline).size(), 4u);
  // The first side of the box starts at S.
  EXPECT_EQ(records[1].points.front(), (gfx::Point{10, 20}));
}

// SD1 writes vertically. With no face given, the default face gets the '@' prefix and escapement
// 2700. The text's x is the middle of S and E, (10 + 30) / 2 = 20, and y is taken from S.
TEST_F(OverlayTest, VerticalTextWithoutAFace) {
  ASSERT_TRUE(Draw({"CHAR S(10,20) E(30,80) SD1", "\"縦書き\""}));
  ASSERT_EQ(canvas.calls.size(), 1u);
  EXPECT_EQ(canvas.calls[0].text, "縦書き");
  EXPECT_EQ(canvas.calls[0].values, (std::vector<double>{20, 20, -1, 0x20}));
  std::vector<gfx::Record> texts = Of(RecordKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].run.font.face, "@ＭＳ 明朝");
  EXPECT_EQ(texts[0].run.font.escapement, 2700);
}

// TextOut receives x, y, a width (-1 for none) and the flag word. Horizontal text takes y from the
// middle of S and E, (20 + 40) / 2 = 30. SS1 puts x at the middle and SS2 at E, while SS3 and SS4
// add the width 20 and centre on it, SS4 also with S to the right of E. SS-1 keeps -1 with its two
// anchor bits cleared, -4.
TEST_F(OverlayTest, Placements) {
  struct Case {
    const char* line;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"CHAR S(10,20) E(30,40)", {10, 30, -1, 0x20}},
      {"CHAR S(10,20) E(30,40) SS1", {20, 30, -1, 0x21}},
      {"CHAR S(10,20) E(30,40) SS2", {30, 30, -1, 0x22}},
      {"CHAR S(10,20) E(30,40) SS3", {20, 30, 20, 0x29}},
      {"CHAR S(30,20) E(10,40) SS4", {20, 30, 20, 0x25}},
      {"CHAR S(10,20) E(30,80) SS2 SD1", {20, 80, -1, 0x22}},
      {"CHAR S(10,20) E(30,80) SS3 SD1", {20, 50, 100, 0x2D}},
      {"CHAR S(10,20) E(30,80) SS4 SD1", {20, 50, 100, 0x25}},
      // Other placements are the text's flag word: 5 centres, 6 ends at E,
      // 16 puts the text's top on the line through S and E.
      {"CHAR S(10,20) E(30,40) SS5", {20, 30, -1, 0x25}},
      {"CHAR S(10,20) E(30,40) SS6", {30, 30, -1, 0x26}},
      {"CHAR S(10,20) E(30,80) SS6 SD1", {20, 80, -1, 0x26}},
      {"CHAR S(10,20) E(30,40) SS16", {10, 30, -1, 0x30}},
      // No position along the text: the text starts at S.
      {"CHAR S(10,20) E(30,40) SS7", {10, 30, -1, 0x20}},
      // Bits the text engine does not know stay in the word, placed by its
      // anchor (the anchor bits cleared where they give no position).
      {"CHAR S(10,20) E(30,40) SS2048", {10, 30, -1, 0x820}},
      {"CHAR S(10,20) E(30,40) SS2050", {30, 30, -1, 0x822}},
      {"CHAR S(10,20) E(30,40) SS2051", {10, 30, -1, 0x820}},
      {"CHAR S(10,20) E(30,40) SS-1", {10, 30, -1, -4}},
  };
  for (const Case& c : cases) {
    canvas.calls.clear();
    ASSERT_TRUE(Draw({c.line, "\"ab\""}, gfx::kTestFixedFace)) << c.line;
    ASSERT_EQ(canvas.calls.size(), 1u) << c.line;
    EXPECT_EQ(canvas.calls[0].values, c.values) << c.line;
  }
}

// SS5 puts the run's middle at 20, halfway between 10 and 30, and SS6 puts its end at 30. The
// width check makes sure a run was really laid out.
TEST_F(OverlayTest, FlagWordPlacementsCentreOrEndTheText) {
  // The point at the given fraction of the drawn text's width.
  struct Case {
    const char* line;
    double fraction, x;
  } cases[] = {{"CHAR S(10,20) E(30,20) SS5", 0.5, 20}, {"CHAR S(10,20) E(30,20) SS6", 1, 30}};
  for (const Case& c : cases) {
    gfx::TextRun run;
    ASSERT_NO_FATAL_FAILURE(DrawOneRun(c.line, run));
    EXPECT_GT(XAt(run, 1) - XAt(run, 0), 1);
    EXPECT_NEAR(XAt(run, c.fraction), c.x, 0.5) << c.line;
  }
}

// A damaged placement word prints the text engine's error report where the
// line's text belongs, instead of the text.
TEST_F(OverlayTest, APlacementWordWithUnknownBitsPrintsTheErrorReportAtItsPlace) {
  // The point at the given fraction of the report's width.
  struct Case {
    const char* line;
    double fraction, x;
  } cases[] = {{"CHAR S(10,20) E(30,20) SS2048", 0, 10},
               {"CHAR S(10,20) E(30,20) SS2051", 0, 10},
               {"CHAR S(50,20) E(90,20) SS2049", 0.5, 70}};
  // SS2048 and SS2051 start the report at S.x = 10, and SS2049 centres it between 50 and 90, at
  // 70.
  for (const Case& c : cases) {
    gfx::TextRun run;
    ASSERT_NO_FATAL_FAILURE(DrawOneRun(c.line, run));
    EXPECT_EQ(run.text, "ＥＲＲ：文字の寄せ方パラメータの指定が不正です！") << c.line;
    EXPECT_NEAR(XAt(run, c.fraction), c.x, 0.5) << c.line;
  }
}

// SS4 with CK16 stretches the text between the outer quotes, "abcd", to start at S.x = 10 and end
// at E.x = 30. The words outside the quotes are dropped.
TEST_F(OverlayTest, JustifiedTextFillsItsBox) {
  ASSERT_TRUE(Draw({"CHAR S(10,20) E(30,20) SS4 CK16", "x \"abcd\" y"}, gfx::kTestFixedFace));
  std::vector<gfx::Record> texts = Of(RecordKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  const gfx::TextRun& run = texts[0].run;
  EXPECT_EQ(run.text, "abcd");
  double end = run.origin.x;
  for (double a : run.advances) end += a;
  EXPECT_NEAR(run.origin.x, 10, 0.5);
  EXPECT_NEAR(end, 30, 0.5);
}

// CS picks the face, and CS2 gives an empty face. SD1 adds the '@' prefix and angle 2700, and SZ
// sets the height and width ratios. CD sets the weight (1 gives 700, 2 gives 1000), held between
// 100 and 1000 for values out of range. A face passed to Draw replaces the default face.
TEST_F(OverlayTest, TextFontFields) {
  struct Case {
    const char* line;
    const char* face;
    std::string font;
    int32_t angle, weight;
    double height, widthRatio;
  };
  const Case cases[] = {
      {"CHAR S(0,0) E(9,0)", "", "ＭＳ 明朝", 0, 400, 1, 0},
      {"CHAR S(0,0) E(9,0) CS1 SZ1 CD1", "", "ＭＳ ゴシック", 0, 700, 1, 2},
      {"CHAR S(0,0) E(9,0) CS1 SD1 SZ2", "", "@ＭＳ ゴシック", 2700, 400, 2, 0.5},
      {"CHAR S(0,0) E(9,0) CS2 SZ3", "", "", 0, 400, 2, 0},
      {"CHAR S(0,0) E(9,0) SD2 SZ4", "", "ＭＳ 明朝", 0, 400, 1, 0.5},
      {"CHAR S(0,0) E(9,0) SZ5 CD2", "", "ＭＳ 明朝", 0, 1000, 0.5, 0},
      {"CHAR S(0,0) E(9,0) CD 99999999999", "", "ＭＳ 明朝", 0, 1000, 1, 0},
      {"CHAR S(0,0) E(9,0) CD-1", "", "ＭＳ 明朝", 0, 100, 1, 0},
      {"CHAR S(0,0) E(9,0) SZ9", "ＭＳ ゴシック", "ＭＳ ゴシック", 0, 400, 0.5, 2},
      {"CHAR S(0,0) E(9,0) SD1", "ＭＳ ゴシック", "@ＭＳ ゴシック", 2700, 400, 1, 0},
      // A face whose vertical form is not installed is used as it is.
      {"CHAR S(0,0) E(9,0) SD1", gfx::kTestFixedFace, gfx::kTestFixedFace, 2700, 400, 1, 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Draw({c.line, "\"x\""}, c.face)) << c.line;
    const OverlaySpy::Call& call = canvas.calls.back();
    EXPECT_EQ(call.font.face, c.font) << c.line;
    EXPECT_EQ(call.angle, c.angle) << c.line;
    EXPECT_EQ(call.font.weight, c.weight) << c.line;
    EXPECT_EQ(call.heightRatio, c.height) << c.line;
    EXPECT_EQ(call.widthRatio, c.widthRatio) << c.line;
  }
  // CK64 asks for 20 points, drawn at 96 × 20 / 72 pixels. With CK16 giving 5 points below, each
  // CK step is 5/16 of a point.
  ASSERT_TRUE(Draw({"CHAR S(0,0) E(9,0) CK64", "\"x\""}));
  EXPECT_DOUBLE_EQ(canvas.calls.back().fontSize, 96 * 20 / 72.0);
}

// A character size beyond 1200 points either way is held to 1200 points, so
// a wrong size draws a text no larger than the largest sheet.
TEST_F(OverlayTest, CharacterSizesAreHeldToWhatASheetCanShow) {
  // A number of over 400 digits must be held like the other large sizes.
  const std::string manyDigits = "584444" + std::string(400, '4') + "460";
  const struct {
    std::string size;
    double points;
  } cases[] = {
      {"3840", 1200}, {"3841", 1200}, {"2147483648", 1200}, {manyDigits, 1200}, {"-99999", -1200}, {"16", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    device.Clear();
    canvas.calls.clear();
    ASSERT_TRUE(Draw({"CHAR S(80,17) E(86,17) CK" + c.size + " CS0 SS2", "\"工事名 A\""}));
    ASSERT_EQ(canvas.calls.size(), 1u);
    // The size reaches TextOut in device pixels, points × 96 / 72 on this screen.
    EXPECT_DOUBLE_EQ(canvas.calls[0].fontSize, 96 * c.points / 72);
    const std::vector<gfx::Record> texts = Of(RecordKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // Right-aligned at E: the text ends at x = 86 whatever its size.
    double end = texts[0].run.origin.x;
    for (const double advance : texts[0].run.advances) end += advance;
    EXPECT_NEAR(end, 86, 1);
  }
}

// With RS(5,7) and RT 2 the second copy moves from (10,30) to (15,37), and every text run takes
// the overlay colour.
TEST_F(OverlayTest, TextColourAndRepetitions) {
  overlay.Color = kBlue;
  ASSERT_TRUE(Draw({"CHAR S(10,20) E(30,40) RS(5,7) RT 2", "\"ab\""}, gfx::kTestFixedFace));
  ASSERT_EQ(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[1].values, (std::vector<double>{15, 37, -1, 0x20}));
  for (const gfx::Record& r : Of(RecordKind::Text)) EXPECT_EQ(r.run.color, static_cast<gfx::Color>(kBlue));
}

// Sets a distinctive pen, brush, font and text colour. It then checks that a drawing touching all
// of them, and one that fails on its third line, leave every field as it was.
TEST_F(OverlayTest, SurfaceStateIsPutBack) {
  canvas.SetPen(kBlue, 2, kDashDot, 4);
  canvas.SetBrush(kGrey, 0);
  canvas.SetFontName(gfx::kTestFixedFace);
  canvas.SetFontSizeUnits(30);
  canvas.SetFontAngle(90);
  canvas.SetTextColor(kGrey, kWhite);
  auto state = [&] {
    return std::tuple(canvas.PenColor, canvas.PenWidth, canvas.DashMask, canvas.BrushColor, canvas.BrushStyle,
                      canvas.LogFont, canvas.FontSize, canvas.HeightRatio, canvas.WidthRatio, canvas.Angle,
                      canvas.TextColor, canvas.TextBackColor);
  };
  const auto before = state();
  overlay.Color = kBlue;
  ASSERT_TRUE(Draw({"BOX S(1,1) E(5,5) NK3 W4 LK2", "CHAR S(0,0) E(9,9) SD1 CS1 SZ2 CD1 CK64", "\"x\""}));
  EXPECT_EQ(state(), before);
  // The LINE with only E stops this drawing, so Draw gives false, and the state must be put back
  // on that path too.
  EXPECT_FALSE(Draw({"CHAR S(0,0) E(9,9) SZ1", "\"x\"", "LINE E(1,1) W5"}));
  EXPECT_EQ(state(), before);
}

// The text runs from the first to the last quote on the next line, so inner quotes stay. One
// quote, no quote, or an empty pair makes no TextOut call.
TEST_F(OverlayTest, TextLineIsTakenBetweenTheOuterQuotes) {
  struct Case {
    const char* next;
    const char* text;
  };
  const Case cases[] = {
      {"\"表示\"", "表示"}, {"  \"a \"b\" c\"  ", "a \"b\" c"}, {"\"only one", ""}, {"none", ""}, {"\"\"", ""},
  };
  for (const Case& c : cases) {
    canvas.calls.clear();
    device.Clear();
    ASSERT_TRUE(Draw({"CHAR S(10,20) E(30,40)", c.next, "LINE S(1,1) E(2,2)"}, gfx::kTestFixedFace));
    EXPECT_EQ(canvas.calls.size(), *c.text ? 1u : 0u) << c.next;
    if (!canvas.calls.empty()) {
      EXPECT_EQ(canvas.calls[0].text, c.text);
    }
    EXPECT_EQ(Of(RecordKind::Polyline).size(), 1u) << c.next;  // the text line is not a command
  }
  canvas.calls.clear();
  // A CHAR with no line after it draws no text and is not an error.
  ASSERT_TRUE(Draw({"CHAR S(10,20) E(30,40)"}));  // no text line at all
  EXPECT_TRUE(canvas.calls.empty());
}

// A figure line without S or E ends the drawing, and RS( does not count as S. The line before it
// is drawn and the line after is not. Draw gives false, and a single OK message box shows the
// overlay's caption and error text.
TEST_F(OverlayTest, LineWithoutStartOrEndStopsTheDrawing) {
  for (const char* bad : {"BOX E(5,5)", "CHAR S(1,1)", "LINE RS(1,1) E(5,5)"}) {
    device.Clear();
    MessageService::Instance().Reset();
    EXPECT_FALSE(Draw({"LINE S(1,1) E(5,5)", bad, "LINE S(1,9) E(5,9)"})) << bad;
    EXPECT_EQ(Of(RecordKind::Polyline).size(), 1u) << bad;
    const auto& shown = MessageService::Instance().Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "フォーム印刷");
    EXPECT_EQ(shown[0].text, "印刷フォーム情報が異常です。");
    EXPECT_EQ(shown[0].buttons, unsigned(rtl::desktop::mbOK));
  }
}

// An empty list is reported as a missing file in a message box and gives false. A list holding
// only a line starting with ';' draws nothing, shows no message and gives true.
TEST_F(OverlayTest, EmptyListIsAMissingFile) {
  EXPECT_FALSE(overlay.DrawDefaultFont(rtl::TStringList{}, canvas));
  const auto& shown = MessageService::Instance().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "フォーム印刷");
  EXPECT_EQ(shown[0].text, "印刷フォームファイルが見つかりません。");
  MessageService::Instance().Reset();
  EXPECT_TRUE(Draw({"; comments only"}));
  EXPECT_TRUE(MessageService::Instance().Shown().empty());
}
