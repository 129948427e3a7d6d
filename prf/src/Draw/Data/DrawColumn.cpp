/*
 * Draws one column of a data table into a cell. Draw takes the row count from the statistics
 * information passed in, or else from the sheet, draws the title band, then the survey-point rows,
 * the statistics rows and the row lines. The cell, row count, data top and height, row height and
 * a copy of the statistics information are set in Draw and read by every helper it calls. Values
 * come from GetKmkIndexValue and the statistics services by the column's KmkIndexName. Fonts come
 * from the column's named fonts, falling back to the column font.
 */
#include "prf/src/Draw/Data/DrawColumn.h"

#include <algorithm>
#include <utility>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/UnDrawText.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Custom/FontAttribute.h"
#include "prf/src/Attribute/Data/ColumnAttribute.h"
#include "prf/src/Attribute/Data/ToukeiAttribute.h"
#include "prf/src/Draw/Data/DataTableMessages.h"
#include "prf/src/Draw/Data/DataTableText.h"
#include "prf/src/Draw/Data/Mesh.h"
#include "prf/src/Draw/Data/SeparatedText.h"
#include "prf/src/Draw/Data/StatisticText.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UnGetData.h"
#include "prf/src/PrtParts/YekDrawTools.h"
#include "prf/src/Tools_YekWin/DataList.h"

namespace {

constexpr double kMargin = 0.05;
constexpr double kDivisionRatio = 0.7;       // main title above the division line
constexpr double kSeparateTitleRatio = 0.6;  // name above the sign headers
constexpr double kStatTextInset = 0.1;       // of a statistics row, above and below its texts

// Values of "実測値" and "差" repeat per measurement: sub-row index 2 and 3
// name the second and third series.
std::string SeriesName(const std::string& name, int32_t index) {
  // Example: ("実測値", 3) gives "実測値３". Index 0 or 4 gives an empty name, which DrawPointValue's
  // look-up turns into an empty value.
  static constexpr const char* kSuffix[] = {"", "２", "３"};
  if (index < 1 || index > 3) return {};
  return name + kSuffix[index - 1];
}

bool IsKikakuName(const std::string& name) {
  return name == "規格値" || name == "管理基準値" || name == "社内規格値";
}

bool HasLineBreak(const std::string& name) {
  // Three spellings of a line break are accepted: the two escaped forms as literal text and a real
  // CR LF.
  return name.find("#13#10") != std::string::npos || name.find("#$D#$A") != std::string::npos ||
         name.find("\r\n") != std::string::npos;
}

// The value kinds of the columns that print statistics; 0 for any other column.
int32_t StatValueKind(const std::string& name) {
  static constexpr const char* kNames[] = {"設計値", "実測値", "差", "実測値２", "差２"};
  // The kind is the 1-based position, from "設計値" 1 to "差２" 5. The number goes to GetStatSource and
  // the statistics request, and IsDifferenceKind picks 3 and 5.
  for (int32_t i = 0; i < 5; ++i)
    if (name == kNames[i]) return i + 1;
  return 0;
}

bool IsDifferenceKind(int32_t kind) { return kind == 3 || kind == 5; }

// Only the modes that add a sign to zero give 1.
int32_t ZeroSignOf(TSaZeroPlusMinusType mode) { return mode == stAddAll || mode == stAddZeroOnly ? 1 : 0; }

std::string BlankSigns(std::string text) {
  // Used for absolute maxima and minima, where a difference keeps its digits but loses its signs.
  for (const char* sign : {"＋", "－", "±"}) text = ReplaceAll(text, sign, "  ");
  return text;
}

// The first and last survey point of the sheet column; 0 and -1 without points.
void SheetPointRange(const TDataListItem& sheet, int32_t itemIndex, int32_t& first, int32_t& last) {
  first = 0;
  last = -1;
  // Points of 0 and below are skipped. Example: points 0, 5, 6, -1, 7 give first 5 and last 7.
  for (int32_t r = 0; r < sheet.PointRowCount; ++r) {
    const int32_t point = sheet.DataList.PointAt(itemIndex, r);
    if (point <= 0) continue;
    if (first == 0) first = point;
    last = point;
  }
}

}  // namespace

