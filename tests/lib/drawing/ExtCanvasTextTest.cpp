// The text engine on the fixed-metric test face: each single-byte character
// half an em, each double-byte one em, ascent 0.8 em, descent 0.2 em. Unit 0
// on a 96 dpi screen, so user units are device pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "platform/desktop/Screen.h"
#include "platform/gfx/Fonts.h"
#include "tests/lib/drawing/CanvasFixture.h"

namespace {

using namespace canvas_test;

struct TextTest : ::testing::Test {
  explicit TextTest(double height = 48) : b(Screen()) {
    b.canvas.SetFontName(gfx::kTestFixedFace);
    b.canvas.SetFontSizeUnits(height);
  }

  TDblPoint Out(std::vector<double> values, const std::string& text) {
    TDblPoint size{-1, -1};
    b.canvas.TextOut(values, text, size);
    return size;
  }
  std::vector<gfx::Record> Texts() const { return b.Of(gfx::RecordKind::Text); }
  // Device x where the glyph of byte i starts, taken from the recorded run.
  static double StartOfByte(const gfx::TextRun& run, size_t i) {
    double x = run.origin.x;
    for (size_t k = 0; k < i; ++k) x += run.advances[k];
    return x;
  }
  static double EndOfRun(const gfx::TextRun& run) { return StartOfByte(run, run.text.size()); }

  Bound b;
};

TEST_F(TextTest, TwoValuesPutTheBottomLeftCornerAtThePoint) {
  TDblPoint size = Out({100, 300}, "abc");
  ASSERT_EQ(Texts().size(), 1u);
  const gfx::TextRun run = Texts()[0].run;
  EXPECT_EQ(run.text, "abc");
  EXPECT_DOUBLE_EQ(run.origin.x, 100);
  EXPECT_NEAR(run.origin.y, 300 - 0.2 * 48, 1e-9);  // baseline above the bottom by the descent
  EXPECT_EQ(run.advances, (std::vector<double>{24, 24, 24}));
  EXPECT_EQ(size, (TDblPoint{72, 48}));
}

TEST_F(TextTest, AnchorAndVerticalModeWithoutWidth) {
  struct Case {
    int flags;
    double x, baseline;
  } cases[] = {
      {0x11, 100 - 36, 300},                   // centre on the baseline
      {0x12, 100 - 72, 300},                   // right end at x
      {0x21, 100 - 36, 300 + 48 * 0.4 - 2.4},  // middle: baseline ascent/2 - descent/4 below
      {0x30, 100, 300 + 0.8 * 48},             // top
      {0x70, 100, 300 + 0.8 * 48},             // every higher mode is top too
  };
  for (const Case& c : cases) {
    b.device.Clear();
    Out({100, 300, double(c.flags)}, "abc");
    ASSERT_EQ(Texts().size(), 1u) << c.flags;
    EXPECT_NEAR(Texts()[0].run.origin.x, c.x, 0.5) << c.flags;
    EXPECT_NEAR(Texts()[0].run.origin.y, c.baseline, 0.5) << c.flags;
  }
}

// Five characters 120 wide in a box 200 wide starting at x = 100.
TEST_F(TextTest, PlacementAndDistributionInABox) {
  struct Case {
    int flags;
    double start;
    std::vector<double> advances;
  } cases[] = {
      {0, 100, {24, 24, 24, 24, 24}},
      {1, 140, {24, 24, 24, 24, 24}},
      {2, 180, {24, 24, 24, 24, 24}},
      {4, 100, {44, 44, 44, 44, 24}},          // justified: gaps of 20
      {8, 108, {40, 40, 40, 40, 24}},          // gaps of 16, half gaps at both ends
      {12, 113, {37, 38, 37, 37, 24}},         // gaps of 80/6, whole gaps at both ends
  };
  for (const Case& c : cases) {
    b.device.Clear();
    TDblPoint size = Out({100, 300, 200, double(c.flags)}, "abcde");
    ASSERT_EQ(Texts().size(), 1u) << c.flags;
    const gfx::TextRun run = Texts()[0].run;
    EXPECT_DOUBLE_EQ(run.origin.x, c.start) << c.flags;
    EXPECT_EQ(run.advances, c.advances) << c.flags;
    EXPECT_NEAR(size.X, EndOfRun(run) - run.origin.x, 1.0) << c.flags;
  }
}

TEST_F(TextTest, ANarrowBoxSqueezesTheTextForTheCallOnly) {
  TDblPoint size = Out({100, 300, 60, 0}, "abcde");
  ASSERT_EQ(Texts().size(), 1u);
  const gfx::TextRun run = Texts()[0].run;
  EXPECT_DOUBLE_EQ(run.origin.x, 100);
  EXPECT_EQ(run.advances, (std::vector<double>{12, 12, 12, 12, 12}));
  EXPECT_DOUBLE_EQ(run.font.widthScale, 0.5);
  EXPECT_DOUBLE_EQ(size.X, 60);
  EXPECT_EQ(b.canvas.WidthRatio, 0);
  EXPECT_EQ(b.canvas.LogFont.width, 0);
}

TEST_F(TextTest, KeepFlagKeepsTheSqueezeAndTheAngle) {
  Out({100, 300, 60, 90, 0x100}, "abcde");
  EXPECT_DOUBLE_EQ(b.canvas.WidthRatio, 0.5);
  EXPECT_EQ(b.canvas.Angle, 900);
}

TEST_F(TextTest, GapsGoOncePerDoubleByteCharacterSplitOverItsBytes) {
  Out({0, 100, 200, 4}, "あい");  // 96 wide, justified in 200: one gap of 104
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].run.advances, (std::vector<double>{24, 128, 24, 24}));
}

