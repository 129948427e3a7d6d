/*
 * Fills and draws the cells of the item columns used by the table pages. TAllPage holds sheets,
 * each TOnePage holds blocks (TColFlame), each block holds item columns (TFlame), and each column
 * holds rows (TGyo) of text cells numbered from 1. Each level's CreateItem makes the next level's
 * type, and the casts in the Items and Rows accessors rely on that. FillSummaryRows writes four
 * statistics rows per column, FillPointRow writes one survey point's row with its own tolerance,
 * and DrawConditionTexts prints a column's tolerance conditions from a band's bottom upward.
 */
#include "plugins/LQN2000/UNFlame.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "plugins/LQN2000/ValueTexts.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UNSoukatsuTools.h"
#include "prf/src/PrtParts/YekDrawTools.h"

namespace {

// Text made only of spaces counts as empty here.
bool IsBlank(std::string_view text) { return rtl::Trim(text).empty(); }

// Statistics of the summary rows: rows 0 to 3 of a value column.
constexpr int kStatisticsRows = 4;

// The design value of the first survey point that has one: its display and
// raw text; both empty when no point has one.
std::pair<std::string, std::string> FirstDesignValue(TPrfOrigin& plugin, int32_t item, int32_t points) {
  // Points are numbered from 1 and the first non-blank design value wins. For example, a blank
  // point 1 and a point 2 of "1.50" give point 2's text and raw.
  for (int32_t p = 1; p <= points; ++p) {
    std::string text = plugin.GetValueText(item, p, YekValueKind::Design);
    if (!IsBlank(text)) return {text, plugin.GetValueRaw(item, p, YekValueKind::Design)};
  }
  return {};
}

// The measured (difference kind 1) or inspection (2) statistics as values:
// the design value plus the average, largest, smallest and most frequent
// difference of that kind.
void FillValueStatistics(TFlame& column, TPrfOrigin& plugin, int c, int32_t differenceKind, int32_t modeKind,
                         const std::string& designRaw, int32_t points) {
  const int32_t item = column.Item;
  // Rows 0 to 3 hold the average, upper extreme, lower extreme and most frequent difference of the
  // kind. Each raw value goes through MeasuredValueText together with the design raw before
  // formatting.
  const std::string raws[kStatisticsRows] = {
      plugin.GetAverageLineRaw(item, 1, points, 0, differenceKind),
      plugin.GetDiffExtremeRaw(item, 1, points, differenceKind, YekSide::Upper),
      plugin.GetDiffExtremeRaw(item, 1, points, differenceKind, YekSide::Lower),
      plugin.GetModeRaw(item, 1, points, modeKind)};
  for (int j = 0; j < kStatisticsRows; ++j)
    column.Rows(j).SetValue(c, FormatValueText(MeasuredValueText(plugin, item, designRaw, raws[j])));
}

// The average, maximum, minimum and most frequent value of a value kind.
void FillKindStatistics(TFlame& column, TPrfOrigin& plugin, int c, int32_t valueKind, int32_t points) {
  const int32_t item = column.Item;
  std::string maximum, minimum;
  plugin.GetMaxMinText(item, 1, points, valueKind, 0, maximum, minimum);
  // The average gets one more decimal than the item's measured values; for example, 2 measured
  // decimals give an average with 3.
  const int32_t decimals = plugin.Items(item).MeasuredDecimals() + 1;
  const std::string texts[kStatisticsRows] = {plugin.GetAverageText(item, 1, points, decimals, valueKind), maximum,
                                              minimum, plugin.GetModeText(item, 1, points, valueKind)};
  for (int j = 0; j < kStatisticsRows; ++j) column.Rows(j).SetValue(c, FormatValueText(texts[j]));
}

// The difference statistics always go in value cell 3 and use kind 1 differences with the given
// zero sign.
void FillDifferenceStatistics(TFlame& column, TPrfOrigin& plugin, int32_t zeroSign, int32_t points) {
  const int32_t item = column.Item;
  constexpr int32_t kind = 1;
  const std::pair<std::string, std::string> stats[kStatisticsRows] = {
      {plugin.GetAverageLine(item, 1, points, 0), plugin.GetAverageLineRaw(item, 1, points, 0, kind)},
      {plugin.GetDiffExtremeText(item, 1, points, kind, YekSide::Upper),
       plugin.GetDiffExtremeRaw(item, 1, points, kind, YekSide::Upper)},
      {plugin.GetDiffExtremeText(item, 1, points, kind, YekSide::Lower),
       plugin.GetDiffExtremeRaw(item, 1, points, kind, YekSide::Lower)},
      {plugin.GetModeText(item, 1, points, YekValueKind::Difference),
       plugin.GetModeRaw(item, 1, points, YekValueKind::Difference)}};
  for (int j = 0; j < kStatisticsRows; ++j)
    column.Rows(j).SetValue(3, FormatSignedDifference(stats[j].first, stats[j].second, zeroSign));
}

// Items are numbered from 1; item 0 marks a column with no item.
bool HasItem(TPrfOrigin& plugin, int32_t item) { return item >= 1 && item <= plugin.ItemCount(); }

// The row shows its own tolerance: with per-point tolerance on, a design
// value, and a condition the item's heading does not already show.
bool ShowsOwnKikaku(TPrfOrigin& plugin, int32_t item, int32_t point, const std::string& design,
                    const TPointRowOptions& options) {
  if (!options.SktKKJ || IsBlank(design)) return false;
  TKmkDatCls& cursor = plugin.Items(item);
  // With AllJkn, a row shows its own tolerance when the item has more than one condition or its
  // first condition has flags 1. Otherwise it shows one when the point's condition differs from
  // the item's most frequent condition, or, with CalKKJ, when that frequent condition has flags 1.
  if (options.AllJkn) return cursor.ConditionCount() > 1 || cursor.Condition(1).GetFlags() == 1;
  const int32_t frequent = MostFrequentCondition(plugin, item);
  if (plugin.ConditionIndex(item, point) != frequent) return true;
  return options.CalKKJ && plugin.Items(item).Condition(frequent).GetFlags() == 1;
}

// One side of a row's tolerance: signed, the zero sign before a zero limit.
std::string RowSide(const std::string& text, const std::string& raw, int32_t zeroSign) {
  // The zero sign is not added by FormatSignedDifference (given 0 here); it is added afterwards,
  // and only in front of a non-empty limit whose raw value is 0.
  std::string side = rtl::Trim(FormatSignedDifference(text, raw, 0));
  if (!side.empty() && ValueOfText(raw) == 0) side = ZeroSign(zeroSign) + side;
  return side;
}

void FillRowKikaku(TGyo& row, TPrfOrigin& plugin, int32_t item, int32_t point, int32_t kind,
                   const TPointRowOptions& options) {
  // Both sides are taken from the point's own condition of the given kind, with texts and raws
  // trimmed.
  const std::string lower = rtl::Trim(KikakuLimitText(plugin, item, point, YekSide::Lower, kind, point));
  const std::string upper = rtl::Trim(KikakuLimitText(plugin, item, point, YekSide::Upper, kind, point));
  const std::string lowerRaw = rtl::Trim(plugin.GetKikakuRaw(item, point, point, kind, YekSide::Lower));
  const std::string upperRaw = rtl::Trim(plugin.GetKikakuRaw(item, point, point, kind, YekSide::Upper));
  // A lower text equal to the plug-in's SekOvrMoji word is printed alone in text cell 1, and cell
  // 2 is cleared.
  if (lower == plugin.SekOvrMoji()) {
    row.SetText(1, lower);
    row.SetText(2, "");
  } else if (options.KKJAbs && !lowerRaw.empty() && !upperRaw.empty() && IsExactlySymmetric(lowerRaw, upperRaw)) {
    row.SetText(1, ValueOfText(lowerRaw) != 0 ? "±" + WithoutFirstChar(lower) : ZeroSign(options.UDFugo) + lower);
    row.SetText(2, "");
  } else {
    std::string l = RowSide(lower, lowerRaw, options.DwFugo), u = RowSide(upper, upperRaw, options.UpFugo);
    // Both sides are right-aligned to 7 characters when both are present, or when KKJKara is 1 and
    // at least one side is present. For example, "+5" becomes five spaces followed by "+5".
    if ((!l.empty() || !u.empty()) && (options.KKJKara == 1 || (!l.empty() && !u.empty()))) {
      l = rtl::Format("%7s", {l});
      u = rtl::Format("%7s", {u});
    }
    row.SetText(1, l);
    row.SetText(2, u);
  }
}

// The heading of a condition line: its design-value range with the item's
// symbol between the condition's texts, when the condition has a bound.
std::string ConditionHeading(const lqn2000::TJKN& entry, const std::string& symbol) {
  // For example, bounds "10" and "20", condition texts "<=" and "<", and symbol "H" give
  // "10<=H<20" followed by two spaces.
  if (IsBlank(entry.Bounds[0]) && IsBlank(entry.Bounds[1])) return {};
  return entry.Bounds[0] + entry.Conditions[0] + symbol + entry.Conditions[1] + entry.Bounds[1] + "  ";
}

// The limit text of one kind of a condition by the flags of DrawConditionTexts.
std::string ConditionLimit(const TMaxMin& kind, int32_t flags, const std::string& sekOvrWord) {
  const bool lower = !IsBlank(kind.Sides[0]), upper = !IsBlank(kind.Sides[1]);
  std::string limit;
  // The combined text wins when it is the SekOvrMoji word, or when flag 0x10 is set and the text
  // is not blank.
  if (kind.Combined == sekOvrWord || (!IsBlank(kind.Combined) && (flags & 0x10))) {
    limit = kind.Combined;
  } else if (lower || upper) {
    // The low four bits give the blanks on each side of "～", and flag 0x20 joins the sides even
    // when one is blank. For example, flags 1 with sides "-5" and "+5" give "-5 ～ +5".
    const std::string blanks(static_cast<size_t>(flags & 0x0F), ' ');
    if ((flags & 0x20) || (lower && upper))
      limit = kind.Sides[0] + blanks + "～" + blanks + kind.Sides[1];
    else
      limit = lower ? kind.Sides[0] : kind.Sides[1];
  }
  if (limit.empty()) return limit;
  // Flag 0x40 adds one space on each side. The kind's Prefix and Mark are added only around a
  // non-empty limit.
  if (flags & 0x40) limit = " " + limit + " ";
  return kind.Prefix + limit + kind.Mark;
}

}  // namespace

