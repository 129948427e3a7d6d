#include "lib/controls/MultiLineGrid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "lib/controls/CellLines.h"
#include "lib/controls/CursorColRowMove.h"

namespace gfx = rtl::gfx;
using namespace rtl::ui;

TMultiLineGrid::TMultiLineGrid(QWidget* parent) : TStringGrid(parent) {}

// --- Cells and lines ---------------------------------------------------------

void TMultiLineGrid::SetCellText(int ACol, int ARow, const std::string& S) {
  if (Cells(ACol, ARow) == S) return;
  TMoving moving(*this);
  SetCells(ACol, ARow, S);
}

int TMultiLineGrid::LineToPixels(double Rows) {
  gfx::TDeviceContext& dc = *Canvas();
  const int saved = dc.SaveDC();
  dc.SelectFont(Font());
  const int row = dc.GetTextExtent("0").cy + 2;
  dc.RestoreDC(saved);
  return static_cast<int>(std::lround(row * Rows));
}

void TMultiLineGrid::ClampCurLine() { curLine_ = std::clamp(curLine_, 0, EditingLines() - 1); }

void TMultiLineGrid::SetCurLine(int ALine) {
  ALine = std::clamp(ALine, 0, EditingLines() - 1);
  if (ALine == curLine_) return;
  LeaveCellLine();
  curLine_ = ALine;
  // The editor shows the new line before it is entered, which selects it.
  if (TMLInplaceEdit* editor = LineEditor()) editor->Quietly([this] { InvalidateEditor(); });
  EnterCellLine(Col(), Row(), curLine_);
}

void TMultiLineGrid::PutCurLine(int ALine) {
  curLine_ = ALine;
  ClampCurLine();
}

void TMultiLineGrid::SetColMax(int Value) { colMax_ = std::clamp(Value, -1, ColCount() - FixedCols()); }

void TMultiLineGrid::SetRowMax(int Value) { rowMax_ = std::clamp(Value, -1, RowCount() - FixedRows()); }

void TMultiLineGrid::SetDefaultCellColor(TColor Value) {
  defaultCellColor_ = Value;
  viewport()->update();
}

void TMultiLineGrid::SetCellRepaint(bool Value) {
  cellRepaint_ = Value;
  viewport()->update();
}

// --- Entering and leaving cell lines -------------------------------------------

void TMultiLineGrid::EnterCellLine(int ACol, int ARow, int ALine) {
  // The line counts as entered, and as announced, before OnCRLIn runs, so
  // that a leave its handler causes (a message box, another control taking
  // the focus) reports this line and lets its next entry be announced again.
  if (ACol != enteredCol_ || ARow != enteredRow_ || ALine != enteredLine_) lineTaken_ = false;
  enteredCol_ = ACol;
  enteredRow_ = ARow;
  enteredLine_ = ALine;
  if (moving_ == 0 && !mouseDown_ && CanEnterLines() && ARow >= FixedRows() && ACol >= FixedCols())
    EnterLine(ACol, ARow, ALine);
  if (!sameCRLInCtrl_) announcedCol_ = announcedRow_ = announcedLine_ = -1;
}

void TMultiLineGrid::EnterWithEditor(int ACol, int ARow, int ALine) {
  TMLInplaceEdit* editor = LineEditor();
  if (!editor || !editor->isVisible()) return;
  lineTaken_ = true;
  editor->selectAll();
  const TLineEditing line = EditingLine(ALine);
  editor->setReadOnly(line.ReadOnly);
  QPalette colours = editor->palette();
  colours.setColor(QPalette::Base, ToQColor(line.EditColor));
  editor->setPalette(colours);
  if (hasFocus()) editor->setFocus(Qt::OtherFocusReason);
  const bool again = ACol == announcedCol_ && ARow == announcedRow_ && ALine == announcedLine_;
  if (again || !editor->hasFocus()) {
    announcedCol_ = ACol;
    announcedRow_ = ARow;
    announcedLine_ = ALine;
    return;
  }
  Announce(ACol, ARow, ALine);
}

void TMultiLineGrid::Announce(int ACol, int ARow, int ALine) {
  lineTaken_ = true;
  announcedCol_ = ACol;
  announcedRow_ = ARow;
  announcedLine_ = ALine;
  if (OnCRLIn) {
    const TCRLChanged handler = OnCRLIn;
    handler(this, ACol, ARow, ALine);
  }
}

