#include "prf/src/Draw/DrawDataHanrei.h"

#include <array>
#include <cstdint>
#include <string>

#include "lib/drawing/UnDrawText.h"
#include "lib/foundation/IntegerList.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/DataHanrei/DataHanreiAttribute.h"
#include "prf/src/Draw/HanreiParts.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UnGetKikakuValueType.h"
#include "prf/src/PrtParts/YekDrawTools.h"

namespace {

// The column order of the tolerance kinds by DrawPattern 0 to 5; other
// patterns take the first order.
constexpr std::array<std::array<int, 3>, 6> kColumnOrders{
    {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}}};

constexpr double kCellShare = 100, kColumnGapShare = 2, kRowGapShare = 7;
constexpr int kNameColumn = 0, kUnitColumn = 4;  // 1 to 3: the tolerance kinds

std::array<int, 3> ColumnOrder(int drawPattern) {
  return drawPattern >= 0 && drawPattern < static_cast<int>(kColumnOrders.size()) ? kColumnOrders[drawPattern]
                                                                                  : kColumnOrders[0];
}

// count cells of equal shares with gaps between them over total from left.
TDataXWPoint CellsWithGaps(int count, double gap, double left, double total) {
  std::vector<double> shares;
  for (int i = 0; i < count; ++i) {
    if (i > 0) shares.push_back(gap);
    shares.push_back(kCellShare);
  }
  return Divide(shares, left, total);
}

// The value without its first "+", or else without its first "-", trimmed.
std::string WithoutSign(std::string value) {
  size_t at = value.find('+');
  if (at == std::string::npos) at = value.find('-');
  if (at != std::string::npos) value.erase(at, 1);
  return rtl::Trim(value);
}

class TDataHanreiTables {
public:
  TDataHanreiTables(TPrfOrigin& prf, const TDataHanreiAttribute& attribute, std::vector<int> kinds)
      : prf_(prf), attribute_(attribute), keys_(attribute.Keys), kinds_(std::move(kinds)) {
    for (int kind = 1; kind <= kKikakuKindCount; ++kind) attribute.GetFont(KikakuFontKey(kind), kindFonts_[kind - 1]);
    attribute.GetFont("測定項目名", nameFont_);
    attribute.GetFont("設計値単位", unitFont_);
    if (keys_.SKmkNameVisible) columns_.push_back(kNameColumn);
    columns_.insert(columns_.end(), kinds_.begin(), kinds_.end());
    columns_.push_back(kUnitColumn);
  }

  void Draw(const TDblBox& box, int colCount, int rowCount, const TIntegerList& items) {
    const TDataXWPoint across = CellsWithGaps(colCount, kColumnGapShare, box.X, box.Width);
    const TDataXWPoint down = CellsWithGaps(rowCount, kRowGapShare, box.Y, box.Height);
    const double gap = across.ColumnWidth(1);
    tableWidth_ = TableWidth(across.ColumnWidth(0));
    double rowLeft = box.X;
    if (keys_.Direction == 1) rowLeft = box.X + box.Width - (colCount * tableWidth_ + (colCount - 1) * gap);
    const int64_t count = items.Count();
    const int k = static_cast<int>((count - 1) / (int64_t{colCount} * rowCount) + 1);
    int64_t next = 0;
    for (int row = 0; row < rowCount && next < count; ++row) {
      for (int col = 0; col < colCount && next < count; ++col) {
        // With Direction 1 a table is passed over while the rest fit in the tables to its right.
        if (keys_.Direction == 1 && count - next <= int64_t{k} * (colCount - 1 - col)) continue;
        std::vector<int> entries(k, 0);
        for (int e = 0; e < k && next < count; ++e) entries[e] = items.GetItem(static_cast<int>(next++));
        DrawTable(rowLeft + col * (tableWidth_ + gap), down.ColumnLeft(2 * row), down.ColumnWidth(2 * row), entries);
      }
    }
  }

private:
  // The width of one table out of a cell of width cell: its name part when
  // shown, the parts of the shown kinds and the unit part, with every kind
  // having its share of the cell.
  double TableWidth(double cell) const {
    const TDataXWPoint parts = Divide(
        {keys_.SKmkNameWidth, keys_.SingleKikWidth, keys_.SingleKikWidth, keys_.SingleKikWidth, keys_.SktTaniWidth}, 0,
        cell);
    double width = parts.ColumnWidth(4) + parts.ColumnWidth(1) * static_cast<double>(kinds_.size());
    if (keys_.SKmkNameVisible) width += parts.ColumnWidth(0);
    return width;
  }