std::string& TGyo::Cell(int n) {
  // Cells are numbered from 1. An out-of-range number fails the assertion, and the message carries
  // the number.
  rtl::Assert(n >= 1 && n <= static_cast<int>(cells_.size()), "Row cell out of range (" + std::to_string(n) + ")");
  return cells_[static_cast<size_t>(n - 1)];
}

// The const form goes through the same range-checked lookup.
const std::string& TGyo::Cell(int n) const { return const_cast<TGyo&>(*this).Cell(n); }

// Values 0 to 4 use cells 1 to 5, units 0 to 3 use cells 6 to 9, and texts from 1 use cells 10 on.
// Larger value and unit indexes are capped at the last one, so SetValue(7) writes cell 5.
const std::string& TGyo::Value(int k) const { return Cell(std::min(k, 4) + 1); }
void TGyo::SetValue(int k, std::string text) { Cell(std::min(k, 4) + 1) = std::move(text); }
const std::string& TGyo::Unit(int c) const { return Cell(std::min(c, 3) + 6); }
void TGyo::SetUnit(int c, std::string text) { Cell(std::min(c, 3) + 6) = std::move(text); }
const std::string& TGyo::Text(int n) const { return Cell(n + 9); }
void TGyo::SetText(int n, std::string text) { Cell(n + 9) = std::move(text); }

