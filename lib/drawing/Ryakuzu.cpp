/*
 * Reads a sketch of fixed-column text records and draws it, scaled, into a box on a TExtCanvas. L
 * starts a polyline whose further points come from the following l records; C is a circle, A an
 * arc through three points, and T a text whose face and string are on the next two lines. Callers
 * use LoadFiles, SetRecords, SetTarget, SetItemColors and SetBaseZoom, then Draw. Draw sizes the
 * sketch from the header or its contents, fits it through Offset and the canvas zoom, and draws
 * each record. TKOZ reads the same records with rounded numbers, other arrow columns and its own
 * header, fit, pen and brush.
 */
#include "lib/drawing/Ryakuzu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "lib/drawing/DrawPartsTools.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/InkOnFill.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kQuarterTurn = std::numbers::pi / 2;
// The default for item-colour lookups, so getting this value back means the text has no box
// colour.
constexpr int32_t kNoItemColor = 0x1FFFFFFF;

// The lines of a file; false when it does not exist.
bool ReadLines(const std::string& name, rtl::TStringList& list) {
  auto bytes = rtl::ReadWholeFile(rtl::ToLinuxPath(name), rtl::kSketchFileBound);
  if (!bytes) return false;
  list.SetText(*bytes);
  return true;
}

int Digit(TRecordFields& f, int pos) {
  char c = f.Char(pos);
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Line-type digit to dash mask: 2 to 5 the standard dashes, any other solid.
int32_t SketchDashMask(int digit) { return digit >= 2 && digit <= 5 ? kStandardDashMasks[digit - 1] : kDashSolid; }

// Counter-clockwise on the page (y down) from +x, in [0, 2 pi).
double PageAngle(double cx, double cy, double x, double y) {
  // The y difference is reversed because page y grows downward: a point straight above the centre
  // gives pi/2. Negative results are lifted by 2 pi.
  double a = std::atan2(cy - y, x - cx);
  return a < 0 ? a + kTwoPi : a;
}

// (u, v) turned counter-clockwise on the page by angle.
TDblPoint Turn(double u, double v, double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  // With y down this is the page's counter-clockwise turn: (1, 0) turned by pi/2 gives (0, -1),
  // straight up.
  return {u * c + v * s, -u * s + v * c};
}

TDblPoint Plus(TDblPoint a, TDblPoint b) { return {a.X + b.X, a.Y + b.Y}; }
TDblPoint Mid(TDblPoint a, TDblPoint b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }

struct TArc {
  TDblPoint Start, End;  // after CircleFrom3Points, which may exchange them
  double Cx = 0, Cy = 0, R = 0, StartAngle = 0, EndAngle = 0;
  bool IsCircle = false, Swapped = false;
};

TArc ArcThrough(TDblPoint start, TDblPoint end, TDblPoint mid) {
  TArc arc;
  double x1 = start.X, y1 = start.Y, x3 = end.X, y3 = end.Y;
  arc.IsCircle = CircleFrom3Points(x1, y1, x3, y3, mid.X, mid.Y, arc.Cx, arc.Cy, arc.R);
  arc.Start = {x1, y1};
  arc.End = {x3, y3};
  // CircleFrom3Points works on the copies x1 to y3, so a changed first point shows that it
  // exchanged the ends.
  arc.Swapped = x1 != start.X || y1 != start.Y;
  if (arc.IsCircle) {
    arc.StartAngle = PageAngle(arc.Cx, arc.Cy, x1, y1);
    arc.EndAngle = PageAngle(arc.Cx, arc.Cy, x3, y3);
    // EndAngle is lifted past StartAngle so the arc runs counter-clockwise from Start: 350 and 10
    // degrees become 350 to 370.
    if (arc.EndAngle < arc.StartAngle) arc.EndAngle += kTwoPi;
  }
  return arc;
}

}  // namespace