  double ColumnShare(int column) const {
    if (column == kNameColumn) return keys_.SKmkNameWidth;
    return column == kUnitColumn ? keys_.SktTaniWidth : keys_.SingleKikWidth;
  }

  // One table with its entries (0 for an empty one) at left, top.
  void DrawTable(double left, double top, double height, const std::vector<int>& entries) {
    std::vector<double> shares;
    for (int column : columns_) shares.push_back(ColumnShare(column));
    const TDataXWPoint cols = Divide(shares, left, tableWidth_);
    std::vector<double> rowShares{keys_.TitleHeight};
    rowShares.insert(rowShares.end(), entries.size(), 1 - keys_.TitleHeight);
    const TDataXWPoint rows = Divide(rowShares, top, height);
    DrawTitles(cols, rows);
    // Per entry row and column, whether the column's tolerance has two values.
    std::vector<std::vector<bool>> twoValues(entries.size(), std::vector<bool>(columns_.size(), false));
    for (size_t e = 0; e < entries.size(); ++e) {
      if (entries[e] == 0) continue;
      const int r = static_cast<int>(e) + 1;
      for (size_t i = 0; i < columns_.size(); ++i) {
        const int n = static_cast<int>(i);
        twoValues[e][i] = DrawCell(entries[e], columns_[i], PartBox(cols, n, rows.ColumnLeft(r), rows.ColumnWidth(r)),
                                   TextBox(cols, n, rows.ColumnLeft(r), rows.ColumnWidth(r)));
      }
    }
    DrawFrameLines(cols, rows, twoValues);
  }

  void DrawTitles(const TDataXWPoint& cols, const TDataXWPoint& rows) {
    for (size_t i = 0; i < columns_.size(); ++i) {
      const TDblBox box = TextBox(cols, static_cast<int>(i), rows.ColumnLeft(0), rows.ColumnWidth(0));
      const int column = columns_[i];
      if (column == kNameColumn) {
        DrawMultiLineText(prf_, box, keys_.SKmkTitle, ResetFont(36));
      } else if (column == kUnitColumn) {
        DrawMultiLineText(prf_, box, keys_.UnitTitle, ResetFont(40));
      } else {
        const std::string title = prf_.GetKikakuTitle(column) + (keys_.KikakuTitleFugo2Steps ? "\r\n" : "") +
                                  attribute_.KikakuFugo(column - 1);
        DrawMultiLineText(prf_, box, title, ResetFont(keys_.KikakuTitleFugo2Steps ? 40 : 36));
      }
    }
  }

  // The cell of item in column, with its text box; true for a tolerance of two values.
  bool DrawCell(int item, int column, const TDblBox& cell, const TDblBox& text) {
    if (column == kNameColumn) {
      DrawItemName(item, cell, text);
      return false;
    }
    if (column == kUnitColumn) {
      DrawValueTextInBox(prf_, text, prf_.Items(item).DifferenceUnit().GetText(), unitFont_);
      return false;
    }
    return DrawKikakuCell(item, column, cell);
  }

  void DrawItemName(int item, const TDblBox& cell, const TDblBox& text) {
    if (keys_.IsDrawSKmkName) {
      const int32_t color = prf_.ItemColor(item);
      if (color != kNoColor) {
        TExtCanvas& canvas = *prf_.DrawCanvas;
        canvas.SetPen(kNoColor, 1, kDashSolid, 4);
        canvas.SetBrush(color, 0);
        canvas.Rectangle(cell.X, cell.Y, cell.X + cell.Width, cell.Y + cell.Height);
        prf_.NoteFill(cell, color);
      }
    }
    const std::string name = prf_.Items(item).GetName();
    const std::string symbol = prf_.Items(item).GetKigo();
    DrawMultiLineText(prf_, text, symbol.empty() ? name : name + "(" + symbol + ")", nameFont_);
  }

