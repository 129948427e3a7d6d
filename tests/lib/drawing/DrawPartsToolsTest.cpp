/*
 * Tests the helpers that encode, read, count, move and scale the text lines of a page drawing's
 * record list. P and Pt build the packed integer and coordinate fields, and Shape builds a fixed
 * attribute block, so each expected record line can be assembled field by field and compared
 * whole. The cases go from single field codings, through field reading with its damage flag, point
 * counts per record kind and '$' continuation lines, up to shifting and scaling whole lists, where
 * continuation lines must come out unchanged.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "lib/drawing/DrawPartsTools.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtString.h"

namespace gfx = rtl::gfx;

namespace {

// Five-character packed integer field, the coding the record lines use for colours, heights and
// other whole numbers.
std::string P(int32_t n) { return TKstring::EncodeInt5(n); }
// A point as two coordinate fields; RecNumField stores the value times 100 in packed form, so
// Pt(1, 2) equals P(100) + P(200).
std::string Pt(double x, double y) { return RecNumField(x) + RecNumField(y); }

// A shape attribute block: pen width 0 black solid, no fill, white brush, no arrow.
std::string Shape(char kind) { return std::string(1, kind) + " 0" + P(0) + "1" + " 0" + P(0xFFFFFF) + "1" + "0" + P(0) + P(0) + " 0"; }

// Checks the packed form of -1 in both directions, so encoder and decoder stay inverse at the sign
// boundary.
TEST(RecordCodings, PackedMinusOneIsFiveHighBytes) {
  EXPECT_EQ(P(-1), "\x8F\xFF\xFF\xFF\xFF");
  EXPECT_EQ(TKstring::DecodeInt5("\x8F\xFF\xFF\xFF\xFF"), -1);
}

// RecNumField multiplies by 100 and rounds half to even. RecReadNum reads at a one-based position,
// here 2 after the one-character prefix, and divides back. It gives no value when fewer than five
// characters remain, as with the four-character cut field.
TEST(RecordCodings, CoordinateIsHundredfoldPacked) {
  EXPECT_EQ(RecNumField(100.25), P(10025));
  EXPECT_EQ(RecNumField(-0.015), P(-2));  // -1.5 rounds half to even
  EXPECT_EQ(RecReadNum("x" + RecNumField(-12.5), 2), -12.5);
  EXPECT_FALSE(RecReadNum("x" + RecNumField(1).substr(0, 4), 2).has_value());
}

// Only the last two characters of the decimal text are kept, with a space on the left for one
// digit, so 100 becomes "00" and -15 becomes "15".
TEST(RecordCodings, TwoDigitKeepsTheLastTwoCharacters) {
  const struct { int32_t value; const char* text; } cases[] = {
      {7, " 7"}, {0, " 0"}, {42, "42"}, {100, "00"}, {-1, "-1"}, {-15, "15"}};
  for (const auto& c : cases) EXPECT_EQ(TwoDigitField(c.value), c.text) << c.value;
}

// Each field sits after a one-character kind prefix, at position 2. A blank field, a field with a
// foreign character or a field that is cut short reads as 0 and clears Ok. Hex takes either letter
// case and a leading space.
TEST(RecordFields, ReadsEachCodingAndFlagsDamage) {
  const struct { const char* field; int32_t value; bool ok; } twoDigit[] = {
      {" 7", 7, true}, {"-1", -1, true}, {"00", 0, true}, {"12", 12, true}, {"  ", 0, false}, {"x7", 0, false}, {" -", 0, false}};
  for (const auto& c : twoDigit) {
    const std::string line = std::string("L") + c.field;
    TRecordFields f(line);
    EXPECT_EQ(f.TwoDigit(2), c.value) << c.field;
    EXPECT_EQ(f.Ok(), c.ok) << c.field;
  }
  const struct { const char* field; int32_t value; bool ok; } hex[] = {
      {"45", 0x45, true}, {" A", 0x0A, true}, {"ff", 0xFF, true}, {"  ", 0, false}, {"4G", 0, false}};
  for (const auto& c : hex) {
    const std::string line = std::string("T") + c.field;
    TRecordFields f(line);
    EXPECT_EQ(f.Hex(2, 2), c.value) << c.field;
    EXPECT_EQ(f.Ok(), c.ok) << c.field;
  }
  // Only two characters follow the prefix, too few for a five-character packed field.
  TRecordFields shortLine("L 1");
  EXPECT_EQ(shortLine.Packed(2), 0);
  EXPECT_FALSE(shortLine.Ok());
}

// Shape makes a 30-character block, so points start after it in ten-character pairs, and only
// whole pairs count. Per the cases, 'C' counts 0 with only its centre and 2 with a rim point, 'A'
// counts 0 with two points, and 'c', 'm' and 'a' are read with their extra radius and packed
// fields.
TEST(RecordKinds, PointCountNeedsWholeFields) {
  const struct { std::string line; int points; } cases[] = {
      {Shape('L') + Pt(1, 2), 1},
      {Shape('L') + Pt(1, 2) + Pt(3, 4), 2},
      // Characters after the last whole point are passed over.
      {Shape('L') + Pt(1, 2) + "\x80", 1},
      {Shape('S') + Pt(1, 2) + Pt(3, 4) + "123456789", 2},
      {Shape('L'), 0},
      {Shape('C') + Pt(0, 0), 0},
      {Shape('C') + Pt(0, 0) + Pt(1, 0), 2},
      {Shape('A') + Pt(0, 0) + Pt(1, 0), 0},
      {Shape('c') + Pt(0, 0) + RecNumField(3), 1},
      {Shape('m') + Pt(0, 0) + RecNumField(3), 0},
      {Shape('a') + Pt(0, 0) + RecNumField(3) + P(0) + P(0), 1},
      {"T", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ShapePointCount(c.line), c.points) << c.line.size();
}

// Counts the '$' lines after the record at the given index and stops at the next record line or at
// the end of the list. Index 7 is the last line, so it has none.
TEST(RecordKinds, ContinuationLinesStopAtTheFirstRecord) {
  rtl::TStringList list{"T...", "$face", "$text", "P...", "$a.bmp", "N...", "$face", "L..."};
  EXPECT_EQ(ContinuationCount(list, 0), 2);
  EXPECT_EQ(ContinuationCount(list, 3), 1);
  EXPECT_EQ(ContinuationCount(list, 5), 1);
  EXPECT_EQ(ContinuationCount(list, 7), 0);
}

// Digits 1..6 map to dash masks and come back through the pen style. 0 and 9 fall back to solid,
// and an unknown mask reads as DashDotDot. Fill digits 1..7 round-trip, 8 falls back to Solid, and
// a clear brush is digit 1.
TEST(StyleDigits, MapBothWays) {
  const int32_t masks[] = {kDashSolid, kDashDash, kDashDot, kDashDashDot, kDashDashDotDot, kDashNone};
  for (int digit = 1; digit <= 6; ++digit) EXPECT_EQ(LineTypeMask(digit), masks[digit - 1]);
  EXPECT_EQ(LineTypeMask(0), kDashSolid);
  EXPECT_EQ(LineTypeMask(9), kDashSolid);
  for (int digit = 1; digit <= 6; ++digit) EXPECT_EQ(PenStyleDigit(PenStyleOfMask(LineTypeMask(digit))), digit);
  EXPECT_EQ(PenStyleOfMask(0x12345678), gfx::PenStyle::DashDotDot);
  for (int digit = 1; digit <= 7; ++digit) EXPECT_EQ(BrushStyleDigit(FillTypeStyle(digit)), digit);
  EXPECT_EQ(FillTypeStyle(8), gfx::BrushStyle::Solid);
  EXPECT_EQ(BrushStyleDigit(gfx::BrushStyle::Clear), 1);
}

// Each setter keeps the old value when the new one is out of range: style 16, length -1 and an
// angle just above pi are dropped. Assign then copies all five properties.
TEST(Arrow, SettersIgnoreValuesOutOfRange) {
  TArrow a;
  a.SetStyle(5);
  a.SetStyle(16);
  a.SetLength(3);
  a.SetLength(-1);
  a.SetAngle(1);
  a.SetAngle(std::numbers::pi + 0.01);
  EXPECT_EQ(a.Style(), 5);
  EXPECT_EQ(a.Length(), 3);
  EXPECT_EQ(a.Angle(), 1);
  a.SetSwitch(true);
  a.SetPaint(2);
  TArrow b;
  b.Assign(a);
  EXPECT_TRUE(b.Switch());
  EXPECT_EQ(b.Style(), 5);
  EXPECT_EQ(b.Length(), 3);
  EXPECT_EQ(b.Angle(), 1);
  EXPECT_EQ(b.Paint(), 2);
  TMeasureLine m;
  m.SetOverHang(4);
  m.SetOverHang(-1);
  EXPECT_EQ(m.OverHang(), 4);
}

// Shifts by (100, -1). Every whole point of a record moves: the two points of 'P', and the points
// after the two packed fields of 'F'. '$' lines stay as they are even when they parse as a point,
// and so does the kind 't' record, which index 7 checks.
TEST(ShiftRecords, MovesEveryCoordinateButTextsOfKindT) {
  std::string tail = Shape('a') + Pt(10, 20) + RecNumField(5) + P(1) + P(2) + "R";
  rtl::TStringList list{
      Shape('L') + Pt(1, 2) + Pt(3, 4),
      "P" + Pt(0, 0) + Pt(10, 10),
      "$a.bmp",
      "F" + P(1) + P(2) + Pt(0, 0) + Pt(5, 5),
      "T" + P(0) + "00" + P(-30) + P(0) + Pt(7, 8),
      "$face",
      "$" + Pt(1, 1),  // a text that looks like coordinates stays as it is
      "t" + P(0) + "00" + P(-30) + P(0) + Pt(7, 8),
      "$face",
      "$text",
      tail,
      Shape('L') + Pt(1, 2) + "\x80\x80",  // the whole point moves, the trailing characters stay
  };
  rtl::TStringList before;
  before.Assign(list);
  ShiftRecords(list, {100, -1});
  EXPECT_EQ(list[0], Shape('L') + Pt(101, 1) + Pt(103, 3));
  EXPECT_EQ(list[1], "P" + Pt(100, -1) + Pt(110, 9));
  EXPECT_EQ(list[3], "F" + P(1) + P(2) + Pt(100, -1) + Pt(105, 4));
  // Only the trailing point of the 'T' record moves: (7, 8) becomes (107, 7), while its packed
  // fields keep their values.
  EXPECT_EQ(list[4], "T" + P(0) + "00" + P(-30) + P(0) + Pt(107, 7));
  for (int i : {2, 5, 6, 7, 8, 9}) EXPECT_EQ(list[i], before[i]) << i;
  // For kind 'a' only the centre moves; the radius and the two packed fields after it are left
  // alone.
  EXPECT_EQ(list[10], Shape('a') + Pt(110, 19) + RecNumField(5) + P(1) + P(2) + "R");
  EXPECT_EQ(list[11], Shape('L') + Pt(101, 1) + "\x80\x80");
}

// Scales by 2 about (10, 10), mapping p to (10, 10) + 2 (p - (10, 10)), so (20, 30) becomes (30,
// 50). The arrow's P(10) doubles while its P(5000) stays, the ellipse radii 2 and 3 double while
// P(7) stays, and the 'N' height -30 becomes -60.
TEST(ScaleRecords, MapsAroundTheOrigin) {
  std::string arrow = std::string("L 0") + P(0) + "1 0" + P(0xFFFFFF) + "1" + "3" + P(10) + P(5000) + " 1";
  rtl::TStringList list{
      arrow + Pt(10, 10) + Pt(20, 30),
      "P" + Pt(30, 30) + Pt(10, 20),
      "$a.bmp",
      Shape('E') + Pt(10, 10) + RecNumField(2) + RecNumField(3) + P(7),
      "N" + P(-30) + P(0) + " 0" + P(0) + "1 0" + P(0) + "1" + Pt(20, 20),
      "$face",
      "$text",
      "U" + P(0) + "00" + P(-30) + P(0) + Pt(20, 10) + RecNumField(40),
      "$face",
      "$text",
  };
  // With the third argument false, the 'U' record keeps its height -30 but its width field 40
  // doubles. The later call with true doubles the 'T' height.
  ScaleRecords(list, {10, 10}, false, 2);
  EXPECT_EQ(list[0], std::string("L 0") + P(0) + "1 0" + P(0xFFFFFF) + "1" + "3" + P(20) + P(5000) + " 1" +
                         Pt(10, 10) + Pt(30, 50));
  // Centre (20, 25) scaled to (30, 40), size 20 x 10 doubled; smaller corner first.
  EXPECT_EQ(list[1], "P" + Pt(10, 30) + Pt(50, 50));
  EXPECT_EQ(list[3], Shape('E') + Pt(10, 10) + RecNumField(4) + RecNumField(6) + P(7));
  EXPECT_EQ(list[4], "N" + P(-60) + P(0) + " 0" + P(0) + "1 0" + P(0) + "1" + Pt(30, 30));
  EXPECT_EQ(list[7], "U" + P(0) + "00" + P(-30) + P(0) + Pt(30, 10) + RecNumField(80));
  rtl::TStringList texts{"T" + P(0) + "00" + P(-30) + P(0) + Pt(20, 10), "$f", "$t"};
  ScaleRecords(texts, {10, 10}, true, 2);
  EXPECT_EQ(texts[0], "T" + P(0) + "00" + P(-60) + P(0) + Pt(30, 10));
}

// 2e7 times 1e6 is beyond the 32-bit packed range, so the fields come out as INT32_MAX and
// INT32_MIN rather than wrapped values.
TEST(ScaleRecords, SaturatesInsteadOfOverflowing) {
  rtl::TStringList list{Shape('L') + Pt(20000000, -20000000)};
  ScaleRecords(list, {0, 0}, true, 1e6);
  EXPECT_EQ(list[0], Shape('L') + P(INT32_MAX) + P(INT32_MIN));
}

}  // namespace