TDblBox TDrawColumn::TextArea(const TDblBox& box) const {
  // The margin is 5% of the whole cell's width, not of box, so slices and sub-rows keep the same
  // side margins as the cell.
  return {box.X + kMargin * cell_.Width, box.Y, box.Width - 2 * kMargin * cell_.Width, box.Height};
}

TFontCL TDrawColumn::FontOr(const std::string& key, const TFontCL& fallback) const {
  if (!column_->HasFont(key)) return fallback;
  TFontCL font;
  column_->GetFont(key, font);
  return font;
}

TFontCL TDrawColumn::DiffFont(const std::string& value, int n) const {
  TFontCL font;
  // n is 1 for the first difference and 2 for the second, as the callers pass it.
  GetDiffFontCL(value, n, column_->Fonts(), column_->Font, font, ReadFontCL);
  return font;
}

void TDrawColumn::Draw(TPrfOrigin* plugin, const TDblBox& cell, const TToukeiInformation* information,
                       const TDataListItem& sheet, int32_t itemIndex) {
  if (!plugin || !column_) throw rtl::Exception(kNoColumnDrawObject);
  const TColumnKeys& k = column_->Keys;
  if (information) {
    // Half-draw information halves the row count by integer division, 7 giving 3, and
    // DrawStatistics then fits two statistics into each row height.
    rows_ = information->IsHalfDraw ? information->RowCount / 2 : information->RowCount;
    information_.Assign(*information);
  } else {
    rows_ = sheet.RowCount();
    information_.Assign(sheet.ToukeiInformation);
  }
  cell_ = cell;
  const TDataList& list = sheet.DataList;
  const int32_t item = SheetItem(sheet, itemIndex);
  // An empty sheet skips only the point rows; the title, statistics and row lines are still drawn.
  const bool empty = list.ItemNumbers().Count() == 0 || list.PointNumbers().Count() == 0 || item == 0 || rows_ < 1;

  // t is the title height. It stays 0 without a title, so the data start at the cell top.
  double t = 0;
  if (k.IsDrawTitle) {
    // A cell shorter than its graph-paper rows keeps no room for the title.
    t = k.IsMeshHeight ? std::max(0.0, cell.Height - rows_ * LinesPerCm) : column_->DataTitleHeight;
    DrawTitle(*plugin, t, item);
  }
  if (!k.IsDrawData) return;
  dataTop_ = cell.Y + t;
  dataHeight_ = cell.Height - t;
  // A zero row count ends here, before rowH_ would divide by it.
  if (rows_ < 1) return;
  rowH_ = dataHeight_ / rows_;
  // With information passed in, the column holds statistics rows only, starting at dataTop_.
  if (!empty && !information) DrawRows(*plugin, sheet, itemIndex);
  // Without information, statistics follow the point rows. Example: dataTop_ 20, PointRowCount 8
  // and rowH_ 5 start them at 60.
  DrawStatistics(*plugin, information ? dataTop_ : dataTop_ + sheet.PointRowCount * rowH_, sheet, itemIndex);
  // DrawRowLines needs the count of statistics rows to give the line above them its width. With
  // information every row counts, so no line gets that width.
  DrawRowLines(*plugin, information ? rows_ : information_.RowCount);
}

void TDrawColumn::DrawTitle(TPrfOrigin& plugin, double t, int32_t item) const {
  const TColumnKeys& k = column_->Keys;
  const TDblBox whole{cell_.X, cell_.Y, cell_.Width, t};
  TDblBox title = whole;
  if (k.IsDivisionLine) {
    const double lineY = cell_.Y + kDivisionRatio * t;
    SetLinePen(plugin, k.TitleLineWidth);
    plugin.DrawCanvas->Line(cell_.X, lineY, cell_.X + cell_.Width, lineY);
    DrawMultiLineText(plugin, TextArea({cell_.X, lineY, cell_.Width, (1 - kDivisionRatio) * t}), k.SubName,
                      DefaultFont(32, 8));
    title.Height = kDivisionRatio * t;
  }
  if (k.IsSeparateTitle) {
    DrawCellEdges(plugin, whole, k.TitleTateLineWidth, k.TitleYokoLineWidth);
    DrawSeparatedTitle(plugin, title);
    return;
  }
  DrawTitleText(plugin, title, item);
  DrawCellEdges(plugin, whole, k.TitleTateLineWidth, k.TitleYokoLineWidth);
}

