// Texts in boxes on the fixed-metric test face, in character-grid units on
// a 96 dpi screen: a column is 9.6 pixels, a line 16 pixels, 12 points 16 pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/drawing/DataXWPoint.h"
#include "lib/drawing/DrawTools.h"
#include "lib/drawing/UnDrawMarginLimitedBox.h"
#include "lib/drawing/UnDrawText.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/gfx/Fonts.h"
#include "platform/rtl/Errors.h"
#include "tests/lib/drawing/CanvasFixture.h"

namespace {

using namespace canvas_test;

struct TestContext : TDrawTextContext {
  explicit TestContext(TExtCanvas& c) : canvas(c) {}
  TExtCanvas& DrawCanvas() override { return canvas; }
  std::string DefaultFontName() const override { return gfx::kTestFixedFace; }
  bool IsBlackAndWhite() const override { return blackAndWhite; }
  void ResetCanvas() override {
    canvas.ResetFont();
    canvas.SetFontName(DefaultFontName());
  }

  TExtCanvas& canvas;
  bool blackAndWhite = false;
};

struct BoxTextTest : ::testing::Test {
  BoxTextTest() : b(Screen()), context(b.canvas) { b.canvas.SetUnit(1); }

  std::vector<gfx::TextRun> Runs() const {
    std::vector<gfx::TextRun> runs;
    for (const gfx::Record& r : b.Of(gfx::RecordKind::Text)) runs.push_back(r.run);
    return runs;
  }
  static TFontCL Font(int size, int align) {
    TFontCL font;
    font.Size = size;
    font.Align = align;
    return font;
  }
  // Cell edges of an unturned run, in device pixels.
  static double Bottom(const gfx::TextRun& run) { return run.origin.y + 0.2 * run.font.em; }
  static double Top(const gfx::TextRun& run) { return run.origin.y - 0.8 * run.font.em; }

  Bound b;
  TestContext context;
};

TEST_F(BoxTextTest, TheFontShrinksToTheBoxHeight) {
  DrawTextInBox(context, DblBox(10, 5, 30, 1), "測定値", Font(20, 0));
  const std::vector<gfx::TextRun> runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_DOUBLE_EQ(runs[0].font.em, 16);  // 12 points
  EXPECT_NEAR(Bottom(runs[0]), 96, 0.5);
  EXPECT_EQ(runs[0].font.face, gfx::kTestFixedFace);
}

TEST_F(BoxTextTest, BoldColourAndTheFontAreUndoneAfterTheText) {
  TFontCL font = Font(10, 0x21);
  font.Bold = true;
  font.Color = 0x0000FF;
  DrawTextInBox(context, DblBox(0, 0, 30, 2), "A", font);
  const std::vector<gfx::TextRun> runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].font.weight, 700);
  EXPECT_EQ(runs[0].color, 0x0000FFu);
  EXPECT_NEAR(runs[0].origin.x + runs[0].advances[0] / 2, 15 * 9.6, 0.6);  // centred in the box
  EXPECT_EQ(b.canvas.LogFont.weight, 400);
  EXPECT_EQ(b.canvas.TextColor, 0);

  context.blackAndWhite = true;
  DrawTextInBox(context, DblBox(0, 0, 30, 2), "A", font);
  EXPECT_EQ(Runs().back().color, 0u);
}

TEST_F(BoxTextTest, BlankTextsAndFlatBoxesDrawNothing) {
  DrawTextInBox(context, DblBox(0, 0, 30, 2), "  ", Font(10, 0));
  DrawTextInBox(context, DblBox(0, 0, 30, 0), "A", Font(10, 0));
  DrawMultiLineText(context, DblBox(0, 0, 30, 2), "#13#10", Font(10, 0));
  DrawBarOrText(context, DblBox(0, 0, 30, 2), 3, Font(10, 0), "A");
  EXPECT_TRUE(b.Records().empty());
}