// Bold glyphs are drawn emboldened, a 24th of an em wider: they are
// measured so, and a bold text takes more room than a regular one.
TEST_F(TextTest, TextIsMeasuredInTheWeightItIsDrawnWith) {
  struct Case {
    int weight;
    std::string text;
    std::vector<double> advances;
    double width;
  } cases[] = {
      {400, "abc", {24, 24, 24}, 72},
      {599, "abc", {24, 24, 24}, 72},
      // Each character 139 of 256 reference units: 26.06 units.
      {600, "abc", {26, 26, 26}, 78.1875},
      {700, "abc", {26, 26, 26}, 78.1875},
      // 267 and 139 reference units, spread evenly over the bytes on this
      // fixed-pitch face.
      {700, "あa", {25, 26, 25}, 76.125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight);
    b.device.Clear();
    b.canvas.SetFontWeight(c.weight);
    const TDblPoint size = Out({100, 300}, c.text);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].run.advances, c.advances);
    EXPECT_DOUBLE_EQ(size.X, c.width);
  }
}

TEST_F(TextTest, BadFlagWordDrawsTheErrorTextAndBeeps) {
  const int beeps = rtl::desktop::Screen::Instance().Beeps();
  Out({0, 100, 0x800}, "abc");
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].run.text, "ＥＲＲ：文字の寄せ方パラメータの指定が不正です！");
  EXPECT_EQ(rtl::desktop::Screen::Instance().Beeps(), beeps + 1);
}

TEST_F(TextTest, MeasureOnlyDrawsNothingAndLeavesTheFontAsItWas) {
  const gfx::Font font = b.canvas.LogFont;
  TDblPoint size = Out({0, 100, 200, 45, 0x200 | 0x100 | 4}, "abcde");
  EXPECT_TRUE(Texts().empty());
  EXPECT_DOUBLE_EQ(size.X, 200);
  EXPECT_DOUBLE_EQ(size.Y, 48);
  EXPECT_EQ(b.canvas.Angle, 0);
  EXPECT_EQ(b.canvas.LogFont, font);
}

TEST_F(TextTest, NothingIsMeasuredForEmptyTextsOrZeroHeights) {
  EXPECT_EQ(Out({0, 100}, ""), (TDblPoint{0, 0}));
  EXPECT_EQ(Out({0}, "abc"), (TDblPoint{0, 0}));
  EXPECT_EQ(Out({0, 1, 2, 3, 4, 5}, "abc"), (TDblPoint{0, 0}));
  b.canvas.SetFontSizeUnits(0.5);
  EXPECT_EQ(Out({0, 100}, "abc"), (TDblPoint{0, 0}));
  EXPECT_TRUE(Texts().empty());
}

TEST_F(TextTest, LongTextsStillPrint) {
  const std::string text(300, 'a');
  b.canvas.SetFontSizeUnits(2);
  TDblPoint size = Out({0, 100}, text);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].run.text, text);
  EXPECT_DOUBLE_EQ(size.X, 300);
}

// Fonts too large for any sheet still give advances: rounded ends saturate
// and so do the steps between them, whatever the placement.
TEST_F(TextTest, HugeFontsGiveSaturatedAdvances) {
  for (const double height : {1e12, 1e300, HUGE_VAL}) {
    for (const int flags : {0, 2, 5}) {
      for (const std::string text : {"あa", "aあb"}) {
        SCOPED_TRACE(testing::Message() << height << " " << flags << " " << text.size());
        b.device.Clear();
        b.canvas.SetFontSizeUnits(height);
        Out({100, 300, -1, 0, static_cast<double>(flags)}, text);
        const std::vector<gfx::Record> texts = Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].run.advances.size(), text.size());
      }
    }
  }
}

