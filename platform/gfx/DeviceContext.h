// A device context: drawing state, the logical-to-device mapping and text
// layout in front of a device (a PDF, SVG or PNG page, or a recording).
//
// Semantics follow the classic device-context model:
// - Logical coordinates map to device pixels through the window and
//   viewport: d = (l - windowOrg) * viewportExt / windowExt + viewportOrg,
//   rounded half away from zero. In MapMode::Text the extents are 1:1 and
//   SetWindowExt / SetViewportExt do nothing; in Isotropic the viewport
//   extent is shrunk after each extent change so both axes scale alike.
// - Figures taking a box exclude its right and bottom edges.
// - Figures are outlined with the pen and filled with the brush; lines and
//   figures mix with the pen's raster operation; polygons fill even-odd.
// - Text is CP932. Per-character advances (ExtTextOut) come one entry per
//   byte: a character advances by the sum of its bytes' entries, so a
//   double-byte character may carry its whole advance on its lead byte
//   and 0 on its trail byte, or have it split over both.
// - A face starting with "@" is the vertical form of the face: double-byte
//   characters are turned 90 degrees counter-clockwise against the baseline
//   and take the font's vertical glyph forms; with escapement 2700 the text
//   runs down the page with upright double-byte characters.
//
// Not thread-safe; one context per thread.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gfx/Device.h"

namespace rtl::gfx {

class TDeviceContext {
public:
  // The device is not owned and must outlive the context.
  explicit TDeviceContext(TDevice& device);
  TDeviceContext(const TDeviceContext&) = delete;
  TDeviceContext& operator=(const TDeviceContext&) = delete;

  TDevice& Device() const { return *device_; }
  DeviceCaps Caps() const { return device_->Caps(); }

  void StartPage() { device_->StartPage(); }
  void EndPage() { device_->EndPage(); }

  // Mapping. Each setter returns the previous value.
  MapMode SetMapMode(MapMode mode);
  MapMode GetMapMode() const { return s_.map.mode; }
  Point SetWindowOrg(Point org);
  Point GetWindowOrg() const { return s_.map.windowOrg; }
  Size SetWindowExt(Size ext);
  Size GetWindowExt() const { return s_.map.windowExt; }
  Point SetViewportOrg(Point org);
  Point GetViewportOrg() const { return s_.map.viewportOrg; }
  Size SetViewportExt(Size ext);
  Size GetViewportExt() const { return s_.map.viewportExt; }

  Point LPtoDP(Point p) const;
  Point DPtoLP(Point p) const;
  PointF LPtoDP(PointF p) const;
  // Device pixels per logical unit (negative when an axis is flipped).
  double ScaleX() const;
  double ScaleY() const;

  // Selected objects and text attributes. Each setter returns the previous value.
  Pen SelectPen(const Pen& pen);
  const Pen& GetPen() const { return s_.pen; }
  Brush SelectBrush(const Brush& brush);
  const Brush& GetBrush() const { return s_.brush; }
  Font SelectFont(const Font& font);
  const Font& GetFont() const { return s_.font; }
  Color SetTextColor(Color color);
  Color GetTextColor() const { return s_.textColor; }
  Color SetBkColor(Color color);
  Color GetBkColor() const { return s_.bkColor; }
  BkMode SetBkMode(BkMode mode);
  BkMode GetBkMode() const { return s_.bkMode; }
  TextAlign SetTextAlign(TextAlign align);
  TextAlign GetTextAlign() const { return s_.align; }

  // Lines. MoveTo returns the previous current position (logical).
  Point MoveTo(Point p);
  Point GetCurrentPosition() const { return s_.current; }
  void LineTo(Point p);  // from the current position, which moves to p
  void Polyline(std::span<const Point> points);
  void PolyBezier(std::span<const Point> points);  // 3n + 1 points; nothing otherwise
  // The polyline in dashes of the pen's width and colour, the pattern in
  // logical units (see TDevice::DashedPolyline). Where logical units are
  // device pixels the device gets it in one call; otherwise each dash is
  // drawn here with a pen of width 1.
  void DashedPolyline(std::span<const Point> points, const DashPattern& dashes);
  // The device's dash area (Dashes.h) in logical units.
  std::optional<Rect> DashArea() const;

  // Figures.
  void Polygon(std::span<const Point> points);
  void Rectangle(const Rect& box);
  void Ellipse(const Rect& box);
  // Curves of the ellipse in box from the ray towards start to the ray
  // towards end, counter-clockwise as seen on the page.
  void Arc(const Rect& box, Point start, Point end);
  void Pie(const Rect& box, Point start, Point end);
  void Chord(const Rect& box, Point start, Point end);

  // Text at p positioned by the text alignment; advances per byte in
  // logical units (see the file comment), the font's natural advances when
  // fewer entries than bytes are given. An opaque background mode fills the
  // text's cell (ascent to descent along the advances) with the background colour.
  void ExtTextOut(Point p, std::string_view text, std::span<const int> advances = {});
  void TextOut(Point p, std::string_view text) { ExtTextOut(p, text); }

  // Measurements of the selected font, in logical units.
  TextMetrics GetTextMetrics() const;
  Size GetTextExtent(std::string_view text) const;
  // Width of one character: a byte, or lead byte * 256 + trail byte.
  int GetCharWidth(unsigned code) const;
  // Natural advances of text, one entry per byte with each double-byte
  // character's whole advance on its lead byte.
  std::vector<int> GetCharAdvances(std::string_view text) const;

  // Bitmaps: the src pixels of bitmap stretched into dest (logical) with
  // the raster operation rop; the pen's mix does not apply.
  void StretchBitmap(const Rect& dest, const Bitmap& bitmap, const Rect& src,
                     StretchMode mode = StretchMode::Halftone, BitmapRop rop = BitmapRop::SrcCopy);
  void StretchBitmap(const Rect& dest, const Bitmap& bitmap, StretchMode mode = StretchMode::Halftone,
                     BitmapRop rop = BitmapRop::SrcCopy);

  // Clipping to one rectangle. IntersectClipRect takes logical coordinates;
  // SelectClipRect device coordinates, std::nullopt removing the clip.
  void IntersectClipRect(const Rect& box);
  void SelectClipRect(std::optional<Rect> deviceBox);
  std::optional<Rect> GetClipRect() const { return s_.clip; }  // device

  // State stack: SaveDC returns the new depth; RestoreDC(n) returns to the
  // state saved at depth n, a negative n counting back from the top.
  // False when there is no such state.
  int SaveDC();
  bool RestoreDC(int level = -1);

private:
  struct Mapping {
    MapMode mode = MapMode::Text;
    Point windowOrg, viewportOrg;
    Size windowExt{1, 1}, viewportExt{1, 1};
  };
  struct State {
    Mapping map;
    Pen pen;
    Brush brush;
    Font font;
    Color textColor = kBlack;
    Color bkColor = kWhite;
    BkMode bkMode = BkMode::Opaque;
    TextAlign align;
    Point current;
    std::optional<Rect> clip;
  };

  void FitIsotropic();
  DrawState Resolve() const;
  DeviceFont ResolveFont() const;
  std::vector<Point> ToDevice(std::span<const Point> points) const;
  Rect ToDevice(const Rect& box) const;
  void DrawFigure(FigureKind kind, const Rect& box, Point start, Point end);

  TDevice* device_;
  State s_;
  std::vector<State> saved_;
};

}  // namespace rtl::gfx
