// The device interface behind a device context: a page of pixels (or of a
// vector file) that draws figures given in device coordinates with a fully
// resolved state. TDeviceContext does the mapping and the text layout;
// backends (cairo, recording) only draw.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/Dashes.h"
#include "platform/gfx/Types.h"

namespace rtl::gfx {

// A pen in device pixels. Styled pens are dashed only when one pixel wide;
// wider ones draw solid.
struct DevicePen {
  Color color = kBlack;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  friend bool operator==(const DevicePen&, const DevicePen&) = default;
};

// A font in device pixels.
struct DeviceFont {
  std::string face = "ＭＳ 明朝";  // CP932, "@" kept
  double em = 12;                   // em size
  double widthScale = 1;            // horizontal stretch of the glyphs
  int weight = 400;
  bool italic = false;
  bool underline = false;
  int escapement = 0;               // tenths of a degree, counter-clockwise
  friend bool operator==(const DeviceFont&, const DeviceFont&) = default;
};

// What a figure is drawn with. The raster operation applies to outline and
// fill; background (kNoColor when transparent) fills the gaps of hatches
// and styled pens and the cell behind a text.
struct DrawState {
  DevicePen pen;
  Brush brush;
  RasterOp rop = RasterOp::Copy;
  Color background = kNoColor;
  std::optional<Rect> clip;  // device pixels
  friend bool operator==(const DrawState&, const DrawState&) = default;
};

// Figures given by a box (right and bottom exclusive) and, for the curved
// ones, the start and end radial points; arcs run counter-clockwise.
enum class FigureKind : uint8_t { Rectangle, Ellipse, Arc, Pie, Chord };

// One run of text on its baseline: origin is the start of the baseline, the
// baseline runs at the font's escapement; advances[i] is the device advance
// of byte i (a character's advance is the sum of its bytes').
struct TextRun {
  PointF origin;
  std::string text;  // CP932
  std::vector<double> advances;
  DeviceFont font;
  Color color = kBlack;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

enum class Paper : uint8_t { A4, A3 };

// A printer of the given paper at dpi pixels per inch: technology raster
// printer, a printable area inset by 4 mm on every side (the physical offsets).
DeviceCaps PrinterCaps(Paper paper, bool landscape, int dpi = 600);
// A screen or a picture of width x height pixels at dpi.
DeviceCaps ScreenCaps(int width, int height, int dpi = 96);

class TDevice {
public:
  virtual ~TDevice() = default;

  virtual DeviceCaps Caps() const = 0;
  virtual void StartPage() {}
  virtual void EndPage() {}

  virtual void Polyline(std::span<const Point> points, const DrawState& state) = 0;
  // Closed and filled with the alternate (even-odd) rule.
  virtual void Polygon(std::span<const Point> points, const DrawState& state) = 0;
  // 3n + 1 points: a start point and n cubic segments.
  virtual void PolyBezier(std::span<const Point> points, const DrawState& state) = 0;
  // The polyline in dashes (Dashes.h) of the pen's width and colour: lines
  // of a one-pixel pen, quads filled with the brush and edged with a
  // one-pixel pen otherwise. By default each dash is drawn on its own.
  virtual void DashedPolyline(std::span<const Point> points, const DashPattern& dashes, const DrawState& state);
  virtual void Figure(FigureKind kind, const Rect& box, Point start, Point end, const DrawState& state) = 0;
  virtual void Text(const TextRun& run, const DrawState& state) = 0;
  // src (pixels of the bitmap) stretched into dest. The state's raster
  // operation is Copy (SRCCOPY) or Mask (SRCAND: each channel of the page
  // ANDed with the bitmap's).
  virtual void StretchBitmap(const Rect& dest, const Bitmap& bitmap, const Rect& src, StretchMode mode,
                             const DrawState& state) = 0;
};

}  // namespace rtl::gfx
