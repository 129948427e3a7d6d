// What the extended grids share: cells of up to four lines joined by CR LF,
// edited one line at a time by their own in-place editor, TMLInplaceEdit;
// an entry and an exit event per cell line; Enter and the arrow keys moving
// between the lines of a cell and between cells; limits on the selectable
// columns and rows; the move cursors over the fixed cells. How a cell and
// its lines look comes from the grid's own cell attribute record
// (TExtGrid2, TExtGrid3), through the hooks below.
//
// Entering a cell line: each time the editor is placed on a line or shows
// (and the grid is not itself moving the current cell or storing a cell,
// no left button is held on the grid, the cell is not fixed): its whole text
// is selected, it takes the line's editing colour and the focus the grid
// has, and, when it has the focus, OnCRLIn fires for the line unless
// SameCRLInCtrl is set and the line is the one last announced with no
// leave since. Leaving (before every key move, on Enter, when the editor
// loses the keyboard focus to anything outside the grid, a message box or
// another application's window included, and when a person's click or key
// moves to another cell or line): OnCRLOut fires for the line entered last.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "lib/controls/CellLines.h"
#include "lib/controls/CellText.h"
#include "lib/controls/ControlTypes.h"
#include "lib/controls/InplaceEdit.h"
#include "lib/controls/StringGrid.h"
#include "platform/ui/Color.h"

class TMultiLineGrid;

// (Sender, ACol, ARow, ALine): a cell line was entered or left.
using TCRLChanged = std::function<void(QWidget* Sender, int ACol, int ARow, int ALine)>;

// The editor of one line of the current cell: placed over that line, its
// text is the line's and its limit the line's edit length. Its keys go to
// the grid's EditorKeyDown, EditorKeyPress and EditorKeyUp, which move
// between lines and cells and hand the rest to the standard handling.
class TMLInplaceEdit : public TInplaceEdit {
public:
  explicit TMLInplaceEdit(TMultiLineGrid& grid);

protected:
  void BoundsChanged() override;
  void KeyDown(uint16_t& Key, rtl::ui::TShiftState Shift) override;
  void KeyPress(std::string& Key) override;
  void KeyUp(uint16_t& Key, rtl::ui::TShiftState Shift) override;
  void showEvent(QShowEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  friend class TMultiLineGrid;

  // Runs a move of the current cell without entering a cell line; the
  // caller places the editor anew afterwards.
  void Quietly(const std::function<void()>& move);
  // The string grid editor's own key handling.
  void StandardKeyDown(uint16_t& Key, rtl::ui::TShiftState Shift) { TInplaceEdit::KeyDown(Key, Shift); }
  void StandardKeyPress(std::string& Key) { TInplaceEdit::KeyPress(Key); }
  void StandardKeyUp(uint16_t& Key, rtl::ui::TShiftState Shift) { TInplaceEdit::KeyUp(Key, Shift); }

  TMultiLineGrid& grid_;
  bool swallowChar_ = false;  // Shift+Enter: its character is dropped
  bool notify_ = true;        // placing the editor enters the cell line
};

class TMultiLineGrid : public TStringGrid {
public:
  explicit TMultiLineGrid(QWidget* parent = nullptr);

  // The cell's bytes. SetCellText stores them unless the cell holds them
  // already, with no cell line entered or left meanwhile.
  std::string GetCellText(int ACol, int ARow) const { return Cells(ACol, ARow); }
  void SetCellText(int ACol, int ARow, const std::string& S);

  // The line of the current cell the editor shows, from 0.
  int CurLine() const { return curLine_; }
  // Clamps ALine to the current cell's lines; when that is another line,
  // leaves the line, places the editor on the new one and enters it.
  virtual void SetCurLine(int ALine);

  // Rows text rows in pixels: the height of "0" in the grid's font plus 2
  // pixels, times Rows, rounded.
  int LineToPixels(double Rows);

  // The highest selectable column (row); -1 no limit. Kept between -1 and
  // ColCount - FixedCols (RowCount - FixedRows).
  int ColMax() const { return colMax_; }
  void SetColMax(int Value);
  int RowMax() const { return rowMax_; }
  void SetRowMax(int Value);

  // True: placing the editor again on the line last announced, with no
  // leave in between, fires no second OnCRLIn.
  bool SameCRLInCtrl() const { return sameCRLInCtrl_; }
  void SetSameCRLInCtrl(bool Value) { sameCRLInCtrl_ = Value; }
  // Background of the scrolling cells.
  rtl::ui::TColor DefaultCellColor() const { return defaultCellColor_; }
  void SetDefaultCellColor(rtl::ui::TColor Value);
  // False: with goAlwaysShowEditor the current cell is painted without a
  // focus rectangle; True: with one.
  bool CellRepaint() const { return cellRepaint_; }
  void SetCellRepaint(bool Value);
  // Stored only.
  bool MoveArrow() const { return moveArrow_; }
  void SetMoveArrow(bool Value) { moveArrow_ = Value; }

