/*
 * Draws a vertical data legend in one of two layouts. The single layout shows one item in rows:
 * its name and symbol, then one row per shown tolerance kind, each with a title in the left
 * column. The per-item layout shows a title block, then one block per item of the sheet, each with
 * an optional colour swatch, the name and symbol, and the tolerances in the kind order of the
 * title block. Each call builds a TVerticalLegend, which reads the fonts and kind order once and
 * sends every tolerance through DrawValue.
 */
#include "prf/src/Draw/DrawVerticalDataHanrei.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "lib/drawing/DrawTools.h"
#include "lib/drawing/UnDrawText.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/DataHanrei/VerticalDataHanreiAttribute.h"
#include "prf/src/Draw/HanreiParts.h"
#include "prf/src/Draw/UNUnitConversion.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UnGetKikakuValueType.h"
#include "prf/src/PrtParts/YekDrawTools.h"
#include "prf/src/Tools_YekWin/DataList.h"

namespace {

constexpr int32_t kCentre = 1, kRight = 2;

// A kind's unit font key is its font key followed by "単位".
std::string KikakuUnitFontKey(int kind) { return KikakuFontKey(kind) + "単位"; }

bool IsGiven(const std::string& value) { return !rtl::Trim(value).empty(); }

class TVerticalLegend {
public:
  TVerticalLegend(TPrfOrigin& prf, const TVerticalDataHanreiAttribute& attribute)
      : prf_(prf), attribute_(attribute), keys_(attribute.Keys) {
    // kindFonts_ holds kind k at index k - 1.
    for (int kind = 1; kind <= kKikakuKindCount; ++kind) attribute.GetFont(KikakuFontKey(kind), kindFonts_[kind - 1]);
    attribute.GetFont("測定項目名", nameFont_);
    attribute.GetFont("記号", kigoFont_);
    // This row order serves only the per-item layout; the single layout builds its own order and
    // checks visibility for each row.
    rowKinds_ = attribute.IsKindOrderReversed() ? ShownKinds(attribute, {3, 2, 1}) : ShownKinds(attribute);
  }

  // The item row and a row per shown kind, each R high, as far as rowCount
  // rows reach; each row with its title in the title column.
  void DrawSingle(const TDblBox& box, int rowCount, int item) {
    // The guard keeps a rowCount of 0 from dividing by zero, and the loop then draws nothing.
    // Example: a height of 12 and rowCount 4 give R = 3.
    const double R = box.Height / std::max(rowCount, 1);
    const TDataXWPoint cols = Divide({keys_.TitleWidth, keys_.ValueWidth}, box.X, box.Width);
    const double valueLeft = cols.ColumnLeft(1), valueWidth = cols.ColumnWidth(1);
    const bool framed = attribute_.IsFrameLine();
    const std::array<int, 3> order = attribute_.IsKindOrderReversed() ? std::array{3, 2, 1} : std::array{1, 2, 3};
    double y = box.Y;
    int drawn = 0;
    // At most the item row and three kind rows are drawn, and a smaller rowCount drops the
    // trailing kinds.
    for (int k = 0; k < rowCount && k <= 3; ++k) {
      const int kind = k == 0 ? 0 : order[k - 1];
      // A hidden kind leaves no gap: y does not advance and drawn does not count it.
      if (kind != 0 && !attribute_.KikakuVisible(kind - 1)) continue;
      if (kind == 0) {
        DrawMultiLineText(prf_, TextBox(cols, 0, y, R), keys_.SKmkTitle, ResetFont((nameFont_.Align & 0x30) | 4));
        DrawName(item, DblBox(valueLeft, y, valueWidth, R), false);
      } else {
        DrawMultiLineText(prf_, TextBox(cols, 0, y, R), KindTitle(kind), ResetFont(36));
        DrawKindRow(item, kind, valueLeft, valueWidth, y, R);
      }
      // Every drawn row gets the line between the title and value columns. Kind rows also get a
      // line across their top, while the item row's top edge comes from the outer rectangle.
      if (framed) {
        SetFramePen();
        prf_.DrawCanvas->Line(valueLeft, y, valueLeft, y + R);
        if (kind != 0) prf_.DrawCanvas->Line(box.X, y, box.X + box.Width, y);
      }
      y += R;
      ++drawn;
    }
    if (framed) {
      SetFramePen();
      // The frame is drawn rows times R high, so hidden kinds shorten it instead of leaving empty
      // rows.
      prf_.DrawCanvas->Rectangle(box.X, box.Y, box.X + box.Width, box.Y + drawn * R);
    }
  }

