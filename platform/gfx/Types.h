// Value types of the drawing layer: colours, points, rectangles, pens,
// brushes, fonts, text alignment, device capabilities and bitmaps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rtl::gfx {

// 0x00BBGGRR. kNoColor means "no colour": a clear pen, brush or background.
using Color = uint32_t;
constexpr Color kNoColor = 0x1FFFFFFF;
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}
constexpr int RedOf(Color c) { return c & 0xFF; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Color c) { return (c >> 16) & 0xFF; }

// Logical and device coordinates are integers, y growing downwards.
struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct PointF {
  double x = 0, y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

struct Size {
  int cx = 0, cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are exclusive, as in every figure taking a box.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Raster operations of a pen, numbered as the settings files number them
// (pmBlack 0 .. pmNotXor 15). Vector devices draw Xor, NotXor and Not as
// a colour difference, and the other mixes as plain copies.
enum class RasterOp : uint8_t {
  Black, White, Nop, Not, Copy, NotCopy, MergePenNot, MaskPenNot,
  MergeNotPen, MaskNotPen, Merge, NotMerge, Mask, NotMask, Xor, NotXor
};

enum class PenStyle : uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Null };

// width is in logical units; 0 is one device pixel whatever the mapping.
struct Pen {
  Color color = kBlack;
  int width = 0;
  PenStyle style = PenStyle::Solid;
  RasterOp mode = RasterOp::Copy;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// Numbered like the settings files' brush styles: 0 solid, 1 clear, 2-7 hatches.
enum class BrushStyle : uint8_t { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

struct Brush {
  Color color = kWhite;
  BrushStyle style = BrushStyle::Solid;
  // True when figures get no fill.
  bool IsClear() const { return style == BrushStyle::Clear || color == kNoColor; }
  friend bool operator==(const Brush&, const Brush&) = default;
};

// A logical font. height > 0 is the cell height (ascent + descent), < 0 the
// em height, 0 a default of 12; both in logical units. width is the average
// character width (0 natural; a non-zero width stretches the glyphs across).
// Angles are tenths of a degree counter-clockwise; the baseline follows
// escapement (orientation is kept but glyphs turn with the escapement).
// A face starting with "@" is the vertical form: see DeviceContext.h.
struct Font {
  std::string face = "ＭＳ 明朝";  // CP932
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 400;  // 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Baseline, Bottom };

// Where the reference point of a text is. updateCP: the text starts at the
// current position (the point given is ignored) and moves it to the text's end.
struct TextAlign {
  HAlign h = HAlign::Left;
  VAlign v = VAlign::Top;
  bool updateCP = false;
  friend bool operator==(const TextAlign&, const TextAlign&) = default;
};

enum class BkMode : uint8_t { Transparent, Opaque };

enum class MapMode : uint8_t { Text, Isotropic, Anisotropic };

enum class Technology : uint8_t { RasterDisplay, RasterPrinter };

// What the device is. Resolutions in pixels of the printable area; offsets
// are where that area starts on the paper; physical sizes the whole paper.
struct DeviceCaps {
  int horzRes = 0, vertRes = 0;
  int logPixelsX = 96, logPixelsY = 96;
  int physicalOffsetX = 0, physicalOffsetY = 0;
  int physicalWidth = 0, physicalHeight = 0;
  Technology technology = Technology::RasterDisplay;
  friend bool operator==(const DeviceCaps&, const DeviceCaps&) = default;
};

// Text metrics of a selected font, in logical units.
struct TextMetrics {
  int height = 0;        // ascent + descent
  int ascent = 0;
  int descent = 0;
  int aveCharWidth = 0;  // of the single-byte characters
  int maxCharWidth = 0;
  bool fixedPitch = false;  // single-byte characters all half, double-byte all full width
};

// An RGB bitmap, top row first; each pixel 0x00RRGGBB.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // From device-independent bitmap rows: 24 (B, G, R) or 32 (B, G, R, X)
  // bits per pixel, stride bytes per row, bottom row first when bottomUp.
  static Bitmap FromDib(const uint8_t* bits, int width, int height, int bitsPerPixel, int stride, bool bottomUp);
  friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

enum class StretchMode : uint8_t { ColorOnColor, Halftone };

// How a stretched bitmap meets the page: SrcCopy replaces it, SrcAnd ANDs
// each channel of the page with the bitmap's (white leaves the page as it
// is, colours darken it, as ink does).
enum class BitmapRop : uint8_t { SrcCopy, SrcAnd };

}  // namespace rtl::gfx