  // Puts the editor into a cell as a click does: a left press and release
  // posted to the grid at the top-left corner of the cell, or of the
  // current cell when ACol or ARow is fixed.
  virtual void ClickCell(int ACol, int ARow);

  TCRLChanged OnCRLIn, OnCRLOut;
  // Enter pressed (instead of the move of ReturnMove); Escape pressed.
  rtl::ui::TNotifyEvent OnReturn, OnEscape;
  // Every key that reaches the editor, before it acts; Sender the grid.
  rtl::ui::TKeyEvent OnEditKeyDown;

protected:
  // The editing attributes of one line of the current cell.
  struct TLineEditing {
    double LinePos = 0;  // top of the line in text rows below the cell's top
    int LineRows = 1;    // height in text rows
    rtl::ui::TColor EditColor = rtl::ui::clWindow;
    int MaxLength = 0;   // CP932 bytes, 0 none
    bool ReadOnly = false;
  };
  // Fetches the editing attributes of a cell (the grid's "Inp" record).
  virtual void FetchEditing(int ACol, int ARow) = 0;
  // The fetched cell's line count (1 to 4) and the attributes of a line.
  virtual int EditingLines() const = 0;
  virtual TLineEditing EditingLine(int ALine) const = 0;
  // Whether a cell line may be entered now.
  virtual bool CanEnterLines() const { return true; }
  // Whether leaving a line forgets it, so that only an entry is left again.
  virtual bool LeaveForgetsEntered() const { return false; }

  // Records the line as entered; when the grid may enter a line now, lets
  // EnterLine take it.
  void EnterCellLine(int ACol, int ARow, int ALine);
  // Takes the entered line; the editor takes it by default.
  virtual void EnterLine(int ACol, int ARow, int ALine) { EnterWithEditor(ACol, ARow, ALine); }
  // The visible editor takes the line: selects its text, takes its look and
  // the grid's focus, and announces it when it has the focus.
  void EnterWithEditor(int ACol, int ARow, int ALine);
  // OnCRLIn for a line taken, remembered as the last announced.
  void Announce(int ACol, int ARow, int ALine);
  // Fires OnCRLOut for the entered line (where AnnouncesLeaving says so).
  void LeaveCellLine();
  virtual bool AnnouncesLeaving(int /*ACol*/, int /*ARow*/, int /*ALine*/) { return true; }
  // The entered line is being left, before OnCRLOut fires for it.
  virtual void LineLeaving(int /*ACol*/, int /*ARow*/, int /*ALine*/) {}
  // Leaves the line last taken unless it has been left since.
  void LeaveTakenLine();
  // The entered line was taken (by the editor or a line control) and has
  // not been left since.
  bool LineTaken() const { return lineTaken_; }
  // Sets CurLine (clamped) without leaving or entering a line.
  void PutCurLine(int ALine);
  // The line of the current cell a press at client y picks; -1 keeps the line.
  virtual int PickLine(int Y);
  // The keys reaching the editor, before its own handling (see the .cpp
  // for the rules); the standard handling of the string grid's editor.
  virtual void EditorKeyDown(uint16_t& Key, rtl::ui::TShiftState Shift);
  virtual void EditorKeyPress(std::string& Key);
  virtual void EditorKeyUp(uint16_t& Key, rtl::ui::TShiftState Shift);
  void StandardEditorKeyDown(uint16_t& Key, rtl::ui::TShiftState Shift);
  void StandardEditorKeyPress(std::string& Key);
  void StandardEditorKeyUp(uint16_t& Key, rtl::ui::TShiftState Shift);
  // Posts a press and release of the button as ClickCell does.
  void PostClick(int ACol, int ARow, Qt::MouseButton Button);
  TMLInplaceEdit* LineEditor() const { return static_cast<TMLInplaceEdit*>(InplaceEditor()); }
  // Loads the editor's text and places it anew, which enters the line.
  void PlaceEditor();
  // Hides the editor as the grid's own move: no line is left.
  void HideEditorQuietly();

  // Enter moves to the next line, then the next cell (off: Enter toggles
  // the selection of the editor's text); Enter in the editor moves one
  // column to the right.
  bool returnMove_ = false;
  bool returnRight_ = false;