int32_t GreyColor(int32_t color) {
  if (color < 0 || color > 0xFFFFFF) return color;
  int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  // Lightness is the mean of the largest and smallest channel, copied into all three: 0x0000FF
  // gives (255 + 0) / 2 = 127, so 0x7F7F7F.
  int v = (std::max({r, g, b}) + std::min({r, g, b})) / 2;
  return v | v << 8 | v << 16;
}

// ---- Loading ----------------------------------------------------------------

void TRKZ::LoadFiles(const std::string& name, rtl::TStringList& list, int32_t& width, int32_t& height) {
  list.Clear();
  // A missing header leaves the list empty and the size untouched, so nothing draws. A header
  // whose lines file is missing throws EInOutError.
  if (!ReadLines(name + HeaderExt(), list)) return;
  ReadHeader(list, width, height);
  list.Clear();
  if (!ReadLines(name + LinesExt(), list)) throw rtl::EInOutError("Cannot open file " + name + LinesExt());
}

void TRKZ::ReadHeader(const rtl::TStringList& header, int32_t& width, int32_t& height) {
  width = header.Count() > 1 ? RecField(header[1], 1) : 0;
  height = header.Count() > 2 ? RecField(header[2], 1) : 0;
}

bool TRKZ::DeclaresSize(const rtl::TStringList& header) {
  int32_t width = 0, height = 0;
  ReadHeader(header, width, height);
  return width > 0 && height > 0;
}

bool TRKZ::HasFigure(const rtl::TStringList& lines) {
  // This replaces the records that Draw would draw.
  lines_.Assign(lines);
  for (int n = 0; n < lines_.Count(); ++n)
    if (DrawsSomething(n)) return true;
  return false;
}

bool TRKZ::DrawsSomething(int n) const {
  // Fields are read only to test them. The result is true when every field read and, for T,
  // ContinuationCount reports two lines and the text line holds more than its leading character. l
  // records draw nothing on their own.
  if (n < 0 || n >= lines_.Count() || lines_[n].empty()) return false;
  const std::string& line = lines_[n];
  TRecordFields f(line);
  switch (line[0]) {
    case 'L':  // the first two points, the count of the l lines and the pen
      ReadPoint(f, 2);
      ReadPoint(f, 12);
      f.Packed(22);
      f.Packed(29);
      return f.Ok();
    case 'C':  // the centre, the radius, the pen and the fill
      ReadPoint(f, 2);
      Read(f, 12);
      return f.Require(32);
    case 'A':  // the three points, the pen and the fill
      ReadPoint(f, 2);
      ReadPoint(f, 12);
      ReadPoint(f, 22);
      f.Packed(34);
      return f.Require(47);
    case 'T':  // the base line, the box, the colour; then the "$" lines of the face and of the text
      ReadPoint(f, 2);
      ReadPoint(f, 12);
      Read(f, 22);
      Read(f, 27);
      f.Packed(32);
      return f.Ok() && ContinuationCount(lines_, n) == 2 && lines_[n + 2].size() > 1;
    default:
      return false;
  }
}

void TRKZ::SetTarget(TExtCanvas& canvas, int mode, double left, double top, double right, double bottom) {
  canvas_ = &canvas;
  mode_ = mode == 1 ? 1 : 0;
  left_ = left, top_ = top, right_ = right, bottom_ = bottom;
  // In mode 1 the box is in a grid of 10 columns and 6 lines to the inch, held as twips: left 20
  // gives 20 / 10 * 1440 = 2880.
  twipsLeft_ = left / 10 * 1440;
  twipsTop_ = top / 6 * 1440;
  canvas.SetUnit(mode_ == 1 ? 2 : 0);
}

void TRKZ::SetRecords(const rtl::TStringList& list, int32_t width, int32_t height) {
  lines_.Assign(list);
  declaredWidth_ = width;
  declaredHeight_ = height;
}

void TRKZ::SetItemColors(const TExtStringList* list) {
  itemColors_.Clear();
  if (list) itemColors_.Assign(*list);
}

// ---- Fields -----------------------------------------------------------------

int32_t TRKZ::Number(int32_t packed) const { return packed / 100; }

