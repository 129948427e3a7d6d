// The string grid's in-place editor: an edit that Qt opens over the current
// cell through the grid's delegate. Every change a person makes to its text
// is stored at once through the grid's SetEditText; its length limit (the
// grid's GetEditLimit) counts CP932 bytes. Its keys reach the grid first:
// Up, Down, Page Up, Page Down, Escape and Tab go to the grid's KeyDown;
// with goAlwaysShowEditor, where the grid moves by keys, so do Left and
// Home at the start of the text, Right and End at its end, any of them
// when the whole text is selected or with Ctrl; every other key goes to
// the grid's OnKeyDown, every character to the grid's KeyPress, every
// released key to the grid's KeyUp, all with the grid as Sender. Enter never reaches the dialog (no default button is clicked);
// Escape, when the grid leaves it alone, goes on to the dialog and never
// reverts the text.
#pragma once

#include <QRect>
#include <string>

#include "platform/ui/Edit.h"
#include "platform/ui/Keys.h"

class TStringGrid;

namespace grid_detail {
class TGridDelegate;
}

class TInplaceEdit : public rtl::ui::TEdit {
public:
  explicit TInplaceEdit(TStringGrid& grid);

  TStringGrid& Grid() const { return grid_; }

  // Loads the grid's edit text for its current cell (unless the editor
  // holds it already, so the caret stays) and its edit limit.
  virtual void UpdateContents();
  // Takes the grid's font and colours.
  void UpdateLook();
  // The rectangle of the cell the grid placed the editor on last, in the
  // grid's viewport pixels.
  const QRect& CellBounds() const { return cell_; }

protected:
  // The grid has just laid the editor over its cell (CellBounds); a
  // subclass may place it elsewhere within the cell.
  virtual void BoundsChanged() {}
  // The editor's key handlers; see the file comment for where keys go.
  // Enter as a character toggles the selection of the whole text.
  virtual void KeyDown(uint16_t& Key, rtl::ui::TShiftState Shift);
  virtual void KeyPress(std::string& Key);
  virtual void KeyUp(uint16_t& Key, rtl::ui::TShiftState Shift);

  void keyPressEvent(QKeyEvent* event) override;

private:
  friend class TStringGrid;

  // The selection, or the caret, lies at the start (end) of the text, or
  // the whole text is selected.
  bool AtLeftSide() const;
  bool AtRightSide() const;
  friend class grid_detail::TGridDelegate;

  void Place(const QRect& cell);

  TStringGrid& grid_;
  QRect cell_;
  bool loading_ = false;  // text set by the grid, not by a person
};