TFlame::TFlame() = default;

// Rows are made by CreateItem as TGyo, and this cast relies on that.
TGyo& TFlame::Rows(int i) { return static_cast<TGyo&>(*GetItem(i)); }

// SetLeft keeps the right edge and recomputes the width; SetWidth keeps the left edge and moves
// the right one. For example, left 10 and right 30 followed by SetLeft(12) give width 18.
void TFlame::SetLeft(double left) {
  left_ = left;
  width_ = right_ - left_;
}

void TFlame::SetWidth(double width) {
  width_ = width;
  right_ = left_ + width_;
}

// Sums the widths of the columns before c, so c must not exceed the size of ColumnWidths. For
// example, widths {5, 0, 4} give ColumnLeft(2) = left + 5.
double TFlame::ColumnLeft(int c) const {
  double x = left_;
  for (int i = 0; i < c; ++i) x += ColumnWidths[static_cast<size_t>(i)];
  return x;
}

TExtListItem* TFlame::CreateItem(int) { return new TGyo; }

TFlame& TColFlame::Items(int i) { return static_cast<TFlame&>(*GetItem(i)); }

// The same pairing applies vertically: SetStart keeps the end, and SetSize keeps the start.
void TColFlame::SetStart(double start) {
  start_ = start;
  size_ = end_ - start_;
}