// The name above a line, and the two sign headers side by side below it.
void TDrawColumn::DrawSeparatedTitle(TPrfOrigin& plugin, const TDblBox& box) const {
  const TColumnKeys& k = column_->Keys;
  // Example: a box 20 high gives a name 12 high and a sign row 8 high starting 12 down.
  const double nameH = kSeparateTitleRatio * box.Height, signY = box.Y + nameH, signH = box.Height - nameH;
  const double half = box.Width / 2, middle = box.X + half;
  DrawMultiLineText(plugin, TextArea({box.X, box.Y, box.Width, nameH}),
                    ReplaceKikakuTitle(plugin.Data(), k.Name, k.Name), DefaultFont(40));
  SetLinePen(plugin, k.TitleLineWidth);
  plugin.DrawCanvas->Line(box.X, signY, box.X + box.Width, signY);
  plugin.DrawCanvas->Line(middle, signY, middle, box.Y + box.Height);
  // SeparateDirection 1 puts (－) on the left. Any other value puts (＋) there, matching
  // DrawSeparated's Swapped option.
  const bool minusFirst = k.SeparateDirection == 1;
  const TDblBox left{box.X + kMargin * half, signY, half * (1 - 2 * kMargin), signH};
  const TDblBox right{middle + kMargin * half, signY, half * (1 - 2 * kMargin), signH};
  DrawMultiLineText(plugin, left, minusFirst ? "（－）" : "（＋）", DefaultFont(36));
  DrawMultiLineText(plugin, right, minusFirst ? "（＋）" : "（－）", DefaultFont(36));
}

// One line per slice; a line with "&" prints the unit named after it.
void TDrawColumn::DrawTitleText(TPrfOrigin& plugin, const TDblBox& box, int32_t item) const {
  const std::string& name = column_->Keys.Name;
  // The title is split into lines after the tolerance-name replacement, and each line gets an
  // equal slice of the height.
  const std::vector<std::string> lines = TextLines(ReplaceKikakuTitle(plugin.Data(), name, name));
  if (lines.empty()) return;
  const double sliceH = box.Height / static_cast<double>(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const TDblBox slice = TextArea({box.X, box.Y + sliceH * static_cast<double>(i), box.Width, sliceH});
    // On a line with "&", only the text after the first "&" is used, as a unit name: "&差単位" prints
    // the difference unit and drops anything before the "&".
    const size_t amp = lines[i].find('&');
    if (amp == std::string::npos)
      DrawMultiLineText(plugin, slice, lines[i], DefaultFont(40));
    else
      DrawValueTextInBox(plugin, slice, UnitText(plugin, item, lines[i].substr(amp + 1)),
                         FontOr("単位", column_->Font));
  }
}

