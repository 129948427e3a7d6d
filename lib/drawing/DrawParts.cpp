// The drawing-record holder: attributes, measuring and drawing of records.
#include "lib/drawing/DrawParts.h"

#include <cmath>
#include <numbers>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/OrkestUtils.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"

namespace gfx = rtl::gfx;

namespace {

// Radians per quarter turn, the unit QuarterTurns counts in when it picks the axis crossings of a
// circle that lie on an arc.
constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kTwoPi = 2 * std::numbers::pi;
// MeasureText ORs this into the TextOut flag word for a call it makes only to get the text's size
// back.
constexpr int32_t kMeasureOnly = 0x200;

// Minus the absolute value, without overflow.
int32_t NegAbs(int32_t v) { return v > 0 ? -v : v; }

// Gives -1 for a non-digit. Past the line's end, Char returns '\0' and marks the fields failed,
// and only then does Ok() turn false.
int DigitAt(TRecordFields& fields, int pos) {
  char c = fields.Char(pos);
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

// The angle of (x, y) seen from (cx, cy), counter-clockwise on the page from
// +x, in [0, 2 pi).
double PageAngle(double cx, double cy, double x, double y) {
  // The y difference is cy - y because page y grows downward, so a point straight above the centre
  // gives pi/2.
  double a = std::atan2(cy - y, x - cx);
  // atan2 lies in (-pi, pi]; negatives move up by a full turn, e.g. -pi/2 becomes 3pi/2.
  return a < 0 ? a + kTwoPi : a;
}

// The points where the circle crosses its axes at the quarter turns from..to.
void AddAxisPoints(std::vector<TDblPoint>& points, double cx, double cy, double r, int from, int to) {
  for (int k = from; k <= to; ++k) {
    // The double modulo keeps a negative k in 0..3, e.g. k = -1 picks 3, the point below the
    // centre. Case 1 is above the centre because y grows downward.
    switch (((k % 4) + 4) % 4) {
      case 0: points.push_back({cx + r, cy}); break;
      case 1: points.push_back({cx, cy - r}); break;
      case 2: points.push_back({cx - r, cy}); break;
      default: points.push_back({cx, cy + r}); break;
    }
  }
}

// Truncates toward zero: 3.5 rad gives 2, and -0.5 rad gives 0, not -1.
int QuarterTurns(double angle) { return static_cast<int>(std::trunc(angle / kQuarterTurn)); }

// (u, v) turned counter-clockwise on the page (y down) by angle.
TDblPoint Turn(double u, double v, double angle) {
  // For angle pi/2, (1, 0) becomes (0, -1), one unit up the page.
  double c = std::cos(angle), s = std::sin(angle);
  return {u * c + v * s, -u * s + v * c};
}

TDblPoint Plus(TDblPoint a, TDblPoint b) { return {a.X + b.X, a.Y + b.Y}; }

// The circle through the start, end and middle points of an A record, with
// the start and end angles counter-clockwise from start to end.
struct TArcGeometry {
  // False when CircleFrom3Points finds no circle. The centre, radius and angles then stay 0, and
  // callers use Start and End alone.
  bool IsCircle = false;
  TDblPoint Start, End;
  double Cx = 0, Cy = 0, R = 0, StartAngle = 0, EndAngle = 0;
};

// The start, end and middle points sit at positions 31, 41 and 51, each an x field followed by a y
// field.
TArcGeometry ArcOf(std::string_view line) {
  TRecordFields f(line);
  TArcGeometry arc;
  arc.Start = f.Point(31);
  arc.End = f.Point(41);
  TDblPoint mid = f.Point(51);
  double x1 = arc.Start.X, y1 = arc.Start.Y, x3 = arc.End.X, y3 = arc.End.Y;
  arc.IsCircle = CircleFrom3Points(x1, y1, x3, y3, mid.X, mid.Y, arc.Cx, arc.Cy, arc.R);
  if (arc.IsCircle) {
    arc.StartAngle = PageAngle(arc.Cx, arc.Cy, x1, y1);
    arc.EndAngle = PageAngle(arc.Cx, arc.Cy, x3, y3);
    // Raises the end angle past the start so the arc always runs counter-clockwise by increasing
    // angle, e.g. start 5.5 and end 0.5 give end 6.78. The middle point only fixes the circle.
    if (arc.EndAngle < arc.StartAngle) arc.EndAngle += kTwoPi;
  }
  return arc;
}

// The first record of a drawing may be a white line of at most two points
// that marks the paper; it does not count toward the extent.
bool IsWhiteLeadLine(std::string_view line) {
  // The header runs to position 30 and each point takes ten characters, so two points end at 50.
  // Only the polyline kinds qualify.
  if (line.size() > 51 || (line[0] != 'L' && line[0] != 'B' && line[0] != 'S')) return false;
  TRecordFields f(line);
  // The packed field at 4 is the pen colour, as ParseAttributes reads it. A line too short for it
  // fails Ok() and counts as an ordinary record.
  return f.Packed(4) == 0xFFFFFF && f.Ok();
}

// The text of a continuation line, without its "$".
std::string ContinuationText(const rtl::TStringList& list, int index) { return list[index].substr(1); }

}  // namespace

TDrawParts::TDrawParts() {
  try {
    OrkestDxfPens();
  } catch (const rtl::Exception&) {
    // A damaged registry leaves the CAD viewer's pens as they were.
  }
}

TDrawParts::~TDrawParts() {
  // Only a surface made by Bind is ended here; one given to BindExtCanvas stays the caller's.
  if (ownCanvas_) ownCanvas_->EndDraw();
}

// BoundBox is the device box Draw fits into. A later call only repoints Canvas, so an own surface
// from Bind lives on until the next Bind or destruction.
void TDrawParts::BindExtCanvas(TExtCanvas& canvas, int, int left, int top, int right, int bottom) {
  Canvas = &canvas;
  BoundBox = {left, top, right, bottom};
  Canvas->SetUnit(0);
}

void TDrawParts::Bind(gfx::TDeviceContext& dc, int mode, const gfx::Rect& box) {
  // The old own surface is ended before the new one replaces and destroys it, so each BeginDraw is
  // matched by one EndDraw.
  if (ownCanvas_) ownCanvas_->EndDraw();
  ownCanvas_ = std::make_unique<TExtCanvas>();
  ownCanvas_->BeginDraw(dc);
  BindExtCanvas(*ownCanvas_, mode, box.left, box.top, box.right, box.bottom);
}

// ---- Attributes -------------------------------------------------------------

void TDrawParts::ApplyPenAndBrush(int32_t penWidth, int32_t penColor, int lineType, int32_t fillFlag,
                                  int32_t brushColor, int fillType) {
  // The fields mirror what goes to the canvas so that AppendAttributes can write them back;
  // without a canvas only the fields change.
  int32_t mask = LineTypeMask(lineType);
  // A zero fill flag gives a clear brush, whatever the fill type digit says.
  gfx::BrushStyle style = fillFlag != 0 ? FillTypeStyle(fillType) : gfx::BrushStyle::Clear;
  Pen = {penColor, penWidth, PenStyleOfMask(mask), 4};
  Brush = {brushColor, style};
  FillFlag = fillFlag;
  if (Canvas) {
    Canvas->SetPen(penColor, penWidth, mask, 4);
    Canvas->SetBrush(brushColor, static_cast<uint8_t>(style));
  }
}

bool TDrawParts::ParseAttributes(std::string_view line) {
  if (line.empty()) return false;
  const char kind = line[0];
  // Continuation and picture lines carry no attribute block, so they succeed without changing
  // anything.
  if (kind == '$' || kind == 'P') return true;
  TRecordFields f(line);
  // Figure lines hold two packed numbers, at positions 2 and 7.
  if (kind == 'F') {
    int32_t first = f.Packed(2), second = f.Packed(7);
    if (!f.Ok()) return false;
    FigureNo[0] = first;
    FigureNo[1] = second;
    return true;
  }
  if (IsTextKind(kind) || kind == 'N') {
    const int at = kind == 'N' ? 2 : 9;  // font height; the text colour follows it
    // An N line carries neither angle nor flags, so the current ones are kept. Text kinds store
    // the angle in ten-thousandths of a radian, e.g. 15708 for about pi/2.
    double angle = kind == 'N' ? TextAngle : f.Packed(2) / 10000.0;
    int32_t flags = kind == 'N' ? TextFlags : f.Hex(7, 2);
    // Heights are kept zero or negative. NegAbs leaves INT32_MIN as it is, where negating it would
    // overflow.
    int32_t height = NegAbs(f.Packed(at));
    int32_t color = f.Packed(at + 5);
    int32_t penWidth = 0, penColor = 0, fillFlag = 0, brushColor = 0;
    int lineType = 0, fillType = 0;
    if (kind == 'N') {
      penWidth = f.TwoDigit(12);
      penColor = f.Packed(14);
      // A non-digit here yields -1 without failing the line; LineTypeMask then gives a solid line
      // and FillTypeStyle a solid fill.
      lineType = DigitAt(f, 19);
      fillFlag = f.TwoDigit(20);
      brushColor = f.Packed(22);
      fillType = DigitAt(f, 27);
    }
    // Every read clears Ok() when it fails, so one check after all the reads lets a damaged line
    // change nothing.
    if (!f.Ok()) return false;
    TextAngle = angle;
    TextFlags = flags;
    Font.Height = height;
    Font.Color = color;
    if (Canvas) {
      Canvas->ResetFont();
      Canvas->SetFontSizeUnits(height);
      Canvas->SetTextColor(color, kNoColor);
    }
    if (kind == 'N') ApplyPenAndBrush(penWidth, penColor, lineType, fillFlag, brushColor, fillType);
    return true;
  }
  int32_t penWidth = f.TwoDigit(2), penColor = f.Packed(4);
  int lineType = DigitAt(f, 9);
  int32_t fillFlag = f.TwoDigit(10), brushColor = f.Packed(12);
  int fillType = DigitAt(f, 17);
  int32_t arrowStyle = f.Hex(18, 1), arrowLength = f.Packed(19), arrowAngle = f.Packed(24);
  int32_t arrowPaint = f.TwoDigit(29);
  if (!f.Ok()) return false;
  ApplyPenAndBrush(penWidth, penColor, lineType, fillFlag, brushColor, fillType);
  Arrow.SetStyle(arrowStyle);
  // The arrow is switched on exactly when its style is above 0. SetLength and SetAngle keep the
  // old value for a negative length or for an angle outside 0..pi.
  Arrow.SetSwitch(Arrow.Style() > 0);
  Arrow.SetLength(arrowLength);
  // The angle is stored in ten-thousandths of a radian, so 15708 becomes 1.5708.
  Arrow.SetAngle(arrowAngle / 10000.0);
  Arrow.SetPaint(arrowPaint);
  return true;
}

// Appends right after what the line already holds; on a line of just its kind letter, the fields
// land where ParseAttributes reads them.
void TDrawParts::AppendAttributes(std::string& line) const {
  if (line.empty()) return;
  const char kind = line[0];
  if (kind == '$' || kind == 'P') return;
  if (kind == 'F') {
    line += TKstring::EncodeInt5(FigureNo[0]) + TKstring::EncodeInt5(FigureNo[1]);
    return;
  }
  // A positive point size wins and is turned into 0.1 mm: 10.5 pt gives 10.5 / 72 * 254 = 37.04,
  // so 37.
  int32_t height = Font.Size > 0 ? RoundToInt32(std::round(Font.Size / 72 * 254)) : Font.Height;
  std::string heightAndColor = TKstring::EncodeInt5(NegAbs(height)) + TKstring::EncodeInt5(Font.Color);
  std::string penAndBrush = TwoDigitField(Pen.Width) + TKstring::EncodeInt5(Pen.Color) +
                            std::to_string(PenStyleDigit(Pen.Style)) + TwoDigitField(FillFlag) +
                            TKstring::EncodeInt5(Brush.Color) + std::to_string(BrushStyleDigit(Brush.Style));
  if (IsTextKind(kind)) {
    // N writes no angle or flags because ParseAttributes takes them from the current state for N.
    line += TKstring::EncodeInt5(RoundToInt32(TextAngle * 10000)) + HexField(TextFlags, 2) + heightAndColor;
  } else if (kind == 'N') {
    line += heightAndColor + penAndBrush;
  } else {
    // A switched-off arrow writes style 0, which parses back as switched off.
    line += penAndBrush + (Arrow.Switch() ? HexField(Arrow.Style(), 1) : "0") +
            TKstring::EncodeInt5(RoundToInt32(Arrow.Length())) +
            TKstring::EncodeInt5(RoundToInt32(Arrow.Angle() * 10000)) + TwoDigitField(Arrow.Paint());
  }
}

void TDrawParts::AssignFont(const TDrawFont* font) {
  if (font) Font = *font;
}

// A plain copy. MeasureRecords indexes the copy in Expanded, and Draw clears it first so that it
// follows Records.
void TDrawParts::ExpandFigures(rtl::TStringList& target) const { target.Assign(Records); }

// ---- Measuring --------------------------------------------------------------

TDblPoint TDrawParts::MeasureText(const std::string& face, int32_t height, double angle, int32_t flags,
                                  const std::string& text) {
  // Callers check Canvas first. The face, height and angle set here stay on the surface
  // afterwards.
  Canvas->SetFontName(face);
  Canvas->SetFontSizeUnits(height);
  Canvas->SetFontAngleRad(angle);
  const double values[3] = {0, 0, static_cast<double>(flags | kMeasureOnly)};
  TDblPoint size;
  Canvas->TextOut(values, text, size);
  return size;
}

// Reads Expanded, not Records, and index must be a record line, not one of its "$" lines.
void TDrawParts::RecordPoints(int index, std::vector<TDblPoint>& points) {
  const std::string& line = Expanded[index];
  const char kind = line[0];
  TRecordFields f(line);
  if (IsShapeKind(kind)) {
    int n = ShapePointCount(line);
    if (n == 0) return;
    TDblPoint c = f.Point(31);
    switch (kind) {
      case 'C': {
        TDblPoint p = f.Point(41);
        double r = DblHypot(p.X - c.X, p.Y - c.Y);
        // The four ends of the horizontal and vertical diameters bound the circle.
        points.insert(points.end(), {{c.X + r, c.Y}, {c.X - r, c.Y}, {c.X, c.Y + r}, {c.X, c.Y - r}});
        return;
      }
      case 'E': {
        // The radii are at 41 and 46; the rotation is packed in ten-thousandths of a radian.
        double rx = f.Num(41), ry = f.Num(46), rotation = f.Packed(51) / 10000.0;
        for (TDblPoint corner : {TDblPoint{rx, ry}, {-rx, ry}, {-rx, -ry}, {rx, -ry}}) {
          // Counter-clockwise on the page, as the surface turns its ellipses.
          double c0 = std::cos(rotation), s0 = std::sin(rotation);
          // The corners of the turned bounding rectangle, which together contain the whole turned
          // ellipse.
          points.push_back({c.X + corner.X * c0 - corner.Y * s0, c.Y - (corner.X * s0 + corner.Y * c0)});
        }
        return;
      }
      case 'A': {
        TArcGeometry arc = ArcOf(line);
        if (arc.IsCircle)
          AddAxisPoints(points, arc.Cx, arc.Cy, arc.R, QuarterTurns(arc.StartAngle + 1), QuarterTurns(arc.EndAngle));
        points.insert(points.end(), {arc.Start, arc.End});
        return;
      }
      case 'a': {
        double r = f.Num(41);
        // Packed angles are divided by 360000 into degrees and then converted to radians.
        double start = f.Packed(46) / 360000.0 * std::numbers::pi / 180;
        double end = f.Packed(51) / 360000.0 * std::numbers::pi / 180;
        if (end < start) end += kTwoPi;
        // An L at position 56, or no character there, means counter-clockwise from start to end.
        // Any other letter takes the other way round: end drops by a full turn, and the crossings
        // from end up to start are added.
        if (line.size() < 56 || line[55] == 'L') {
          AddAxisPoints(points, c.X, c.Y, r, QuarterTurns(start + 1), QuarterTurns(end));
        } else {
          end -= kTwoPi;
          AddAxisPoints(points, c.X, c.Y, r, QuarterTurns(end + 1), QuarterTurns(start));
        }
        for (double a : {start, end}) points.push_back({c.X + r * std::cos(a), c.Y - r * std::sin(a)});
        return;
      }
      case 'm': {
        double h = f.Num(41);
        // The value at 41 is a half size; the four points lie that far out along the axes.
        points.insert(points.end(), {{c.X + h, c.Y}, {c.X - h, c.Y}, {c.X, c.Y + h}, {c.X, c.Y - h}});
        return;
      }
      case 'c': case 'x':
        points.push_back(c);
        return;
      default:
        // Each point takes ten characters from 31 on, x then y.
        for (int k = 0; k < n; ++k) points.push_back(f.Point(31 + 10 * k));
        return;
    }
  }
  // Both given corners of the picture box and the two other corners are added.
  if (kind == 'P' && f.Require(21)) {
    TDblPoint a = f.Point(2), b = f.Point(12);
    points.insert(points.end(), {a, {b.X, a.Y}, b, {a.X, b.Y}});
  } else if (kind == 't' && f.Require(28)) {
    points.push_back(f.Point(19));
  } else if ((kind == 'T' || kind == 'U') && f.Require(28) && Canvas && ContinuationCount(Expanded, index) == 2) {
    double angle = f.Packed(2) / 10000.0;
    int32_t flags = f.Hex(7, 2);
    int32_t height = NegAbs(f.Packed(9));
    TDblPoint at = f.Point(19);
    // A line longer than 32 carries a box width at 29, and that width replaces the measured one.
    double width = line.size() > 32 ? f.Num(29) : 0;
    if (!f.Ok()) return;
    TDblPoint size = MeasureText(ContinuationText(Expanded, index + 1), height, angle, flags,
                                 ContinuationText(Expanded, index + 2));
    double w = RoundHalfEven(size.X), h = RoundHalfEven(size.Y);
    if (line.size() > 32) w = width;
    TDblPoint o;
    // Later flags override earlier ones, so with 0x01 and 0x02 both set the text shifts left by
    // the whole width. 0x20 moves the text down by half the height and 0x40 by the whole height.
    if (flags & 0x01) o.X = -w / 2;
    if (flags & 0x02) o.X = -w;
    if (flags & 0x20) o.Y = h / 2;
    if (flags & 0x40) o.Y = h;
    // When there is a box width and neither 0x04 nor 0x08 is set, the horizontal shift is dropped
    // again.
    if (!(flags & 0x0C) && line.size() > 32) o.X = 0;
    // c1 is the shifted anchor, turned by the text angle; the other corners lie up by h and across
    // by w from it. At angle 0, anchor (10, 20), w 100, h 30 and flag 0x40, the corners are (10,
    // 50), (10, 20), (110, 20) and (110, 50).
    TDblPoint c1 = Plus(at, Turn(o.X, o.Y, angle));
    points.insert(points.end(), {c1, Plus(c1, Turn(0, -h, angle)), Plus(c1, Turn(w, -h, angle)),
                                 Plus(c1, Turn(w, 0, angle))});
  } else if (kind == 'N' && f.Require(37) && Canvas && ContinuationCount(Expanded, index) == 2) {
    // N has its height at 2 and its centre at 28, and is measured with the current angle and no
    // flags.
    int32_t height = NegAbs(f.Packed(2));
    TDblPoint c = f.Point(28);
    TDblPoint size = MeasureText(ContinuationText(Expanded, index + 1), height, TextAngle, 0,
                                 ContinuationText(Expanded, index + 2));
    // The reach is the measured height times sqrt(13) / 4, about 0.9; a height of 40 gives 36.06.
    double d = size.Y * std::sqrt(13.0) / 4;
    points.insert(points.end(), {{c.X + d, c.Y}, {c.X - d, c.Y}, {c.X, c.Y + d}, {c.X, c.Y - d}});
  }
}

void TDrawParts::MeasureRecords(TDblPoint& min, TDblPoint& max) {
  // An empty Expanded is filled from Records; a filled one is used as it is.
  if (Expanded.Count() == 0) ExpandFigures(Expanded);
  std::vector<TDblPoint> points;
  // Stepping past each record's continuation lines keeps "$" lines from being read as records.
  for (int i = 0; i < Expanded.Count(); i += 1 + ContinuationCount(Expanded, i)) {
    const std::string& line = Expanded[i];
    // Only the first line may be the white paper line.
    if (line.empty() || (i == 0 && IsWhiteLeadLine(line))) continue;
    RecordPoints(i, points);
  }
  // With no points, min and max stay as the caller set them.
  if (points.empty()) return;
  min = max = points.front();
  for (const TDblPoint& p : points) {
    min = {std::fmin(min.X, p.X), std::fmin(min.Y, p.Y)};
    max = {std::fmax(max.X, p.X), std::fmax(max.Y, p.Y)};
  }
}

// ---- Drawing ----------------------------------------------------------------

void TDrawParts::Draw() {
  if (!Canvas) return;
  Expanded.Clear();
  // min above max marks "no extent". If MeasureRecords leaves them untouched, max.X < min.X and
  // nothing is drawn.
  TDblPoint min{1, 1}, max{0, 0};
  MeasureRecords(min, max);
  if (max.X < min.X) return;
  double ew = max.X - min.X, eh = max.Y - min.Y;
  double bw = BoundBox.Width(), bh = BoundBox.Height();
  // The scale is the same in x and y: a 2000 by 1000 extent in a 400 by 400 box gives min(0.2,
  // 0.4) = 0.2. An extent that is flat in one direction uses its other side, and a single point
  // uses scale 1.
  double scale = ew > 0 && eh > 0 ? std::fmin(bw / ew, bh / eh) : ew > 0 ? bw / ew : eh > 0 ? bh / eh : 1;
  // The leftover space is split evenly; in that example the drawing is 400 by 200 and starts 100
  // below the top.
  TDblPoint at{BoundBox.left + (bw - ew * scale) / 2, BoundBox.top + (bh - eh * scale) / 2};
  // Records are drawn in order because each record's attributes are parsed onto the surface just
  // before it is drawn.
  for (int i = 0; i < Records.Count(); i += 1 + ContinuationCount(Records, i))
    if (!Records[i].empty()) DrawRecord(i, min, at, scale);
}

void TDrawParts::DrawRecord(int index, TDblPoint min, TDblPoint at, double scale) {
  const std::string& line = Records[index];
  const char kind = line[0];
  // Maps user units to device units, with the extent's minimum placed at at.
  auto map = [&](TDblPoint p) { return TDblPoint{at.X + (p.X - min.X) * scale, at.Y + (p.Y - min.Y) * scale}; };
  TRecordFields f(line);
  if (kind == 'P') {
    // A picture needs a handler, a full box and its one "$" line with the file name.
    if (OnPicture && f.Require(21) && ContinuationCount(Records, index) == 1) {
      const TDblPoint a = map(f.Point(2)), b = map(f.Point(12));
      OnPicture(ContinuationText(Records, index + 1), Canvas->DeviceRect(a.X, a.Y, b.X, b.Y));
    }
    return;
  }
  if (kind != 'L' && kind != 'C' && kind != 'A' && kind != 'T' && kind != 'U') return;
  // A damaged attribute block skips the record.
  if (!ParseAttributes(line)) return;
  if (kind == 'L') {
    int n = ShapePointCount(line);
    std::vector<TDblPoint> points;
    for (int k = 0; k < n; ++k) points.push_back(map(f.Point(31 + 10 * k)));
    // A filled polygon needs the fill flag and at least three points. Otherwise the points are
    // joined as a polyline, and a single point draws nothing.
    if (FillFlag != 0 && points.size() >= 3) {
      Canvas->Polygon(points);
    } else if (points.size() >= 2) {
      Canvas->Line(points[0].X, points[0].Y, points[1].X, points[1].Y);
      for (size_t k = 2; k < points.size(); ++k) Canvas->LineTo(points[k].X, points[k].Y);
    }
  } else if (kind == 'C' && ShapePointCount(line) > 0) {
    TDblPoint c = f.Point(31), p = f.Point(41);
    TDblPoint m = map(c);
    // The radius is the distance to the point on the circle, scaled like the coordinates.
    Canvas->Circle(m.X, m.Y, DblHypot(p.X - c.X, p.Y - c.Y) * scale);
  } else if (kind == 'A' && ShapePointCount(line) > 0) {
    TArcGeometry arc = ArcOf(line);
    if (arc.IsCircle) {
      TDblPoint m = map({arc.Cx, arc.Cy});
      // The angles need no change because both axes scale alike.
      Canvas->Arc(m.X, m.Y, arc.R * scale, arc.StartAngle, arc.EndAngle);
    } else {
      // Without a circle, a straight line joins the start and the end.
      TDblPoint a = map(arc.Start), b = map(arc.End);
      Canvas->Line(a.X, a.Y, b.X, b.Y);
    }
  } else if ((kind == 'T' || kind == 'U') && f.Require(28) && ContinuationCount(Records, index) == 2) {
    TDblPoint p = map(f.Point(19));
    Canvas->SetFontName(ContinuationText(Records, index + 1));
    // The stored height is scaled with the drawing.
    Canvas->SetFontSizeUnits(Font.Height * scale);
    Canvas->SetFontAngleRad(TextAngle);
    std::vector<double> values{p.X, p.Y};
    // The box width scales too, so values is x, y, width, flags; without a width it is x, y,
    // flags.
    if (line.size() > 32) values.push_back(f.Num(29) * scale);
    values.push_back(TextFlags);
    TDblPoint size;
    // Both switches are on only for U and are reset afterwards, so they do not carry over to later
    // texts.
    Canvas->LiterBlank = Canvas->LiterDraw = kind == 'U';
    Canvas->TextOut(values, ContinuationText(Records, index + 2), size);
    Canvas->LiterBlank = Canvas->LiterDraw = false;
  }
}
