/*
 * Reads a caption's flags, sizes, alignment and face from the page file into TDrawTitle, and draws
 * its text on the plug-in's canvas at the place and size that PlaceCaption computes. LoadTitleText
 * must run first, since it sets Canvas.
 */
#include "prf/src/Lqn2000/DrawTitle.h"

#include "lib/drawing/DrawCaption.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/SettingsNumbers.h"
#include "platform/rtl/Errors.h"
#include "prf/src/PrfOrigin.h"

namespace lqn2000 {

void TDrawTitle::LoadTitleText(const TFrmOrigin& page, const std::string& key) {
  Canvas = page.Plugin ? page.Plugin->DrawCanvas.get() : nullptr;
  const TSettingsNumber number(page, "Title Text", key);
  const std::string& value = number.Text;
  // The cursor starts at 1 and each parse call advances it past the number it read, so the four
  // fields are taken in order.
  int pos = 1;
  EditMask = static_cast<int>(Bounded(TNumberKind::Flags, TKstring::ParseIntAt(value, pos), number, 0));
  MaxSize = static_cast<int>(Bounded(TNumberKind::FontSize, TKstring::ParseIntAt(value, pos), number, 0));
  Size = Bounded(TNumberKind::FontSize, TKstring::ParseFloatAt(value, pos), number, 10);
  Align = static_cast<int>(Bounded(TNumberKind::Flags, TKstring::ParseIntAt(value, pos), number, 0));
  // The face begins on the second character after the fourth number: after
  // the blank that ends it.
  const std::string face = pos > 0 ? TKstring::MidFrom(value, pos + 1) : std::string();
  if (!face.empty()) FontName = face;
}

void TDrawTitle::Draw(std::span<const double> values) {
  const TCaptionPlace place = PlaceCaption(values, Width, Align, Size);
  // Returning before the canvas is touched means a caption whose key was missing, which has size
  // 0, draws nothing even without a surface.
  if (place.Size <= 0) return;
  rtl::Assert(Canvas != nullptr, "A caption without a drawing surface");
  Canvas->SetFontName(FontName);
  Canvas->SetFontSize(place.Size);
  CaptionTextOut(*Canvas, place, Text);
}

}  // namespace lqn2000
