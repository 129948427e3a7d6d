// Markers: small stacked figures drawn at chart points.
#include <algorithm>
#include <cmath>
#include <optional>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/MarkerDef.h"
#include "lib/drawing/PenBrushGuard.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Path.h"
#include "platform/rtl/StringList.h"

using rtl::gfx::Point;
using drawing_detail::PenBrushGuard;
using drawing_detail::SolidBrush;
using drawing_detail::MarkerField;
using drawing_detail::MarkerShape;
using drawing_detail::ShapeAt;

namespace drawing_detail {

// Reads the three-character numeric field at pos; leading spaces are allowed, so " 12" gives 12,
// while a blank field, a non-digit or a field past the end gives -1.
int MarkerField(const std::string& def, size_t pos) {
  if (pos + 3 > def.size()) return -1;
  size_t i = pos;
  while (i < pos + 3 && def[i] == ' ') ++i;
  if (i == pos + 3) return -1;
  int value = 0;
  for (; i < pos + 3; ++i) {
    if (def[i] < '0' || def[i] > '9') return -1;
    value = value * 10 + (def[i] - '0');
  }
  return value;
}

std::optional<MarkerShape> ShapeAt(const std::string& def, int k) {
  // Field 0 holds the shape count, and shape k fills twelve characters from 3 + 12(k-1): kind,
  // size, pen index and brush index, three characters each. For example, shape 2 starts at 15.
  size_t at = 3 + 12 * static_cast<size_t>(k - 1);
  MarkerShape shape{MarkerField(def, at), MarkerField(def, at + 3), MarkerField(def, at + 6),
                    MarkerField(def, at + 9)};
  // A shape with any unreadable field is dropped as a whole.
  if (shape.kind < 0 || shape.size < 0 || shape.penIndex < 0 || shape.brushIndex < 0) return std::nullopt;
  return shape;
}

}  // namespace drawing_detail

void TExtCanvas::LoadMarkerFile(const std::string& fileName) {
  std::optional<std::string> bytes = rtl::ReadWholeFile(rtl::ToLinuxPath(fileName), rtl::kSettingsFileBound);
  if (!bytes) return;
  rtl::TStringList lines;
  lines.SetText(*bytes);
  // Each line of the file becomes one marker definition, which SelectMarker picks by its
  // zero-based index.
  MarkerList.assign(lines.begin(), lines.end());
}

void TExtCanvas::SelectMarker(int32_t markerNo, int32_t color0, double sizeFactor, double haloWidth,
                              int32_t color1, int32_t color2) {
  // With no list loaded, the selection is cleared and the colours, size factor and halo keep their
  // earlier values.
  if (MarkerList.empty()) {
    MarkerDef.clear();
    return;
  }
  // A number beyond the list selects no marker.
  MarkerDef = markerNo >= 0 && markerNo < static_cast<int32_t>(MarkerList.size()) ? MarkerList[markerNo] : std::string();
  MarkerColors[0] = color0;
  MarkerColors[1] = color1;
  MarkerColors[2] = color2;
  MarkerSizeFactor = sizeFactor;
  // The halo width is kept in device units, like the radii it is added to.
  MarkerHalo = haloWidth * PenScale;
}

TDblPoint TExtCanvas::MarkerReach() const {
  if (MarkerDef.empty() || MarkerSizeFactor == 0) return {0, 0};
  double reach = 0;
  // An unreadable or negative count means no shapes.
  const int shapes = std::max(0, MarkerField(MarkerDef, 0));
  for (int k = 1; k <= shapes; ++k) {
    const std::optional<MarkerShape> shape = ShapeAt(MarkerDef, k);
    if (!shape) continue;
    // The halo grows the first shape by up to one and a half halo widths;
    // a triangle's corner stands 2 / sqrt(3) of its half width off its centre.
    const double r = shape->size * MarkerSizeFactor * FontUnitScale / 50 +
                     (k == 1 && MarkerColors[2] != kNoColor ? 1.5 * MarkerHalo : 0) + 1;
    reach = std::max(reach, shape->kind == 3 ? r * 2 / std::sqrt(3.0) : r);
  }
  // Converts the device reach back to chart units on each axis; an axis whose scale is not
  // positive gets 0.
  return {ScaleX > 0 ? reach / ScaleX : 0, ScaleY > 0 ? reach / ScaleY : 0};
}

void TExtCanvas::DrawMarker(double x, double y) {
  if (MarkerDef.empty() || MarkerSizeFactor == 0) return;
  Point c = DevicePoint(x, y);
  // Colour indexes outside the three colours mean no colour.
  auto colorAt = [&](int index) { return index <= 2 ? MarkerColors[index] : kNoColor; };
  // The guard puts back the canvas's pen and brush when drawing ends.
  PenBrushGuard guard(*Canvas);
  int shapes = std::max(0, MarkerField(MarkerDef, 0));
  // Pass 0 is the halo: shape 1 grown by the halo width, in colour 2.
  for (int pass = MarkerColors[2] == kNoColor ? 1 : 0; pass <= shapes; ++pass) {
    // Pass 0 redraws shape 1 in the halo colour.
    std::optional<MarkerShape> shape = ShapeAt(MarkerDef, std::max(pass, 1));
    if (!shape) continue;
    bool halo = pass == 0;
    int32_t penColor = halo ? MarkerColors[2] : colorAt(shape->penIndex);
    int32_t brushColor = halo ? MarkerColors[2] : colorAt(shape->brushIndex);
    Canvas->SelectPen(DevicePen(penColor, 1));
    Canvas->SelectBrush(SolidBrush(brushColor));
    // Size 50 at factor 1 gives a radius of one FontUnitScale; size 25, factor 2 and FontUnitScale
    // 4 give 25·2·4/50 = 4.
    int r = RoundOff(shape->size * MarkerSizeFactor * FontUnitScale / 50 + (halo ? MarkerHalo : 0));
    switch (shape->kind) {
      case 1:
        Canvas->Ellipse({c.x - r, c.y - r, c.x + r, c.y + r});
        break;
      case 2:
        Canvas->Rectangle({c.x - r, c.y - r, c.x + r, c.y + r});
        break;
      case 3: {
        // The triangle's halo pass gets an extra half halo width added to its half width.
        if (halo) r += RoundOff(MarkerHalo / 2);
        // h is the centre-to-corner distance: the apex is h above the centre and the base h/2
        // below it. For r = 6, h = RoundOff(6.93) = 7.
        int h = RoundOff(r * 2 / std::sqrt(3.0));
        const Point triangle[4] = {{c.x, c.y - h}, {c.x + r, c.y + h / 2}, {c.x - r, c.y + h / 2}, {c.x, c.y - h}};
        Canvas->Polygon(triangle);
        break;
      }
      case 4: {
        // Each cross arm has a half width of half a halo; the halo pass uses two halos. With
        // MarkerHalo 4, these are 2 and 8.
        int w = RoundOff((halo ? 1.5 : 0) * MarkerHalo + 0.5 * MarkerHalo);
        Canvas->Rectangle({c.x - w, c.y - r, c.x + w, c.y + r});
        Canvas->Rectangle({c.x - r, c.y - w, c.x + r, c.y + w});
        break;
      }
      default:
        break;
    }
  }
}
