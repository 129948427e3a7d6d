#include "lib/drawing/InkOnFill.h"

#include <algorithm>
#include <cmath>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/UnFontCL.h"

namespace {

constexpr int32_t kBlackInk = 0x000000, kWhiteInk = 0xFFFFFF;
// The least contrast at which a large text stays legible on its fill (the
// common floor for large text): below it the text is written in black or
// white, whichever contrasts more with the fill.
constexpr double kLeastContrast = 3.0;

// The relative luminance of a colour: its channels made linear, weighted
// as the eye weighs them.
double Luminance(int32_t color) {
  const auto linear = [](int32_t channel) {
    const double c = (channel & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color) + 0.7152 * linear(color >> 8) + 0.0722 * linear(color >> 16);
}

double Contrast(int32_t a, int32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Legible(int32_t ink, int32_t fill) {
  return fill == kNoColor || ink == kNoColor || Contrast(ink, fill) >= kLeastContrast;
}

}  // namespace

int32_t InkOnFill(int32_t ink, int32_t fill) {
  if (Legible(ink, fill)) return ink;
  return Contrast(kWhiteInk, fill) > Contrast(kBlackInk, fill) ? kWhiteInk : kBlackInk;
}

// White stands out from every colour but the lightest, black from those:
// one of the two always contrasts above 4.5:1 with the ink.
TTextInk TextInkOnFill(int32_t ink, int32_t fill, bool kindColor) {
  if (Legible(ink, fill)) return {ink, kNoColor};
  if (!kindColor) return {InkOnFill(ink, fill), kNoColor};
  return {ink, Contrast(ink, kWhiteInk) >= kLeastContrast ? kWhiteInk : kBlackInk};
}

// A font made legible on one fill and drawn again where none stands leaves
// its backing behind.
TFontCL FontOnFill(const TDrawTextContext& context, TFontCL font, int32_t fill) {
  if (fill == kNoColor) {
    font.BackColor = kNoColor;
    return font;
  }
  const TTextInk ink = TextInkOnFill(FontCLColor(context, font), fill, font.KindColor);
  font.Color = ink.Ink;
  font.BackColor = ink.Backing;
  return font;
}
