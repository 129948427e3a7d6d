// The fuller relative of TExtGrid2: the same multi-line cells, editor and
// entry and exit events (MultiLineGrid.h), with a cell attribute record of
// its own that can also lock a cell, skip a line, give a line to a control
// of the dialog's choosing (OnSetWinCtrl) or take only numbers in it; a
// choice of where Enter goes, wrap-around moves, searching past locked
// cells, selection colours, a row marker, an update lock during which no
// cell line is entered, and external scroll bars with buttons that jump to
// the first and to the last position.
//
// Keys: all navigation goes through EditKeyDown, from the editor or from a
// line control; the grid moves by keys itself only with goRowSelect.
//  1. OnEditKeyDown; a key it clears goes no further.
//  2. Shift+Enter selects the whole text of the editor (or line control),
//     or takes a whole selection away.
//  3. Enter with OnReturn fires it; Escape with OnEscape leaves the line
//     and fires it.
//  4. With goTabs Tab acts as Right, Shift+Tab as Left. Enter acts as Down
//     (ReturnDir rdDown) or always moves right (rdRight).
//  5. Left and Right move to another cell with Ctrl, with the whole text
//     selected or with the caret at that edge of the text; a drop-down
//     list always moves.
//  6. Up and Down take the line above or below in the cell (Ctrl skips the
//     cell), else walk the column to the first selectable cell with a line
//     that is not skipped (its last line going up, its first going down),
//     with SrchMoveVrt trying the row of a locked cell leftwards, then
//     rightwards; with moLoopVert past the first (last) row into the
//     previous (next) column.
//  7. Sideways moves walk the row (with moLoopHorz into the row above or
//     below), with SrchMoveHrz replacing a locked cell by the nearest
//     selectable one above, then below, and take the line nearest to the
//     remembered distance from the last line (KeepFromBottom) or the first.
//  8. Enter (rdReturn) takes the next line of the cell, else the first line
//     of the next cell to the right; with moLoopRtn or moLoopRtnS on into
//     the next row, with moLoopRtnS from the last row to the first.
//  9. Page Down (Up) goes a visible page down (up), back towards the
//     current row to a selectable cell, keeping the line where it can.
// 10. A move key that finds no target shows the current cell again.
// Keys it acts on are handled: cleared, with their character and release
// swallowed.
//
// Entering a line (as TExtGrid2, and only while updates are not locked):
// a line of kind 1 goes to the control OnSetWinCtrl returns, placed over
// the line where the cell is in view and focused, with the grid's exit,
// key-down and change handlers in place of its own until its line is left
// (it then hides) or another line is entered; what it holds goes into its
// own cell line only, whichever line the grid shows meanwhile;
// a line of kind 2 is never entered, and leaving it fires nothing; a line
// of kind 0 (or of kind 1 without a control) goes to the editor, read-only
// where the cell is locked or the line is not of kind 0, with the input
// method off on a line of InputKind 2. The line is left when the focus
// goes to another control (not the grid, its editor or its line control),
// when the line control loses the focus, and when a control of the window
// other than these is clicked, unless SaveCRLOutAtClick.
#pragma once

#include <QPointer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "lib/controls/ControlTypes.h"
#include "lib/controls/Marker.h"
#include "lib/controls/MultiLineGrid.h"

class TExtBarPanel;

