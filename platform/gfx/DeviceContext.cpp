/*
 * Keeps a device context's drawing state (mapping, selected pen, brush and font, text colours and
 * alignment, current point, clip) and turns each call given in logical coordinates into a device
 * call with device coordinates and a DrawState resolved at call time, so setters may be called in
 * any order before drawing. Mapping goes from window origin and extent to viewport origin and
 * extent. Text is laid out here: the font is sized from its face's metrics, advances are measured
 * per character and the run is placed by the alignment before the device draws it. SaveDC and
 * RestoreDC keep copies of the whole state on a stack.
 */
#include "platform/gfx/DeviceContext.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/gfx/FontFace.h"
#include "platform/rtl/Encoding.h"

namespace rtl::gfx {

namespace {

// 2.5 gives 3 and -2.5 gives -3.
int RoundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

// Scales a signed extent so its magnitude becomes |ext| * factor.
int ScaleExtent(int ext, double factor) { return RoundHalfAway(ext * factor); }

}  // namespace

// The context keeps only the address of device.
TDeviceContext::TDeviceContext(TDevice& device) : device_(&device) {}

// ---- Mapping

MapMode TDeviceContext::SetMapMode(MapMode mode) {
  MapMode old = s_.map.mode;
  s_.map.mode = mode;
  // Text mode forces 1:1 extents, which the extent setters then refuse to change; leaving it keeps
  // the extents as they are.
  if (mode == MapMode::Text) {
    s_.map.windowExt = {1, 1};
    s_.map.viewportExt = {1, 1};
  }
  return old;
}

Point TDeviceContext::SetWindowOrg(Point org) { return std::exchange(s_.map.windowOrg, org); }
Point TDeviceContext::SetViewportOrg(Point org) { return std::exchange(s_.map.viewportOrg, org); }

Size TDeviceContext::SetWindowExt(Size ext) {
  Size old = s_.map.windowExt;
  // Zero extents are refused, so neither extent is set to zero here; the old extent is returned
  // either way.
  if (s_.map.mode == MapMode::Text || ext.cx == 0 || ext.cy == 0) return old;
  s_.map.windowExt = ext;
  FitIsotropic();
  return old;
}

Size TDeviceContext::SetViewportExt(Size ext) {
  Size old = s_.map.viewportExt;
  if (s_.map.mode == MapMode::Text || ext.cx == 0 || ext.cy == 0) return old;
  s_.map.viewportExt = ext;
  FitIsotropic();
  return old;
}

// Isotropic mapping keeps logical units square: the viewport extent of the
// axis that would scale more is shrunk to the other axis' scale.
void TDeviceContext::FitIsotropic() {
  if (s_.map.mode != MapMode::Isotropic) return;
  Mapping& m = s_.map;
  double sx = std::abs(static_cast<double>(m.viewportExt.cx) / m.windowExt.cx);
  double sy = std::abs(static_cast<double>(m.viewportExt.cy) / m.windowExt.cy);
  // Window 100 x 100 and viewport 400 x 200: sx = 4 and sy = 2, so viewport cx becomes 400 * 0.5 =
  // 200, keeping its sign.
  if (sx > sy)
    m.viewportExt.cx = ScaleExtent(m.viewportExt.cx, sy / sx);
  else if (sy > sx)
    m.viewportExt.cy = ScaleExtent(m.viewportExt.cy, sx / sy);
}

// Device pixels per logical unit, negative where the axes run opposite ways.
double TDeviceContext::ScaleX() const {
  return static_cast<double>(s_.map.viewportExt.cx) / s_.map.windowExt.cx;
}

double TDeviceContext::ScaleY() const {
  return static_cast<double>(s_.map.viewportExt.cy) / s_.map.windowExt.cy;
}

PointF TDeviceContext::LPtoDP(PointF p) const {
  const Mapping& m = s_.map;
  // Window org (10, 0), scale 2 and viewport org (5, 0) map x = 20 to (20 - 10) * 2 + 5 = 25.
  return {(p.x - m.windowOrg.x) * ScaleX() + m.viewportOrg.x, (p.y - m.windowOrg.y) * ScaleY() + m.viewportOrg.y};
}

Point TDeviceContext::LPtoDP(Point p) const {
  PointF d = LPtoDP(PointF{static_cast<double>(p.x), static_cast<double>(p.y)});
  return {RoundHalfAway(d.x), RoundHalfAway(d.y)};
}

Point TDeviceContext::DPtoLP(Point p) const {
  const Mapping& m = s_.map;
  // The inverse of LPtoDP, rounded half away from zero.
  return {RoundHalfAway((p.x - m.viewportOrg.x) / ScaleX() + m.windowOrg.x),
          RoundHalfAway((p.y - m.viewportOrg.y) / ScaleY() + m.windowOrg.y)};
}

std::vector<Point> TDeviceContext::ToDevice(std::span<const Point> points) const {
  std::vector<Point> out;
  out.reserve(points.size());
  for (Point p : points) out.push_back(LPtoDP(p));
  return out;
}

// A logical box becomes a device box with left <= right and top <= bottom,
// whichever way the axes run.
Rect TDeviceContext::ToDevice(const Rect& box) const {
  Point a = LPtoDP(Point{box.left, box.top});
  Point b = LPtoDP(Point{box.right, box.bottom});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// ---- Objects and attributes

Pen TDeviceContext::SelectPen(const Pen& pen) { return std::exchange(s_.pen, pen); }
Brush TDeviceContext::SelectBrush(const Brush& brush) { return std::exchange(s_.brush, brush); }
Font TDeviceContext::SelectFont(const Font& font) { return std::exchange(s_.font, font); }
Color TDeviceContext::SetTextColor(Color color) { return std::exchange(s_.textColor, color); }
Color TDeviceContext::SetBkColor(Color color) { return std::exchange(s_.bkColor, color); }
BkMode TDeviceContext::SetBkMode(BkMode mode) { return std::exchange(s_.bkMode, mode); }
TextAlign TDeviceContext::SetTextAlign(TextAlign align) { return std::exchange(s_.align, align); }

DrawState TDeviceContext::Resolve() const {
  DrawState d;
  // The pen width follows the horizontal scale alone and is never below one pixel: a logical width
  // 0, or one that maps to 0.4, gives 1.
  int width = RoundHalfAway(std::abs(s_.pen.width * ScaleX()));
  d.pen = {s_.pen.color, std::max(width, 1), s_.pen.style};
  // A pen without colour becomes a null pen; the raster operation is the pen's, and the background
  // shows only in opaque mode.
  if (s_.pen.color == kNoColor) d.pen.style = PenStyle::Null;
  d.brush = s_.brush;
  d.rop = s_.pen.mode;
  d.background = s_.bkMode == BkMode::Opaque ? s_.bkColor : kNoColor;
  // The clip is kept in device pixels already.
  d.clip = s_.clip;
  return d;
}

// ---- Lines and figures

Point TDeviceContext::MoveTo(Point p) { return std::exchange(s_.current, p); }

void TDeviceContext::LineTo(Point p) {
  Point line[2] = {s_.current, p};
  // The current point moves before the line is drawn through the mapped Polyline.
  s_.current = p;
  Polyline(line);
}

void TDeviceContext::Polyline(std::span<const Point> points) {
  if (points.size() < 2) return;
  device_->Polyline(ToDevice(points), Resolve());
}

void TDeviceContext::PolyBezier(std::span<const Point> points) {
  // 3n + 1 points with n at least 1: 4, 7 or 10 pass, other counts draw nothing.
  if (points.size() < 4 || (points.size() - 1) % 3 != 0) return;
  device_->PolyBezier(ToDevice(points), Resolve());
}

void TDeviceContext::DashedPolyline(std::span<const Point> points, const DashPattern& dashes) {
  if (points.size() < 2) return;
  // At 1:1 the device dashes in device pixels; otherwise pattern lengths and pen width stay
  // logical and each dash goes through this context's own Polyline and Polygon, mapped like any
  // figure.
  if (ScaleX() == 1 && ScaleY() == 1) {
    device_->DashedPolyline(ToDevice(points), dashes, Resolve());
    return;
  }
  // The dashes are drawn with a one-pixel pen swapped in; the caller's pen is put back afterwards.
  const int width = std::max(s_.pen.width, 1);
  Pen piece = s_.pen;
  piece.width = 1;
  const Pen old = SelectPen(piece);
  DashPattern walk = dashes;
  WalkDashes(points, width, DashArea(), walk, [this](std::span<const Point> dash) {
    if (dash.size() == 2)
      Polyline(dash);
    else
      Polygon(dash);
  });
  SelectPen(old);
}

std::optional<Rect> TDeviceContext::DashArea() const {
  const std::optional<Rect> area = rtl::gfx::DashArea(Caps());
  if (!area) return std::nullopt;
  // The device area's corners are mapped back and reordered, since a negative scale swaps them.
  Point a = DPtoLP({area->left, area->top}), b = DPtoLP({area->right, area->bottom});
  return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void TDeviceContext::Polygon(std::span<const Point> points) {
  if (points.size() < 2) return;
  device_->Polygon(ToDevice(points), Resolve());
}

void TDeviceContext::DrawFigure(FigureKind kind, const Rect& box, Point start, Point end) {
  // start and end are mapped as points; ToDevice puts the box in order.
  device_->Figure(kind, ToDevice(box), LPtoDP(start), LPtoDP(end), Resolve());
}

void TDeviceContext::Rectangle(const Rect& box) { DrawFigure(FigureKind::Rectangle, box, {}, {}); }
void TDeviceContext::Ellipse(const Rect& box) { DrawFigure(FigureKind::Ellipse, box, {}, {}); }
void TDeviceContext::Arc(const Rect& box, Point start, Point end) { DrawFigure(FigureKind::Arc, box, start, end); }
void TDeviceContext::Pie(const Rect& box, Point start, Point end) { DrawFigure(FigureKind::Pie, box, start, end); }
void TDeviceContext::Chord(const Rect& box, Point start, Point end) { DrawFigure(FigureKind::Chord, box, start, end); }

// ---- Text

namespace {

// Logical em size of a font: a positive height is the cell, a negative one
// the em. Heights and widths are taken as doubles, so the most negative int
// has a size too.
double LogicalEm(const Font& font, const TFontFace& face) {
  // Ascent and descent are fractions of the em: with a cell of 1, height 12 gives em 12; height
  // -16 gives em 16; height 0 is a 12-unit cell.
  double cell = face.Ascent() + face.Descent();
  if (font.height < 0) return -static_cast<double>(font.height);
  return (font.height == 0 ? 12.0 : font.height) / cell;
}

double WidthScale(const Font& font, const TFontFace& face, double em) {
  // Width 0 keeps the face's proportions; otherwise the average character becomes |width| wide:
  // AveCharWidth 0.5 at em 20 is 10, so width 15 gives 1.5.
  if (font.width == 0 || face.AveCharWidth() <= 0) return 1;
  return std::fabs(static_cast<double>(font.width)) / (face.AveCharWidth() * em);
}

unsigned CodeAt(std::string_view text, size_t i, size_t len) {
  auto b = [&](size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(text[k])); };
  // A two-byte character is its lead byte times 256 plus its trail byte.
  return len == 2 ? b(i) << 8 | b(i + 1) : b(i);
}

}  // namespace

DeviceFont TDeviceContext::ResolveFont() const {
  const TFontFace& face = TFontFace::Find(s_.font.face);
  double em = LogicalEm(s_.font, face);
  DeviceFont f;
  f.face = s_.font.face;
  // Em follows the vertical scale, and |ScaleX / ScaleY| in the stretch widens or narrows glyphs
  // when the scales differ; escapement passes unchanged.
  f.em = em * std::abs(ScaleY());
  f.widthScale = WidthScale(s_.font, face, em) * std::abs(ScaleX() / ScaleY());
  f.weight = s_.font.weight;
  f.italic = s_.font.italic;
  f.underline = s_.font.underline;
  f.escapement = s_.font.escapement;
  return f;
}

TextMetrics TDeviceContext::GetTextMetrics() const {
  const TFontFace& face = TFontFace::Find(s_.font.face);
  double em = LogicalEm(s_.font, face);
  double across = em * WidthScale(s_.font, face, em);
  TextMetrics m;
  // In logical units, unmapped; height is rounded ascent plus rounded descent, which can differ by
  // one from the rounded cell.
  m.ascent = RoundHalfAway(face.Ascent() * em);
  m.descent = RoundHalfAway(face.Descent() * em);
  m.height = m.ascent + m.descent;
  m.aveCharWidth = RoundHalfAway(face.AveCharWidth() * across);
  m.maxCharWidth = RoundHalfAway(face.MaxCharWidth() * across);
  m.fixedPitch = face.FixedPitch();
  return m;
}

int TDeviceContext::GetCharWidth(unsigned code) const {
  const TFontFace& face = TFontFace::Find(s_.font.face);
  double em = LogicalEm(s_.font, face);
  // The logical advance of one character code, stretch included, rounded.
  return RoundHalfAway(face.Advance(code) * em * WidthScale(s_.font, face, em));
}

std::vector<int> TDeviceContext::GetCharAdvances(std::string_view text) const {
  std::vector<int> advances(text.size(), 0);
  for (size_t i = 0; i < text.size();) {
    size_t len = CharLenAt(text, i);
    // A character's advance sits at its first byte; the trail byte of a double-byte character
    // keeps 0, as TextRun's per-byte advances need.
    advances[i] = GetCharWidth(CodeAt(text, i, len));
    i += len;
  }
  return advances;
}

Size TDeviceContext::GetTextExtent(std::string_view text) const {
  // Summed wide and saturated: a huge font must not overflow the width.
  int64_t width = 0;
  for (int a : GetCharAdvances(text)) width += a;
  width = std::clamp<int64_t>(width, INT_MIN, INT_MAX);
  return {static_cast<int>(width), GetTextMetrics().height};
}

// The reference point is placed by the alignment in the frame of the
// baseline (along: the escapement direction; up: a quarter turn further).
void TDeviceContext::ExtTextOut(Point p, std::string_view text, std::span<const int> advances) {
  std::vector<int> natural;
  // Advances shorter than the text are replaced wholesale by the natural ones; extra ones are
  // ignored.
  if (advances.size() < text.size()) {
    natural = GetCharAdvances(text);
    advances = natural;
  }
  TextRun run;
  run.text = std::string(text);
  run.font = ResolveFont();
  run.color = s_.textColor;
  const double sx = std::abs(ScaleX());
  double width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Logical advances are scaled by |ScaleX| alone, whatever the escapement.
    run.advances.push_back(advances[i] * sx);
    width += run.advances.back();
  }

  const TFontFace& face = TFontFace::Find(s_.font.face);
  const double angle = s_.font.escapement * M_PI / 1800;
  // Device unit vectors, y down: escapement 900 gives along (0, -1), up the page, and up (-1, 0).
  const PointF along{std::cos(angle), -std::sin(angle)};
  const PointF up{-std::sin(angle), -std::cos(angle)};
  // With updateCP the given point is ignored and the text starts at the current point.
  const PointF ref = LPtoDP(s_.align.updateCP ? PointF{double(s_.current.x), double(s_.current.y)}
                                              : PointF{double(p.x), double(p.y)});
  // Right alignment moves the origin back by the whole width along the baseline; top moves it down
  // by the ascent, bottom up by the descent, in device em.
  double shift = s_.align.h == HAlign::Center ? -width / 2 : s_.align.h == HAlign::Right ? -width : 0;
  double rise = s_.align.v == VAlign::Top ? -face.Ascent() * run.font.em
                : s_.align.v == VAlign::Bottom ? face.Descent() * run.font.em : 0;
  run.origin = {ref.x + along.x * shift + up.x * rise, ref.y + along.y * shift + up.y * rise};

  if (s_.align.updateCP) {
    // Left alignment leaves the current point at the text's far end, right at its near end; centre
    // leaves it at the reference point.
    double move = s_.align.h == HAlign::Left ? width : s_.align.h == HAlign::Right ? -width : 0;
    s_.current = DPtoLP(Point{RoundHalfAway(ref.x + along.x * move), RoundHalfAway(ref.y + along.y * move)});
  }
  // Empty text can still move the current point but sends nothing to the device.
  if (!text.empty()) device_->Text(run, Resolve());
}

// ---- Bitmaps

void TDeviceContext::StretchBitmap(const Rect& dest, const Bitmap& bitmap, const Rect& src, StretchMode mode,
                                   BitmapRop rop) {
  // src stays in bitmap pixels and is not mapped; an empty bitmap or source draws nothing.
  if (bitmap.width <= 0 || bitmap.height <= 0 || src.IsEmpty()) return;
  DrawState state = Resolve();
  // The bitmap operation replaces the pen's raster operation.
  state.rop = rop == BitmapRop::SrcAnd ? RasterOp::Mask : RasterOp::Copy;
  device_->StretchBitmap(ToDevice(dest), bitmap, src, mode, state);
}

void TDeviceContext::StretchBitmap(const Rect& dest, const Bitmap& bitmap, StretchMode mode, BitmapRop rop) {
  StretchBitmap(dest, bitmap, Rect{0, 0, bitmap.width, bitmap.height}, mode, rop);
}

// ---- Clipping and the state stack

void TDeviceContext::IntersectClipRect(const Rect& box) {
  // Without a clip the box becomes it; an empty intersection collapses to a zero-size box at its
  // left and top.
  Rect d = ToDevice(box);
  if (s_.clip) {
    const Rect& c = *s_.clip;
    d = {std::max(d.left, c.left), std::max(d.top, c.top), std::min(d.right, c.right), std::min(d.bottom, c.bottom)};
    if (d.IsEmpty()) d = {d.left, d.top, d.left, d.top};
  }
  s_.clip = d;
}

// Takes device pixels; nullopt removes the clip.
void TDeviceContext::SelectClipRect(std::optional<Rect> deviceBox) { s_.clip = deviceBox; }

int TDeviceContext::SaveDC() {
  saved_.push_back(s_);
  // The new depth, counting from one.
  return static_cast<int>(saved_.size());
}

bool TDeviceContext::RestoreDC(int level) {
  int depth = static_cast<int>(saved_.size());
  // Negative levels count from the top: with three saved, -1 restores level 3 and -3 level 1; the
  // restored level and all above it are dropped, and 0 fails.
  int target = level < 0 ? depth + 1 + level : level;
  if (target < 1 || target > depth) return false;
  s_ = saved_[target - 1];
  saved_.resize(target - 1);
  return true;
}

}  // namespace rtl::gfx
