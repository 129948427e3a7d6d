/*
 * Draws and toggles the print-selection grids, where column 0 holds each row's mark. The key,
 * button and row helpers rewrite those marks, SelGridUpdateAllButton then sets the select-all
 * caption from them and the changed rows are repainted; SelGridDrawCell reads the same marks to
 * draw each row active or inactive.
 */
#include "prf/src/dialogs/SelGrid.h"

#include <QAbstractButton>

#include "lib/controls/StringGrid.h"
#include "lib/drawing/InkOnFill.h"
#include "lib/foundation/ExtString.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/ui/Text.h"

namespace gfx = rtl::gfx;

namespace {

bool IsMarked(const std::string& mark) { return mark == kSelMarkOn || mark == kSelMarkOff; }

std::string CaptionOf(const QAbstractButton* button) { return rtl::ui::ToCp932(button->text()); }

void RepaintRows(TStringGrid* grid, int first, int last) {
  for (int row = first; row <= last; ++row) grid->InvalidateRow(row);
}

}  // namespace

void SelGridDrawCell(TStringGrid* grid, int column, bool centred, rtl::ui::TColor color, TGridDrawState state,
                     const gfx::Rect& rect, int row) {
  gfx::TDeviceContext& dc = *grid->Canvas();
  const std::string& mark = grid->Cells(0, row);
  const bool active = row < grid->FixedRows() || (!mark.empty() && mark != kSelMarkOff);
  const bool highlighted = SelGridHighlighted(grid, state);
  // Only a state of gdFixed alone gets the fixed look; a fixed cell that is also selected or
  // focused keeps its colour and alignment.
  if (state == TGridDrawState{gdFixed}) {
    centred = true;
    color = active ? rtl::ui::clBtnFace : rtl::ui::clBtnShadow;
  }
  if (highlighted) color = grid->HighlightColor();
  const std::string& text = grid->Cells(column, row);
  int top = rect.top;
  // Rows taller than 16 pixels push the text down by half the excess: a 24-pixel row moves it down
  // 4.
  if (grid->DefaultRowHeight() > 16) top += (grid->DefaultRowHeight() - 16) / 2;
  int left = rect.left;
  // With the 2-pixel offset of TextOut this centres the text: a cell 80 wide with text 20 wide
  // gets left + 28, and the text starts at 30.
  if (centred) left += (rect.Width() - TKstring::TextSize(dc, text).cx) / 2 - 2;

  // The pen, brush, clip and text colour set below are undone by RestoreDC, so the next cell
  // starts from the state saved here.
  const int saved = dc.SaveDC();
  const gfx::Color fill = rtl::ui::ColorToRGB(color);
  dc.SelectPen({fill, 0, gfx::PenStyle::Solid});
  dc.SelectBrush({fill, gfx::BrushStyle::Solid});
  // Pen and brush of the fill colour paint the whole cell, border included, before the clip keeps
  // the text inside it.
  dc.Rectangle(rect);
  dc.IntersectClipRect(rect);
  dc.SetBkMode(gfx::BkMode::Transparent);
  // Black text stays legible on an item's colour (white on black).
  const auto ink = static_cast<gfx::Color>(InkOnFill(static_cast<int32_t>(gfx::kBlack), static_cast<int32_t>(fill)));
  dc.SetTextColor(highlighted ? rtl::ui::ColorToRGB(grid->HighlightTextColor()) : ink);
  dc.TextOut({left + 2, top + 2}, text);
  if (!active && column != 0 && !highlighted) {
    dc.SetTextColor(fill);
    dc.TextOut({left + 3, top + 3}, text);
  }
  dc.RestoreDC(saved);
}

bool SelGridHighlighted(const TStringGrid* grid, TGridDrawState state) {
  return state.Contains(gdSelected) && !state.Contains(gdFixed) && grid->isEnabled();
}

void SelGridToggleAll(TStringGrid* grid, QAbstractButton* button) {
  // The caption read before the change decides: a button reading release-all marks every row ×,
  // any other caption marks them ○.
  const bool release = CaptionOf(button) != kSelectAllCaption;
  button->setText(rtl::ui::ToQString(release ? kSelectAllCaption : kReleaseAllCaption));
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row)
    if (IsMarked(grid->Cells(0, row))) grid->SetCells(0, row, release ? kSelMarkOff : kSelMarkOn);
  RepaintRows(grid, grid->FixedRows(), grid->RowCount() - 1);
  grid->setFocus();
}

void SelGridToggleSelection(TStringGrid* grid, QAbstractButton* button) {
  SelGridKeyPress(grid, button, " ");
  grid->setFocus();
}

void SelGridKeyPress(TStringGrid* grid, QAbstractButton* button, const std::string& key) {
  if (key != " ") return;
  const TGridRect selection = grid->Selection();
  // Only the first selected row's mark is checked; when it has one, the whole selection is turned
  // over and rows without a mark stay as they are.
  if (!IsMarked(grid->Cells(0, selection.Top))) return;
  for (int row = selection.Top; row <= selection.Bottom; ++row) SelGridToggleRow(grid, row);
  SelGridUpdateAllButton(grid, button);
  RepaintRows(grid, selection.Top, selection.Bottom);
}

void SelGridToggleRow(TStringGrid* grid, int row) {
  const std::string& mark = grid->Cells(0, row);
  if (mark == kSelMarkOn)
    grid->SetCells(0, row, kSelMarkOff);
  else if (mark == kSelMarkOff)
    grid->SetCells(0, row, kSelMarkOn);
}

void SelGridUpdateAllButton(TStringGrid* grid, QAbstractButton* button) {
  bool anyOn = false;
  // The loop stops at the first ○.
  for (int row = grid->FixedRows(); row < grid->RowCount() && !anyOn; ++row) anyOn = grid->Cells(0, row) == kSelMarkOn;
  const char* caption = anyOn ? kReleaseAllCaption : kSelectAllCaption;
  if (CaptionOf(button) != caption) button->setText(rtl::ui::ToQString(caption));
}