  // A title block and a block per item of the sheet, ColCount of them.
  void DrawPerItem(const TDblBox& box, const TDataListItem& sheet) {
    TExtCanvas& canvas = *prf_.DrawCanvas;
    const int n = sheet.ColCount;
    const double titleHeight = keys_.HanreiTitleHeight;
    // Example: a height of 40, a title height of 10 and three columns give blocks 10 high starting
    // at y + 10, 20 and 30. With no columns there are no blocks.
    const double B = n > 0 ? (box.Height - titleHeight) / n : 0;
    canvas.SetPenRec(InitPenRec());
    canvas.SetBrushRec(InitBrushRec());
    canvas.Rectangle(box.X, box.Y, box.X + box.Width, box.Y + box.Height);
    canvas.SetPen(0, keys_.SKmkBottomLineWidth, kDashSolid, 4);
    // Line i runs along the top of block i, so the first line separates the title block from the
    // first item.
    for (int i = 0; i < n; ++i) {
      const double y = box.Y + titleHeight + i * B;
      canvas.Line(box.X, y, box.X + box.Width, y);
    }
    // The title area is inset by 5 % on each side. "測定項目" fills its upper half and the kind titles
    // divide its lower half.
    const TDblBox title = DblBox(box.X + box.Width * 0.05, box.Y, box.Width * 0.9, titleHeight);
    DrawMultiLineText(prf_, DblBox(title.X, title.Y, title.Width, titleHeight / 2), "測定項目", ResetFont(36));
    const TDblBox kinds = DblBox(title.X, title.Y + titleHeight / 2, title.Width, titleHeight / 2);
    for (size_t i = 0; i < rowKinds_.size(); ++i)
      DrawMultiLineText(prf_, KindRowBox(kinds, static_cast<int>(i)), KindTitle(rowKinds_[i]), ResetFont(36));
    const TIntegerList& items = sheet.DataList.ItemNumbers();
    // Blocks past the sheet's item count stay empty but keep their separators.
    for (int i = 0; i < n && i < items.Count(); ++i)
      DrawItemBlock(items.GetItem(i), DblBox(box.X, box.Y + titleHeight + i * B, box.Width, B));
  }

private:
  std::string KindTitle(int kind) { return prf_.GetKikakuTitle(kind); }

  // Row i of box divided among the shown kinds (at least one row).
  TDblBox KindRowBox(const TDblBox& box, int i) const {
    // At least one row is used, so an empty kind list does not divide by zero.
    const double height = box.Height / std::max<double>(static_cast<double>(rowKinds_.size()), 1);
    return DblBox(box.X, box.Y + i * height, box.Width, height);
  }

  void SetFramePen() {
    prf_.DrawCanvas->SetPen(0, keys_.FrameLineWidth, kDashSolid, 4);
    prf_.DrawCanvas->SetBrushRec(InitBrushRec());
  }

  // A kind row of the single legend: the values, with the unit or in parentheses.
  void DrawKindRow(int item, int kind, double valueLeft, double valueWidth, double y, double R) {
    const double top = y + 0.1, height = R - 0.2;
    if (attribute_.IsValueKakko()) {
      // The shares 1:13:1 hold the opening bracket, the value and the closing bracket.
      const TDataXWPoint sub = Divide({1, 13, 1}, valueLeft, valueWidth);
      const TFontCL bracket = ResetFont(kindFonts_[kind - 1].Align);
      DrawMultiLineText(prf_, TextBox(sub, 0, top, height), "(", bracket);
      DrawValue(item, kind, TextBox(sub, 1, top, height), {6, 1, 6}, 0);
      DrawMultiLineText(prf_, TextBox(sub, 2, top, height), ")", bracket);
      return;
    }
    const TDataXWPoint sub = Divide({13, 2}, valueLeft, valueWidth);
    // The value may run into the unit column by that column's width. A single text (SekOvr or
    // Moji) suppresses the unit, which otherwise sits at the row's vertical centre, y + R / 2.
    if (DrawValue(item, kind, TextBox(sub, 0, top, height), {6, 1, 6}, sub.ColumnWidth(1))) return;
    DrawUnitText("(" + prf_.Items(item).DifferenceUnit().GetText() + ")", kind,
                 {sub.TextLeft(1), y + R / 2, sub.TextWidth(1)});
  }

  // The unit in the font of the kind's unit, its colour kept in black-and-white printing too.
  void DrawUnitText(const std::string& text, int kind, std::array<double, 3> at) {
    TFontCL font;
    attribute_.GetFont(KikakuUnitFontKey(kind), font);
    const TCanvasResetGuard reset(prf_);
    TExtCanvas& canvas = *prf_.DrawCanvas;
    canvas.SetFontSize(font.Size);
    canvas.SetFontName(font.Name.empty() ? prf_.DefaultFontName() : font.Name);
    canvas.SetTextColor(font.Color, kNoColor);
    // The values are x, y, width and the unit font's alignment, in that order.
    const std::array<double, 4> values{at[0], at[1], at[2], double(font.Align)};
    DrawValueText(canvas, values, text);
  }

