/*
 * Draws one item block of a data table, top to bottom: an optional title (colour box, name and
 * symbol, unit, and tolerances or conditions), the tolerance rows, then the data columns, and for
 * a data table the per-point tolerances in the first column. Draw calls PrepareRows before it
 * reads TitleHeight, KikakuRows, RowHeight and the other layout values. Tolerance texts are
 * fetched with the plug-in's percent flag set from the block's CalcKikakuMode, and the caller's
 * flag is restored afterwards. With IsJoken, one line per condition from the shared condition list
 * replaces the plain lower and upper values.
 */
#include "prf/src/Draw/Data/DrawSKmk.h"

#include <algorithm>

#include "lib/drawing/DataXWPoint.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/UnDrawText.h"
#include "lib/drawing/InkOnFill.h"
#include "lib/drawing/UnFontCL.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Data/SKmkAttribute.h"
#include "prf/src/Draw/Data/DataTableMessages.h"
#include "prf/src/Draw/Data/DataTableText.h"
#include "prf/src/Draw/UNUnitConversion.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/JknAllKmk.h"
#include "prf/src/PrtParts/UnGetData.h"
#include "prf/src/PrtParts/UnGetKikakuValueType.h"
#include "prf/src/PrtParts/YekDrawTools.h"
#include "prf/src/Tools_YekWin/DataList.h"

namespace {

// Share of the width left blank on each side of the condition lines.
constexpr double kMargin = 0.05;
constexpr double kNameShare = 0.3;      // of the block width beside the conditions in the title
constexpr double kKakkoInset = 0.12;    // of the value area on each side inside "()"
// Gap, in drawing units, between the title's lines and the colour fill, on every side.
constexpr double kColorBoxGap = 0.03;

// Blanks alone do not count as a given text, so "  " is treated like "".
bool Given(const std::string& text) { return !rtl::Trim(text).empty(); }

// The plug-in's percent flag set for the block while a scope lasts.
class TKikakuPercentScope {
public:
  // Because the flag is restored in the destructor, it is also restored when GetKikakuTexts
  // throws. Copying is disabled so the restore runs exactly once.
  TKikakuPercentScope(TPrfOrigin& plugin, bool percent) : plugin_(plugin), saved_(plugin.IsKikakuPercent()) {
    plugin_.SetKikakuPercent(percent);
  }
  ~TKikakuPercentScope() { plugin_.SetKikakuPercent(saved_); }
  TKikakuPercentScope(const TKikakuPercentScope&) = delete;
  TKikakuPercentScope& operator=(const TKikakuPercentScope&) = delete;

private:
  TPrfOrigin& plugin_;
  bool saved_;
};

// Replaces only the anchor bits of Align with bits and keeps every other bit of the font's
// alignment.
TFontCL WithLowBits(TFontCL font, int32_t bits) {
  font.Align = (font.Align & ~kTextAnchorMask) | bits;
  return font;
}

// Blanks in front and behind, alternately, up to width.
std::string PadAlternately(std::string text, size_t width) {
  // Pads by byte count, since std::string::size counts bytes. For example, "ab" at width 5 becomes
  // " ab", then " ab ", then "  ab ". A text already at width or longer comes back unchanged.
  for (bool front = true; text.size() < width; front = !front) text = front ? " " + text : text + " ";
  return text;
}

}  // namespace

TDrawSKmk::TDrawSKmk(TSKmkAttribute& block) : TDrawSKmkGrid(block), skmk_(block) {}

// Starts from the InitFontCL default so a key the block lacks still yields a usable font.
TFontCL TDrawSKmk::BlockFont(const std::string& key) const {
  TFontCL font;
  InitFontCL(font);
  if (skmk_.HasFont(key)) skmk_.GetFont(key, font);
  return font;
}