void TMultiLineGrid::LeaveCellLine() {
  if (enteredRow_ < FixedRows() || enteredCol_ < FixedCols() || enteredLine_ < 0 || moving_ > 0 || !LineEditor())
    return;
  const int col = enteredCol_, row = enteredRow_, line = enteredLine_;
  lineTaken_ = false;
  announcedCol_ = announcedRow_ = announcedLine_ = -1;
  if (LeaveForgetsEntered()) enteredCol_ = enteredRow_ = enteredLine_ = -1;
  LineLeaving(col, row, line);
  if (OnCRLOut && AnnouncesLeaving(col, row, line)) {
    const TCRLChanged handler = OnCRLOut;
    handler(this, col, row, line);
  }
}

void TMultiLineGrid::LeaveTakenLine() {
  if (lineTaken_) LeaveCellLine();
}

void TMultiLineGrid::EditorOpened() {
  if (TMLInplaceEdit* editor = LineEditor(); editor && editor->notify_) EnterCellLine(Col(), Row(), curLine_);
}

void TMultiLineGrid::PlaceEditor() {
  if (LineEditor() && EditorMode()) InvalidateEditor();
}

void TMultiLineGrid::HideEditorQuietly() {
  TMoving moving(*this);
  HideEditor();
}

// A person's move of the current cell (a click, the page keys, the caret
// keys at the edge of the text) leaves the line before the new one is entered.
void TMultiLineGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (current != previous && moving_ == 0 && PersonActing()) LeaveTakenLine();
  TStringGrid::currentChanged(current, previous);
}

// --- The editor's contents --------------------------------------------------------

TInplaceEdit* TMultiLineGrid::CreateEditor() {
  FetchEditing(Col(), Row());
  return new TMLInplaceEdit(*this);
}

int TMultiLineGrid::GetEditLimit() {
  ClampCurLine();
  return EditingLine(curLine_).MaxLength;
}

std::string TMultiLineGrid::GetEditText(int ACol, int ARow) {
  ClampCurLine();
  return CellLineOf(Cells(ACol, ARow), curLine_);
}

void TMultiLineGrid::SetEditText(int ACol, int ARow, const std::string& Value) {
  SetCellText(ACol, ARow, WithCellLine(Cells(ACol, ARow), curLine_, Value, EditingLines()));
}

// --- Selection, painting -------------------------------------------------------------

bool TMultiLineGrid::SelectCell(int ACol, int ARow) {
  if (!TStringGrid::SelectCell(ACol, ARow) || ARow < FixedRows() || ACol < FixedCols()) return false;
  if ((colMax_ != -1 && ACol > colMax_) || (rowMax_ != -1 && ARow > rowMax_)) return false;
  FetchEditing(ACol, ARow);
  ClampCurLine();
  return true;
}

void TMultiLineGrid::FillCell(gfx::TDeviceContext& dc, const gfx::Rect& ARect, TColor Color) {
  const gfx::Color rgb = ColorToRGB(Color);
  const int saved = dc.SaveDC();
  dc.SelectPen({rgb, 0, gfx::PenStyle::Solid});
  dc.SelectBrush({rgb, gfx::BrushStyle::Solid});
  dc.Rectangle(ARect);
  dc.RestoreDC(saved);
}

bool TMultiLineGrid::Highlighted(TGridDrawState AState) const {
  const TGridOptions options = Options();
  return AState.Contains(gdSelected) && !options.Contains(goAlwaysShowEditor) &&
         (options.Contains(goRangeSelect) || options.Contains(goRowSelect) || options.Contains(goDrawFocusSelected) ||
          !AState.Contains(gdFocused));
}

void TMultiLineGrid::TopLeftChanged() {
  TStringGrid::TopLeftChanged();
  if (Options().Contains(goRowSelect)) {
    viewport()->update();
    verticalHeader()->viewport()->update();
  }
}

// --- Keys ------------------------------------------------------------------------------

void TMultiLineGrid::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (Key == VK_ESCAPE && OnEscape) {
    Key = 0;
    const TNotifyEvent handler = OnEscape;
    handler(this);
    return;
  }
  TStringGrid::KeyDown(Key, Shift);
}

