/*
 * Checks the fixed-width text records TExtDrawParts appends to Records for lines, shapes,
 * polylines and texts, and checks that TDrawParts reads an attribute block back. A shape record is
 * a kind letter and an attribute block from the current Pen, Brush and Arrow, followed by number
 * fields for its points. A text record is followed by two "$" records with the font name and the
 * text. Parsing succeeds or fails as a whole, and with a canvas attached it also applies pen and
 * brush to it.
 */
#include <gtest/gtest.h>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtDrawParts.h"
#include "lib/foundation/ExtString.h"

namespace gfx = rtl::gfx;

namespace {

// P gives the five-character integer field and Pt the two number fields of a point, so
// expectations can be spelled out field by field.
std::string P(int32_t n) { return TKstring::EncodeInt5(n); }
std::string Pt(double x, double y) { return RecNumField(x) + RecNumField(y); }

// The width field is the two characters after the kind letter, right-aligned: 7 is " 7", and 100
// keeps only its last two digits, "00".
TEST(ExtDrawParts, PenWidthIsTwoDigits) {
  const struct { int32_t width; const char* field; } cases[] = {{100, "00"}, {7, " 7"}, {0, " 0"}};
  for (const auto& c : cases) {
    TExtDrawParts w;
    w.Pen.Width = c.width;
    w.AddLine(0, 0, 1, 1);
    EXPECT_EQ(w.Records[0].substr(1, 2), c.field) << c.width;
  }
}

TEST(ExtDrawParts, ShapeAttributesComeFromTheCurrentPenBrushAndArrow) {
  TExtDrawParts w;
  w.Pen = {0x0000FF, 3, gfx::PenStyle::Dot, 4};
  w.Brush = {0x00FF00, gfx::BrushStyle::Cross};
  w.Arrow.SetSwitch(true);
  w.Arrow.SetStyle(11);
  w.Arrow.SetLength(12.5);
  w.Arrow.SetAngle(0.5);
  w.Arrow.SetPaint(1);
  w.AddRectangle(1, 10, 20, 30, 40);
  // Expected layout: kind letter, width, pen colour, pen style digit, fill flag, brush colour and
  // brush style digit. The arrow part follows, here "B" with two integer fields and the paint
  // flag.
  const std::string attributes = std::string("L 3") + P(0xFF) + "3" + " 1" + P(0xFF00) + "4" + "B" + P(12) +
                                 P(5000) + " 1";
  // The rectangle becomes five points, the first corner repeated to close the outline.
  EXPECT_EQ(w.Records[0], attributes + Pt(10, 20) + Pt(30, 20) + Pt(30, 40) + Pt(10, 40) + Pt(10, 20));
  w.Arrow.SetSwitch(false);
  w.AddCircle(0, 5, 5, 6, 5);
  // With the arrow off, its part is just "0" at offset 17, and offsets 9–10 carry the 0 fill flag
  // given to AddCircle.
  EXPECT_EQ(w.Records[1].substr(17, 1), "0");
  EXPECT_EQ(w.Records[1].substr(9, 2), " 0");
}

// A polyline is written only at EndPolyline and only when points were added, and a second
// EndPolyline adds nothing.
TEST(ExtDrawParts, PolylineWithoutPointsWritesNothing) {
  TExtDrawParts w;
  w.BeginPolyline();
  w.EndPolyline();
  EXPECT_EQ(w.Records.Count(), 0);
  // PendingFill is picked up when the polyline is written and lands in the fill-flag field at
  // offsets 9–10.
  w.PendingFill = 1;
  w.BeginPolyline();
  w.AddPoint(1, 2);
  w.EndPolyline();
  ASSERT_EQ(w.Records.Count(), 1);
  EXPECT_EQ(w.Records[0].size(), 40u);
  EXPECT_EQ(w.Records[0].substr(9, 2), " 1");
  w.EndPolyline();
  EXPECT_EQ(w.Records.Count(), 1);
}

// After "T" come an integer field and a flag field taken from the last value, then the negated
// font height and the font colour. The point comes from the first two values, and a non-zero third
// value adds the width.
TEST(ExtDrawParts, TextRecordsCarryAngleFlagsHeightAndWidth) {
  TExtDrawParts w;
  w.Font.Name = "ＭＳ ゴシック";
  w.Font.Height = 30;
  w.Font.Color = 0x123456;
  const double values[] = {100, 200, 50, 90, 0x35};
  w.AddText(values, "寸法");
  ASSERT_EQ(w.Records.Count(), 3);
  EXPECT_EQ(w.Records[0], "T" + P(15708) + "45" + P(-30) + P(0x123456) + Pt(100, 200) + RecNumField(50));
  EXPECT_EQ(w.Records[1], "$ＭＳ ゴシック");
  EXPECT_EQ(w.Records[2], "$寸法");
  // Without a width value the record stops after the point; a point size gives the height.
  w.Font.Size = 10;
  const double noWidth[] = {1, 2, 0, 2};
  w.AddText(noWidth, "x");
  EXPECT_EQ(w.Records[3], "T" + P(15708) + "02" + P(-35) + P(0x123456) + Pt(1, 2));
  // With only one value AddText writes nothing, so the count stays at the six records of the two
  // earlier texts.
  const double tooFew[] = {1};
  w.AddText(tooFew, "x");
  EXPECT_EQ(w.Records.Count(), 6);
}

// Bit 0x80 of the last value turns LiterMode on. The record letter becomes 'U', the remaining 1
// shows as "01" in the flag field at offsets 6–7, and only the first quarter of the text is kept.
TEST(ExtDrawParts, LitreFlagMakesUnitTextsUntilSwitchedOff) {
  TExtDrawParts w;
  const double litre[] = {0, 0, 0x80 + 1};
  w.AddText(litre, "12lL 12  12      l");  // 18 bytes: the first quarter is 4 bytes
  EXPECT_EQ(w.Records[0][0], 'U');
  EXPECT_EQ(w.Records[0].substr(6, 2), "01");
  EXPECT_EQ(w.Records[2], "$12lL");
  const double plain[] = {0, 0, 0};
  // The mode persists: a later text without the bit is still a 'U' record until LiterMode is
  // cleared directly.
  w.AddText(plain, "abc");
  EXPECT_EQ(w.Records[3][0], 'U');
  EXPECT_EQ(w.Records[5], "$abc");
  w.LiterMode = false;
  w.AddText(plain, "abc");
  EXPECT_EQ(w.Records[6][0], 'T');
}

// The cut stops before a double-byte character that would straddle the quarter point, so only "a"
// is kept.
TEST(ExtDrawParts, LitreCutNeverSplitsADoubleByteCharacter) {
  TExtDrawParts w;
  const double litre[] = {0, 0, 0x80};
  w.AddText(litre, "aリ" + std::string(5, ' '));  // 8 bytes: the quarter ends inside "リ"
  EXPECT_EQ(w.Records[2], "$a");
}

// Writes a rectangle, a text, and bare 'N' and 'F' records. It then parses the attribute block of
// records 0, 1, 4 and 5 and writes it back. The rewritten block must equal the start of the
// original line, so parsing and writing agree field for field.
TEST(DrawParts, ParsedAttributesWriteBackTheSameBlock) {
  TExtDrawParts w;
  w.Pen = {0x0000FF, 12, gfx::PenStyle::DashDot, 4};
  w.Brush = {0x00FF00, gfx::BrushStyle::Vertical};
  w.Arrow.SetSwitch(true);
  w.Arrow.SetStyle(3);
  w.Arrow.SetLength(7);
  w.Arrow.SetAngle(0.25);
  w.Arrow.SetPaint(2);
  w.AddRectangle(1, 0, 0, 1, 1);
  w.Font.Height = 25;
  w.TextAngle = 1;
  const double values[] = {0, 0, 0x22};
  w.AddText(values, "x");
  // StartRecord builds the kind letter and attribute block from the current state, and one point
  // is appended after it.
  for (char kind : {'N', 'F'}) w.Records.Add(w.StartRecord(kind) + Pt(1, 1));
  for (int i : {0, 1, 4, 5}) {
    TDrawParts r;
    const std::string& line = w.Records[i];
    ASSERT_TRUE(r.ParseAttributes(line)) << i;
    std::string again(1, line[0]);
    r.AppendAttributes(again);
    EXPECT_EQ(again, line.substr(0, again.size())) << i;
  }
}

// Five damaged forms of a valid record: cut after its first coordinate, a letter in the width, a
// letter in the fill flag, 'G' where the arrow part starts, and a text record stopping in its
// fields. Each must be refused with the defaults left in place (width 1, colour 0, no text flags),
// so nothing is half applied.
TEST(DrawParts, DamagedAttributesChangeNothing) {
  TExtDrawParts w;
  w.Pen.Width = 5;
  w.AddLine(0, 0, 1, 1);
  const std::string good = w.Records[0];
  const std::string damaged[] = {good.substr(0, 29), "Lx5" + good.substr(3), good.substr(0, 8) + "1 x" + good.substr(11),
                                 good.substr(0, 17) + "G" + good.substr(18), "T" + P(0) + "4"};
  for (const std::string& line : damaged) {
    TDrawParts r;
    EXPECT_FALSE(r.ParseAttributes(line)) << line.size();
    EXPECT_EQ(r.Pen.Width, 1);
    EXPECT_EQ(r.Pen.Color, 0);
    EXPECT_EQ(r.TextFlags, 0);
  }
}

// With Canvas set, parsing copies the pen and brush onto the canvas, and a null pen style becomes
// kDashNone. The line record that follows sets the brush to Clear on both the canvas and the
// parser.
TEST(DrawParts, ParseAttributesAppliesPenAndBrushToTheCanvas) {
  TExtDrawParts w;
  w.Pen = {0x0000FF, 2, gfx::PenStyle::Null, 4};
  w.Brush = {0x00FF00, gfx::BrushStyle::BDiagonal};
  w.AddRectangle(1, 0, 0, 1, 1);
  w.AddLine(0, 0, 1, 1);
  TExtCanvas canvas;
  TDrawParts r;
  r.Canvas = &canvas;
  r.ParseAttributes(w.Records[0]);
  EXPECT_EQ(canvas.PenColor, 0xFF);
  EXPECT_EQ(canvas.PenWidth, 2);
  EXPECT_EQ(canvas.DashMask, kDashNone);
  EXPECT_EQ(canvas.BrushColor, 0xFF00);
  EXPECT_EQ(canvas.BrushStyle, static_cast<uint8_t>(gfx::BrushStyle::BDiagonal));
  r.ParseAttributes(w.Records[1]);
  EXPECT_EQ(canvas.BrushStyle, static_cast<uint8_t>(gfx::BrushStyle::Clear));
  EXPECT_EQ(r.Brush.Style, gfx::BrushStyle::Clear);
}

}  // namespace