void TDrawColumn::DrawRows(TPrfOrigin& plugin, const TDataListItem& sheet, int32_t itemIndex) const {
  const TColumnKeys& k = column_->Keys;
  // No point rows, or a ColumnCount of 0 or less, raise the settings error before anything is
  // drawn.
  if (sheet.PointRowCount < 1 || k.ColumnCount <= 0) throw rtl::ESettingsError(kBadPointCount);
  // Only the measured and difference columns split a row into ColumnCount sub-rows, one per
  // series. Example: ColumnCount 3 and rowH_ 9 give sub-rows 3 high.
  const int32_t s = k.KmkIndexName == "実測値" || k.KmkIndexName == "差" ? k.ColumnCount : 1;
  const double subH = rowH_ / s;
  const TDataList& list = sheet.DataList;
  // The sheet's first item is the only one whose running numbers continue from StartNumber.
  const int32_t firstItem = list.ItemNumbers().GetItem(0);
  int32_t count = 0, lastItem = 0;
  for (int32_t r = 0; r < sheet.PointRowCount; ++r) {
    const int32_t item = list.ItemAt(itemIndex, r), point = list.PointAt(itemIndex, r);
    const double rowY = dataTop_ + r * rowH_;
    // Points 0 and -1 mark rows without a point, handled by DrawNoPointRow, and each one restarts
    // the running number.
    if (point == 0 || point == -1) {
      DrawNoPointRow(plugin, TextArea({cell_.X, rowY, cell_.Width, rowH_}), item, point);
      count = 0;
      continue;
    }
    // lastItem is not reset on rows without a point, so an item's name is drawn once, on its first
    // point row.
    const bool firstOfItem = item != lastItem;
    lastItem = item;
    for (int32_t j = 1; j <= s; ++j) {
      const TDblBox sub{cell_.X, rowY + (j - 1) * subH, cell_.Width, subH};
      // The text box is the bottom HeightFactor share of the sub-row. Example: with a factor of
      // 0.8 and sub-rows 10 high, it starts 2 down and is 8 high.
      const TDblBox box = TextArea({sub.X, sub.Y + subH * (1 - HeightFactor), sub.Width, subH * HeightFactor});
      if (k.KmkIndexName == "連番") {
        // Example: StartNumber 11 gives the third point of the first item 13. Later items count
        // from 1.
        const int32_t number = (item == firstItem ? sheet.StartNumber : 1) + count;
        DrawPointValue(plugin, sub, box, item, number, k.KmkIndexName, firstOfItem);
      } else {
        // A nonzero DataOrder reverses the series: with 3 sub-rows, the top one shows series 3.
        const int32_t index = k.DataOrder != 0 ? s - j + 1 : j;
        DrawPointValue(plugin, sub, box, item, point, SeriesName(k.KmkIndexName, index), firstOfItem);
      }
    }
    // Counted once per point row, not per sub-row.
    ++count;
  }
}

void TDrawColumn::DrawPointValue(TPrfOrigin& plugin, const TDblBox& sub, const TDblBox& box, int32_t item,
                                 int32_t point, const std::string& name, bool firstOfItem) const {
  const TColumnKeys& k = column_->Keys;
  auto lookUp = [&](const std::string& n) {
    return n.empty() ? std::string()
                     : GetKmkIndexValue(plugin, n, item, point, k.KikakuType, k.SaZeroPlusMinus, k.IsKikakuAbs);
  };
  std::string value = lookUp(name);
  TFontCL font = column_->Font;
  bool sa2 = false;
  // With Sa2Priority, a non-blank second difference replaces the first and takes the "差２" font.
  // sa2 then keeps DiffFont from overriding that font below.
  if (name == "差" && k.Sa2Priority) {
    const std::string second = lookUp("差２");
    if (!rtl::Trim(second).empty()) {
      value = second;
      font = FontOr("差２", column_->Font);
      sa2 = true;
    }
  }
  // A blank value draws the null mark or text unless NullMode is nmNone.
  if (rtl::Trim(value).empty()) {
    if (k.NullMode != nmNone) DrawEmptyCell(plugin, box);
    return;
  }
  // FitName returns the text and font size used for point names and remarks in this box.
  if (k.KmkIndexName == "測点名" || k.KmkIndexName == "測点毎の備考") {
    TFittedName fitted = FitName(value, box.Height, box.Width, font.Size);
    value = std::move(fitted.Text);
    font.Size = fitted.Size;
  }
  // The first matching branch wins, in this order: separated signs, item name and symbol, two-line
  // value names, then plain text.
  if (k.IsSeparateData) {
    DrawSeparated(plugin, sub, value, font);
  } else if (k.IsSKmkAndKigo) {
    // A name-and-symbol column never prints the value; only an item's first point row shows its
    // name.
    if (firstOfItem) DrawItemName(plugin, box, item, false);
  } else if (HasLineBreak(k.KmkIndexName)) {
    DrawTwoValues(plugin, box, value);
  } else {
    // Differences take a font chosen from the value itself, except when the second difference came
    // in by priority.
    if (!sa2 && (k.KmkIndexName == "差" || k.KmkIndexName == "差２"))
      font = DiffFont(value, k.KmkIndexName == "差" ? 1 : 2);
    DrawMultiLineTextFit(plugin, box, value, font);
  }
}