void TMultiLineGrid::KeyPress(std::string& Key) {
  if (Key != "\r") {
    TStringGrid::KeyPress(Key);
    return;
  }
  // Enter never reaches the string grid's own handling.
  if (const TKeyPressEvent handler = Events(this).OnKeyPress) handler(this, Key);
  if (Key == "\r") ReturnPressed(Key);
}

void TMultiLineGrid::ReturnPressed(std::string& Key) {
  if (returnRight_) {
    Key.clear();  // the editor's key-down has moved right already
    return;
  }
  LeaveCellLine();
  if (OnReturn) {
    Key.clear();
    const TNotifyEvent handler = OnReturn;
    handler(this);
    return;
  }
  if (!returnMove_) return;  // the editor toggles the selection of its text
  Key.clear();
  {
    TMoving moving(*this);
    if (curLine_ < EditingLines() - 1) {
      ++curLine_;
    } else {
      curLine_ = 0;
      int col = Col() + 1, row = Row();
      if (col >= ColCount()) {
        col = FixedCols();
        row = std::min(row + 1, RowCount() - 1);
      }
      MoveColRow(col, row, false, true);
    }
  }
  PlaceEditor();
}

// The keys reaching the editor: Shift+Enter toggles the selection of its
// text; Up and Down go to the line above or below, then to the next row;
// Ctrl+Up and Ctrl+Down keep the line; Ctrl+Left, Ctrl+Right and Enter
// with ReturnRight go to the next column. Every move leaves the line first
// and enters the new one once the editor is placed on it.
void TMultiLineGrid::EditorKeyDown(uint16_t& Key, TShiftState Shift) {
  TMLInplaceEdit& editor = *LineEditor();
  editor.swallowChar_ = false;
  if (const TKeyEvent handler = OnEditKeyDown) handler(this, Key, Shift);
  if (Key == 0) return;
  const int col = Col(), row = Row(), line = CurLine();
  const bool ctrl = Shift & ssCtrl;
  // The line to show when the standard handling moved to another row.
  int lineInNewRow = -1;
  bool standard = false;
  switch (Key) {
    case VK_RETURN:
      if (Shift & ssShift) {
        if (editor.hasSelectedText() && editor.selectedText() == editor.text())
          editor.deselect();
        else
          editor.selectAll();
        Key = 0;
        editor.swallowChar_ = true;
      } else if (returnRight_) {
        LeaveCellLine();
        if (col < ColCount() - 1) editor.Quietly([&] { SetCol(col + 1); });
        Key = 0;
      } else {
        standard = true;
      }
      break;
    case VK_UP:
      if (ctrl) {
        LeaveCellLine();
        Shift &= ~ssCtrl;
        standard = true;
      } else if (line > 0) {
        LeaveCellLine();
        curLine_ = line - 1;
        Key = 0;
      } else if (row > FixedRows()) {
        LeaveCellLine();
        lineInNewRow = kMaxCellLines - 1;
        standard = true;
      } else {
        standard = true;
      }
      break;
    case VK_DOWN:
      if (ctrl) {
        LeaveCellLine();
        Shift &= ~ssCtrl;
        standard = true;
      } else if (line < EditingLines() - 1) {
        LeaveCellLine();
        curLine_ = line + 1;
        Key = 0;
      } else if (row < RowCount() - 1) {
        LeaveCellLine();
        lineInNewRow = 0;
        standard = true;
      } else {
        standard = true;
      }
      break;
    case VK_RIGHT:
    case VK_LEFT:
      if (ctrl) {
        LeaveCellLine();
        const int to = Key == VK_RIGHT ? col + 1 : col - 1;
        if (to >= FixedCols() && to < ColCount()) editor.Quietly([&] { SetCol(to); });
        Key = 0;
      } else {
        standard = true;
      }
      break;
    default:
      standard = true;
  }
  if (standard) editor.Quietly([&] { StandardEditorKeyDown(Key, Shift); });
  if (lineInNewRow >= 0 && Row() != row) curLine_ = lineInNewRow;
  ClampCurLine();
  if (Col() != col || Row() != row || CurLine() != line) PlaceEditor();
  if (editor.isVisible() && !editor.hasFocus()) HideEditorQuietly();
}