  // The name (or the text replacing it) and the symbol of item in box: in a
  // row of the single legend, or in the upper part of an item block.
  void DrawName(int item, const TDblBox& box, bool perItem) {
    const TDataXWPoint parts = Divide({13, 2}, box.X, box.Width);
    const std::string name = keys_.IsReplaceSkmData ? keys_.ReplaceSkmData : prf_.Items(item).GetName();
    const std::string symbol = keys_.IsReplaceSkmData ? std::string() : prf_.Items(item).GetKigo();
    // The span covers the name column's text plus 1.05 times the symbol column's text width, for
    // texts that may run across both columns.
    const double spanLeft = parts.TextLeft(0), spanWidth = parts.TextWidth(0) + 1.05 * parts.TextWidth(1);
    if (perItem) {
      // When tolerances are shown, the name and symbol share the block's upper half, split in the
      // SKmkKigoRatio proportions; otherwise they use the whole block.
      const double areaHeight = keys_.IsDrawKikaku ? box.Height / 2 : box.Height;
      TDataXWPoint split = Divide({keys_.SKmkKigoRatio[0], keys_.SKmkKigoRatio[1]}, box.Y, areaHeight);
      const TDblBox nameBox = DblBox(spanLeft, split.ColumnLeft(0), spanWidth, split.ColumnWidth(0));
      if (keys_.SKmkIsVertWriting)
        DrawVerticalText(prf_, nameBox, name, nameFont_);
      else
        DrawMultiLineText(prf_, nameBox, name, nameFont_);
      DrawMultiLineText(prf_, DblBox(spanLeft, split.ColumnLeft(1), spanWidth, split.ColumnWidth(1)), symbol,
                        kigoFont_);
      return;
    }
    // A replacement text takes both columns, and no symbol is drawn.
    if (keys_.IsReplaceSkmData) {
      DrawMultiLineText(prf_, DblBox(spanLeft, box.Y, spanWidth, box.Height), name, nameFont_);
      return;
    }
    if (keys_.IsDrawSKmk) DrawMultiLineText(prf_, TextBox(parts, 0, box.Y, box.Height), name, nameFont_);
    if (keys_.IsDrawKigo)
      DrawMultiLineText(prf_, TextBox(parts, 1, box.Y, box.Height),
                        attribute_.IsKigoKakko() ? "(" + symbol + ")" : symbol, kigoFont_);
  }

  // An item block: the swatch, the name, and the values of the shown kinds
  // in the rows of the title block.
  void DrawItemBlock(int item, const TDblBox& block) {
    // The swatch needs IsBrushSKmk and an item colour other than kNoColor.
    if (keys_.IsBrushSKmk) {
      const int32_t color = prf_.ItemColor(item);
      if (color != kNoColor) {
        // Vertically the fill is inset by half the separator width, and horizontally by half a
        // pixel, both converted to lines at screen resolution, plus small fixed margins, so the
        // fill ends short of the lines around the block.
        const double b = PixelsToLines(keys_.SKmkBottomLineWidth, ScreenDpi()), d = PixelsToLines(1, ScreenDpi());
        TExtCanvas& canvas = *prf_.DrawCanvas;
        canvas.SetPen(kNoColor, 1, kDashSolid, 4);
        canvas.SetBrush(color, 0);
        canvas.Rectangle(block.X + d / 2 + 0.1, block.Y + b / 2 + 0.01, block.X + block.Width - d / 2 - 0.1,
                         block.Y + block.Height - b / 2 - 0.01);
        prf_.NoteFill(block, color);
      }
    }
    DrawName(item, block, true);
    if (!keys_.IsDrawKikaku) return;
    // The values fill the lower half at 95 % width, one row per kind in rowKinds_, in the same
    // kind order as the title block.
    const TDblBox values = DblBox(block.X, block.Y + block.Height / 2, block.Width * 0.95, block.Height / 2);
    for (size_t i = 0; i < rowKinds_.size(); ++i)
      DrawValue(item, rowKinds_[i], KindRowBox(values, static_cast<int>(i)), {4.5, 1, 4.5}, 0);
  }

