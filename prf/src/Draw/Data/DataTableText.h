// Small drawing services shared by the data-table drawers: default fonts,
// black cell lines, the unit text of an item and the item of a sheet column.
#pragma once

#include <cstdint>
#include <string>

#include "lib/drawing/DblTypes2.h"
#include "lib/drawing/FontCL.h"

class TDataListItem;
class TPrfOrigin;

// A font reset to its start values with the alignment word and size.
TFontCL DefaultFont(int32_t align, int32_t size = 10);
// A black solid pen of the width, pen mode 4.
void SetLinePen(TPrfOrigin& plugin, int32_t width);
// The right edge of the box with the vertical width, then its bottom edge
// with the horizontal width.
void DrawCellEdges(TPrfOrigin& plugin, const TDblBox& box, int32_t tateWidth, int32_t yokoWidth);
// The item's unit named by a title placeholder: "設計値単位" and "実測値単位"
// the design-value unit, "差単位" the difference unit; empty for item 0 and
// any other name.
std::string UnitText(TPrfOrigin& plugin, int32_t item, const std::string& name);
// The item number at position itemIndex of the sheet's item list; 0 beyond it.
int32_t SheetItem(const TDataListItem& sheet, int32_t itemIndex);
// The box less margin of its width on the left and on the right.
TDblBox InsetBox(const TDblBox& box, double margin);