TEST_F(BoxTextTest, MultiLineTextDropsEmptyLinesAndSlicesTheBox) {
  DrawMultiLineText(context, DblBox(0, 1, 40, 4), "上#13#10#13#10下", Font(10, 0));
  const std::vector<gfx::TextRun> runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "上");
  EXPECT_EQ(runs[1].text, "下");
  EXPECT_NEAR(Bottom(runs[0]), 3 * 16, 0.5);
  EXPECT_NEAR(Bottom(runs[1]), 5 * 16, 0.5);
}

TEST_F(BoxTextTest, FittedLinesAlignAsABlock) {
  // Baselines at 12 points (ascent 12.8, descent 3.2): bottom-aligned lines
  // end at 8, 9 and 10 lines; top-aligned ones start at 0, 1 and 2; the
  // middle mode puts the baseline ascent / 2 - descent / 4 (whole pixels)
  // below the middle of lines 4, 5 and 6.
  struct Case {
    int align;
    std::vector<double> baselines;
  } cases[] = {
      {0x00, {8 * 16 - 3.2, 9 * 16 - 3.2, 10 * 16 - 3.2}},
      {0x20, {4 * 16 + 5.75, 5 * 16 + 5.75, 6 * 16 + 5.75}},
      {0x30, {0 * 16 + 12.8, 1 * 16 + 12.8, 2 * 16 + 12.8}},
  };
  for (const Case& c : cases) {
    b.device.Clear();
    DrawMultiLineTextFit(context, DblBox(0, 0, 40, 10), "a#$D#$Ab\r\nc", Font(12, c.align));
    const std::vector<gfx::TextRun> runs = Runs();
    ASSERT_EQ(runs.size(), 3u) << c.align;
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(runs[i].origin.y, c.baselines[i], 0.5) << c.align << " " << i;
  }
}

TEST_F(BoxTextTest, TwoTextsShareTheHeightBySize) {
  // Shares of 0.5 and 1 line: 10 points become 6, 20 points 12.
  DrawTwoTexts(context, DblBox(0, 0, 40, 1.5), "上段", "下段", Font(10, 0x30), Font(20, 0));
  const std::vector<gfx::TextRun> runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_DOUBLE_EQ(runs[0].font.em, 8);
  EXPECT_DOUBLE_EQ(runs[1].font.em, 16);
  EXPECT_NEAR(Top(runs[0]), 0, 0.5);
  EXPECT_NEAR(Top(runs[1]), 0.5 * 16, 0.5);  // below the first text's size
}

TEST_F(BoxTextTest, TwoTextsBottomAndMiddle) {
  DrawTwoTexts(context, DblBox(0, 0, 40, 3), "上段", "下段", Font(12, 0), Font(12, 0x30));
  std::vector<gfx::TextRun> runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "下段");
  EXPECT_NEAR(Bottom(runs[0]), 3 * 16, 0.5);
  EXPECT_NEAR(Bottom(runs[1]), 2 * 16, 0.5);

  b.device.Clear();
  DrawTwoTexts(context, DblBox(0, 0, 40, 4), "上段", "下段", Font(12, 0x20), Font(12, 0));
  runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_NEAR(Bottom(runs[0]), 2 * 16, 0.5);
  EXPECT_NEAR(Top(runs[1]), 2 * 16, 0.5);

  b.device.Clear();
  DrawTwoTexts(context, DblBox(0, 0, 40, 4), "", "下段", Font(12, 0x20), Font(12, 0x20));
  runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NEAR(runs[0].origin.y, 2 * 16 + 5.75, 0.5);  // alone, in the middle of the whole box
}

