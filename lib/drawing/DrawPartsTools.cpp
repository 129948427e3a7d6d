// Field codings, style digits, arrow settings and the move and scale
// routines of drawing records.
#include "lib/drawing/DrawPartsTools.h"

#include <climits>
#include <cmath>
#include <numbers>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Format.h"

namespace gfx = rtl::gfx;

// NaN gives 0, and values beyond the int32 range clamp, e.g. 3e9 gives INT32_MAX; only in-range
// values reach the halfway rounding.
int32_t RoundToInt32(double x) {
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  if (x <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  return static_cast<int32_t>(RoundHalfEven(x));
}

// Coordinates are stored in hundredths, so 12.34 is packed as 1234.
std::string RecNumField(double value) { return TKstring::EncodeInt5(RoundToInt32(value * 100)); }

// Empty when the field runs past the line or is damaged.
std::optional<double> RecReadNum(std::string_view line, int pos) {
  TRecordFields fields(line);
  double value = fields.Num(pos);
  if (!fields.Ok()) return std::nullopt;
  return value;
}

std::string TwoDigitField(int32_t value) {
  std::string text = rtl::IntToStr(value);
  // Pads to two characters and keeps the last two: 7 gives " 7", -5 gives "-5" and 123 gives "23".
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  return text.substr(text.size() - 2);
}

std::string HexField(uint32_t value, int digits) {
  // The digits >= 8 case avoids shifting by 32 bits. The mask drops higher digits, so 0x1AB with 2
  // digits passes 0xAB.
  uint32_t mask = digits >= 8 ? 0xFFFFFFFFu : (1u << (4 * digits)) - 1;
  return rtl::IntToHex(value & mask, digits);
}

// ---- TRecordFields -------------------------------------------------------

bool TRecordFields::Fits(int pos, int count) {
  // Positions are 1-based, so a five-character field at 31 needs 35 characters. A failure stays
  // set, and later good reads cannot clear it.
  if (pos >= 1 && static_cast<size_t>(pos - 1) + count <= line_.size()) return true;
  ok_ = false;
  return false;
}

bool TRecordFields::Require(size_t length) {
  // Also false after any earlier failed read, even when the line is long enough.
  if (line_.size() < length) ok_ = false;
  return ok_;
}

int32_t TRecordFields::Packed(int pos) {
  // Five characters decoded by TKstring::DecodeInt5, or 0 when they do not fit.
  return Fits(pos, 5) ? TKstring::DecodeInt5(line_.substr(pos - 1, 5)) : 0;
}

int32_t TRecordFields::TwoDigit(int pos) {
  if (!Fits(pos, 2)) return 0;
  std::string_view s = line_.substr(pos - 1, 2);
  // Leading spaces and one minus sign may come before the digits: " 7" is 7, but "  ", " -" and "7
  // " fail.
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = i < s.size() && s[i] == '-';
  if (negative) ++i;
  if (i == s.size()) {
    ok_ = false;
    return 0;
  }
  int32_t value = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') {
      ok_ = false;
      return 0;
    }
    value = value * 10 + (s[i] - '0');
  }
  return negative ? -value : value;
}

int32_t TRecordFields::Hex(int pos, int count) {
  if (!Fits(pos, count)) return 0;
  std::string_view s = line_.substr(pos - 1, count);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  // An all-space field fails, and the empty loop then leaves the value at 0.
  if (s.empty()) ok_ = false;
  int32_t value = 0;
  for (char c : s) {
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                       : -1;
    if (digit < 0) {
      ok_ = false;
      return 0;
    }
    value = value * 16 + digit;
  }
  // An earlier failure also makes this return 0, even for a valid field.
  return ok_ ? value : 0;
}

// Gives '\0' past the line's end.
char TRecordFields::Char(int pos) { return Fits(pos, 1) ? line_[pos - 1] : '\0'; }

// ---- Kinds ----------------------------------------------------------------

bool IsShapeKind(char kind) {
  switch (kind) {
    case 'L': case 'B': case 'S': case 'C': case 'A': case 'E':
    case 'c': case 'x': case 'm': case 'a':
      return true;
    default:
      return false;
  }
}

bool IsTextKind(char kind) { return kind == 'T' || kind == 'U' || kind == 't'; }

int ShapePointCount(std::string_view line) {
  if (line.empty()) return 0;
  // A fixed-size kind needs the whole line up to its last field, or it has no points.
  auto fixed = [&](size_t minLength, int points) { return line.size() >= minLength ? points : 0; };
  // Polylines hold (length - 30) / 10 points and need at least one, so 57 characters give 2.
  switch (line[0]) {
    case 'L': case 'B': case 'S':
      // Characters after the last whole point are not a point.
      return line.size() >= 40 ? static_cast<int>(line.size() - 30) / 10 : 0;
    case 'C': return fixed(50, 2);
    case 'A': return fixed(60, 3);
    case 'c': case 'x': return fixed(45, 1);
    case 'm': return fixed(50, 1);
    case 'a': case 'E': return fixed(55, 1);
    default: return 0;
  }
}