// Does nothing when the block is hidden. Otherwise y moves down past each part that is actually
// drawn.
void TDrawSKmk::Draw(TPrfOrigin& plugin, const TDblBox& rect, const TToukeiInformation* information,
                     const TDataListItem& sheet, int32_t itemIndex) {
  if (!skmk_.Keys.Visible) return;
  PrepareRows(plugin, rect, information, sheet);
  const int32_t item = SheetItem(sheet, itemIndex);
  const TSKmkGridKeys& g = skmk_.GridKeys;
  double y = rect.Y;
  if (g.IsSKmkTitle) {
    DrawTitle(plugin, {rect.X, y, rect.Width, TitleHeight()}, item);
    y += TitleHeight();
  }
  // The height is computed even when the rows are switched off, but y only moves past it when they
  // are drawn.
  const double kikakuPart = KikakuRows() * KikakuHeight();
  if (g.IsDrawKikaku && KikakuRows() > 0) {
    DrawKikakuRows(plugin, {rect.X, y, rect.Width, kikakuPart}, item);
    y += kikakuPart;
  }
  // Without data rows, neither the columns nor the per-point tolerances are drawn.
  if (!g.IsDrawData) return;
  const bool inColumn = skmk_.Keys.IsDrawKikakuInColumn;
  if (inColumn)
    for (int i = 0; i < ColumnCount(); ++i) Column(i).HeightFactor = 0.5;
  DrawColumns(plugin, {rect.X, y, rect.Width, Rows() * RowHeight() + DataTitleHeight()}, information, sheet,
              itemIndex);
  // Runs only for a data table (information is nullptr) and only after DrawColumns, so the first
  // column's row geometry comes from this same draw.
  if (!information && inColumn && ColumnCount() > 0) Column(0).DrawPointKikaku(plugin, skmk_, sheet, itemIndex);
}

void TDrawSKmk::DrawTitle(TPrfOrigin& plugin, const TDblBox& cell, int32_t item) const {
  const TSKmkGridKeys& g = skmk_.GridKeys;
  const TSKmkKeys& k = skmk_.Keys;
  // No colour when printing in black and white: a black box would hide the name.
  const int32_t fill = k.IsSKmkColor ? plugin.ItemColor(item) : kNoColor;
  if (k.IsSKmkColor) DrawColorBox(plugin, cell, fill);
  double nameH = cell.Height;
  // The name gets one unit of the summed ratios. For example, 2 tolerance rows with
  // KikakuHeightRatio 1 plus SKmkTitleHeightRatio 1 give ratios 3; a 9-high cell then gets nameH
  // 3, and the tolerance values get the remaining 6.
  if (g.IsDrawKikakuInTitle && !g.IsJoken) {
    // Ratios that are both 0 leave no name part.
    const double ratios = KikakuRows() * g.KikakuHeightRatio + g.SKmkTitleHeightRatio;
    nameH = ratios > 0 ? cell.Height / ratios : 0;
  } else if (k.IsDrawUnitInTitle) {
    nameH = cell.Height / 2;
  }
  // With conditions in the title, the name keeps 30% of the width and the conditions take the
  // other 70%.
  const double nameW = g.IsDrawKikakuInTitle && g.IsJoken ? kNameShare * cell.Width : cell.Width;
  if (nameH > 0) DrawNameAndSymbol(plugin, {cell.X, cell.Y, nameW, nameH}, item, fill);
  if (k.IsDrawUnitInTitle) DrawUnit(plugin, {cell.X + 0.7 * nameW, cell.Y + nameH, 0.3 * nameW, nameH}, item);
  if (g.IsDrawKikakuInTitle && KikakuRows() > 0) {
    if (g.IsJoken)
      DrawConditions(plugin, {cell.X + nameW, cell.Y, (1 - kNameShare) * cell.Width, cell.Height}, KikakuRows(),
                     item);
    else
      DrawKikakuValues(plugin, {cell.X, cell.Y + nameH, nameW, cell.Height - nameH}, item);
  }
  // The edges are drawn last so the lines lie over the colour fill.
  DrawCellEdges(plugin, cell, k.TateLineWidth, k.YokoLineWidth);
}