// Packed fields hold the value times 100, and TRKZ truncates toward zero: 12360 gives 123, -150
// gives -1.
int32_t TRKZ::Read(TRecordFields& f, int pos) const { return Number(f.Packed(pos)); }

TDblPoint TRKZ::ReadPoint(TRecordFields& f, int pos) const {
  // Each coordinate takes five columns, so successive points start at 2, 12 and 22.
  return {static_cast<double>(Read(f, pos)), static_cast<double>(Read(f, pos + 5))};
}

int32_t TRKZ::RecField(std::string_view line, int pos) const {
  TRecordFields f(line);
  int32_t value = Read(f, pos);
  return f.Ok() ? value : 0;
}

TRKZ::TArrowFields TRKZ::ArrowFields(char kind) const {
  // Columns of the arrow flags, length, angle and paint flag, and whether the length is packed
  // rather than two digits.
  return kind == 'L' ? TArrowFields{43, 44, 46, 48, false} : TArrowFields{48, 49, 51, 53, false};
}

// ---- Measuring and fitting --------------------------------------------------

void TRKZ::RecordPoints(int n, std::vector<TDblPoint>& points) const {
  const std::string& line = lines_[n];
  if (line.empty()) return;
  TRecordFields f(line);
  std::vector<TDblPoint> found;
  switch (line[0]) {
    case 'L':
      found = {ReadPoint(f, 2), ReadPoint(f, 12)};
      break;
    case 'l':
      found = {ReadPoint(f, 2)};
      break;
    case 'C': {
      TDblPoint c = ReadPoint(f, 2);
      double r = Read(f, 12);
      found = {{c.X - r, c.Y - r}, {c.X + r, c.Y + r}};
      break;
    }
    case 'A': {
      TArc arc = ArcThrough(ReadPoint(f, 2), ReadPoint(f, 12), ReadPoint(f, 22));
      if (arc.IsCircle) {
        // An arc adds the axis-extreme points of its circle between its angles as well as its
        // ends. k counts quarter turns and k % 4 picks right, top, left or bottom; it wraps
        // because EndAngle can pass 2 pi, so k = 5 is the top again.
        int from = static_cast<int>(std::trunc((arc.StartAngle + 1) / kQuarterTurn));
        int to = static_cast<int>(std::trunc(arc.EndAngle / kQuarterTurn));
        for (int k = from; k <= to; ++k) {
          switch (k % 4) {
            case 0: found.push_back({arc.Cx + arc.R, arc.Cy}); break;
            case 1: found.push_back({arc.Cx, arc.Cy - arc.R}); break;
            case 2: found.push_back({arc.Cx - arc.R, arc.Cy}); break;
            default: found.push_back({arc.Cx, arc.Cy + arc.R}); break;
          }
        }
      }
      found.insert(found.end(), {arc.Start, arc.End});
      break;
    }
    case 'T': {
      TDblPoint p1 = ReadPoint(f, 2), p2 = ReadPoint(f, 12);
      double w = Read(f, 22), h = Read(f, 27);
      double angle = PageAngle(p1.X, p1.Y, p2.X, p2.Y);
      // The text box's four corners: p1, w along the baseline, and the same two moved h up, turned
      // to the baseline's angle.
      found = {p1, Plus(p1, Turn(w, 0, angle)), Plus(p1, Turn(w, -h, angle)), Plus(p1, Turn(0, -h, angle))};
      break;
    }
    default:
      return;
  }
  // A record with any unreadable field adds none of its points.
  if (f.Ok()) points.insert(points.end(), found.begin(), found.end());
}