  // The tolerance of kind for item in box divided by shares; a single text
  // may run widening further right. True when it printed a single text.
  bool DrawValue(int item, int kind, const TDblBox& box, std::array<double, 3> shares, double widening) {
    const TFontCL& font = kindFonts_[kind - 1];
    // The parts are the first side, the middle for "～" and the second side. The single-text box
    // starts at the first part's text and spans 95 % of the box plus widening.
    const TDataXWPoint parts = Divide({shares[0], shares[1], shares[2]}, box.X, box.Width);
    const TDblBox single = DblBox(parts.TextLeft(0), box.Y, box.Width * 0.95 + widening, box.Height);
    std::string lower, upper, lowerRaw, upperRaw;
    int32_t type = 0;
    {
      // The percent scope covers only the lookup and ends at the closing brace, before anything is
      // drawn.
      const TKikakuPercentScope mode(prf_, keys_.CalcKikakuMode == ckPercent);
      type = GetKikakuTexts(prf_, item, kind, attribute_.KikakuValueMode(), lower, upper, lowerRaw, upperRaw);
    }
    if (type == KikakuValueType::SekOvr || type == KikakuValueType::Moji) {
      DrawMultiLineText(prf_, single, lower, WithAnchor(font, kCentre));
      // A true result tells DrawKindRow to skip the unit.
      return true;
    }
    // Percentages: the lookup gives the conditions' values only when both
    // sides' conditions are percentages and "CKPERCENT" is chosen.
    if (type == KikakuValueType::Condition) {
      // With IsAbs and symmetric texts, both sides get "％". Otherwise only the side shown on the
      // right gets it, or the other side when that one is blank. Symmetry is tested on the texts
      // here and on the raws below.
      if (keys_.IsAbs && IsSymmetricKikaku(lower, upper)) {
        lower += "％";
        upper += "％";
      } else {
        std::string& right = keys_.RightPlus ? upper : lower;
        (IsGiven(right) ? right : (keys_.RightPlus ? lower : upper)) += "％";
      }
    }
    // A symmetric tolerance under IsAbs shows "±" with the lower value, centred; returning false
    // keeps the unit.
    if (keys_.IsAbs && IsSymmetricKikaku(lowerRaw, upperRaw)) {
      DrawMultiLineText(prf_, single, FormatPlusMinusText(lower, false), WithAnchor(font, kCentre));
      return false;
    }
    lower = SignedValue(lower, lowerRaw, keys_.KikakuDownZeroFugo);
    upper = SignedValue(upper, upperRaw, keys_.KikakuUpZeroFugo);
    // With RightPlus the lower side comes first and the upper side ends up on the right; otherwise
    // the upper side comes first.
    const std::string& first = keys_.RightPlus ? lower : upper;
    const std::string& second = keys_.RightPlus ? upper : lower;
    const int given = IsGiven(first) + IsGiven(second);
    const bool tilde = (given == 2 && keys_.IsKaraUpDown) || (given == 1 && keys_.IsKaraOnlyOne);
    // In the divided mode each side is right-aligned in its own part, and "～" is centred between
    // them.
    if (keys_.KikakuMode == TVerticalKikakuMode::stDivide) {
      if (tilde) DrawMultiLineText(prf_, PartBox(parts, 1, box.Y, box.Height), "～", WithAnchor(font, kCentre));
      DrawMultiLineText(prf_, PartBox(parts, 0, box.Y, box.Height), first, WithAnchor(font, kRight));
      DrawMultiLineText(prf_, PartBox(parts, 2, box.Y, box.Height), second, WithAnchor(font, kRight));
      return false;
    }
    std::string text = IsGiven(first) ? first : second;
    if (tilde)
      text = FormatRangeText(first, second);
    else if (given == 2)
      text = first + "　" + second;
    DrawMultiLineText(prf_, box, text, WithAnchor(font, kCentre));
    return false;
  }

  // A value with the sign of its raw text; a zero takes the sign the setting gives.
  static std::string SignedValue(const std::string& value, const std::string& raw, TKikakuZeroFugo zeroFugo) {
    const std::string withSign = rtl::Trim(FormatSignedDifference(value, raw, 0));
    // Only a zero raw value has its sign set by the zero setting; other values keep the sign that
    // FormatSignedDifference gives.
    return IsZeroValueText(raw) ? PrefixKikakuSign(withSign, zeroFugo) : withSign;
  }

  TPrfOrigin& prf_;
  const TVerticalDataHanreiAttribute& attribute_;
  const TVerticalDataHanreiKeys& keys_;
  std::array<TFontCL, kKikakuKindCount> kindFonts_;
  TFontCL nameFont_, kigoFont_;
  std::vector<int> rowKinds_;  // the shown kinds in the row order
};

}  // namespace

void TDrawVerticalDataHanrei::Draw(TPrfOrigin* prf, const TDblBox& box, int rowCount,
                                   const TDataListItem& sheet) const {
  // A missing plug-in or attribute throws even before Visible is checked.
  if (!prf || !attribute_) throw rtl::Exception(kNoHanreiDrawObject);
  if (!attribute_->Keys.Visible) return;
  TVerticalLegend legend(*prf, *attribute_);
  // The single legend shows the item at the sheet's first position.
  if (attribute_->Keys.IsSingleDataHanrei)
    legend.DrawSingle(box, rowCount, sheet.DataList.ItemAt(0, 0));
  else
    legend.DrawPerItem(box, sheet);
}