namespace extgrid3 {

// A pen of a cell edge.
struct TPen {
  rtl::ui::TColor Color = rtl::ui::clBlack;
  rtl::gfx::PenStyle Style = rtl::gfx::PenStyle::Solid;
  rtl::gfx::RasterOp Mode = rtl::gfx::RasterOp::Copy;
  int Width = 1;
  friend bool operator==(const TPen&, const TPen&) = default;
};

// The look and behaviour of a cell and of its lines (index = line 0-3).
struct TCellAtr {
  uint8_t Kind = 0;        // set by the grid: 0 editing, 1 drawing, 2 mouse record
  uint8_t FixedStyle = 0;  // 0 normal; 1 fixed (black edges, not selectable); 2 fixed look only
  bool Selectable = true;  // the cell can become current
  int Lines = 1;           // lines of the cell, 1 to 4
  bool KeepFromBottom = true;  // sideways moves keep the distance from the last line, else from the first
  std::array<uint8_t, 4> LineKind{};  // 0 in-place editor, 1 a line control, 2 never entered
  std::array<int, 4> LineRows{};
  std::array<rtl::ui::TColor, 4> EditColor{};
  std::array<rtl::ui::TColor, 4> FontColor{};
  std::array<int, 4> MaxLength{};
  std::array<uint8_t, 4> InputKind{};  // 2: digits, signs, comma, point and blank only; no input method
  std::array<std::string, 4> LineText;  // not read by the grid
  std::array<TAlignment, 4> Alignment{};
  std::array<double, 4> LinePos{};
  bool OwnDraw = true;
  rtl::ui::TColor CellColor = rtl::ui::clWindow;
  TPen RightPen, BottomPen;   // the cell's right and bottom edges
  std::array<TPen, 3> SparePens;  // not used by the painter
  std::array<TFont, 4> Fonts;
};

}  // namespace extgrid3

// Where Enter goes: the next line or cell, right, down.
enum class TReturnDir { rdReturn, rdRight, rdDown };

// Wrap-around of moves: Up and Down into the neighbouring column, sideways
// moves into the neighbouring row, Enter into the next row (and from the
// last row to the first with moLoopRtnS).
enum TMoveOption : uint8_t { moLoopVert, moLoopHorz, moLoopRtn, moLoopRtnS };
using TMoveOptions = TEnumSet<TMoveOption>;

class TExtGrid3 : public TMultiLineGrid {
public:
  using TCellAtr = extgrid3::TCellAtr;
  using TSetCellAtrEvent = std::function<void(QWidget* Sender, int ACol, int ARow, TCellAtr& Atr)>;
  // (Sender, ACol, ARow, ALine, the control to edit the line with (none:
  // the in-place editor, read-only), the line's rectangle in the grid's
  // client pixels (its top-left places the control), whether the control
  // gets the line's text first).
  using TSetWinCtrlEvent = std::function<void(QWidget* Sender, int ACol, int ARow, int ALine, QWidget*& WinCtrl,
                                              rtl::gfx::Rect& ARect, bool& TextSet)>;

  // As TExtGrid2, with SameCRLInCtrl set and MoveOptions [moLoopRtn].
  explicit TExtGrid3(QWidget* parent = nullptr);
  ~TExtGrid3() override;

  // --- Attributes and lines -----------------------------------------------

  // The layout defaults (FixedStyle 1 for a fixed cell, selectable, one
  // line, lines of kind 0 at rows 0 to 3, ...); with Full also the colours,
  // fonts, OwnDraw, CellColor and the pens.
  virtual void GetDefaultCellAtr(TCellAtr& Value, int ACol, int ARow, bool Full);
  // The defaults (Full unless Value is the mouse record), OnSetCellAtr,
  // then FixedStyle 1 makes the edges solid black and the cell
  // unselectable; Lines is taken as 1 to 4.
  virtual void GetCellAtr(int ACol, int ARow, TCellAtr& Value);
  virtual std::string GetCellLine(int ACol, int ARow, int ALine);
  // As TExtGrid2's.
  virtual void SetCellLine(int ACol, int ARow, int ALine, const std::string& S);

  // As TExtGrid2's, and it records the line's distance from the first and
  // from the last line.
  void SetCurLine(int ALine) override;
  int LineFromTop() const { return lineFromTop_; }
  int LineFromBottom() const { return lineFromBottom_; }

  // While updates are locked no cell line is entered; EndUpdate never
  // unlocks below 0.
  void BeginUpdate() { ++updateLock_; }
  void EndUpdate() { updateLock_ = std::max(0, updateLock_ - 1); }
  int UpdateLock() const { return updateLock_; }

  // As TExtGrid2's, with the right button while RightClick is set.
  void ClickCell(int ACol, int ARow) override;
  bool RightClick() const { return rightClick_; }
  void SetRightClick(bool Value) { rightClick_ = Value; }

  // --- Keys and line controls --------------------------------------------