void TRKZ::MeasureRecords() {
  if (lines_.Count() == 0) return;
  // Min starts at the declared size and max at 0. Declared width 100 with x from 10 to 50 gives
  // MinPoint.X 10 and Width 40; with no points, Width is -100.
  double minX = declaredWidth_, minY = declaredHeight_, maxX = 0, maxY = 0;
  std::vector<TDblPoint> points;
  for (int n = 0; n < lines_.Count(); ++n) RecordPoints(n, points);
  for (TDblPoint p : points) {
    double x = RoundToInt32(p.X), y = RoundToInt32(p.Y);
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  MinPoint = {minX, minY};
  Width = maxX - minX;
  Height = maxY - minY;
}

bool TRKZ::FitToBox() {
  if (lines_.Count() == 0 || !canvas_) return false;
  const TDblPoint box = BoxSize();
  double sx = Width > 0 ? box.X / Width : 0;
  double sy = Height > 0 ? box.Y / Height : 0;
  // The smaller ratio keeps the whole sketch inside the box, so a box of 400 by 300 and a size of
  // 200 by 100 give 2. With only one positive size, that size's ratio is used; with none, the
  // scale is 1.
  double g = sx > 0 && sy > 0 ? std::min(sx, sy) : std::max(sx, sy);
  PlaceScaled(g == 0 ? 1 : g);
  return true;
}

TDblPoint TRKZ::BoxSize() const {
  if (mode_ == 1) return {(right_ - left_) / 10 * 1440, (bottom_ - top_) / 6 * 1440};
  return {right_ - left_, bottom_ - top_};
}

void TRKZ::PlaceScaled(double s) {
  const TDblPoint box = BoxSize();
  double boxLeft = mode_ == 1 ? twipsLeft_ : left_, boxTop = mode_ == 1 ? twipsTop_ : top_;
  // Offset centres the scaled sketch: half the free margin, divided by s into record units, less
  // the minimum point. Box left 0 and width 400, with a sketch 100 wide at s 2, gives (0 + 100) /
  // 2 - MinPoint.X = 50 - MinPoint.X.
  Offset = {(boxLeft + (box.X - Width * s) / 2) / s - MinPoint.X,
            (boxTop + (box.Y - Height * s) / 2) / s - MinPoint.Y};
  canvas_->SetZoom(baseZoom_ * s);
}

void TRKZ::Draw() {
  if (!canvas_) return;
  canvas_->ResetFont();
  // These are reset on every draw because an earlier MeasureRecords overwrote them.
  Width = declaredWidth_;
  Height = declaredHeight_;
  MinPoint = {0, 0};
  if (fitToContents_) MeasureRecords();
  if (!FitToBox()) return;
  for (int n = 0; n < lines_.Count(); ++n) DrawRecord(n);
}

void TRKZ::DrawFile(TExtCanvas& canvas, const std::string& fileName, const rtl::gfx::Rect& box) {
  rtl::TStringList lines;
  int32_t width = 0, height = 0;
  // A missing header leaves the list empty, so nothing is drawn.
  LoadFiles(rtl::ChangeFileExt(fileName, ""), lines, width, height);
  SetRecords(lines, width, height);
  SetTarget(canvas, 0, box.left, box.top, box.right, box.bottom);
  Draw();
}

// ---- Pens and brushes -------------------------------------------------------

void TRKZ::SetScaledPen(int32_t width, int32_t color, int lineType) {
  if (ColorMode == 1) color = GreyColor(color);
  if (ColorMode == 2) color = 0;
  // Widths grow only logarithmically with a base zoom above 1: base zoom 10 gives d = 2. On
  // screen, a canvas zoom above 1 divides that by log10(zoom) + 1, so a canvas zoom of 100 turns
  // width 3 into 2. Printing skips that step.
  double d = baseZoom_ > 1 ? std::log10(baseZoom_) + 1 : baseZoom_;
  double e = canvas_->Zoom;
  if (!canvas_->IsPrinting() && e > 1) d /= std::log10(e) + 1;
  canvas_->SetPen(color, RoundToInt32(width * d), SketchDashMask(lineType), 4);
}

void TRKZ::SetModeBrush(int32_t color, uint8_t style, bool arrow) {
  const uint8_t clear = static_cast<uint8_t>(rtl::gfx::BrushStyle::Clear);
  if (ColorMode == 1) color = GreyColor(color);
  if (ColorMode == 2 && style != clear) {
    // In colour mode 2 a filled figure takes OLBrush and an arrow head becomes solid black; clear
    // brushes stay clear.
    if (!arrow) return canvas_->SetBrushRec(OLBrush);
    color = 0;
    style = static_cast<uint8_t>(rtl::gfx::BrushStyle::Solid);
  }
  canvas_->SetBrush(color, style);
}

void TRKZ::SetPenAndBrush(TRecordFields& f, int pos) {
  // Columns from pos: pen width in two digits, pen colour at +2, line type at +7, fill flag at +8,
  // brush colour at +10 and fill type at +15.
  int32_t width = f.TwoDigit(pos), color = f.Packed(pos + 2);
  int lineType = Digit(f, pos + 7);
  int32_t fillFlag = f.TwoDigit(pos + 8), brushColor = f.Packed(pos + 10);
  int fillType = Digit(f, pos + 15);
  // When any field is unreadable, the previous pen and brush stay in effect.
  if (!f.Ok()) return;
  SetScaledPen(width, color, lineType);
  rtl::gfx::BrushStyle style = fillFlag == 1 ? FillTypeStyle(fillType) : rtl::gfx::BrushStyle::Clear;
  SetModeBrush(brushColor, static_cast<uint8_t>(style), false);
}

// ---- Drawing ----------------------------------------------------------------

void TRKZ::DrawArrowsOf(TRecordFields& f, char kind, int32_t penColor, TDblPoint tip0, TDblPoint from0,
                        TDblPoint tip1, TDblPoint from1) {
  TArrowFields a = ArrowFields(kind);
  int32_t flags = f.Hex(a.Flags, 1);
  int32_t length = a.LengthPacked ? f.Packed(a.Length) : f.TwoDigit(a.Length);
  int32_t angle = f.TwoDigit(a.Angle), paint = f.TwoDigit(a.Paint);
  if (!f.Ok()) return;
  const auto style = paint == 1 ? rtl::gfx::BrushStyle::Solid : rtl::gfx::BrushStyle::Clear;
  // With a paint flag of 1 the heads are filled in the line's colour; the brush is set even when
  // no head is drawn.
  SetModeBrush(penColor, static_cast<uint8_t>(style), true);
  if (flags > 0) DrawArrows(flags, angle, length, tip0, from0, tip1, from1);
}

void TRKZ::DrawArrows(int32_t flags, double angleDegrees, double length, TDblPoint tip0, TDblPoint from0,
                      TDblPoint tip1, TDblPoint from1) {
  const double a = angleDegrees * std::numbers::pi / 180;
  // Each wing leaves the tip at plus or minus the angle from the line toward from, with the given
  // length. A missing wing moves to the midpoint of the two, leaving a half head.
  auto head = [&](TDblPoint tip, TDblPoint from, double a1, double a2, bool wing1, bool wing2) {
    double t = std::atan2(from.Y - tip.Y, from.X - tip.X);
    TDblPoint w1{tip.X + length * std::cos(t + a1), tip.Y + length * std::sin(t + a1)};
    TDblPoint w2{tip.X + length * std::cos(t + a2), tip.Y + length * std::sin(t + a2)};
    if (!wing1) w1 = Mid(w1, w2);
    if (!wing2) w2 = Mid(w2, w1);
    const TDblPoint points[3] = {At(w1), At(tip), At(w2)};
    canvas_->Polygon(points);
  };
  // Bits 1 and 2 are the first tip's wings and bits 4 and 8 the second's, with the angles
  // mirrored. Flags 3 gives a full head at the start only; 15 gives full heads at both ends.
  if (flags & 3) head(tip0, from0, -a, a, flags & 1, flags & 2);
  if (flags & 12) head(tip1, from1, a, -a, flags & 4, flags & 8);
}

void TRKZ::DrawTextBox(const std::vector<TDblPoint>& points) {
  std::vector<TDblPoint> drawn;
  for (TDblPoint p : points) drawn.push_back(At(p));
  canvas_->Polygon(drawn);
}

void TRKZ::DrawRecord(int n) {
  if (!canvas_ || !DrawsSomething(n)) return;
  const std::string& line = lines_[n];
  TRecordFields f(line);
  switch (line[0]) {
    case 'L': {
      std::vector<TDblPoint> points{ReadPoint(f, 2), ReadPoint(f, 12)};
      int32_t further = f.Packed(22);
      int32_t penColor = f.Packed(29);
      if (!f.Ok()) return;
      // Further points come from the following l records, up to the count in the L record,
      // stopping at any other record or at an unreadable point.
      for (int k = n + 1; k < lines_.Count() && k - n <= further && lines_[k].starts_with('l'); ++k) {
        TRecordFields l(lines_[k]);
        TDblPoint p = ReadPoint(l, 2);
        if (!l.Ok()) break;
        points.push_back(p);
      }
      SetPenAndBrush(f, 27);
      std::vector<TDblPoint> drawn;
      for (TDblPoint p : points) drawn.push_back(At(p));
      canvas_->Polygon(drawn);
      // points holds at least the two L points, so last - 1 is valid; each head points back along
      // its end segment.
      const size_t last = points.size() - 1;
      DrawArrowsOf(f, 'L', penColor, points[0], points[1], points[last], points[last - 1]);
      return;
    }
    case 'C': {
      TDblPoint c = ReadPoint(f, 2);
      double r = Read(f, 12);
      f.Require(32);
      if (!f.Ok()) return;
      SetPenAndBrush(f, 17);
      c = At(c);
      canvas_->Circle(c.X, c.Y, r);
      return;
    }
    case 'A': {
      TDblPoint start = ReadPoint(f, 2), end = ReadPoint(f, 12), mid = ReadPoint(f, 22);
      int32_t penColor = f.Packed(34);
      f.Require(47);
      if (!f.Ok()) return;
      SetPenAndBrush(f, 32);
      TArc arc = ArcThrough(start, end, mid);
      TDblPoint from0 = end, from1 = start;
      if (arc.IsCircle) {
        TDblPoint c = At({arc.Cx, arc.Cy});
        // The end angle goes back into [0, 2 pi) for the canvas.
        canvas_->Arc(c.X, c.Y, arc.R, arc.StartAngle, std::fmod(arc.EndAngle, kTwoPi));
        // The arc runs counter-clockwise from arc.Start: a quarter turn of the
        // radius vector that way leads into it, at arc.End the other way.
        TDblPoint s = Plus(arc.Start, Turn(arc.Start.X - arc.Cx, arc.Start.Y - arc.Cy, kQuarterTurn));
        TDblPoint e = Plus(arc.End, Turn(arc.End.X - arc.Cx, arc.End.Y - arc.Cy, -kQuarterTurn));
        // When the ends were exchanged, arc.Start is the record's end, so the tangent points are
        // crossed back to the heads they belong to.
        from0 = arc.Swapped ? e : s;
        from1 = arc.Swapped ? s : e;
      } else {
        // Three points on one line draw a straight segment, and each head aims along it at the
        // other end.
        TDblPoint a = At(start), b = At(end);
        canvas_->Line(a.X, a.Y, b.X, b.Y);
      }
      DrawArrowsOf(f, 'A', penColor, start, from0, end, from1);
      return;
    }
    case 'T': {
      TDblPoint p1 = ReadPoint(f, 2), p2 = ReadPoint(f, 12);
      double w = Read(f, 22), h = Read(f, 27);
      int32_t color = f.Packed(32);
      if (!f.Ok() || n + 2 >= lines_.Count()) return;
      std::string face = lines_[n + 1].empty() ? "" : lines_[n + 1].substr(1);
      std::string text = lines_[n + 2].empty() ? "" : lines_[n + 2].substr(1);
      double angle = PageAngle(p1.X, p1.Y, p2.X, p2.Y);
      int32_t boxColor = itemColors_.ReadInteger(rtl::Trim(text), kNoItemColor);
      // A text listed in the item colours gets a solid, closed box in that colour, drawn first so
      // that the text lies on it.
      if (boxColor != kNoItemColor) {
        canvas_->SetPen(boxColor, 1, kDashSolid, 4);
        canvas_->SetBrush(boxColor, static_cast<uint8_t>(rtl::gfx::BrushStyle::Solid));
        DrawTextBox({p1, Plus(p1, Turn(0, -h, angle)), Plus(p1, Turn(w, -h, angle)), Plus(p1, Turn(w, 0, angle)), p1});
      }
      canvas_->SetFontName(face);
      canvas_->SetFontSizeUnits(h);
      canvas_->SetFontAngleRad(angle);
      // A symbol on its item's box is written so that it stands out from the box.
      canvas_->SetTextColor(InkOnFill(ColorMode == 0 ? color : 0, boxColor), kNoColor);
      // With DrawTexts off, the font is still set but nothing is written.
      if (DrawTexts) {
        TDblPoint at = At(p1), size;
        const double values[2] = {at.X, at.Y};
        canvas_->TextOut(values, text, size);
      }
      return;
    }
    default:
      return;
  }
}

// ---- Structure drawings -----------------------------------------------------

int32_t TKOZ::Number(int32_t packed) const { return RoundToInt32(packed / 100.0); }

// TKOZ rounds packed fields, so 12360 gives 124 where TRKZ gives 123; its arrow length is packed
// and sits in other columns.
TRKZ::TArrowFields TKOZ::ArrowFields(char kind) const {
  return kind == 'L' ? TArrowFields{43, 44, 49, 51, true} : TArrowFields{48, 49, 54, 57, true};
}

void TKOZ::ReadHeader(const rtl::TStringList& header, int32_t& width, int32_t& height) {
  auto packed = [&](int index) {
    if (header.Count() <= index) return 0;
    TRecordFields f(header[index]);
    // Unlike TRKZ, the header's width and height are the raw packed values, not divided by 100.
    int32_t value = f.Packed(1);
    return f.Ok() ? value : 0;
  };
  width = packed(1);
  height = packed(2);
  int32_t code = 0;
  PaperCode = header.Count() > 4 && rtl::TryStrToInt(rtl::Trim(header[4]), code) ? code : 0;
  TemplateName = header.Count() > 5 ? header[5] : "";
}

void TKOZ::Draw() {
  if (!canvas_) return;
  // A thin solid black pen and a clear brush come first, so records whose pen fields fail still
  // draw with them.
  canvas_->SetPen(0, 1, kDashSolid, 4);
  canvas_->SetBrush(0xFFFFFF, static_cast<uint8_t>(rtl::gfx::BrushStyle::Clear));
  TRKZ::Draw();
}

bool TKOZ::FitToBox() {
  // Unlike TRKZ there is no fallback scale: an unsized sketch or a scale at or below 0 draws
  // nothing.
  if (lines_.Count() == 0 || !canvas_ || Width <= 0 || Height <= 0) return false;
  const TDblPoint box = BoxSize();
  double s = std::min(box.Y / Height, box.X / Width);
  if (s <= 0) return false;
  PlaceScaled(s);
  return true;
}

void TKOZ::SetScaledPen(int32_t width, int32_t color, int lineType) {
  if (ColorMode == 1) color = GreyColor(color);
  if (ColorMode == 2) color = 0;
  // The width scales linearly with the base zoom, whatever the canvas zoom or printing: base zoom
  // 2 turns width 3 into 6.
  canvas_->SetPen(color, RoundToInt32(width * baseZoom_), SketchDashMask(lineType), 4);
}

void TKOZ::SetModeBrush(int32_t color, uint8_t style, bool) {
  if (ColorMode == 1) color = GreyColor(color);
  // In colour mode 2 every filled figure and arrow head becomes solid white.
  if (ColorMode == 2 && style != static_cast<uint8_t>(rtl::gfx::BrushStyle::Clear)) {
    color = 0xFFFFFF;
    style = static_cast<uint8_t>(rtl::gfx::BrushStyle::Solid);
  }
  canvas_->SetBrush(color, style);
}