void TColFlame::SetSize(double size) {
  size_ = size;
  end_ = start_ + size_;
}

TExtListItem* TColFlame::CreateItem(int) { return new TFlame; }

TColFlame& TOnePage::Items(int i) { return static_cast<TColFlame&>(*GetItem(i)); }

TExtListItem* TOnePage::CreateItem(int) { return new TColFlame; }

TOnePage& TAllPage::Sheets(int i) { return static_cast<TOnePage&>(*GetItem(i)); }

TExtListItem* TAllPage::CreateItem(int) { return new TOnePage; }

void FillSummaryRows(TFlame& column, TPrfOrigin& plugin, int32_t zeroSign, bool allKinds) {
  const int32_t item = column.Item;
  const int32_t points = plugin.PointCount();
  // A column without a valid item, or a list with no points, is left unfilled.
  if (!HasItem(plugin, item) || points < 1) return;
  // The count and the standard deviation cover kind 1 differences over all points.
  column.CountText = std::to_string(CountDifferenceValues(plugin, item, 1, points));
  column.StdDevText = plugin.GetStdDevText(item, 1, points, YekValueKind::Difference, 3, 2);
  // When the design values have a non-blank statistics source, every row's design cell shows the
  // first point's design value, and cells 1 and 2 are worked from the kind 1 and kind 2
  // differences against it. Otherwise, and only with allKinds, cells 0 to 2 get plain statistics
  // of the design and measured values.
  if (!IsBlank(plugin.GetStatSource(item, 1, points, YekValueKind::Design))) {
    const auto [design, designRaw] = FirstDesignValue(plugin, item, points);
    if (!IsBlank(design)) {
      for (int j = 0; j < kStatisticsRows; ++j) column.Rows(j).SetValue(0, FormatValueText(design));
      FillValueStatistics(column, plugin, 1, 1, YekValueKind::Difference, designRaw, points);
      FillValueStatistics(column, plugin, 2, 2, YekValueKind::Difference2, designRaw, points);
    }
  } else if (allKinds) {
    FillKindStatistics(column, plugin, 0, YekValueKind::Design, points);
    FillKindStatistics(column, plugin, 1, YekValueKind::Measured, points);
    FillKindStatistics(column, plugin, 2, YekValueKind::Measured2, points);
  }
  // The difference cell is filled in every case that passes the item and point check.
  FillDifferenceStatistics(column, plugin, zeroSign, points);
}