  // The tolerance of kind for item in its two halves; true for two values.
  bool DrawKikakuCell(int item, int kind, const TDblBox& cell) {
    std::string lower, upper, lowerRaw, upperRaw;
    int32_t type = 0;
    {
      const TKikakuPercentScope numbers(prf_, false);
      type = GetKikakuTexts(prf_, item, kind, attribute_.KikakuValueMode(), lower, upper, lowerRaw, upperRaw);
    }
    const TDataXWPoint halves = Divide({1, 1}, cell.X, cell.Width);
    const TDblBox left = TextBox(halves, 0, cell.Y, cell.Height);
    const TDblBox right = TextBox(halves, 1, cell.Y, cell.Height);
    if (!keys_.FugoWithData) {
      DrawMultiLineText(prf_, left, "＋", ResetFont(36));
      DrawMultiLineText(prf_, right, "－", ResetFont(36));
    }
    const TFontCL& font = kindFonts_[kind - 1];
    if (type == KikakuValueType::SekOvr || type == KikakuValueType::Moji) {
      DrawMultiLineText(prf_, DblBox(left.X, cell.Y, halves.ColumnWidth(0) + left.Width, cell.Height), lower, font);
      return false;
    }
    if (type == KikakuValueType::Range) {
      upper = keys_.FugoWithData ? FormatSignedDifference(upper, upperRaw, 0) : WithoutSign(upper);
      lower = keys_.FugoWithData ? FormatSignedDifference(lower, lowerRaw, 0) : WithoutSign(lower);
    }
    DrawMultiLineText(prf_, left, upper, font);
    DrawMultiLineText(prf_, right, lower, font);
    return true;
  }

  // The outline in the frame width; the inner lines in width 1, and the
  // middle line of every tolerance cell with two values.
  void DrawFrameLines(const TDataXWPoint& cols, const TDataXWPoint& rows,
                      const std::vector<std::vector<bool>>& twoValues) {
    TExtCanvas& canvas = *prf_.DrawCanvas;
    const double left = cols.Left, top = rows.Left;
    const double right = left + cols.Total, bottom = top + rows.Total;
    canvas.SetPen(0, keys_.FrameLineWidth, kDashSolid, 4);
    canvas.SetBrushRec(InitBrushRec());
    canvas.Rectangle(left, top, right, bottom);
    canvas.SetPen(0, 1, kDashSolid, 4);
    for (int r = 1; r < rows.Count; ++r) canvas.Line(left, rows.ColumnLeft(r), right, rows.ColumnLeft(r));
    for (int i = 1; i < cols.Count; ++i) canvas.Line(cols.ColumnLeft(i), top, cols.ColumnLeft(i), bottom);
    for (size_t e = 0; e < twoValues.size(); ++e) {
      const int r = static_cast<int>(e) + 1;
      for (size_t i = 0; i < columns_.size(); ++i) {
        if (!twoValues[e][i]) continue;
        const double middle = cols.ColumnLeft(static_cast<int>(i)) + cols.ColumnWidth(static_cast<int>(i)) / 2;
        canvas.Line(middle, rows.ColumnLeft(r), middle, rows.ColumnLeft(r) + rows.ColumnWidth(r));
      }
    }
  }

  TPrfOrigin& prf_;
  const TDataHanreiAttribute& attribute_;
  const TDataHanreiKeys& keys_;
  std::vector<int> kinds_;    // the shown kinds in column order
  std::vector<int> columns_;  // kNameColumn when shown, the kinds, kUnitColumn
  std::array<TFontCL, kKikakuKindCount> kindFonts_;
  TFontCL nameFont_, unitFont_;
  double tableWidth_ = 0;
};

}  // namespace

void TDrawDataHanrei::Draw(TPrfOrigin* prf, const TDblBox& box, int colCount, int rowCount,
                           const TIntegerList& items) const {
  if (!prf || !attribute_) throw rtl::Exception(kNoHanreiDrawObject);
  const std::array<int, 3> order = ColumnOrder(attribute_->Keys.DrawPattern);
  std::vector<int> kinds = ShownKinds(*attribute_, {order[0], order[1], order[2]});
  if (!attribute_->Keys.Visible || items.Count() == 0 || kinds.empty() || colCount <= 0 || rowCount <= 0) return;
  TDataHanreiTables(*prf, *attribute_, std::move(kinds)).Draw(box, colCount, rowCount, items);
}