// A text on a backing has it under its written characters only: the blanks
// before and after them are left out, level or turned; without a backing
// the run is the whole text. Each character is 24 pixels wide.
TEST_F(TextTest, ABackingStandsUnderTheWrittenCharactersOnly) {
  const struct {
    const char* Text;
    int32_t Backing;
    double Angle;
    const char* Run;
    double Along;  // from the text's start to the run's
  } cases[] = {
      {"  ab ", 0xFFFFFF, 0, "ab", 48},
      {"  ab ", kNoColor, 0, "  ab ", 0},
      {"\x81\x40" "ab", 0xFFFFFF, 0, "ab", 48},  // a full-width space
      {" a b", 0xFFFFFF, 0, "a b", 24},
      {"  ab", 0xFFFFFF, 90, "ab", 48},
      {"   ", 0xFFFFFF, 0, nullptr, 0},
  };
  for (const auto& c : cases) {
    const size_t before = Texts().size();
    b.canvas.SetTextColor(0xFF0000, c.Backing);
    Out({100, 300, -1, c.Angle, 0}, c.Text);
    std::vector<gfx::Record> texts = Texts();
    texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(before));
    if (!c.Run) {
      EXPECT_TRUE(texts.empty()) << c.Text;
      continue;
    }
    ASSERT_EQ(texts.size(), 1u) << c.Text;
    EXPECT_EQ(texts[0].run.text, c.Run) << c.Text;
    const double turn = c.Angle * std::numbers::pi / 180;
    // The baseline stands the descent above the bottom.
    EXPECT_NEAR(texts[0].run.origin.x, 100 - 0.2 * 48 * std::sin(turn) + c.Along * std::cos(turn), 0.5) << c.Text;
    EXPECT_NEAR(texts[0].run.origin.y, 300 - 0.2 * 48 * std::cos(turn) - c.Along * std::sin(turn), 0.5) << c.Text;
  }
}

TEST_F(TextTest, FiveValuesTurnTheTextAboutItsAnchorForTheCall) {
  Out({100, 300, -1, 90, 1}, "abc");  // centred on x, running up the page
  ASSERT_EQ(Texts().size(), 1u);
  const gfx::TextRun run = Texts()[0].run;
  EXPECT_EQ(run.font.escapement, 900);
  EXPECT_NEAR(run.origin.y, 300 + 36, 0.5);
  EXPECT_EQ(b.canvas.Angle, 0);
  EXPECT_EQ(b.canvas.LogFont.escapement, 0);
}

// Field 1 gives the positions, field 2 prints full size, fields 3 and 4
// print at half height in the lower and upper half of the line.
TEST_F(TextTest, FourFieldTextRaisesDigitsAtHalfHeight) {
  Out({100, 300, 0x80}, std::string("m3") + "m " + "  " + " 3");
  const std::vector<gfx::Record> texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  const gfx::TextRun& full = texts[0].run;
  const gfx::TextRun& raised = texts[1].run;
  EXPECT_EQ(full.text, "m ");
  EXPECT_EQ(raised.text, " 3");
  EXPECT_EQ(raised.advances, full.advances);
  EXPECT_DOUBLE_EQ(raised.font.em * 2, full.font.em);
  EXPECT_DOUBLE_EQ(raised.origin.x, full.origin.x);
  // Bottom-aligned: the half-height row's bottom is half a line up.
  EXPECT_NEAR(raised.origin.y, 300 - 24 - 0.2 * 24, 0.5);
  EXPECT_EQ(b.canvas.FontSize, 48);
  EXPECT_EQ(b.canvas.WidthRatio, 0);
}

TEST_F(TextTest, FourFieldTextWithBlankHalfRowsDrawsTheFullRowAlone) {
  Out({100, 300, 0x80}, std::string("m3") + "m3" + "  " + "  ");
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].run.text, "m3");
}

TEST_F(TextTest, FourFieldValueTextsOfSixtyFourBytesStillPrint) {
  const std::string value(64, 'm');
  b.canvas.SetFontSizeUnits(4);
  Out({0, 100, 0x80}, value + value + std::string(64, ' ') + std::string(64, ' '));
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].run.text, value);
}

TEST_F(TextTest, TextOutLinePlacesTheTextOnTheMiddleOfItsLine) {
  b.canvas.TextOutLine({100, 0, 300, 300}, "abc", 0x11, 2, 3);  // centred, baseline at 150
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_NEAR(Texts()[0].run.origin.x, 200 - 36, 0.5);
  EXPECT_NEAR(Texts()[0].run.origin.y, 150, 0.5);
}

TEST_F(TextTest, LitreSignsReplaceTheLetterL) {
  b.canvas.LiterBlank = true;
  Out({100, 300}, "ml");
  b.canvas.LiterBlank = false;
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].run.text, "m ");
  const std::vector<gfx::Record> signs = b.Of(gfx::RecordKind::Polygon);
  ASSERT_EQ(signs.size(), 1u);
  int left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
  for (gfx::Point p : signs[0].points) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  // In the cell of the second character, standing on the baseline.
  EXPECT_GE(left, 124);
  EXPECT_LE(right, 148);
  EXPECT_NEAR(bottom, 300 - 0.2 * 48, 1.5);
  EXPECT_NEAR(bottom - top, 0.6 * 48, 1.5);
}