  // A cell drawn selected is highlighted: goAlwaysShowEditor is off, and
  // goRangeSelect, goRowSelect or goDrawFocusSelected is set or the cell
  // is not the focused one.
  bool Highlighted(TGridDrawState AState) const;
  // Fills a cell with a colour, edges included.
  static void FillCell(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& ARect, rtl::ui::TColor Color);
  // Draws lines 0 to Lines - 1 of a cell's text in the fonts, colours,
  // alignments and places of its attributes (a record with the fields of
  // TExtGrid2's), 2 pixels in from the sides; all in HighlightText unless
  // that is clNone.
  template <typename TAtr>
  void DrawCellLines(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& ARect, const TAtr& Atr,
                     std::string_view Text, rtl::ui::TColor HighlightText = rtl::ui::clNone);

  // The grid itself moves the current cell, stores a cell or hides the
  // editor: no cell line is entered or left meanwhile.
  class TMoving {
  public:
    explicit TMoving(TMultiLineGrid& grid) : grid_(grid) { ++grid_.moving_; }
    ~TMoving() { --grid_.moving_; }
    TMoving(const TMoving&) = delete;
    TMoving& operator=(const TMoving&) = delete;

  private:
    TMultiLineGrid& grid_;
  };

  bool SelectCell(int ACol, int ARow) override;
  TInplaceEdit* CreateEditor() override;
  int GetEditLimit() override;
  std::string GetEditText(int ACol, int ARow) override;
  void SetEditText(int ACol, int ARow, const std::string& Value) override;
  void TopLeftChanged() override;
  void KeyDown(uint16_t& Key, rtl::ui::TShiftState Shift) override;
  void KeyPress(std::string& Key) override;
  void MouseDown(rtl::ui::TMouseButton Button, rtl::ui::TShiftState Shift, int X, int Y) override;
  void MouseMove(rtl::ui::TShiftState Shift, int X, int Y) override;
  void MouseUp(rtl::ui::TMouseButton Button, rtl::ui::TShiftState Shift, int X, int Y) override;
  void DoEnter() override;
  void focusInEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  // The editor entering its line once Qt has opened it.
  void EditorOpened() override;
  // Without CellRepaint the cell under an always shown editor is painted
  // as a selected cell, with no focus rectangle.
  bool ShowsFocusRect() const override { return cellRepaint_ || !Options().Contains(goAlwaysShowEditor); }

private:
  friend class TMLInplaceEdit;

  // Clamps CurLine to the fetched cell's lines.
  void ClampCurLine();
  // Enter as a character reaching the grid.
  void ReturnPressed(std::string& Key);
  // The line of the current cell whose band holds the client y; -1 none.
  int LineAt(int Y);
  void ShowMoveCursor(int X, int Y);

  int enteredCol_ = -1, enteredRow_ = -1, enteredLine_ = -1;
  int announcedCol_ = -1, announcedRow_ = -1, announcedLine_ = -1;  // the last OnCRLIn
  int curLine_ = 0;
  bool lineTaken_ = false;  // the entered line was taken and not left since
  int colMax_ = -1, rowMax_ = -1;
  bool sameCRLInCtrl_ = false;
  bool cellRepaint_ = false;
  bool moveArrow_ = false;
  rtl::ui::TColor defaultCellColor_ = rtl::ui::clWindow;
  int moving_ = 0;          // depth of the grid's own moves
  bool mouseDown_ = false;  // the left button is held on the grid
};

template <typename TAtr>
void TMultiLineGrid::DrawCellLines(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& ARect, const TAtr& Atr,
                                   std::string_view Text, rtl::ui::TColor HighlightText) {
  for (int i = 0; i < Atr.Lines; ++i) {
    const TFont& font = Atr.Fonts[i];
    const rtl::ui::TColor color = HighlightText != rtl::ui::clNone ? HighlightText
                                  : font.Color == FontColor()      ? Atr.FontColor[i]
                                                                   : font.Color;
    const int saved = dc.SaveDC();
    dc.SelectFont(font);
    dc.SetTextColor(rtl::ui::ColorToRGB(color));
    dc.SetBkMode(rtl::gfx::BkMode::Transparent);
    const rtl::gfx::Rect box{ARect.left + 2, ARect.top + 2 + LineToPixels(Atr.LinePos[i]), ARect.right - 2,
                             ARect.bottom};
    DrawCellText(dc, box, CellLineOf(Text, i), HAlignOf(Atr.Alignment[i]), Atr.LineRows[i] >= 2);
    dc.RestoreDC(saved);
  }
}