int ContinuationCount(const rtl::TStringList& list, int index) {
  const std::string& line = list[index];
  // Texts and N want two "$" lines and pictures one. Counting stops at the first line not starting
  // with "$" or at the end of the list, so a text with only one "$" line gives 1.
  int wanted = line.empty() ? 0 : IsTextKind(line[0]) || line[0] == 'N' ? 2 : line[0] == 'P' ? 1 : 0;
  int n = 0;
  while (n < wanted && index + 1 + n < list.Count()) {
    const std::string& next = list[index + 1 + n];
    if (next.empty() || next[0] != '$') break;
    ++n;
  }
  return n;
}

// ---- Style digits ---------------------------------------------------------

int32_t LineTypeMask(int digit) { return digit >= 1 && digit <= 6 ? kStandardDashMasks[digit - 1] : kDashSolid; }

// Digit 1 and any unknown digit give a solid fill.
gfx::BrushStyle FillTypeStyle(int digit) {
  switch (digit) {
    case 2: return gfx::BrushStyle::BDiagonal;
    case 3: return gfx::BrushStyle::FDiagonal;
    case 4: return gfx::BrushStyle::Cross;
    case 5: return gfx::BrushStyle::DiagCross;
    case 6: return gfx::BrushStyle::Horizontal;
    case 7: return gfx::BrushStyle::Vertical;
    default: return gfx::BrushStyle::Solid;
  }
}

// Solid and any style without its own digit write 1.
int PenStyleDigit(gfx::PenStyle style) {
  switch (style) {
    case gfx::PenStyle::Dash: return 2;
    case gfx::PenStyle::Dot: return 3;
    case gfx::PenStyle::DashDot: return 4;
    case gfx::PenStyle::DashDotDot: return 5;
    case gfx::PenStyle::Null: return 6;
    default: return 1;
  }
}

// Clear writes 1, like Solid; a clear brush comes from a zero fill flag, not from this digit.
int BrushStyleDigit(gfx::BrushStyle style) {
  switch (style) {
    case gfx::BrushStyle::BDiagonal: return 2;
    case gfx::BrushStyle::FDiagonal: return 3;
    case gfx::BrushStyle::Cross: return 4;
    case gfx::BrushStyle::DiagCross: return 5;
    case gfx::BrushStyle::Horizontal: return 6;
    case gfx::BrushStyle::Vertical: return 7;
    default: return 1;
  }
}

// A mask not listed here reads as DashDotDot.
gfx::PenStyle PenStyleOfMask(int32_t mask) {
  switch (mask) {
    case kDashNone: return gfx::PenStyle::Null;
    case kDashDot: return gfx::PenStyle::Dot;
    case kDashDashDot: return gfx::PenStyle::DashDot;
    case kDashDash: return gfx::PenStyle::Dash;
    case kDashSolid: return gfx::PenStyle::Solid;
    default: return gfx::PenStyle::DashDotDot;
  }
}

// ---- TArrow ---------------------------------------------------------------

void TArrow::SetStyle(int style) {
  // Out-of-range values are ignored and the old one is kept; the same holds for the length and
  // angle below.
  if (style >= 0 && style <= 15) style_ = style;
}

void TArrow::SetLength(double length) {
  if (length >= 0) length_ = length;
}

void TArrow::SetAngle(double angle) {
  if (angle >= 0 && angle <= std::numbers::pi) angle_ = angle;
}

// Goes through the setters, so each value is range-checked again.
void TArrow::Assign(const TArrow& other) {
  SetSwitch(other.Switch());
  SetStyle(other.Style());
  SetLength(other.Length());
  SetAngle(other.Angle());
  SetPaint(other.Paint());
}

// ---- Moving and scaling ---------------------------------------------------