// The item colour behind the title, inside its lines; the upper half only
// when name and symbol take a line each.
void TDrawSKmk::DrawColorBox(TPrfOrigin& plugin, const TDblBox& cell, int32_t color) const {
  // Line widths are converted from pixels at screen DPI. The box is inset by half of each line
  // plus the gap, and in st2Lines its height is halved first.
  const double lw = PixelsToLines(skmk_.Keys.TateLineWidth, ScreenDpi());
  const double lh = PixelsToLines(skmk_.Keys.YokoLineWidth, ScreenDpi());
  const double m = skmk_.GridKeys.SKmkKigoMode == st2Lines ? 2 : 1;
  const TDblBox box{cell.X + lw / 2 + kColorBoxGap, cell.Y + lh / 2 + kColorBoxGap,
                    cell.Width - lw - 2 * kColorBoxGap, cell.Height / m - lh - 2 * kColorBoxGap};
  // Outline and fill share the colour. The brush is reset afterwards so later shapes are not
  // filled with it.
  DrawRectRec(*plugin.DrawCanvas, box, {color, 1, kDashSolid, 4}, {color, 0});
  SetCanvasBrush(*plugin.DrawCanvas, InitBrushRec());
}

void TDrawSKmk::DrawNameAndSymbol(TPrfOrigin& plugin, const TDblBox& part, int32_t item, int32_t fill) const {
  const TSKmkGridKeys& g = skmk_.GridKeys;
  // Item 0 gives an empty name and symbol without asking the plug-in for an item.
  const std::string name = item ? plugin.Items(item).GetName() : "";
  const std::string symbol = item ? plugin.Items(item).GetKigo() : "";
  // Trims 0.05 from the top and bottom before the margin inset.
  const TDblBox box = InsetBox({part.X, part.Y + 0.05, part.Width, part.Height - 0.1}, kMargin);
  const TFontCL nameFont = FontOnFill(plugin, skmk_.GridFonts.SKmk, fill);
  const TFontCL symbolFont = FontOnFill(plugin, skmk_.GridFonts.Kigo, fill);
  switch (g.SKmkKigoMode) {
    case stNormal:
      // The name takes the left 70% and the symbol the right 30%.
      DrawMultiLineText(plugin, {box.X, box.Y, 0.7 * box.Width, box.Height}, name, nameFont);
      DrawMultiLineText(plugin, {box.X + 0.7 * box.Width, box.Y, 0.3 * box.Width, box.Height}, symbol, symbolFont);
      break;
    case st2Steps:
      DrawTwoTexts(plugin, box, name, symbol, symbolFont, nameFont);
      break;
    case st2Lines:
      // The fill lies behind the name's half only.
      DrawMultiLineText(plugin, {box.X, box.Y, box.Width, box.Height / 2}, name, nameFont);
      SetLinePen(plugin, skmk_.Keys.YokoLineWidth);
      plugin.DrawCanvas->Line(part.X, part.Y + part.Height / 2, part.X + part.Width, part.Y + part.Height / 2);
      // The symbol uses the block's symbol font without the fill adjustment.
      DrawMultiLineText(plugin, {box.X, box.Y + box.Height / 2, box.Width, box.Height / 2}, symbol,
                        skmk_.GridFonts.Kigo);
      break;
    default:
      // Any other mode puts name and symbol on one line, separated by a blank.
      DrawMultiLineText(plugin, box, name + " " + symbol, nameFont);
      break;
  }
}

// Draws values or conditions across the whole cell, then one edged slice per visible kind; for
// example, a 6-high cell with 3 kinds gets edges every 2.
void TDrawSKmk::DrawKikakuRows(TPrfOrigin& plugin, const TDblBox& cell, int32_t item) const {
  if (skmk_.GridKeys.IsJoken)
    DrawConditions(plugin, cell, KikakuRows(), item);
  else
    DrawKikakuValues(plugin, cell, item);
  const std::vector<int32_t> kinds = VisibleKinds();
  if (kinds.empty()) return;
  const double sliceH = cell.Height / static_cast<double>(kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i)
    DrawCellEdges(plugin, {cell.X, cell.Y + sliceH * static_cast<double>(i), cell.Width, sliceH},
                  skmk_.Keys.TateLineWidth, skmk_.Keys.YokoLineWidth);
}

