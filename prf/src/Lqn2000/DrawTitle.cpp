#include "prf/src/Lqn2000/DrawTitle.h"

#include "lib/drawing/DrawCaption.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"
#include "prf/src/PrfOrigin.h"

namespace lqn2000 {

void TDrawTitle::LoadTitleText(const TFrmOrigin& page, const std::string& key) {
  Canvas = page.Plugin ? page.Plugin->DrawCanvas.get() : nullptr;
  const std::string value = page.ReadString("Title Text", key, "");
  int pos = 1;
  EditMask = TKstring::ParseIntAt(value, pos);
  MaxSize = TKstring::ParseIntAt(value, pos);
  Size = TKstring::ParseFloatAt(value, pos);
  Align = TKstring::ParseIntAt(value, pos);
  // The face begins on the second character after the fourth number: after
  // the blank that ends it.
  const std::string face = pos > 0 ? TKstring::MidFrom(value, pos + 1) : std::string();
  if (!face.empty()) FontName = face;
}

void TDrawTitle::Draw(std::span<const double> values) {
  const TCaptionPlace place = PlaceCaption(values, Width, Align, Size);
  if (place.Size <= 0) return;
  rtl::Assert(Canvas != nullptr, "A caption without a drawing surface");
  Canvas->SetFontName(FontName);
  Canvas->SetFontSize(place.Size);
  CaptionTextOut(*Canvas, place, Text);
}

}  // namespace lqn2000
