/*
 * Helpers the column drawers call for start fonts, black pens, cell edges, unit texts and sheet
 * items. Each one draws on, or reads from, the plug-in object passed in.
 */
#include "prf/src/Draw/Data/DataTableText.h"

#include "lib/drawing/ExtCanvas.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/Tools_YekWin/DataList.h"

TFontCL DefaultFont(int32_t align, int32_t size) {
  TFontCL font;
  InitFontCL(font);
  font.Align = align;
  font.Size = size;
  return font;
}

void SetLinePen(TPrfOrigin& plugin, int32_t width) { plugin.DrawCanvas->SetPen(0, width, kDashSolid, 4); }

void DrawCellEdges(TPrfOrigin& plugin, const TDblBox& box, int32_t tateWidth, int32_t yokoWidth) {
  TExtCanvas& canvas = *plugin.DrawCanvas;
  // Only the right and bottom edges are drawn. The pen is set again before each line because the
  // two widths may differ.
  const double right = box.X + box.Width, bottom = box.Y + box.Height;
  SetLinePen(plugin, tateWidth);
  canvas.Line(right, box.Y, right, bottom);
  SetLinePen(plugin, yokoWidth);
  canvas.Line(box.X, bottom, right, bottom);
}

std::string UnitText(TPrfOrigin& plugin, int32_t item, const std::string& name) {
  if (item == 0) return {};
  if (name == "設計値単位" || name == "実測値単位") return plugin.Items(item).SekkeichiUnit().GetText();
  if (name == "差単位") return plugin.Items(item).DifferenceUnit().GetText();
  return {};
}

int32_t SheetItem(const TDataListItem& sheet, int32_t itemIndex) {
  const TIntegerList& items = sheet.DataList.ItemNumbers();
  // Negative or past-end indexes give 0, which UnitText and the drawers treat as no item.
  return itemIndex >= 0 && itemIndex < items.Count() ? items.GetItem(itemIndex) : 0;
}

TDblBox InsetBox(const TDblBox& box, double margin) {
  // The margin is a fraction of the width: 0.05 on width 200 moves X by 10 and leaves width 180,
  // while Y and height stay.
  return {box.X + margin * box.Width, box.Y, box.Width * (1 - 2 * margin), box.Height};
}