  // The key walk of the file comment, for a key reaching the editor or the
  // line control.
  virtual void EditKeyDown(uint16_t& Key, rtl::ui::TShiftState Shift);
  // The handlers the line control in use runs (after its own), each
  // followed by the matching event below: its keys go through EditKeyDown;
  // its text goes into its own cell line (and the editor where it shows
  // that line); losing the focus it leaves the line and hides.
  virtual void WinCtrlKeyDown(QWidget* Sender, uint16_t& Key, rtl::ui::TShiftState Shift);
  virtual void WinCtrlChange(QWidget* Sender);
  virtual void WinCtrlExit(QWidget* Sender);
  // The line control in use; null when none.
  QWidget* WinCtrl() const { return lineControl_; }

  // --- External scroll bars -------------------------------------------------

  bool ExScrollBar() const { return exScrollBar_; }
  // Stores the value, notes the directions of ScrollBars and lays the
  // panels out.
  virtual void SetExScrollBar(bool Value);
  // Without ExScrollBar both panels hidden; otherwise the panel of each
  // noted direction laid over the grid's own bar, which stays shown.
  virtual void LayoutExtBars();
  // The panel of a direction.
  TExtBarPanel* ExtBar(Qt::Orientation Orientation) const;

  // --- Behaviour and look ---------------------------------------------------

  TReturnDir ReturnDir() const { return returnDir_; }
  void SetReturnDir(TReturnDir Value) { returnDir_ = Value; }
  TMoveOptions MoveOptions() const { return moveOptions_; }
  void SetMoveOptions(TMoveOptions Value) { moveOptions_ = Value; }
  bool SrchMoveVrt() const { return srchMoveVrt_; }
  void SetSrchMoveVrt(bool Value) { srchMoveVrt_ = Value; }
  bool SrchMoveHrz() const { return srchMoveHrz_; }
  void SetSrchMoveHrz(bool Value) { srchMoveHrz_ = Value; }
  // A click on another control of the window keeps the line entered.
  bool SaveCRLOutAtClick() const { return saveCRLOutAtClick_; }
  void SetSaveCRLOutAtClick(bool Value) { saveCRLOutAtClick_ = Value; }
  // Selected cells' brush and text, with the focus in the grid and without.
  rtl::ui::TColor SelClrFcsB() const { return selClrFcsB_; }
  void SetSelClrFcsB(rtl::ui::TColor Value);
  rtl::ui::TColor SelClrFcsF() const { return selClrFcsF_; }
  void SetSelClrFcsF(rtl::ui::TColor Value);
  rtl::ui::TColor SelClrNFcsB() const { return selClrNFcsB_; }
  void SetSelClrNFcsB(rtl::ui::TColor Value);
  rtl::ui::TColor SelClrNFcsF() const { return selClrNFcsF_; }
  void SetSelClrNFcsF(rtl::ui::TColor Value);
  // The mark drawn in column 0 of the current row, where that cell looks fixed.
  TMarkKind SelMarker() const { return selMarker_; }
  void SetSelMarker(TMarkKind Value);

  TSetCellAtrEvent OnSetCellAtr;
  TSetWinCtrlEvent OnSetWinCtrl;
  rtl::ui::TNotifyEvent OnWinCtrlExit, OnWinCtrlChange;
  rtl::ui::TKeyEvent OnWinCtrlKeyDown;

protected:
  bool SelectCell(int ACol, int ARow) override;
  void FetchEditing(int ACol, int ARow) override;
  int EditingLines() const override { return inp_.Lines; }
  TLineEditing EditingLine(int ALine) const override;
  bool CanEnterLines() const override { return updateLock_ == 0; }
  bool LeaveForgetsEntered() const override { return SameCRLInCtrl(); }
  void EnterLine(int ACol, int ARow, int ALine) override;
  bool AnnouncesLeaving(int ACol, int ARow, int ALine) override;
  // Leaving the line control's line gives the control its handlers back.
  void LineLeaving(int ACol, int ARow, int ALine) override;
  int PickLine(int Y) override;
  void EditorKeyDown(uint16_t& Key, rtl::ui::TShiftState Shift) override;
  void EditorKeyPress(std::string& Key) override;
  void EditorKeyUp(uint16_t& Key, rtl::ui::TShiftState Shift) override;
  // Enter reaching the grid as a character does nothing of TExtGrid2's.
  void KeyPress(std::string& Key) override;
  bool NavigatesByKeys() const override { return Options().Contains(goRowSelect); }
  bool OwnsWidget(const QWidget* widget) const override;
  bool StandardCellDrawing() const override { return false; }
  void DrawCell(int ACol, int ARow, const rtl::gfx::Rect& ARect, TGridDrawState AState) override;
  // The grid's OnClick is never fired.
  void Click() override {}
  void TopLeftChanged() override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  class TClickWatch;
  struct TTarget {
    int Col, Row, Line;
  };

