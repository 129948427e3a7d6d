/*
 * Draws a sheet's difference-unit label, which UnitText works out from the sheet's items, with an
 * optional title beside it.
 */
#include "prf/src/Draw/DrawUnit.h"

#include <string>

#include "lib/drawing/UnDrawText.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/UnitAttribute.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/Tools_YekWin/DataList.h"

namespace {

constexpr double kTitleShare = 0.6;

std::string UnitText(TPrfOrigin& prf, const std::string& kmkIndexName, const TDataListItem& sheet) {
  const TIntegerList& items = sheet.DataList.ItemNumbers();
  // Any other value name gives an empty result, so the label draws nothing.
  if (kmkIndexName != "差単位" || items.Count() == 0 || sheet.DataList.PointNumbers().Count() == 0) return {};
  const std::string unit = prf.Items(items.GetItem(0)).DifferenceUnit().GetText();
  // Each further item is compared with the first item's unit, and a single difference empties the
  // result.
  for (int i = 1; i < items.Count(); ++i)
    if (prf.Items(items.GetItem(i)).DifferenceUnit().GetText() != unit) return {};
  return unit;
}

}  // namespace

void TDrawUnit::Draw(TPrfOrigin* prf, const TDblBox& rect, const TDataListItem& sheet) const {
  if (!prf || !attribute_) throw rtl::Exception(kNoUnitDrawObject);
  const TUnitKeys& keys = attribute_->Keys;
  if (!keys.Visible) return;
  const std::string unit = UnitText(*prf, keys.KmkIndexName, sheet);
  if (unit.empty()) return;
  TDblBox box = rect;
  if (keys.IsTitle) {
    TFontCL titleFont;
    titleFont.Align = 2;
    // Example: a rect 50 wide gives a title box 30 wide and a unit box starting at X + 30 that is
    // 20 wide.
    const double titleWidth = rect.Width * kTitleShare;
    DrawMultiLineText(*prf, DblBox(rect.X, rect.Y, titleWidth, rect.Height), keys.UnitTitle, titleFont);
    box = DblBox(rect.X + titleWidth, rect.Y, rect.Width - titleWidth, rect.Height);
  }
  TFontCL font;
  attribute_->GetFont(keys.KmkIndexName, font);
  // A non-empty unit implies the name "差単位", so the first lookup is always for that key; an empty
  // face falls back to the "単位" font.
  if (font.Name.empty()) attribute_->GetFont("単位", font);
  DrawValueTextInBox(*prf, box, unit, font);
}
