// The print-selection grids of the dialogs (items, survey points, form
// pages): column 0 of every data row holds "○" (printed), "×" (not printed)
// or an empty text (an unused row), and the select-all button beside the
// grid reads " 全 解 除" while some row holds "○", else " 全 選 択".
#pragma once

#include <string>

#include "lib/controls/Grids.h"
#include "platform/gfx/Types.h"
#include "platform/ui/Color.h"

class QAbstractButton;
class TStringGrid;

inline constexpr const char* kSelMarkOn = "○";
inline constexpr const char* kSelMarkOff = "×";
inline constexpr const char* kSelectAllCaption = " 全 選 択";
inline constexpr const char* kReleaseAllCaption = " 全 解 除";

// Draws a cell of a selection grid on the grid's canvas from OnDrawCell. A
// row is active when it is fixed or its mark is neither empty nor "×". A
// cell drawn only as fixed is centred and takes the button face (active) or
// the button shadow (inactive) instead of color. The cell is filled, its
// text written in black (white on a black fill) 2 pixels in and, for an inactive row outside column
// 0, once more in the cell's colour 3 pixels in, so that it looks engraved.
// A highlighted cell (SelGridHighlighted) takes the grid's highlight
// colours instead (the inactive ones while the grid has no focus), so that
// the rows the buttons and keys act on can be seen.
void SelGridDrawCell(TStringGrid* grid, int column, bool centred, rtl::ui::TColor color, TGridDrawState state,
                     const rtl::gfx::Rect& rect, int row);
// Whether a cell is drawn in the highlight colours: a selected scrolling
// cell of an enabled grid, whether the grid has the focus or not.
bool SelGridHighlighted(const TStringGrid* grid, TGridDrawState state);
// Marks every row "×" (when the button does not read " 全 選 択") or "○"
// and turns the caption over; rows without a mark stay empty.
void SelGridToggleAll(TStringGrid* grid, QAbstractButton* button);
// SelGridKeyPress with Space, then the focus to the grid.
void SelGridToggleSelection(TStringGrid* grid, QAbstractButton* button);
// Space turns over the marks of the selected rows when the first of them
// holds a mark; any other key does nothing.
void SelGridKeyPress(TStringGrid* grid, QAbstractButton* button, const std::string& key);
// "○" becomes "×" and "×" becomes "○"; any other text stays.
void SelGridToggleRow(TStringGrid* grid, int row);
// The caption that the marks call for, set only when it changes.
void SelGridUpdateAllButton(TStringGrid* grid, QAbstractButton* button);