TEST_F(BoxTextTest, VerticalAndRotatedTexts) {
  DrawVerticalText(context, DblBox(10, 2, 2, 6), "縦書き", Font(20, 0));
  DrawRotatedText(context, DblBox(10, 2, 2, 6), "ABC", Font(20, 0));
  const std::vector<gfx::TextRun> runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  // Vertical: down the page from the box top, the face's vertical form,
  // the size no wider than the box; bottom of the glyphs at the box's left.
  EXPECT_EQ(runs[0].font.escapement, 2700);
  EXPECT_EQ(runs[0].font.face, std::string("@") + gfx::kTestFixedFace);
  EXPECT_DOUBLE_EQ(runs[0].font.em, 16);
  EXPECT_NEAR(runs[0].origin.x, 10 * 9.6 + 0.2 * 16, 0.6);
  EXPECT_NEAR(runs[0].origin.y, 2 * 16, 0.6);
  // Rotated: up the page from the box bottom, bottom of the glyphs at the box's right.
  EXPECT_EQ(runs[1].font.escapement, 900);
  EXPECT_EQ(runs[1].font.face, gfx::kTestFixedFace);
  EXPECT_NEAR(runs[1].origin.x, 12 * 9.6 - 0.2 * 16, 0.6);
  EXPECT_NEAR(runs[1].origin.y, 8 * 16, 0.6);
  EXPECT_EQ(b.canvas.Angle, 0);
}

TEST_F(BoxTextTest, TwoRotatedTextsSideBySide) {
  DrawTwoRotatedTexts(context, DblBox(10, 0, 4, 6), "A", "B", Font(10, 0), Font(10, 0x30));
  const std::vector<gfx::TextRun> runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_NEAR(runs[0].origin.x, 10 * 9.6 + 0.8 * 13, 0.6);  // top of the glyphs at the left edge
  EXPECT_NEAR(runs[1].origin.x, 14 * 9.6 - 0.2 * 13, 0.6);  // bottom of the glyphs at the right edge
}

TEST_F(BoxTextTest, ValueTextsRaiseDigitsUnlessAPageIsRecorded) {
  DrawValueTextInBox(context, DblBox(0, 0, 20, 1), "m3", Font(12, 0));
  std::vector<gfx::TextRun> runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "m ");
  EXPECT_EQ(runs[1].text, " 3");
  EXPECT_DOUBLE_EQ(runs[1].font.em, 8);
  EXPECT_FALSE(b.canvas.LiterBlank);

  b.device.Clear();
  PageExportActive = true;
  DrawValueTextInBox(context, DblBox(0, 0, 20, 1), "m3", Font(12, 0));
  PageExportActive = false;
  runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "m3");
}

TEST_F(BoxTextTest, ValueTextsDrawLitreSigns) {
  const double at[3] = {0, 1, 0};
  DrawValueTextAt(context, at, Font(12, 0), "l/s");
  const std::vector<gfx::TextRun> runs = Runs();
  ASSERT_EQ(runs.size(), 1u);  // no digits: no raised row
  EXPECT_EQ(runs[0].text, " /s");
  EXPECT_DOUBLE_EQ(runs[0].font.em, 16);
  EXPECT_EQ(b.Of(gfx::RecordKind::Polygon).size(), 1u);
}

// 横線: a horizontal line over the middle 60 % of the box's width.
TEST_F(BoxTextTest, LineAcrossTheMiddleOfTheBox) {
  DrawBarOrText(context, DblBox(10, 0, 5, 10), 1, Font(10, 0), "");
  const std::vector<gfx::Record> lines = b.Of(gfx::RecordKind::Polyline);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points, (std::vector<gfx::Point>{{106, 80}, {134, 80}}));
}

TEST(BoxTextLayout, Routines) {
  EXPECT_EQ(ClampPtToLines(1, 20), 12);
  EXPECT_EQ(ClampPtToColumns(1, 20), 6);
  EXPECT_EQ(LineHeightOfPt(3, 18), 1.5);
  EXPECT_EQ(TextWidthCols(4, 9), 2.5);
  struct Case {
    int align;
    double y;
  } cases[] = {{0, 13}, {0x10, 13}, {0x20, 11.5}, {0x2F, 11.5}, {0x30, 10}, {0x100, 10}};
  for (const Case& c : cases) EXPECT_EQ(BoxTextY(c.align, 3, 10), c.y) << c.align;
}

