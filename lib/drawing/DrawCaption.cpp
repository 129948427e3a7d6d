/*
 * Builds a caption's placement from a list of values, where non-negative optional values replace
 * the caption's own width, alignment and size. It then draws the text through the extended canvas,
 * either in a box or at a point.
 */
#include "lib/drawing/DrawCaption.h"

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "platform/rtl/Errors.h"

TCaptionPlace PlaceCaption(std::span<const double> values, double width, int32_t align, double size) {
  rtl::Assert(values.size() >= 2, "A caption needs x and y");
  TCaptionPlace place{values[0], values[1], width, align, size};
  if (values.size() > 2 && values[2] >= 0) place.Width = values[2];
  if (values.size() > 3 && values[3] >= 0) place.Align = static_cast<int32_t>(RoundHalfEven(values[3]));
  if (values.size() > 4 && values[4] >= 0) place.Size = values[4];
  return place;
}

void CaptionTextOut(TExtCanvas& canvas, const TCaptionPlace& place, const std::string& text) {
  TDblPoint extent;
  // A zero or negative width means no box, so TextOut gets the three-value (x, y, align) form.
  if (place.Width > 0) {
    const double values[4] = {place.X, place.Y, place.Width, double(place.Align)};
    canvas.TextOut(values, text, extent);
  } else {
    const double values[3] = {place.X, place.Y, double(place.Align)};
    canvas.TextOut(values, text, extent);
  }
}