void TDrawSKmk::DrawKikakuValues(TPrfOrigin& plugin, const TDblBox& cell, int32_t item) const {
  const TSKmkGridKeys& g = skmk_.GridKeys;
  const std::vector<int32_t> kinds = VisibleKinds();
  if (kinds.empty()) return;
  // The title, value and unit parts get weights 3, 7 and 3, and a part that is switched off is
  // passed as 0.
  const double percents[] = {g.IsDrawKikakuTitle ? 3.0 : 0.0, 7.0, g.IsDrawUnitInKikaku ? 3.0 : 0.0};
  TDataXWPoint split;
  split.Left = cell.X;
  split.Setup(percents, cell.Width);
  const double rowH = cell.Height / static_cast<double>(kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) {
    const double y = cell.Y + rowH * static_cast<double>(i);
    // Kinds come 0-based and are made 1-based, the form used by the plug-in calls and by the font
    // index kind - 1.
    const int32_t kind = kinds[i] + 1;
    if (g.IsDrawKikakuTitle)
      DrawMultiLineText(plugin, {split.TextLeft(0), y, split.TextWidth(0), rowH}, plugin.GetKikakuTitle(kind),
                        DefaultFont(36));
    TDblBox area{split.TextLeft(1), y, split.TextWidth(1), rowH};
    if (g.IsDrawKikakuKakko) {
      // The brackets span the whole value area, and the value is drawn inset inside them.
      DrawMultiLineText(plugin, area, "()", DefaultFont(36));
      area = InsetBox(area, kKakkoInset);
    }
    if (g.IsDrawUnitInKikaku) DrawUnit(plugin, {split.ColumnLeft(2), y, split.ColumnWidth(2), rowH}, item);
    DrawKikakuValue(plugin, area, item, kind);
  }
}

void TDrawSKmk::DrawKikakuValue(TPrfOrigin& plugin, const TDblBox& area, int32_t item, int32_t kind) const {
  const TSKmkGridKeys& g = skmk_.GridKeys;
  const TSKmkKeys& k = skmk_.Keys;
  const TFontCL& font = skmk_.GridFonts.Kikaku[static_cast<size_t>(kind - 1)];
  std::string lower, upper, lowerRaw, upperRaw;
  int32_t type = 0;
  {
    // The scope ends at the closing brace, so the caller's percent flag is back before the percent
    // conditions are checked.
    const TKikakuPercentScope percent(plugin, k.CalcKikakuMode == ckPercent);
    type = GetKikakuTexts(plugin, item, kind, skmk_.KikakuValueMode(), lower, upper, lowerRaw, upperRaw);
  }
  // Override and text types show only the lower text, or the empty marker when there is none.
  if (type == KikakuValueType::SekOvr || type == KikakuValueType::Moji) {
    if (Given(lower))
      DrawMultiLineText(plugin, area, lower, WithLowBits(font, 1));
    else
      DrawEmptyKikaku(plugin, area);
    return;
  }
  TYekData& data = plugin.Data();
  const bool symmetric = k.IsAbs && IsSymmetricKikaku(lowerRaw, upperRaw);
  const int32_t mode = skmk_.KikakuValueMode();
  // A percent sign is added only when both sides' conditions are percent. For example, lower "5"
  // with no upper becomes "5％"; when both sides are given but not symmetric, only the upper gets
  // it.
  if (k.CalcKikakuMode == ckPercent &&
      IsPercentCondition(data, item, KikakuConditionIndex(data, item, kind, YekSide::Lower, mode)) &&
      IsPercentCondition(data, item, KikakuConditionIndex(data, item, kind, YekSide::Upper, mode))) {
    if (symmetric) {
      lower += "％";
      upper += "％";
    } else if (Given(lower) && !Given(upper)) {
      lower += "％";
    } else if (Given(upper)) {
      upper += "％";
    }
  }
  // A zero raw side gets the block's sign prefix for that side, except for a symmetric pair, which
  // prints as one plus-minus text.
  if (!symmetric) {
    if (Given(lowerRaw) && IsZeroValueText(rtl::Trim(lowerRaw))) lower = PrefixKikakuSign(lower, g.KikakuDownZeroFugo);
    if (Given(upperRaw) && IsZeroValueText(rtl::Trim(upperRaw))) upper = PrefixKikakuSign(upper, g.KikakuUpZeroFugo);
  }
  // Checked after the prefixes so that a prefixed zero still counts as given.
  if (!Given(lower) && !Given(upper)) {
    DrawEmptyKikaku(plugin, area);
    return;
  }
  const std::string lowerSigned = rtl::Trim(FormatSignedDifference(lower, lowerRaw, 0));
  const std::string upperSigned = rtl::Trim(FormatSignedDifference(upper, upperRaw, 0));
  // stDivide puts the lower side in the left 40%, the upper side in the right 40%, and "～" in the
  // middle 20%. A KikakuMode outside these three cases draws no value.
  switch (k.KikakuMode) {
    case stNotDivide:
      DrawMultiLineText(plugin, area, CombineKikaku(lower, upper, lowerRaw, upperRaw), font);
      break;
    case stUpDown:
      DrawMultiLineText(plugin, {area.X, area.Y, area.Width, area.Height / 2}, lowerSigned, font);
      DrawMultiLineText(plugin, {area.X, area.Y + area.Height / 2, area.Width, area.Height / 2}, upperSigned, font);
      break;
    case stDivide:
      if (symmetric) {
        DrawMultiLineText(plugin, area, CombineKikaku(lower, upper, lowerRaw, upperRaw), WithLowBits(font, 1));
        break;
      }
      DrawMultiLineText(plugin, {area.X, area.Y, 0.4 * area.Width, area.Height}, lowerSigned, WithLowBits(font, 2));
      DrawMultiLineText(plugin, {area.X + 0.6 * area.Width, area.Y, 0.4 * area.Width, area.Height}, upperSigned,
                        WithLowBits(font, 2));
      if ((Given(lower) && Given(upper)) ? k.IsKaraUpDown : k.IsKaraOnlyOne)
        DrawMultiLineText(plugin, {area.X + 0.4 * area.Width, area.Y, 0.2 * area.Width, area.Height}, "～",
                          WithLowBits(font, 1));
      break;
  }
}