void TDrawColumn::DrawNoPointRow(TPrfOrigin& plugin, const TDblBox& box, int32_t item, int32_t point) const {
  const TColumnKeys& k = column_->Keys;
  // Point 0 with an item is an item header row: a point-name column draws the name and symbol as
  // two texts.
  if (k.KmkIndexName == "測点名" && item != 0 && point == 0) {
    DrawItemName(plugin, box, item, true);
  } else if (point == -1 && k.KmkIndexName == "測定項目名" && k.IsSKmkAndKigo && plugin.PointCount() == 0) {
    DrawItemName(plugin, box, item, false);
  } else if (point == -1 && IsKikakuName(k.KmkIndexName)) {
    const std::string text =
        GetKmkIndexValue(plugin, k.KmkIndexName, item, 1, k.KikakuType, k.SaZeroPlusMinus, k.IsKikakuAbs);
    DrawMultiLineTextFit(plugin, box, text, column_->Font);
  }
}

void TDrawColumn::DrawItemName(TPrfOrigin& plugin, const TDblBox& box, int32_t item, bool twoTexts) const {
  const TColumnKeys& k = column_->Keys;
  // A hidden part is not looked up and stays empty.
  const std::string name = k.IsSKmkVisible ? GetKmkIndexValue(plugin, "測定項目名", item, 1, 0, 0, false) : "";
  std::string symbol = k.IsKigoVisible ? GetKmkIndexValue(plugin, "記号", item, 1, 0, 0, false) : "";
  // Brackets go only around a non-empty symbol.
  if (k.IsKakkoKigo && !symbol.empty()) symbol = "(" + symbol + ")";
  const TFontCL nameFont = FontOr("測定項目名", column_->Font);
  // The symbol font falls back to the name font, which falls back to the column font.
  const TFontCL symbolFont = FontOr("記号", nameFont);
  if (twoTexts) {
    DrawTwoTexts(plugin, box, name, symbol, nameFont, symbolFont);
  } else if (!k.IsSKmkVisible) {
    DrawMultiLineText(plugin, box, symbol, symbolFont);
  } else if (!k.IsKigoVisible) {
    DrawMultiLineText(plugin, box, name, nameFont);
  } else {
    // When both are visible, the name takes the left 60% and the symbol the right 30%, leaving a
    // 10% gap.
    DrawMultiLineText(plugin, {box.X, box.Y, 0.6 * box.Width, box.Height}, name, nameFont);
    DrawMultiLineText(plugin, {box.X + 0.7 * box.Width, box.Y, 0.3 * box.Width, box.Height}, symbol, symbolFont);
  }
}

// A value name of two lines gives the fonts of the two values it joins.
void TDrawColumn::DrawTwoValues(TPrfOrigin& plugin, const TDblBox& box, const std::string& value) const {
  const std::string& name = column_->Keys.KmkIndexName;
  // A font stored under the whole two-line name is used for the whole value at once.
  if (column_->HasFont(name)) {
    DrawMultiLineText(plugin, box, value, column_->Font);
    return;
  }
  const std::vector<std::string> names = TextLines(name);
  if (names.empty()) throw rtl::ESettingsError(kBadKmkIndexNameMessage);
  const TFontCL first = FontOr(names[0], column_->Font);
  // A one-line name gives both values its font.
  const TFontCL second = FontOr(names.size() > 1 ? names[1] : names[0], column_->Font);
  const std::vector<std::string> values = TextLines(" " + value);
  // A value without a second line draws an empty second text.
  DrawTwoTexts(plugin, box, values.empty() ? "" : values[0].substr(1), values.size() > 1 ? values[1] : "", first,
               second);
}

void TDrawColumn::DrawSeparated(TPrfOrigin& plugin, const TDblBox& row, const std::string& value,
                                const TFontCL& font) const {
  const TColumnKeys& k = column_->Keys;
  TSeparateOptions options;
  options.AdjustZero = k.IsAdjustZeroData;
  // The zero-sign mode becomes a plain flag for the separator.
  options.PlusMinusZero = ZeroSignOf(k.SaZeroPlusMinus) != 0;
  options.Rows = k.IsSeparateRows;
  options.Swapped = k.SeparateDirection == 1;
  options.ZeroAlign = k.IsSaZeroAlign;
  for (const TSeparatedPart& part : SeparateValue(value, row, options)) {
    TFontCL partFont = font;
    // A negative Align keeps the alignment of the font passed in.
    if (part.Align >= 0) partFont.Align = part.Align;
    // Each part is inset by 5% of its own width, unlike TextArea, which uses the cell's width.
    DrawMultiLineText(plugin, InsetBox(part.Box, kMargin), part.Text, partFont);
  }
}