void TMultiLineGrid::EditorKeyPress(std::string& Key) {
  TMLInplaceEdit& editor = *LineEditor();
  if (editor.swallowChar_) {
    editor.swallowChar_ = false;
    Key.clear();
    return;
  }
  StandardEditorKeyPress(Key);
}

void TMultiLineGrid::EditorKeyUp(uint16_t& Key, TShiftState Shift) { StandardEditorKeyUp(Key, Shift); }

void TMultiLineGrid::StandardEditorKeyDown(uint16_t& Key, TShiftState Shift) { LineEditor()->StandardKeyDown(Key, Shift); }

void TMultiLineGrid::StandardEditorKeyPress(std::string& Key) { LineEditor()->StandardKeyPress(Key); }

void TMultiLineGrid::StandardEditorKeyUp(uint16_t& Key, TShiftState Shift) { LineEditor()->StandardKeyUp(Key, Shift); }

// --- Mouse ---------------------------------------------------------------------------

int TMultiLineGrid::PickLine(int Y) {
  FetchEditing(Col(), Row());
  return LineAt(Y);
}

int TMultiLineGrid::LineAt(int Y) {
  const int y = Y - CellRect(Col(), Row()).top;
  for (int i = 0; i < EditingLines(); ++i) {
    const double pos = EditingLine(i).LinePos;
    if (LineToPixels(pos) <= y && y <= LineToPixels(pos + 1)) return i;
  }
  return -1;
}

void TMultiLineGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == TMouseButton::mbLeft) mouseDown_ = true;
  TStringGrid::MouseDown(Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft || !Options().Contains(goEditing)) return;
  const TGridCoord at = MouseCoord(X, Y);
  if (at.X != Col() || at.Y != Row() || at.X < FixedCols() || at.Y < FixedRows()) return;
  if (const int line = PickLine(Y); line >= 0 && line != curLine_) {
    LeaveTakenLine();
    curLine_ = line;
  }
  ClampCurLine();
  if (TMLInplaceEdit* editor = LineEditor()) editor->Quietly([this] { InvalidateEditor(); });
}

void TMultiLineGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == TMouseButton::mbLeft) mouseDown_ = false;
  TStringGrid::MouseUp(Button, Shift, X, Y);
  if (Button == TMouseButton::mbLeft) PlaceEditor();
}

void TMultiLineGrid::MouseMove(TShiftState Shift, int X, int Y) {
  // The bands show their split cursors over the section edges (Qt sets
  // them in the string grid's handling), the move cursors elsewhere.
  for (QHeaderView* band : {verticalHeader(), horizontalHeader()})
    if (band->cursor().shape() == Qt::BitmapCursor) band->unsetCursor();
  TStringGrid::MouseMove(Shift, X, Y);
  ShowMoveCursor(X, Y);
}

// Over a fixed column the row-move cursor, over a fixed row the column-move
// cursor, where rows (columns) may be dragged and no split cursor shows.
void TMultiLineGrid::ShowMoveCursor(int X, int Y) {
  const TGridCoord at = MouseCoord(X, Y);
  const bool rowBand = at.X >= 0 && at.X < FixedCols() && at.Y >= FixedRows();
  const bool colBand = at.Y >= 0 && at.Y < FixedRows() && at.X >= FixedCols();
  for (QHeaderView* band : {verticalHeader(), horizontalHeader()}) {
    const bool rows = band == verticalHeader();
    const Qt::CursorShape shape = band->cursor().shape();
    if (shape == Qt::SplitHCursor || shape == Qt::SplitVCursor) continue;
    if ((rows ? rowBand : colBand) && Options().Contains(rows ? goRowMoving : goColMoving))
      band->setCursor(MoveCursor(rows ? crRowMove : crColMove));
    else
      band->unsetCursor();
  }
}

void TMultiLineGrid::ClickCell(int ACol, int ARow) { PostClick(ACol, ARow, Qt::LeftButton); }

void TMultiLineGrid::PostClick(int ACol, int ARow, Qt::MouseButton Button) {
  if (ACol < FixedCols() || ARow < FixedRows()) {
    ACol = Col();
    ARow = Row();
  }
  const gfx::Rect cell = CellRect(ACol, ARow);
  // Client pixels to the viewport's: the viewport starts where the fixed cells end.
  const QPoint origin = viewport()->geometry().topLeft() - contentsRect().topLeft();
  const QPointF at = QPointF(cell.left, cell.top) - QPointF(origin);
  const QPointF global = viewport()->mapToGlobal(at);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(Button) : Qt::NoButton;
    QCoreApplication::postEvent(viewport(), new QMouseEvent(type, at, global, Button, held, Qt::NoModifier));
  }
}