TEST(LitreSigns, StayInTheirCellWhateverUnitAndZoom) {
  Bound b(Printer(600, 600), true);
  b.canvas.SetUnit(3);
  b.canvas.SetZoom(1.5);
  b.canvas.SetFontName(gfx::kTestFixedFace);
  b.canvas.SetFontSizeUnits(5);
  b.canvas.LiterBlank = true;
  TDblPoint size;
  const double at[3] = {20, 30, 0x30};
  b.canvas.TextOut(at, "ml", size);
  b.canvas.LiterBlank = false;
  const std::vector<gfx::Record> texts = b.Of(gfx::RecordKind::Text), signs = b.Of(gfx::RecordKind::Polygon);
  ASSERT_EQ(texts.size(), 1u);
  ASSERT_EQ(signs.size(), 1u);
  const gfx::TextRun& run = texts[0].run;
  const double cellLeft = run.origin.x + run.advances[0], cellRight = cellLeft + run.advances[1];
  const double cellTop = run.origin.y - 0.8 * run.font.em, cellBottom = run.origin.y + 0.2 * run.font.em;
  for (gfx::Point p : signs[0].points) {
    EXPECT_GE(p.x, cellLeft - 1);
    EXPECT_LE(p.x, cellRight + 1);
    EXPECT_GE(p.y, cellTop - 1);
    EXPECT_LE(p.y, cellBottom + 1);
  }
}

struct FontStateTest : TextTest {};

TEST_F(FontStateTest, LongFaceNamesAreCutAtACharacterBoundary) {
  b.canvas.SetFontName(std::string(30, 'a') + "明朝");  // 34 bytes: the double-byte character at 31 goes
  EXPECT_EQ(b.canvas.LogFont.face, std::string(30, 'a'));
  b.canvas.SetFontName(std::string(29, 'a') + "明朝");
  EXPECT_EQ(b.canvas.LogFont.face, std::string(29, 'a') + "明");
}

TEST_F(FontStateTest, AnglesWrapIntoOneTurn) {
  struct Case {
    double degrees;
    int tenths;
  } cases[] = {{90, 900}, {-90, 2700}, {360, 0}, {725.5, 55}, {-0.04, 0}};
  for (const Case& c : cases) {
    b.canvas.SetFontAngle(c.degrees);
    EXPECT_EQ(b.canvas.Angle, c.tenths) << c.degrees;
    EXPECT_EQ(b.canvas.LogFont.escapement, c.tenths) << c.degrees;
  }
  b.canvas.SetFontAngleRad(3.14159265358979 / 2);
  EXPECT_EQ(b.canvas.Angle, 900);
}

TEST_F(FontStateTest, TheDeviceFontIsRealisedLazily) {
  b.canvas.SetFontWeight(700);
  EXPECT_NE(b.dc.GetFont().weight, 700);
  Out({0, 100}, "a");
  EXPECT_EQ(b.dc.GetFont().weight, 700);
  EXPECT_FALSE(b.canvas.FontDirty);
  b.canvas.SetFontWeight(5000);
  EXPECT_EQ(b.canvas.LogFont.weight, 1000);
}

TEST_F(FontStateTest, HeightFollowsSizeZoomAndRatios) {
  b.canvas.SetFontSize(12);  // 16 pixels at 96 dpi
  b.canvas.SetZoom(2);
  b.canvas.SetFontHeightRatio(1.5);
  b.canvas.SetFontWidthRatio(0.5);
  EXPECT_DOUBLE_EQ(b.canvas.FontHeight, 48);
  EXPECT_EQ(b.canvas.LogFont.height, 48);
  EXPECT_EQ(b.canvas.LogFont.width, 12);
}

// The same text takes the same width in user units on screen and on paper.
TEST(TextWidth, IsTheSameOnScreenAndOnPaper) {
  auto widthOn = [](const gfx::DeviceCaps& caps, bool print) {
    Bound b(caps, print);
    b.canvas.SetUnit(3);
    b.canvas.SetFontName("ＭＳ Ｐ明朝");
    b.canvas.SetFontSize(10.5);
    TDblPoint size;
    const double at[3] = {0, 0, 0x200};
    b.canvas.TextOut(at, "測定値 Width 123", size);
    return size.X;
  };
  const double screen = widthOn(Screen(96), false), paper = widthOn(Printer(600, 600), true);
  EXPECT_GT(screen, 20);
  EXPECT_NEAR(screen, paper, screen * 1e-9);
}

}  // namespace
