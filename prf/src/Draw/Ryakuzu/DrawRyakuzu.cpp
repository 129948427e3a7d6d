/*
 * Draws a sketch frame in two parts. An optional title row comes first; its height either matches
 * the linked data table's title part or follows the height ratios. Below it the plug-in draws the
 * sketch, inset by the margin ratio on each side, and either part may be framed by a rectangle in
 * the keys' line width. The sheet's item numbers are handed to the plug-in's sketch colours before
 * the sketch is drawn.
 */
#include "prf/src/Draw/Ryakuzu/DrawRyakuzu.h"

#include "lib/drawing/UnDrawText.h"
#include "lib/foundation/IntegerList.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Data/DataFrameAttribute.h"
#include "prf/src/Attribute/RyakuzuAttribute.h"
#include "prf/src/Draw/Data/UNCalcRowHeightForDataFrame.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/PrfOrigin.h"

namespace {

constexpr char kBadHeights[] = "指定された高さが正しくありません。";
// The title is spread across its box and centred vertically.
constexpr int32_t kTitleAlign = 36;

// The sketch may leave a brush colour on the device; it is set to white and
// then to no colour.
void ResetDeviceBrush(TExtCanvas& canvas) {
  if (!canvas.Canvas) return;
  rtl::gfx::Brush brush = canvas.Canvas->GetBrush();
  for (const rtl::gfx::Color color : {rtl::gfx::kWhite, rtl::gfx::kNoColor}) {
    brush.color = color;
    canvas.Canvas->SelectBrush(brush);
  }
}

}  // namespace

void TDrawRyakuzu::Draw(TPrfFrmOrigin& page, const TDblBox& box, int32_t rowCount, const TIntegerList& items) const {
  if (!ryakuzu_ || !page.Plugin) throw rtl::Exception(kNoRyakuzuDrawObject);
  const TRyakuzuKeys& keys = ryakuzu_->Keys;
  if (!keys.Visible) return;
  const double ratios = keys.RTitleHeight + keys.RDataHeight;
  // The sum divides both heights, so a sum of 0 or less is rejected before any drawing.
  if (ratios <= 0) throw rtl::ESettingsError(kBadHeights);
  TPrfOrigin& plugin = *page.Plugin;
  TExtCanvas& canvas = *plugin.DrawCanvas;
  const double margin = keys.RMarginRatio;
  TPenRec pen = InitPenRec();
  pen.Width = keys.LineWidth;
  const TBrushRec brush = InitBrushRec();

  double top = box.Y, titleHeight = 0;
  if (keys.IsTitle) {
    titleHeight = TitleHeight(box.Height, rowCount);
    TFontCL font;
    InitFontCL(font);
    font.Size = keys.TitleFontSize;
    font.Align = kTitleAlign;
    // The title is centred on TitleWidth and inset by margin of it on each side. For example, box
    // X 0 and Width 100, TitleWidth 60 and margin 0.1 give left 20 + 6 = 26 and width 48.
    const double titleLeft = box.X + (box.Width - keys.TitleWidth) / 2 + keys.TitleWidth * margin;
    DrawMultiLineText(plugin, DblBox(titleLeft, top, (1 - 2 * margin) * keys.TitleWidth, titleHeight), keys.Title,
                      font);
    if (keys.IsLine) DrawRectRec(canvas, DblBox(box.X, top, box.Width, titleHeight), pen, brush);
    top += titleHeight;
  }

  for (int i = 0; i < items.Count(); ++i) plugin.AddSketchColor(items.GetItem(i));
  double height = box.Height;
  // Without adjustment, the data part takes its share of the ratios even when there is a title;
  // height 100 with ratios 1 and 3 gives 75. Without a title it takes the whole box.
  if (keys.IsTitle) height = keys.IsAdjustTitleHeight ? box.Height - titleHeight : box.Height * keys.RDataHeight / ratios;
  const double left = box.X + box.Width * margin, sketchTop = top + height * margin;
  plugin.DrawSketch(left, sketchTop, left + (1 - 2 * margin) * box.Width, sketchTop + (1 - 2 * margin) * height);
  ResetDeviceBrush(canvas);
  if (keys.IsLine) DrawRectRec(canvas, DblBox(box.X, top, box.Width, height), pen, brush);
}

double TDrawRyakuzu::TitleHeight(double height, int32_t rowCount) const {
  const TRyakuzuKeys& keys = ryakuzu_->Keys;
  if (keys.IsAdjustTitleHeight && dataFrame_ && dataFrame_->SKmk()) {
    TCalcRowHeight rows(*dataFrame_->SKmk());
    rows.Calc(rowCount, dataFrame_->Box.Height);
    return rows.TitlePartHeight();
  }
  return height * keys.RTitleHeight / (keys.RTitleHeight + keys.RDataHeight);
}