// --- Focus ---------------------------------------------------------------------------

void TMultiLineGrid::DoEnter() {
  FetchEditing(Col(), Row());
  ClampCurLine();
  TStringGrid::DoEnter();
  if (TMLInplaceEdit* editor = LineEditor(); editor && EditorMode()) editor->UpdateContents();
}

// The grid gets the keyboard focus (also back from a message box): with
// goAlwaysShowEditor the editor shows on its line again.
void TMultiLineGrid::focusInEvent(QFocusEvent* event) {
  FetchEditing(Col(), Row());
  ClampCurLine();
  TStringGrid::focusInEvent(event);
  if (event->reason() == Qt::ActiveWindowFocusReason && Options().Contains(goEditing) &&
      Options().Contains(goAlwaysShowEditor) && !EditorMode())
    ShowEditor();
}

// --- The editor ----------------------------------------------------------------------

TMLInplaceEdit::TMLInplaceEdit(TMultiLineGrid& grid) : TInplaceEdit(grid), grid_(grid) {}

void TMLInplaceEdit::Quietly(const std::function<void()>& move) {
  const bool notify = notify_;
  notify_ = false;
  try {
    move();
  } catch (...) {
    notify_ = notify;
    throw;
  }
  notify_ = notify;
}

void TMLInplaceEdit::BoundsChanged() {
  if (!grid_.Options().Contains(goEditing)) {
    hide();
    setEnabled(false);
    return;
  }
  setEnabled(true);
  grid_.ClampCurLine();
  const TMultiLineGrid::TLineEditing line = grid_.EditingLine(grid_.CurLine());
  const QRect& cell = CellBounds();
  const int fontHeight = std::abs(grid_.Font().height ? grid_.Font().height : 12);
  setGeometry(cell.left(), cell.top() + grid_.LineToPixels(line.LinePos), cell.width(),
              (fontHeight + 2) * line.LineRows);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, ToQColor(line.EditColor));
  setPalette(colours);
  setReadOnly(line.ReadOnly);
  if (notify_ && isVisible()) grid_.EnterCellLine(grid_.Col(), grid_.Row(), grid_.CurLine());
}

// Shown again (back in view, the grid entered again) the editor enters its
// line; shown by Qt's opening, once Qt has given it the focus.
void TMLInplaceEdit::showEvent(QShowEvent* event) {
  TInplaceEdit::showEvent(event);
  if (notify_ && !grid_.OpeningEditor()) grid_.EnterCellLine(grid_.Col(), grid_.Row(), grid_.CurLine());
}

void TMLInplaceEdit::KeyDown(uint16_t& Key, TShiftState Shift) { grid_.EditorKeyDown(Key, Shift); }

void TMLInplaceEdit::KeyPress(std::string& Key) { grid_.EditorKeyPress(Key); }

void TMLInplaceEdit::KeyUp(uint16_t& Key, TShiftState Shift) { grid_.EditorKeyUp(Key, Shift); }

// The keyboard focus leaving the grid and its editor (for another control,
// another window, a message box among them, or another application's
// window) leaves the cell line and hides the editor; a context menu of the
// editor does not, nor its window going.
void TMLInplaceEdit::focusOutEvent(QFocusEvent* event) {
  TInplaceEdit::focusOutEvent(event);
  if (event->reason() == Qt::PopupFocusReason) return;
  // No window of the application active: another application's window has
  // the focus while this window still shows, or this window is going
  // (hidden, closed, destroyed).
  QWidget* now = QApplication::focusWidget();
  QWidget* active = QApplication::activeWindow();
  if (now ? grid_.OwnsWidget(now) : active == window() || (!active && !window()->isVisible())) return;
  grid_.LeaveCellLine();
  // Back in its window, the focus comes to the grid, which shows the editor again.
  if (!isActiveWindow()) grid_.setFocus(Qt::OtherFocusReason);
  grid_.HideEditorQuietly();
}