TEST(BoxTextLayout, SplittingNeverCutsADoubleByteCharacter) {
  std::string result;
  SplitAtWidth("あいうえ", result, 7.2, 2);  // four half-width characters fit
  EXPECT_EQ(result, "あい\r\nうえ");
  SplitAtWidth("あいうえ", result, 7.2, 1.5);  // three: the second character would be cut
  EXPECT_EQ(result, "あ\r\nいうえ");
  WrapTwoLines("abcdef", result, 1, 2, 14.4);  // too long at 14.4 points: wrapped at 6
  EXPECT_EQ(result, "abcd\r\nef");
  std::vector<std::string> pieces{"old"};
  SplitText("\r\na\r\n\r\nb", "\r\n", pieces);
  EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b"}));
}

// A station name or remark breaks where a reader expects it, never inside
// a number.
TEST(BoxTextLayout, NamesBreakAtNaturalPlacesNeverInsideANumber) {
  struct Case {
    const char* text;
    size_t limit;
    const char* result;
  } cases[] = {
      {"No.122+14.50", 8, "No.122\r\n+14.50"},      // before the sign, not "No.122+1" over "4.50"
      {"No.125+16.25", 9, "No.125\r\n+16.25"},
      {"BP 12.5m 左", 8, "BP 12.5m\r\n左"},          // beside a blank, which goes
      {"No.122+14.50 左側法肩", 12, "No.122+14.50\r\n左側法肩"},
      {"A-1-2345", 5, "A-1\r\n-2345"},
      {"12345.678", 4, "12345.678\r\n"},            // a number alone stays whole
      {"No.1234567+8", 5, "No.\r\n1234567+8"},      // the last place before a number too long for the line
      {"1234567+8", 5, "1234567\r\n+8"},             // no place within the line: the first after it
      {"あいうえ", 3, "あ\r\nいうえ"},
      {"No.1", 8, "No.1\r\n"},
  };
  for (const Case& c : cases) {
    std::string result;
    SplitAtWidth(c.text, result, 7.2, static_cast<double>(c.limit) / 2);  // limit half-width characters fit
    EXPECT_EQ(result, c.result) << c.text;
  }
}

// A name that fits one line at two thirds of its size, or at a size no
// smaller than two lines would take, prints whole at that size.
TEST(BoxTextLayout, NamesPrintWholeAtASmallerSizeUnlessTheyWouldBeTooSmall) {
  struct Case {
    const char* text;
    double height, width, points;
    const char* fitted;
    double size;
  } cases[] = {
      {"No.1", 1, 5, 9, "No.1", 9},
      {"No.122+14.50", 2, 5, 9, "No.122+14.50", 6},  // 12 half-width characters in 72 points
      {"No.122+14.50", 2, 4, 9, "No.122\r\n+14.50", 9},
      {"No.122+14.50", 0.5, 4, 9, "No.122+14.50", 4.8},  // larger than two lines of 3 points
      {"No.122+14.50 左側法肩", 1, 5, 9, "No.122+14.50\r\n左側法肩", 9},
  };
  for (const Case& c : cases) {
    const TFittedName fitted = FitName(c.text, c.height, c.width, c.points);
    EXPECT_EQ(fitted.Text, c.fitted) << c.text;
    EXPECT_DOUBLE_EQ(fitted.Size, c.size) << c.text;
  }
}

TEST(DataXWPoint, ColumnsByPercent) {
  TDataXWPoint xw;
  xw.Left = 5;
  const double percents[2] = {30, 70};
  xw.Setup(percents, 200);
  EXPECT_DOUBLE_EQ(xw.ColumnWidth(0), 60);
  EXPECT_DOUBLE_EQ(xw.ColumnWidth(1), 140);
  EXPECT_DOUBLE_EQ(xw.ColumnLeft(1), 65);
  EXPECT_DOUBLE_EQ(xw.TextLeft(1), 5 + 60 + 7);
  EXPECT_DOUBLE_EQ(xw.TextWidth(1), 126);
  EXPECT_DOUBLE_EQ(xw.ColumnLeft(2), 5);
  EXPECT_DOUBLE_EQ(xw.ColumnWidth(2), 0);
  const double zeros[2] = {0, 0};
  xw.Setup(zeros, 200);
  EXPECT_DOUBLE_EQ(xw.Scale, 200);
}