void FillPointRow(TFlame& column, TPrfOrigin& plugin, int32_t kind, int row, int32_t point,
                  TPointRowOptions& options) {
  const int32_t item = column.Item;
  // Points run from 1 to PointCount; a point outside that range, or a missing item, leaves the row
  // as it was.
  if (!HasItem(plugin, item) || point < 1 || point > plugin.PointCount()) return;
  TGyo& gyo = column.Rows(row);
  const std::string design = plugin.GetValueText(item, point, YekValueKind::Design);
  gyo.SetValue(0, FormatValueText(design));
  gyo.SetValue(1, FormatValueText(plugin.GetValueText(item, point, YekValueKind::Measured)));
  gyo.SetValue(2, FormatValueText(plugin.GetValueText(item, point, YekValueKind::Measured2)));
  // Cells 3 and 4 take the signed differences of kinds 1 and 2, with options.SaZero passed as the
  // zero-sign argument.
  const int32_t differences[] = {YekValueKind::Difference, YekValueKind::Difference2};
  for (int d = 0; d < 2; ++d)
    gyo.SetValue(3 + d, FormatSignedDifference(plugin.GetValueText(item, point, differences[d]),
                                               plugin.GetValueRaw(item, point, differences[d]), options.SaZero));
  if (ShowsOwnKikaku(plugin, item, point, design, options)) FillRowKikaku(gyo, plugin, item, point, kind, options);
  // options is shared across calls. Units go only into the first row whose tolerance cells are
  // empty, and clearing UnitsPending leaves later rows' unit cells alone. Units 0 to 2 get the
  // design unit and unit 3 the difference unit.
  if (options.UnitsPending && gyo.Text(1).empty() && gyo.Text(2).empty()) {
    const std::string unit = plugin.Items(item).SekkeichiUnit().GetText();
    for (int c = 0; c < 3; ++c) gyo.SetUnit(c, unit);
    gyo.SetUnit(3, plugin.Items(item).DifferenceUnit().GetText());
    options.UnitsPending = false;
  }
}

void DrawConditionTexts(TFlame& column, TPrfOrigin& plugin, int32_t kind, double bottom, double pitch,
                        int32_t flags, int32_t blankMode, const std::string& colourName, const std::string& blank) {
  const int32_t item = column.Item;
  if (!HasItem(plugin, item)) return;
  const std::string symbol = plugin.Items(item).GetKigo(), sekOvrWord = plugin.SekOvrMoji();
  std::vector<std::pair<std::string, std::string>> lines;  // heading, limit; from the last condition up
  size_t longest = 0;
  bool anyText = false;
  // Conditions are read last to first, and the first line is drawn at the bottom, so the first
  // condition ends up at the top.
  for (int e = column.Conditions.Count() - 1; e >= 0; --e) {
    const lqn2000::TJKN& entry = column.Conditions.GetJkn(e);
    std::string heading = ConditionHeading(entry, symbol);
    std::string limit = ConditionLimit(entry.Kind(kind), flags, sekOvrWord);
    // longest is measured with size(), so every limit can be centre-padded to one width.
    longest = std::max(longest, limit.size());
    anyText = anyText || !heading.empty() || !limit.empty();
    lines.emplace_back(std::move(heading), std::move(limit));
  }
  TExtCanvas& canvas = *plugin.DrawCanvas;
  // An empty colour name falls back to the kind's default name: "管理基準値" for the control kind,
  // "規格値" otherwise.
  const std::string name = IsBlank(colourName) ? (kind == YekKikakuKind::Control ? "管理基準値" : "規格値") : colourName;
  canvas.SetTextColor(plugin.TitleColor(name), kNoColor);
  // Text starts 0.25 into the column and may use 90% of its width less half a pitch. Lines are
  // centred from half a pitch above the bottom upward; for example, bottom 15 and pitch 1 give
  // 14.5, 13.5 and so on.
  const double x = column.Left() + 0.25, width = column.Width() * 0.9 - pitch / 2;
  double y = bottom - pitch / 2;
  // A column with no conditions gets a single blank mark on the bottom line.
  if (lines.empty()) {
    DrawBlankMark(plugin, blank, blankMode, x, y, width, 0x21, y);
    return;
  }
  for (const auto& [heading, limit] : lines) {
    // If every heading and limit is empty, each line gets the blank mark instead of text.
    if (anyText) {
      DrawTextAt(canvas, x, y, width, 0x21, heading + CentrePad(limit, longest));
    } else {
      DrawBlankMark(plugin, blank, blankMode, x, y, width, 0x21, y);
    }
    y -= pitch;
  }
}

std::string CentrePad(const std::string& text, size_t length) {
  std::string padded = text;
  // Spaces are added alternately, left first, until the length is reached, so "ab" padded to 5
  // gives two spaces, "ab", one space. Text already that long is returned unchanged.
  for (bool left = true; padded.size() < length; left = !left) padded.insert(left ? padded.begin() : padded.end(), ' ');
  return padded;
}