// Values are trimmed unless IsKikakuFormat keeps their padding. The range form is chosen by
// IsKaraUpDown when both sides are given and by IsKaraOnlyOne when only one is.
std::string TDrawSKmk::CombineKikaku(const std::string& lower, const std::string& upper, const std::string& lowerRaw,
                                     const std::string& upperRaw) const {
  const TSKmkKeys& k = skmk_.Keys;
  if (k.IsAbs && Given(lower) && Given(upper) && IsSymmetricKikaku(lowerRaw, upperRaw))
    return FormatPlusMinusText(lower, false);
  std::string l = FormatSignedDifference(lower, lowerRaw, 0), u = FormatSignedDifference(upper, upperRaw, 0);
  if (!k.IsKikakuFormat) {
    l = rtl::Trim(l);
    u = rtl::Trim(u);
  }
  const bool both = Given(l) && Given(u);
  if ((both && k.IsKaraUpDown) || (!both && k.IsKaraOnlyOne)) return FormatRangeText(l, u);
  if (!both) return Given(l) ? l : u;
  return l + "　" + u;
}

void TDrawSKmk::DrawConditions(TPrfOrigin& plugin, const TDblBox& cell, int32_t rows, int32_t item) const {
  if (rows < 1) throw rtl::ESettingsError(kBadRowCount);
  const TSKmkGridKeys& g = skmk_.GridKeys;
  const TSKmkKeys& k = skmk_.Keys;
  const std::vector<int32_t> kinds = VisibleKinds();
  if (kinds.empty() || item == 0) return;
  const double rowH = cell.Height / rows;
  const double sliceH = cell.Height / static_cast<double>(kinds.size());
  TJknAllKmk& list = GetJknAllKmk();
  TJknOneKmk& conditions = list.GetKmk(item - 1);
  // At most MaxConditionCount lines are drawn per item, however many conditions it has.
  const int count = std::min<int>(conditions.Count(), list.MaxConditionCount());
  const std::string symbol = plugin.Items(item).GetKigo();
  // A unit beside the values takes the right 30% of the width, so the text width becomes 0.9 * 0.7
  // of the cell.
  const bool unitBeside = g.IsDrawUnitInKikaku && !g.IsDrawKikakuInTitle;
  for (size_t i = 0; i < kinds.size(); ++i) {
    const double sliceY = cell.Y + sliceH * static_cast<double>(i);
    const size_t kind = static_cast<size_t>(kinds[i] + 1);
    const TFontCL& font = skmk_.GridFonts.Kikaku[kind - 1];
    if (unitBeside) DrawUnit(plugin, {cell.X + 0.7 * cell.Width, sliceY, 0.3 * cell.Width, sliceH}, item);
    const double textW = 0.9 * cell.Width * (unitBeside ? 0.7 : 1);
    std::vector<std::string> labels, values;
    size_t widest = 0;
    for (int e = 0; e < count; ++e) {
      TJKN& condition = conditions.GetJkn(e);
      // A label appears only when a bound is given: bound, condition, symbol, condition, bound,
      // then two blanks.
      const bool ranged = !condition.Bounds[0].empty() || !condition.Bounds[1].empty();
      labels.push_back(ranged ? condition.Bounds[0] + condition.Conditions[0] + symbol + condition.Conditions[1] +
                                    condition.Bounds[1] + "  "
                              : "");
      // Kinds is indexed by the 1-based kind. A missing entry yields an empty TMaxMin and so an
      // empty value.
      const TMaxMin& m = kind < condition.Kinds.size() ? condition.Kinds[kind] : TMaxMin{};
      const std::string& lo = m.Sides[0];
      const std::string& up = m.Sides[1];
      std::string value;
      // In absolute mode a combined text wins. A single side with IsKaraOnlyOne gets blanks of its
      // own byte length in place of the missing side, so "～" lines up with the other lines.
      if (k.IsAbs && !m.Combined.empty())
        value = m.Combined;
      else if (Given(lo) && Given(up))
        value = lo + " ～ " + up;
      else if (Given(lo))
        value = k.IsKaraOnlyOne ? lo + " ～ " + std::string(lo.size(), ' ') : lo;
      else if (Given(up))
        value = k.IsKaraOnlyOne ? std::string(up.size(), ' ') + " ～ " + up : up;
      if (!value.empty()) value = m.Prefix + value + m.Mark;
      widest = std::max(widest, value.size());
      values.push_back(value);
    }
    for (int e = 0; e < count; ++e) {
      // Padding to the widest value keeps the values of one kind aligned across the condition
      // lines.
      const std::string value = PadAlternately(values[static_cast<size_t>(e)], widest);
      const TDblBox box{cell.X + kMargin * cell.Width, sliceY + sliceH - (count - e) * rowH, textW, rowH};
      if (labels[static_cast<size_t>(e)].empty() && rtl::Trim(value).empty())
        DrawEmptyKikaku(plugin, box);
      else
        DrawMultiLineText(plugin, box, labels[static_cast<size_t>(e)] + value, font);
    }
  }
}