// Logs the lines in user units.
struct LineLog : TExtCanvas {
  void Line(double x1, double y1, double x2, double y2) override { lines.push_back({x1, y1, x2, y2}); }
  std::vector<TDblRect> lines;
};

void ExpectLine(const TDblRect& line, TDblRect expected) {
  EXPECT_NEAR(line.Left, expected.Left, 1e-3);
  EXPECT_NEAR(line.Top, expected.Top, 1e-3);
  EXPECT_NEAR(line.Right, expected.Right, 1e-3);
  EXPECT_NEAR(line.Bottom, expected.Bottom, 1e-3);
}

TEST(DrawArrowLine, HeadStrokesAreTrueOnTheCharacterGrid) {
  gfx::TRecordingDevice device(Screen());
  gfx::TDeviceContext dc(device);
  LineLog log;
  log.BeginDraw(dc);
  DrawArrowLine(log, 0xFF0000, 1, 0, 0, 10, 0, 1, 30);
  ASSERT_EQ(log.lines.size(), 3u);
  ExpectLine(log.lines[0], {0, 0, 10, 0});
  ExpectLine(log.lines[1], {9.134, -0.3, 10, 0});
  ExpectLine(log.lines[2], {9.134, 0.3, 10, 0});
  EXPECT_EQ(log.PenColor, 0);

  log.lines.clear();
  DrawArrowLine(log, 0, 1, 0, 10, 0, 0, 1, 30);  // upwards: strokes below the tip, 3/5 of a line per column
  ASSERT_EQ(log.lines.size(), 3u);
  ExpectLine(log.lines[1], {-0.5, 0.866 * 0.6, 0, 0});
  ExpectLine(log.lines[2], {0.5, 0.866 * 0.6, 0, 0});

  log.lines.clear();
  DrawArrowLine(log, 0, 1, 1, 1, 1, 1, 1, 30);
  DrawArrowLine(log, 0, 1, 0, 0, 1, 1, 1, 91);
  EXPECT_TRUE(log.lines.empty());
}

void KeyAsName(const TExtStringList&, TFontCL& font, const std::string& key) { font.Name = key; }

TEST(GetDiffFontCL, FontBySignOfTheDifference) {
  TExtStringList fonts;
  fonts.SetValue("差プラス", "$'x'");
  TFontCL defaultFont;
  defaultFont.Name = "default";
  struct Case {
    std::string text;
    int n;
    std::string key;
  } cases[] = {
      {"－1.5", 1, "差マイナス"}, {"＋1.5", 1, "差プラス"}, {"0.0", 1, "差ゼロ"},
      {"", 1, ""},                {"－1.5", 2, "default"},  // no fonts for the second column
  };
  for (const Case& c : cases) {
    TFontCL font;
    GetDiffFontCL(c.text, c.n, fonts, defaultFont, font, KeyAsName);
    EXPECT_EQ(font.Name, c.key) << c.text << " " << c.n;
  }
  TFontCL font;
  EXPECT_THROW(GetDiffFontCL("1", 3, fonts, defaultFont, font, KeyAsName), rtl::EAssertionFailed);
}

TEST(DrawMarginLimitedBox, RedFrameWithDottedMargins) {
  Bound b(Screen());
  b.canvas.SetUnit(1);
  DrawMarginLimitedBoxA4(b.canvas);
  bool framed = false;  // a red outline from 7.5 columns, 3.5 lines
  for (const gfx::Record& r : b.Records())
    framed |= r.state.pen.color == 0x0000FFu && !r.points.empty() && r.points[0] == gfx::Point{72, 56};
  EXPECT_TRUE(framed);
}

}  // namespace
