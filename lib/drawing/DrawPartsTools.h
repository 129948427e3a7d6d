// Drawing records: one text line per drawn element, a kind letter followed
// by fixed-position fields (positions 1-based). This unit holds the field
// codings, the style digit maps, the arrow and dimension-line settings, and
// the routines that move and scale a list of records in place.
//
// Every reader here is bounds-safe: a record too short for the fields its
// kind needs, or with a field that does not hold its coding, is passed over
// and left as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lib/drawing/DblPoint.h"
#include "platform/gfx/Types.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/StringList.h"

// Nearest integer, ties to even, saturating at the limits of int32; NaN is 0.
int32_t RoundToInt32(double x);

// ---- Field codings ----------------------------------------------------------

// A coordinate: the packed number of value x 100, rounded half to even.
std::string RecNumField(double value);
// The coordinate at pos; empty when the line is too short for it.
std::optional<double> RecReadNum(std::string_view line, int pos);
// A whole number right-aligned in two characters, only the last two kept.
std::string TwoDigitField(int32_t value);
// n upper-case hexadecimal digits of the low bits of value.
std::string HexField(uint32_t value, int digits);

// Reads the fields of one record line. A field outside the line, or one that
// does not hold its coding, reads as 0 and marks the reader failed, so that a
// caller reads every field it needs and then checks Ok() once.
class TRecordFields {
public:
  explicit TRecordFields(std::string_view line) : line_(line) {}

  bool Ok() const { return ok_; }
  // Marks the record damaged unless it holds at least length characters.
  bool Require(size_t length);

  int32_t Packed(int pos);
  double Num(int pos) { return Packed(pos) / 100.0; }
  TDblPoint Point(int pos) { return {Num(pos), Num(pos + 5)}; }
  // Two characters: leading blanks, an optional "-" and decimal digits.
  int32_t TwoDigit(int pos);
  // count hexadecimal digits, blanks trimmed.
  int32_t Hex(int pos, int count);
  char Char(int pos);

private:
  bool Fits(int pos, int count);

  std::string_view line_;
  bool ok_ = true;
};

// ---- Kinds ------------------------------------------------------------------

// L, B, S, C, A, E, c, x, m, a: records with the shape attribute block.
bool IsShapeKind(char kind);
bool IsTextKind(char kind);  // T, U, t
// The number of points of a shape record (from position 31, ten characters
// each), or 0 when the line is too short for its points and the fields that
// follow them; a polyline has as many points as whole ten-character fields
// follow its attributes.
int ShapePointCount(std::string_view line);
// The number of continuation lines that follow the record at index in list:
// up to the count its kind has (two after T, U, t, N; one after P), stopping
// at the first line that is not a "$" line.
int ContinuationCount(const rtl::TStringList& list, int index);

// ---- Style digits -----------------------------------------------------------

// Line-type digit to dash mask: 1 solid, 2 dash, 3 dot, 4 dash-dot,
// 5 dash-dot-dot, 6 no line; any other digit solid.
int32_t LineTypeMask(int digit);
// Fill digit to brush style: 1 solid, 2 backward diagonal, 3 forward
// diagonal, 4 cross, 5 diagonal cross, 6 horizontal, 7 vertical; other solid.
rtl::gfx::BrushStyle FillTypeStyle(int digit);
// The digits written for a pen and a brush style (clear writes 1).
int PenStyleDigit(rtl::gfx::PenStyle style);
int BrushStyleDigit(rtl::gfx::BrushStyle style);
// The pen style named after a dash mask; an unknown mask is dash-dot-dot.
rtl::gfx::PenStyle PenStyleOfMask(int32_t mask);

// ---- Arrow and dimension-line settings --------------------------------------

// Arrowheads of a shape record. Setters ignore values out of range.
class TArrow : public rtl::TPersistent {
public:
  bool Switch() const { return switch_; }
  int Style() const { return style_; }
  double Length() const { return length_; }
  double Angle() const { return angle_; }
  int Paint() const { return paint_; }

  void SetSwitch(bool on) { switch_ = on; }
  void SetStyle(int style);      // 0 to 15
  void SetLength(double length); // 0 or more
  void SetAngle(double angle);   // radians, 0 to pi
  void SetPaint(int paint) { paint_ = paint; }
  void Assign(const TArrow& other);

private:
  bool switch_ = false;
  int style_ = 0;
  double length_ = 0;
  double angle_ = 0;
  int paint_ = 0;
};

// Dimension-line settings; no record field carries them.
class TMeasureLine : public rtl::TPersistent {
public:
  int OverHang() const { return overHang_; }
  int Clearance() const { return clearance_; }
  void SetOverHang(int value) {
    if (value >= 0) overHang_ = value;
  }
  void SetClearance(int value) {
    if (value >= 0) clearance_ = value;
  }

private:
  int overHang_ = 0;
  int clearance_ = 0;
};

// ---- Moving and scaling -----------------------------------------------------

// Adds offset to every coordinate of every record. Text records of kind t,
// continuation lines and unknown kinds stay as they are.
void ShiftRecords(rtl::TStringList& list, TDblPoint offset);
// Maps every coordinate c to origin + factor x (c - origin), and the lengths
// (radii, arrow lengths, text widths) by factor; font heights of T and U
// records only when scaleTexts.
void ScaleRecords(rtl::TStringList& list, TDblPoint origin, bool scaleTexts, double factor);