void TDrawColumn::DrawEmptyCell(TPrfOrigin& plugin, const TDblBox& box) const {
  DrawBarOrText(plugin, box, column_->Keys.NullMode, FontOr("任意文字", column_->Font), column_->Keys.NullMoji);
}

void TDrawColumn::DrawStatistics(TPrfOrigin& plugin, double top, const TDataListItem& sheet,
                                 int32_t itemIndex) const {
  // Example: rowH_ 10 in half draw gives boxes 5 high, an inset of 0.5 and text boxes 4 high.
  const double boxH = information_.IsHalfDraw ? rowH_ / 2 : rowH_;
  // The texts keep clear of the row lines: in rows lower than their font
  // they are drawn smaller rather than through a line.
  const double inset = kStatTextInset * boxH;
  for (int i = 0; i < information_.Rows.Count(); ++i) {
    const TDblBox box{cell_.X, top + i * boxH + inset, cell_.Width, boxH - 2 * inset};
    // A false result, meaning a blank value with NullMode nmNone, ends this column's remaining
    // statistics rows.
    if (!DrawStatistic(plugin, box, information_.Rows.Items(i), sheet, itemIndex)) return;
  }
}

bool TDrawColumn::DrawStatistic(TPrfOrigin& plugin, const TDblBox& box, const TToukei& row,
                                const TDataListItem& sheet, int32_t itemIndex) const {
  const TColumnKeys& k = column_->Keys;
  // The row whose DataText names this column is its caption row, so the row's title is drawn in
  // place of a value.
  if (row.DataText == k.KmkIndexName) {
    DrawMultiLineText(plugin, TextArea(box), row.Title, DefaultFont(36, 10));
    return true;
  }
  const TDataList& list = sheet.DataList;
  const int32_t item = SheetItem(sheet, itemIndex);
  // Rows not listing this column, empty sheets and missing items draw nothing but let later rows
  // go on.
  if (row.KmkList.IndexOf(k.KmkIndexName) < 0 || list.ItemNumbers().Count() == 0 ||
      list.PointNumbers().Count() == 0 || item == 0)
    return true;
  const int32_t valueKind = StatValueKind(k.KmkIndexName);
  if (valueKind == 0) throw rtl::ESettingsError(kUnknownStatColumn);
  TYekData& data = plugin.Data();
  // hasSource tells whether the data holds a non-blank source for this item over points 1 to
  // PointCount and this value kind.
  const bool hasSource = !rtl::Trim(data.GetStatSource(item, 1, data.PointCount(), valueKind)).empty();
  const bool difference = IsDifferenceKind(valueKind);
  // Non-difference columns without a source or IsSekkeichiKyousei draw the null mark, or return
  // false under nmNone.
  if (!difference && !hasSource && !information_.IsSekkeichiKyousei) {
    if (k.NullMode == nmNone) return false;
    DrawEmptyCell(plugin, TextArea(box));
    return true;
  }
  // Kinds past Dummy and the per-page range raise the settings error.
  if (row.Kind > ToukeiKind::Dummy) throw rtl::ESettingsError(kUnsupportedStat);
  if (row.Kind >= ToukeiKind::FirstPerPage && row.Kind <= ToukeiKind::LastPerPage)
    throw rtl::ESettingsError(kUnsupportedStat);
  // Count and standard deviation are drawn only in the "差" column; elsewhere the cell stays blank.
  if ((row.Kind == ToukeiKind::Count || row.Kind == ToukeiKind::StdDev) && k.KmkIndexName != "差") return true;

  const bool extreme = row.Kind == ToukeiKind::Max || row.Kind == ToukeiKind::Min;
  std::string text;
  // Page sums and averages run over the sheet column's own points, from its first positive point
  // to its last.
  if (row.Kind == ToukeiKind::PageSum || row.Kind == ToukeiKind::PageAverage) {
    int32_t first = 0, last = 0;
    SheetPointRange(sheet, itemIndex, first, last);
    text = GetStatText(data, k.KmkIndexName, item, k.SaZeroPlusMinus, false, row.Kind, first,
                       information_.AverageDecimals, last);
  } else if (row.Kind != ToukeiKind::Dummy) {
    TStatRequest request;
    request.Item = item;
    request.ValueKind = valueKind;
    request.Kind = row.Kind;
    // Measured kinds 2 and 4 with a source use FromDesign. Absolute extremes then increment Mode
    // once more.
    request.Mode = (valueKind == 2 || valueKind == 4) && hasSource ? StatMode::FromDesign : StatMode::Host;
    if (information_.IsAbsolute && extreme) ++request.Mode;
    request.AverageDecimals = information_.AverageDecimals;
    request.RecomputeDifference = information_.IsSaMatch && difference && !hasSource &&
                                  information_.IsSekkeichiKyousei;
    const TStatValue value = StatisticValue(data, request);
    // A non-blank raw difference gets its sign from the zero-sign mode, and absolute extremes then
    // have their signs blanked.
    if (difference && !rtl::Trim(value.Raw).empty()) {
      text = FormatSignedDifference(value.Text, value.Raw, ZeroSignOf(k.SaZeroPlusMinus));
      if (information_.IsAbsolute && extreme) text = BlankSigns(text);
    } else {
      text = FormatValueText(value.Text);
    }
  }
  if (rtl::Trim(text).empty()) {
    // A blank standard deviation leaves the cell empty, while any other blank statistic draws the
    // null mark.
    if (row.Kind != ToukeiKind::StdDev) DrawEmptyCell(plugin, TextArea(box));
    return true;
  }
  const std::string statName(kToukeiNames[row.Kind]);
  // A font named after the statistic wins. Otherwise differences take the font DiffFont picks for
  // the text, and other kinds the column font.
  const TFontCL font = FontOr(statName, difference ? DiffFont(text, valueKind == 3 ? 1 : 2) : column_->Font);
  if (k.IsSeparateData)
    DrawSeparated(plugin, box, text, font);
  else
    DrawStatValue(plugin, TextArea(box), row.Kind, text, font);
  return true;
}