void TDrawSKmk::DrawUnit(TPrfOrigin& plugin, const TDblBox& cell, int32_t item) const {
  // Nothing is drawn when the item has no unit text.
  const std::string unit = UnitText(plugin, item, "差単位");
  if (unit.empty()) return;
  TFontCL unitFont = DefaultFont(33);
  if (skmk_.HasFont("単位")) {
    skmk_.GetFont("単位", unitFont);
    // A block unit font keeps only its bits under kTextVerticalMask and gets 4 for the rest.
    unitFont.Align = (unitFont.Align & kTextVerticalMask) | 4;
  }
  // Outside conditions mode the unit is inset by 5% at top and bottom; for example, a 10-high cell
  // gives y + 0.5 and height 9.
  const double j = skmk_.GridKeys.IsJoken ? 0 : 1;
  const double y = cell.Y + 0.05 * cell.Height * j, h = (1 - 0.1 * j) * cell.Height;
  if (skmk_.Keys.IsUnitKakko) DrawMultiLineText(plugin, {cell.X + 0.05, y, cell.Width - 0.1, h}, "()", DefaultFont(36));
  DrawValueTextInBox(plugin, {cell.X + 0.7, y, cell.Width - 1.4, h}, unit, unitFont);
}

void TDrawSKmk::DrawEmptyKikaku(TPrfOrigin& plugin, const TDblBox& box) const {
  // The empty marker follows the block's KikakuNullMode and uses the block font of that key.
  DrawBarOrText(plugin, box, skmk_.Keys.KikakuNullMode, BlockFont("任意文字"), "");
}
