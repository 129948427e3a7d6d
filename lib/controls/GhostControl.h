// An overlay editor for some cells of a string grid. TGhostControl is no
// widget: it lays an ordinary control of the form (a combo box, an edit, or
// a panel holding one) exactly over a cell of the grid, or over one line of
// a cell of the extended grids, copies the cell's text into it, writes the
// text back, and moves to neighbouring cells on Enter, the arrow keys and
// the page keys. The form wires it: the grid's cell events call ShowAt, the
// control's key-down handler HandleKey, its change handler StoreText and
// its exit handler Hide.
//
// The overlay control lies wherever the form put it: it is placed over the
// cell through the grid's view, follows the cell while the grid scrolls,
// moves or resizes, and hides while the cell is out of view.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "lib/controls/StringGrid.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Keys.h"

class TGhostControl : public QObject {
public:
  // Sender is the component throughout.
  using TNotifyEvent = std::function<void(QObject* Sender)>;
  // Supplies the text to store instead of the control's.
  using TGCGetTextEvent = std::function<void(QObject* Sender, std::string& AText)>;
  // Fills the control instead of setting its text.
  using TGCSetTextEvent = std::function<void(QObject* Sender, const std::string& AText)>;
  // The control has been placed; the handler may adjust it, or hand back
  // another control whose text is then read and written.
  using TGCGetWCEvent = std::function<void(QObject* Sender, QWidget*& WC)>;
  // The control about to take the focus; null gives it to none.
  using TGCSetFocusControl = std::function<void(QObject* Sender, QWidget*& WC)>;

  explicit TGhostControl(QObject* owner = nullptr);

  // A disabled component shows nothing.
  bool Enabled = true;

  TStringGrid* StringGrid() const { return grid_; }
  void SetStringGrid(TStringGrid* Value);
  // The overlay control; setting it hides it and fires OnHidden.
  QWidget* WinControl() const { return winControl_; }
  void SetWinControl(QWidget* Value);
  // The control inside WinControl that takes the focus and the text.
  QWidget* FocusControl() const { return focusControl_; }
  void SetFocusControl(QWidget* Value) { focusControl_ = Value; }
  // Column and row numbers, one a line, over which the overlay shows; a
  // first entry "-1" means all.
  rtl::TStringList& HauntCols() { return hauntCols_; }
  rtl::TStringList& HauntRows() { return hauntRows_; }
  void SetHauntCols(const rtl::TStringList& Value) { hauntCols_.Assign(Value); }
  void SetHauntRows(const rtl::TStringList& Value) { hauntRows_.Assign(Value); }
  // Lines of a cell handled; nothing shows while it is 0.
  int NumLines = 0;
  // Which keys move the overlay.
  bool MoveByEnter = true, MoveByLeft = true, MoveByRight = true, MoveByUp = true, MoveByDown = true;

  // The overlay's cell and line; -1 before it showed.
  int Col() const { return col_; }
  int Row() const { return row_; }
  int Line() const { return line_; }

  bool IsHaunted(int ACol, int ARow) const;
  // Over a haunted cell: the cell recorded (the line at most NumLines - 1)
  // and the overlay shown there; elsewhere the overlay hidden.
  void ShowAt(int ACol, int ARow, int ALine);
  // The control's text written into the overlay's cell line.
  void StoreText();
  void Hide();
  // Enter, the arrow keys and the page keys; a key it handles is set to 0.
  void HandleKey(uint16_t& Key, rtl::ui::TShiftState Shift);

  TGCGetTextEvent OnGCGetText;
  TGCSetTextEvent OnGCSetText;
  TGCGetWCEvent OnGCGetWC;
  TGCSetFocusControl OnGCSetFC;
  TNotifyEvent OnEmerged;
  TNotifyEvent OnHidden;

protected:
  // The grid's and its viewport's moves and resizes.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  enum class TDirection { Left, Right };

  // With takeFocus off the focus stays where it is.
  void ShowControl(int ACol, int ARow, int ALine, bool takeFocus = true);
  void HideControl();
  // The cell line in the coordinates of the overlay's parent; empty while
  // the cell is out of view.
  std::optional<QRect> CellArea(int ACol, int ARow, int ALine) const;
  // The overlay laid over its cell line; OnGCGetWC may adjust it.
  void Place(const QRect& area);
  // After the grid scrolled, moved or resized: the overlay over its cell,
  // hidden while the cell is out of view (the focus then goes to the grid)
  // and shown again when it comes back.
  void Follow();
  QWidget* FocusTarget() const;
  // The control whose text is read and written.
  QWidget* TextControl() const;
  std::string ReadCell(int ACol, int ARow, int ALine) const;
  void WriteCell(int ACol, int ARow, int ALine, const std::string& Text);
  std::string GetControlText();
  void SetControlText(const std::string& Text);
  void MoveTo(int ACol, int ARow);
  void ReShow();
  void SetGridCell(int ACol, int ARow);
  // The trimmed text of the control into the current line.
  void Store();
  bool CaretCanMove(TDirection Direction) const;
  bool MultiLine() const;
  // The control keys are meant for: FocusControl, else WinControl.
  QWidget* KeyTarget() const;
  // The key target is a combo box whose list is dropped down.
  bool ListDropped() const;
  void PageDown();
  void PageUp();

  QPointer<TStringGrid> grid_;
  QPointer<QWidget> winControl_;
  QPointer<QWidget> focusControl_;
  QPointer<QWidget> textControl_;  // the one OnGCGetWC handed back
  rtl::TStringList hauntCols_, hauntRows_;
  int col_ = -1, row_ = -1, line_ = -1;
  // ShowAt put the overlay over its cell and nothing hid it since.
  bool following_ = false;
};