namespace {

// Overwrites the five characters at the 1-based pos; std::string::replace throws std::out_of_range
// if pos is past the end.
void PutNum(std::string& line, int pos, double value) { line.replace(pos - 1, 5, RecNumField(value)); }

void PutPacked(std::string& line, int pos, int32_t value) {
  line.replace(pos - 1, 5, TKstring::EncodeInt5(value));
}

// Applies map to the point at pos of a line already known to hold it.
template <typename Map>
void MapPoint(std::string& line, int pos, Map map) {
  // The x field is at pos and the y field five characters later.
  TRecordFields fields(line);
  TDblPoint p = map(fields.Point(pos));
  PutNum(line, pos, p.X);
  PutNum(line, pos + 5, p.Y);
}

// Multiplies the coordinate-coded length at pos by factor.
void ScaleNum(std::string& line, int pos, double factor) {
  PutNum(line, pos, TRecordFields(line).Num(pos) * factor);
}

// Multiplies the packed whole number at pos by factor.
void ScalePacked(std::string& line, int pos, double factor) {
  PutPacked(line, pos, RoundToInt32(TRecordFields(line).Packed(pos) * factor));
}

// Maps the box at pos (x1, y1, x2, y2) onto the box of the same centre and
// |factor| times its size, the smaller corner first.
void ScaleBox(std::string& line, int pos, TDblPoint origin, double factor) {
  // Example: (0, 0)-(10, 20) about origin (0, 0) with factor -1 gives centre (-5, -10), width 10
  // and height 20, so the box becomes (-10, -20)-(0, 0).
  TRecordFields fields(line);
  TDblPoint a = fields.Point(pos), b = fields.Point(pos + 10);
  double cx = origin.X + factor * ((a.X + b.X) / 2 - origin.X);
  double cy = origin.Y + factor * ((a.Y + b.Y) / 2 - origin.Y);
  double w = std::fabs((b.X - a.X) * factor), h = std::fabs((b.Y - a.Y) * factor);
  PutNum(line, pos, cx - w / 2);
  PutNum(line, pos + 5, cy - h / 2);
  PutNum(line, pos + 10, cx + w / 2);
  PutNum(line, pos + 15, cy + h / 2);
}

// Calls each(line) for every record line of list that is not a continuation
// line, and stores the line back.
template <typename Each>
void ForEachRecord(rtl::TStringList& list, Each each) {
  // Works on a copy of each line and stores it back only when each reports a change.
  for (int i = 0; i < list.Count(); ++i) {
    std::string line = list[i];
    if (!line.empty() && each(line)) list.Put(i, std::move(line));
    // Skips the record's "$" lines so they are never passed to each.
    i += ContinuationCount(list, i);
  }
}

}  // namespace

void ShiftRecords(rtl::TStringList& list, TDblPoint offset) {
  auto shift = [offset](TDblPoint p) { return TDblPoint{p.X + offset.X, p.Y + offset.Y}; };
  ForEachRecord(list, [&](std::string& line) {
    char kind = line[0];
    if (IsShapeKind(kind)) {
      int n = ShapePointCount(line);
      for (int k = 0; k < n; ++k) MapPoint(line, 31 + 10 * k, shift);
      // A line too short for any point is left alone.
      return n > 0;
    }
    if (kind == 'P' && line.size() >= 21) {
      MapPoint(line, 2, shift);
      MapPoint(line, 12, shift);
      return true;
    }
    // Figure lines hold two points, at 12 and 22.
    if (kind == 'F' && line.size() >= 31) {
      MapPoint(line, 12, shift);
      MapPoint(line, 22, shift);
      return true;
    }
    if ((kind == 'T' || kind == 'U') && line.size() >= 28) {
      MapPoint(line, 19, shift);
      return true;
    }
    if (kind == 'N' && line.size() >= 37) {
      MapPoint(line, 28, shift);
      return true;
    }
    return false;
  });
}

// Points move relative to origin by factor: origin (0, 0) and factor 2 send (5, 3) to (10, 6).
void ScaleRecords(rtl::TStringList& list, TDblPoint origin, bool scaleTexts, double factor) {
  auto scale = [origin, factor](TDblPoint p) {
    return TDblPoint{origin.X + factor * (p.X - origin.X), origin.Y + factor * (p.Y - origin.Y)};
  };
  ForEachRecord(list, [&](std::string& line) {
    char kind = line[0];
    if (IsShapeKind(kind)) {
      int n = ShapePointCount(line);
      if (n == 0) return false;
      // The packed value at 19 is scaled along with the geometry.
      ScalePacked(line, 19, factor);
      for (int k = 0; k < n; ++k) MapPoint(line, 31 + 10 * k, scale);
      // C and A are defined by points alone; m, a and E also carry a size at 41, and E a second
      // radius at 46.
      if (kind == 'm' || kind == 'a' || kind == 'E') ScaleNum(line, 41, factor);
      if (kind == 'E') ScaleNum(line, 46, factor);
      return true;
    }
    if (kind == 'P' && line.size() >= 21) {
      ScaleBox(line, 2, origin, factor);
      return true;
    }
    if (kind == 'F' && line.size() >= 31) {
      ScaleBox(line, 12, origin, factor);
      return true;
    }
    if ((kind == 'T' || kind == 'U') && line.size() >= 28) {
      // The text height at 9 scales only when scaleTexts is set; the anchor and the box width at
      // 29 always scale.
      if (scaleTexts) ScalePacked(line, 9, factor);
      MapPoint(line, 19, scale);
      if (line.size() > 32) ScaleNum(line, 29, factor);
      return true;
    }
    if (kind == 'N' && line.size() >= 37) {
      // The N height at 2 scales whatever scaleTexts says.
      ScalePacked(line, 2, factor);
      MapPoint(line, 28, scale);
      return true;
    }
    return false;
  });
}