  // --- Walks (ExtGrid3Keys.cpp) ---
  // The mouse record of a cell says it can become current, within the limits.
  bool Enterable(int ACol, int ARow);
  // The first line of the cell fetched into the mouse record, from line
  // `from` on in steps of `step`, that is not skipped; -1 none.
  int FirstLine(int from, int step) const;
  // The line of the mouse record nearest to the remembered distance.
  int RememberedLine() const;
  std::optional<TTarget> VerticalTarget(int dir, bool ctrl);
  std::optional<TTarget> SidewaysTarget(int dir);
  std::optional<TTarget> ReturnTarget();
  std::optional<TTarget> PageTarget(int dir);
  // Moves to the target (or shows the current cell again when there is none).
  void MoveToCell(const std::optional<TTarget>& target, bool sideways);
  // The widget whose text the keys edit: the line control or the editor.
  QWidget* TextWidget() const;
  void RememberLine(int ALine, int ALines);

  // --- Line controls (ExtGrid3.cpp) ---
  bool TakeLineControl(int ACol, int ARow, int ALine);
  // Gives the line control its handlers back and drops it (hidden).
  void ReleaseLineControl();
  // Hides a line control without leaving its line for that.
  void HideLineControl();
  // Keeps the line control over its line while the grid scrolls or
  // resizes; hidden while its cell is out of view.
  void FollowLineControl();
  // The line's rectangle for its control: the cell's, one pixel right and
  // down by the line's position.
  rtl::gfx::Rect LineRect(int ACol, int ARow, int ALine);
  // A point of the grid's client pixels in the coordinates of the
  // control's parent (its screen's for a window).
  QPoint PointIn(const QWidget* control, QPoint client) const;
  bool CellInView(int ACol, int ARow) const;
  // The line is left by a click elsewhere (see TClickWatch).
  void ClickedElsewhere(QWidget* widget);

  // --- Painting (ExtGrid3Paint.cpp) ---
  void PaintCellLines(int ACol, int ARow, const rtl::gfx::Rect& ARect, TGridDrawState AState);

  TCellAtr inp_, draw_, mouse_;  // editing, drawing and mouse records
  int lineFromTop_ = 0, lineFromBottom_ = 3;
  int updateLock_ = 0;
  bool rightClick_ = false;
  bool keyHandled_ = false;  // the last key was acted on: its character and release go
  bool drawing_ = false;     // a cell is being painted
  TReturnDir returnDir_ = TReturnDir::rdReturn;
  TMoveOptions moveOptions_{moLoopRtn};
  bool srchMoveVrt_ = false, srchMoveHrz_ = false;
  bool saveCRLOutAtClick_ = false;
  rtl::ui::TColor selClrFcsB_ = rtl::ui::clHighlight, selClrFcsF_ = rtl::ui::clHighlightText;
  rtl::ui::TColor selClrNFcsB_ = rtl::ui::clHighlight, selClrNFcsF_ = rtl::ui::clHighlightText;
  TMarkKind selMarker_ = mkNone;

  // The line control in use, the line it edits and the handlers it had.
  QPointer<QWidget> lineControl_;
  int controlCol_ = -1, controlRow_ = -1, controlLine_ = -1;
  int controlLines_ = 1;  // the lines of the control's cell
  rtl::ui::TNotifyEvent savedExit_, savedChange_;
  rtl::ui::TKeyEvent savedKeyDown_;
  bool loadingControl_ = false;  // the grid sets the line control's text
  bool hidingControl_ = false;   // the grid hides the line control

  bool exScrollBar_ = false;
  bool exHorizontal_ = false, exVertical_ = false;  // the directions noted
  TExtBarPanel* horzBar_;
  TExtBarPanel* vertBar_;
  TClickWatch* clickWatch_;
};