// データ数 and 標準偏差 print a prefix in front of the value.
void TDrawColumn::DrawStatValue(TPrfOrigin& plugin, const TDblBox& box, uint8_t kind, const std::string& text,
                                const TFontCL& font) const {
  if (kind != ToukeiKind::Count && kind != ToukeiKind::StdDev) {
    DrawMultiLineText(plugin, box, text, font);
    return;
  }
  // Count gives its prefix "n=" 30% of the width and standard deviation gives "m=±" 40%. The
  // prefix font keeps only the vertical bits of the value's alignment.
  const double share = kind == ToukeiKind::Count ? 0.3 : 0.4;
  const TFontCL prefixFont = DefaultFont(font.Align & kTextVerticalMask);
  DrawMultiLineText(plugin, {box.X, box.Y, share * box.Width, box.Height}, kind == ToukeiKind::Count ? "n=" : "m=±",
                    prefixFont);
  DrawMultiLineText(plugin, {box.X + share * box.Width, box.Y, (1 - share) * box.Width, box.Height}, text, font);
}

void TDrawColumn::DrawRowLines(TPrfOrigin& plugin, int32_t statRows) const {
  const TColumnKeys& k = column_->Keys;
  TExtCanvas& canvas = *plugin.DrawCanvas;
  const double right = cell_.X + cell_.Width;
  for (int32_t r = 0; r < rows_; ++r) {
    // Example: rows_ 10 and statRows 3 give the line under the seventh row (r 6) the statistics
    // width. The last row gets no bottom line here.
    const double bottom = dataTop_ + (r + 1) * rowH_;
    if (r < rows_ - 1) {
      SetLinePen(plugin, r + 1 == rows_ - statRows ? k.YokoToukeiLineWidth : k.YokoDataLineWidth);
      canvas.Line(cell_.X, bottom, right, bottom);
    }
    SetLinePen(plugin, k.TateLineWidth);
    // Every row, the last included, gets its right edge with the vertical width.
    canvas.Line(right, bottom - rowH_, right, bottom);
  }
}
