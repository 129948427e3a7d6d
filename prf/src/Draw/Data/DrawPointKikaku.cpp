// The per-point tolerance texts an item block prints above the values of its
// first column: a survey point's tolerance where it differs from what the
// block's tolerance rows say for the item.
#include <string>

#include "lib/drawing/UnDrawText.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Data/ColumnAttribute.h"
#include "prf/src/Attribute/Data/SKmkAttribute.h"
#include "prf/src/Draw/Data/DataTableMessages.h"
#include "prf/src/Draw/Data/DataTableText.h"
#include "prf/src/Draw/Data/DrawColumn.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/JknAllKmk.h"
#include "prf/src/PrtParts/UnGetKikakuValueType.h"
#include "prf/src/PrtParts/YekDrawTools.h"
#include "prf/src/Tools_YekWin/DataList.h"

namespace {

// Share of the cell width left blank on each side; 0.05 leaves the text 90% of the width.
constexpr double kMargin = 0.05;

// Blanks alone do not count as a given text.
bool Given(const std::string& text) { return !rtl::Trim(text).empty(); }
// Looks for the full-width percent sign, the one ItemKikaku appends to condition-type texts.
bool HasPercent(const std::string& text) { return text.find("％") != std::string::npos; }

// The last tolerance kind switched on (from 1); 0 when none is.
int32_t LastVisibleKind(const TSKmkAttribute& block) {
  int32_t kind = 0;
  // A later visible kind overrides an earlier one; for example, kinds 0 and 2 switched on return
  // 3.
  for (int32_t i = 0; i < 3; ++i)
    if (block.KikakuVisible(i)) kind = i + 1;
  return kind;
}

// The item-level tolerance texts and their type, against which each point's texts are compared.
struct TItemKikaku {
  int32_t Type = 0;
  std::string Lower, Upper;
};

TItemKikaku ItemKikaku(TPrfOrigin& plugin, const TSKmkAttribute& block, int32_t item, int32_t kind) {
  TItemKikaku texts;
  std::string lowerRaw, upperRaw;
  // The shared plug-in flag is set for the block only for this call and then restored for later
  // callers.
  const bool saved = plugin.IsKikakuPercent();
  plugin.SetKikakuPercent(block.Keys.CalcKikakuMode == ckPercent);
  texts.Type = GetKikakuTexts(plugin, item, kind, block.KikakuValueMode(), texts.Lower, texts.Upper, lowerRaw,
                              upperRaw);
  plugin.SetKikakuPercent(saved);
  if (texts.Type == KikakuValueType::Moji) {
    int32_t firstLower = 0, lastLower = 0, firstUpper = 0, lastUpper = 0;
    // For text-type tolerances, both sides are replaced by the plug-in's text over the point range
    // KikakuPointRange picks.
    KikakuPointRange(plugin, KikakuRangeMode::FrequentPoint, item, kind, firstLower, lastLower, firstUpper, lastUpper);
    texts.Lower = plugin.GetKikakuText(item, firstLower, lastLower, kind, YekSide::Lower);
    texts.Upper = plugin.GetKikakuText(item, firstUpper, lastUpper, kind, YekSide::Upper);
  } else if (texts.Type == KikakuValueType::Condition) {
    if (!texts.Lower.empty()) texts.Lower += "％";
    if (!texts.Upper.empty()) texts.Upper += "％";
  }
  return texts;
}

// An absolute, symmetric pair collapses to one plus-minus text. Otherwise the trimmed signed sides
// form a range when both are given or IsKaraOnlyOne is set.
std::string PointText(const TSKmkAttribute& block, const std::string& lower, const std::string& upper,
                      const std::string& lowerRaw, const std::string& upperRaw) {
  if (block.Keys.IsAbs && IsSymmetricKikaku(lowerRaw, upperRaw)) return "( " + FormatPlusMinusText(lower, false) + " )";
  const std::string l = rtl::Trim(FormatSignedDifference(lower, lowerRaw, 0));
  const std::string u = rtl::Trim(FormatSignedDifference(upper, upperRaw, 0));
  if ((Given(l) && Given(u)) || block.Keys.IsKaraOnlyOne) return "(" + FormatRangeText(l, u) + ")";
  // Here at most one side is given, so joining and trimming leaves that side, or nothing.
  return "( " + rtl::Trim(l + u) + " )";
}

}  // namespace

void TDrawColumn::DrawPointKikaku(TPrfOrigin& plugin, const TSKmkAttribute& block, const TDataListItem& sheet,
                                  int32_t itemIndex) const {
  // Throws a settings error without point rows or columns. Returning when rows_ < 1 also keeps the
  // row height below from dividing by zero.
  if (sheet.PointRowCount < 1 || column_->Keys.ColumnCount <= 0) throw rtl::ESettingsError(kBadPointCount);
  const int32_t kind = LastVisibleKind(block);
  const int32_t item = SheetItem(sheet, itemIndex);
  if (kind == 0 || item == 0 || rows_ < 1) return;
  // kind is 1 to 3 here, so the index runs 0 to 2.
  const TFontCL& font = block.GridFonts.Kikaku[static_cast<size_t>(kind - 1)];
  const TItemKikaku itemTexts = ItemKikaku(plugin, block, item, kind);
  // When an item has several conditions, the item-level texts do not describe one tolerance, so
  // every point prints its own.
  const bool manyConditions = block.GridKeys.IsJoken && GetJknAllKmk().GetKmk(item - 1).Count() > 1;
  const bool always = manyConditions || itemTexts.Type == KikakuValueType::Moji || HasPercent(itemTexts.Lower) ||
                      HasPercent(itemTexts.Upper);
  // Uses the last Draw's geometry; for example, dataHeight_ 30 over 6 rows gives 5 per row.
  const double rowH = dataHeight_ / rows_;
  for (int32_t r = 0; r < sheet.PointRowCount; ++r) {
    const int32_t point = sheet.DataList.PointAt(itemIndex, r);
    if (point <= 0) continue;
    std::string lower = plugin.GetKikakuText(item, point, point, kind, YekSide::Lower);
    const std::string upper = plugin.GetKikakuText(item, point, point, kind, YekSide::Upper);
    std::string lowerRaw, upperRaw;
    GetKikakuRawPair(plugin, item, point, point, kind, lowerRaw, upperRaw);
    // With the override on, a lone lower side whose raw value is zero prints the plug-in's
    // override text instead.
    if (plugin.SekOvrOn() && Given(lower) && !Given(upper) && IsZeroValueText(rtl::Trim(lowerRaw)))
      lower = plugin.SekOvrMoji();
    // Skips points with no tolerance on either side, or with no first value.
    if ((!Given(lower) && !Given(upper)) || !Given(plugin.GetValueText(item, point, 1))) continue;
    // Unless always is set, a point whose texts match the item's texts prints nothing.
    if (!always && rtl::Trim(lower) == rtl::Trim(itemTexts.Lower) && rtl::Trim(upper) == rtl::Trim(itemTexts.Upper))
      continue;
    // The box height is rowH * HeightFactor, so with 0.5 the text keeps to the upper half; for
    // example, rowH 5 gives 2.5.
    const TDblBox box{cell_.X + kMargin * cell_.Width, dataTop_ + r * rowH, (1 - 2 * kMargin) * cell_.Width,
                      rowH * HeightFactor};
    DrawMultiLineText(plugin, box, PointText(block, lower, upper, lowerRaw, upperRaw), font);
  }
}
