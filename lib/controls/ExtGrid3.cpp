// The three-line grid's records, lines, line controls, mouse and external
// scroll bars.
#include "lib/controls/ExtGrid3.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include "lib/controls/CellLines.h"
#include "lib/controls/EventFiring.h"
#include "lib/controls/ExtBarPanel.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"

namespace gfx = rtl::gfx;
using namespace rtl::ui;

namespace {

// The text of a line control: an edit's, a combo box's or a spin box's.
std::string ControlText(QWidget* control) {
  // Tried in this order, with the text converted to CP932; a widget of none of these kinds gives
  // an empty string.
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return ToCp932(edit->text());
  if (auto* combo = qobject_cast<QComboBox*>(control)) return ToCp932(combo->currentText());
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) return ToCp932(spin->text());
  return {};
}

// A drop-down list shows the item of that text, when it has one.
void SetControlText(QWidget* control, const std::string& text) {
  // An editable combo box takes the text as its edit text; a drop-down list selects by findText,
  // whose -1 for a missing item leaves no item selected.
  const QString value = ToQString(text);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(value);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (combo->isEditable())
      combo->setEditText(value);
    else
      combo->setCurrentIndex(combo->findText(value));
  } else if (auto* edit = control->findChild<QLineEdit*>()) {
    edit->setText(value);
  }
}

// True when the application's focus widget is this widget or lies inside it; false while no widget
// has the focus.
bool FocusIn(const QWidget* widget) {
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == widget || widget->isAncestorOf(focus));
}

}  // namespace

// A press on another control of the grid's window: the classic cancel mode.
class TExtGrid3::TClickWatch : public QObject {
public:
  // Installed on the application, so it sees presses on every widget, not only the grid's.
  explicit TClickWatch(TExtGrid3& grid) : QObject(&grid), grid_(grid) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
      grid_.ClickedElsewhere(static_cast<QWidget*>(watched));
    // Never consumes the press: the clicked widget still gets it.
    return false;
  }

private:
  TExtGrid3& grid_;
};

TExtGrid3::TExtGrid3(QWidget* parent)
    : TMultiLineGrid(parent),
      horzBar_(new TExtBarPanel(Qt::Horizontal, *horizontalScrollBar(), this)),
      vertBar_(new TExtBarPanel(Qt::Vertical, *verticalScrollBar(), this)),
      clickWatch_(new TClickWatch(*this)) {
  SetColor(clBtnFace);
  SetSameCRLInCtrl(true);
  SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing, goAlwaysShowEditor,
              goThumbTracking});
  // The three records get Kind 0, 1 and 2 in this order (editing, drawing, mouse); GetCellAtr
  // reads Kind to skip the colour and font defaults for the mouse record, so all three are filled
  // in full once here.
  uint8_t kind = 0;
  for (TCellAtr* atr : {&inp_, &draw_, &mouse_}) {
    atr->Kind = kind++;
    GetDefaultCellAtr(*atr, Col(), Row(), true);
  }
}

// The line control keeps its own handlers.
TExtGrid3::~TExtGrid3() {
  // Deleted first so the application-wide filter stops calling ClickedElsewhere; the QPointer is
  // null when the line control is already gone, and then no handlers are restored.
  delete clickWatch_;
  if (!lineControl_) return;
  TControlEvents& events = Events(lineControl_);
  events.OnExit = savedExit_;
  events.OnChange = savedChange_;
  events.OnKeyDown = savedKeyDown_;
}

// --- Records and lines ---------------------------------------------------------

void TExtGrid3::GetDefaultCellAtr(TCellAtr& Value, int ACol, int ARow, bool Full) {
  // A cell in a fixed column or a fixed row counts as fixed; line i starts i text rows below the
  // cell's top.
  const bool fixed = ACol < FixedCols() || ARow < FixedRows();
  Value.FixedStyle = fixed ? 1 : 0;
  Value.Selectable = true;
  Value.Lines = 1;
  Value.KeepFromBottom = true;
  for (int i = 0; i < kMaxCellLines; ++i) {
    Value.LineKind[i] = 0;
    Value.LineRows[i] = 1;
    Value.MaxLength[i] = 0;
    Value.InputKind[i] = 0;
    Value.LineText[i].clear();
    Value.Alignment[i] = TAlignment::taLeftJustify;
    Value.LinePos[i] = i;
  }
  // Without Full (the mouse record) colours, fonts, OwnDraw, CellColor and pens keep what the
  // record already held.
  if (!Full) return;
  TFont font;
  // Only the gfx::Font part of the TFont is overwritten with the grid font, then its colour is
  // set.
  static_cast<gfx::Font&>(font) = Font();
  font.Color = FontColor();
  for (int i = 0; i < kMaxCellLines; ++i) {
    Value.EditColor[i] = clWindow;
    Value.FontColor[i] = FontColor();
    Value.Fonts[i] = font;
  }
  Value.OwnDraw = true;
  Value.CellColor = fixed ? FixedColor() : DefaultCellColor();
  // Fixed cells get black edges; other cells gray when the grid colour resolves to silver,
  // otherwise silver, so the edge differs from that colour.
  const TColor edge = fixed ? TColor{clBlack} : ColorToRGB(Color()) == clSilver ? TColor{clGray} : TColor{clSilver};
  Value.RightPen = Value.BottomPen = {edge, gfx::PenStyle::Solid, gfx::RasterOp::Copy, GridLineWidth()};
  Value.SparePens.fill({DefaultCellColor(), gfx::PenStyle::Solid, gfx::RasterOp::Copy, GridLineWidth()});
}

void TExtGrid3::GetCellAtr(int ACol, int ARow, TCellAtr& Value) {
  // The handler runs on a copy of OnSetCellAtr, so it may replace the event during the call.
  GetDefaultCellAtr(Value, ACol, ARow, Value.Kind != 2);
  if (const TSetCellAtrEvent handler = OnSetCellAtr) handler(this, ACol, ARow, Value);
  // Applied after the handler, so FixedStyle 1 overrides whatever it set for edge colour, edge
  // style and Selectable; pen width and mode stay as set. FixedStyle 2 skips this.
  if (Value.FixedStyle == 1) {
    for (extgrid3::TPen* pen : {&Value.RightPen, &Value.BottomPen}) {
      pen->Color = clBlack;
      pen->Style = gfx::PenStyle::Solid;
    }
    Value.Selectable = false;
  }
  Value.Lines = std::clamp(Value.Lines, 1, kMaxCellLines);
}

std::string TExtGrid3::GetCellLine(int ACol, int ARow, int ALine) {
  return CellLineOf(GetCellText(ACol, ARow), ALine);
}

void TExtGrid3::SetCellLine(int ACol, int ARow, int ALine, const std::string& S) {
  // WithCellLine is given four lines here, so the stored text always holds all four.
  if (ALine < 0 || ALine >= kMaxCellLines) return;
  SetCellText(ACol, ARow, WithCellLine(GetCellText(ACol, ARow), ALine, S, kMaxCellLines));
}

void TExtGrid3::RememberLine(int ALine, int ALines) {
  lineFromTop_ = ALine;
  lineFromBottom_ = ALines - 1 - ALine;
}

void TExtGrid3::SetCurLine(int ALine) {
  const int line = std::clamp(ALine, 0, inp_.Lines - 1);
  RememberLine(line, inp_.Lines);
  TMultiLineGrid::SetCurLine(line);
}

void TExtGrid3::ClickCell(int ACol, int ARow) {
  PostClick(ACol, ARow, rightClick_ ? Qt::RightButton : Qt::LeftButton);
}

bool TExtGrid3::SelectCell(int ACol, int ARow) {
  // The mouse record is used for the test so the editing record of the current cell is not
  // overwritten; when the move is refused, the editing record is fetched again for the cell that
  // stays current.
  GetCellAtr(ACol, ARow, mouse_);
  if (mouse_.Selectable && TMultiLineGrid::SelectCell(ACol, ARow)) return true;
  FetchEditing(Col(), Row());
  return false;
}

void TExtGrid3::FetchEditing(int ACol, int ARow) { GetCellAtr(ACol, ARow, inp_); }

TMultiLineGrid::TLineEditing TExtGrid3::EditingLine(int ALine) const {
  // The line is read-only when the cell is not selectable or the line is not of kind 0.
  return {inp_.LinePos[ALine], inp_.LineRows[ALine], inp_.EditColor[ALine], inp_.MaxLength[ALine],
          !inp_.Selectable || inp_.LineKind[ALine] != 0};
}

// --- Entering and leaving lines ---------------------------------------------------

void TExtGrid3::EnterLine(int ACol, int ARow, int ALine) {
  // When the same control already holds this very line, it is only repositioned, keeping its
  // handlers and text.
  const uint8_t kind = inp_.LineKind[ALine];
  if (kind == 1 && lineControl_ && LineTaken() && ACol == controlCol_ && ARow == controlRow_ &&
      ALine == controlLine_) {
    FollowLineControl();  // placed again on its line
    return;
  }
  // Any earlier control is released first, so at most one control has the grid's handlers at a
  // time.
  ReleaseLineControl();
  // A kind 1 line for which no control is returned falls through to the editor.
  if (kind == 1 && TakeLineControl(ACol, ARow, ALine)) return;
  if (kind == 2) return;
  if (TMLInplaceEdit* editor = LineEditor()) {
    // InputKind 2 turns the input method off and hints numbers; other kinds undo both.
    const bool numbers = inp_.InputKind[ALine] == 2;
    editor->SetImeMode(numbers ? TImeMode::imDisable : TImeMode::imDontCare);
    editor->setInputMethodHints(numbers ? Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText : Qt::ImhNone);
  }
  EnterWithEditor(ACol, ARow, ALine);
}

bool TExtGrid3::AnnouncesLeaving(int ACol, int ARow, int ALine) {
  GetCellAtr(ACol, ARow, mouse_);
  return mouse_.LineKind[std::clamp(ALine, 0, kMaxCellLines - 1)] != 2;
}

void TExtGrid3::LineLeaving(int ACol, int ARow, int ALine) {
  // Only leaving the control's own line releases it.
  if (ACol == controlCol_ && ARow == controlRow_ && ALine == controlLine_) ReleaseLineControl();
}

bool TExtGrid3::OwnsWidget(const QWidget* widget) const {
  return TMultiLineGrid::OwnsWidget(widget) ||
         (widget && lineControl_ && (widget == lineControl_ || lineControl_->isAncestorOf(widget)));
}

void TExtGrid3::ClickedElsewhere(QWidget* widget) {
  // A press is ignored with SaveCRLOutAtClick, while the grid is hidden, in another window, on the
  // window itself, or on a widget the grid owns.
  if (saveCRLOutAtClick_ || !isVisible() || widget->window() != window() || widget == window() ||
      OwnsWidget(widget))
    return;
  LeaveTakenLine();
}

// --- Line controls ----------------------------------------------------------------

gfx::Rect TExtGrid3::LineRect(int ACol, int ARow, int ALine) {
  const gfx::Rect cell = CellRect(ACol, ARow);
  const int down = LineToPixels(inp_.LinePos[ALine]);
  // Only the top moves down by the line's position; width and height stay the cell's.
  return {cell.left + 1, cell.top + down, cell.right + 1, cell.bottom + down};
}

// For example LeftCol 2 with 5 visible columns gives columns 2 to 6; fixed columns before LeftCol
// count as out of view.
bool TExtGrid3::CellInView(int ACol, int ARow) const {
  return ACol >= LeftCol() && ACol < LeftCol() + VisibleColCount() && ARow >= TopRow() &&
         ARow < TopRow() + VisibleRowCount();
}

QPoint TExtGrid3::PointIn(const QWidget* control, QPoint client) const {
  // Subtracting the viewport's offset in the contents rectangle turns client pixels into viewport
  // pixels; these are mapped to a top-level control's screen, directly to a parent that holds the
  // viewport, or through the screen otherwise.
  const QPoint origin = viewport()->geometry().topLeft() - contentsRect().topLeft();
  const QPoint inViewport = client - origin;
  const QWidget* parent = control->parentWidget();
  if (!parent) return viewport()->mapToGlobal(inViewport);
  if (parent == viewport() || parent->isAncestorOf(viewport())) return viewport()->mapTo(parent, inViewport);
  return parent->mapFromGlobal(viewport()->mapToGlobal(inViewport));
}

bool TExtGrid3::TakeLineControl(int ACol, int ARow, int ALine) {
  // Without OnSetWinCtrl, or when the handler returns no control, the line goes to the editor; the
  // handler may change the rectangle and TextSet, which start as the line's rectangle and true.
  if (!OnSetWinCtrl) return false;
  QWidget* control = nullptr;
  gfx::Rect rect = LineRect(ACol, ARow, ALine);
  bool textSet = true;
  const TSetWinCtrlEvent handler = OnSetWinCtrl;
  handler(this, ACol, ARow, ALine, control, rect, textSet);
  if (!control) return false;
  // Hidden until it is placed, so it shows only over a cell in view.
  control->hide();
  TControlEvents& events = Events(control);
  // The control's own handlers are kept to run first in each wrapper and to be restored on
  // release; the grid's key handling runs only when the control's own handler left the key
  // non-zero.
  savedExit_ = events.OnExit;
  savedChange_ = events.OnChange;
  savedKeyDown_ = events.OnKeyDown;
  events.OnExit = [this](QWidget* sender) {
    if (const TNotifyEvent own = savedExit_) own(sender);
    WinCtrlExit(sender);
  };
  events.OnChange = [this](QWidget* sender) {
    if (const TNotifyEvent own = savedChange_) own(sender);
    WinCtrlChange(sender);
  };
  events.OnKeyDown = [this](QWidget* sender, uint16_t& key, TShiftState shift) {
    if (const TKeyEvent own = savedKeyDown_) own(sender, key, shift);
    if (key) WinCtrlKeyDown(sender, key, shift);
  };
  lineControl_ = control;
  controlCol_ = ACol;
  controlRow_ = ARow;
  controlLine_ = ALine;
  // The cell's line count is kept so later changes are written with it, even after the editing
  // record moves on.
  controlLines_ = inp_.Lines;
  // Only moved to the rectangle's top-left; its size is left to the handler.
  control->move(PointIn(control, {rect.left, rect.top}));
  if (textSet) {
    // While set, WinCtrlChange does not write the loaded text back into the cell.
    loadingControl_ = true;
    SetControlText(control, GetCellLine(ACol, ARow, ALine));
    loadingControl_ = false;
  }
  // Out of view it stays hidden and unfocused; FollowLineControl shows it when the cell scrolls
  // in.
  if (CellInView(ACol, ARow)) {
    control->show();
    control->raise();
    control->setFocus(Qt::OtherFocusReason);  // a control that takes no focus is left without
  }
  Announce(ACol, ARow, ALine);
  return true;
}

void TExtGrid3::ReleaseLineControl() {
  if (!lineControl_) return;
  QWidget* control = lineControl_;
  TControlEvents& events = Events(control);
  // Handlers are restored before hiding, so the exit fired by the focus change reaches only the
  // control's own handler.
  events.OnExit = savedExit_;
  events.OnChange = savedChange_;
  events.OnKeyDown = savedKeyDown_;
  savedExit_ = savedChange_ = nullptr;
  savedKeyDown_ = nullptr;
  HideLineControl();
  lineControl_ = nullptr;
  // -1 keeps LineLeaving and WinCtrlChange from matching any line.
  controlCol_ = controlRow_ = controlLine_ = -1;
}

// The grid takes the focus from a line control it hides: its editor shows.
void TExtGrid3::HideLineControl() {
  if (!lineControl_ || !lineControl_->isVisible()) return;
  // Set during the hide so WinCtrlExit, fired by the focus move, does not leave the line; the
  // focus returns to the grid only when the control held it.
  hidingControl_ = true;
  if (FocusIn(lineControl_)) setFocus(Qt::OtherFocusReason);
  lineControl_->hide();
  hidingControl_ = false;
}

void TExtGrid3::FollowLineControl() {
  if (!lineControl_ || !LineTaken()) return;
  const gfx::Rect rect = LineRect(controlCol_, controlRow_, controlLine_);
  lineControl_->move(PointIn(lineControl_, {rect.left, rect.top}));
  const bool inView = CellInView(controlCol_, controlRow_);
  // Moved on every call, but shown or hidden only when its visibility no longer matches the view;
  // hiding goes through HideLineControl so the focus returns to the grid.
  if (inView == lineControl_->isVisible()) return;
  if (!inView) {
    HideLineControl();
    return;
  }
  lineControl_->show();
  lineControl_->raise();
}

void TExtGrid3::WinCtrlKeyDown(QWidget* Sender, uint16_t& Key, TShiftState Shift) {
  // Only the control in use drives the key walk; OnWinCtrlKeyDown fires for any sender, even with
  // the key cleared.
  if (lineControl_ && Sender == lineControl_) EditKeyDown(Key, Shift);
  FireHandler(OnWinCtrlKeyDown, Sender, Key, Shift);
}

void TExtGrid3::WinCtrlChange(QWidget* Sender) {
  // The text goes into the control's own line, with the line count noted when it was taken; the
  // editor is refreshed only while it shows that same line.
  if (!loadingControl_ && lineControl_ && Sender == lineControl_) {
    const std::string cell = GetCellText(controlCol_, controlRow_);
    SetCellText(controlCol_, controlRow_, WithCellLine(cell, controlLine_, ControlText(Sender), controlLines_));
    if (EditorMode() && Col() == controlCol_ && Row() == controlRow_ && CurLine() == controlLine_)
      LineEditor()->UpdateContents();
  }
  FireHandler(OnWinCtrlChange, Sender);
}

void TExtGrid3::WinCtrlExit(QWidget* Sender) {
  // Skipped while the grid itself hides the control or when it is already hidden.
  if (!hidingControl_ && lineControl_ && Sender == lineControl_ && lineControl_->isVisible()) {
    LeaveTakenLine();
    HideLineControl();
  }
  FireHandler(OnWinCtrlExit, Sender);
}

// --- Mouse ------------------------------------------------------------------------

// The first line not skipped whose band holds the point, else the nearest
// such line at or above the row of text under the point, else below it.
int TExtGrid3::PickLine(int Y) {
  // Both records are fetched for the current cell; an unselectable cell picks no line.
  FetchEditing(Col(), Row());
  GetCellAtr(Col(), Row(), mouse_);
  if (!mouse_.Selectable) return -1;
  const int y = Y - CellRect(Col(), Row()).top;
  int line = -1;
  for (int i = 0; i < mouse_.Lines && line < 0; ++i)
    if (mouse_.LineKind[i] != 2 && LineToPixels(mouse_.LinePos[i]) <= y && y <= LineToPixels(mouse_.LinePos[i] + 1))
      line = i;
  // The point's text row, with a minimum divisor of one pixel so a zero row height cannot divide
  // by zero.
  const int row = y / std::max(1, LineToPixels(1));
  // For example lines at rows 0, 1 and 3 with the row 1 line skipped and the point in row 1: no
  // band holds it, so the search above takes the row 0 line; below would take the first line past
  // the row.
  const auto nearest = [&](bool above) {
    int best = -1;
    for (int i = 0; i < mouse_.Lines; ++i) {
      const double pos = mouse_.LinePos[i];
      if (mouse_.LineKind[i] == 2 || (above ? pos > row : pos <= row)) continue;
      if (best < 0 || (above ? pos > mouse_.LinePos[best] : pos < mouse_.LinePos[best])) best = i;
    }
    return best;
  };
  if (line < 0) line = nearest(true);
  if (line < 0) line = nearest(false);
  // The distance is remembered only when a line was found.
  if (line >= 0) RememberLine(line, mouse_.Lines);
  return line;
}

// --- External scroll bars -----------------------------------------------------------

TExtBarPanel* TExtGrid3::ExtBar(Qt::Orientation Orientation) const {
  return Orientation == Qt::Horizontal ? horzBar_ : vertBar_;
}

void TExtGrid3::SetExScrollBar(bool Value) {
  // The directions are noted from ScrollBars at this call only; later changes to ScrollBars are
  // not seen until it is called again.
  exScrollBar_ = Value;
  const TScrollStyle bars = ScrollBars();
  exHorizontal_ = bars == ssHorizontal || bars == ssBoth;
  exVertical_ = bars == ssVertical || bars == ssBoth;
  if (!Value) SetScrollBars(bars);  // the grid's own bars as they were
  LayoutExtBars();
}

// The grid's own bars stay shown under the panels (along the bottom and
// right edges inside the frame), so the panels never cover cells.
void TExtGrid3::LayoutExtBars() {
  horzBar_->setVisible(exScrollBar_ && exHorizontal_);
  vertBar_->setVisible(exScrollBar_ && exVertical_);
  if (!exScrollBar_) return;
  // The grid's own bar is forced on so its space is reserved under the panel.
  if (exHorizontal_) setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  if (exVertical_) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // isVisibleTo checks the panel's own visibility even while the grid itself is hidden.
  for (TExtBarPanel* panel : {horzBar_, vertBar_})
    if (panel->isVisibleTo(this)) panel->Cover();
}

// --- Following the view -------------------------------------------------------------

void TExtGrid3::TopLeftChanged() {
  TMultiLineGrid::TopLeftChanged();
  // After the base scrolls, the line control is moved or hidden to match the new view.
  FollowLineControl();
}

void TExtGrid3::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  TMultiLineGrid::currentChanged(current, previous);
  // Only with a marker and a change of row; model rows are offset by FixedRows, so model row 3
  // with one fixed row repaints grid row 4.
  if (selMarker_ == mkNone || current.row() == previous.row()) return;
  if (previous.isValid()) InvalidateCell(0, previous.row() + FixedRows());
  if (current.isValid()) InvalidateCell(0, current.row() + FixedRows());
}

// The panels are laid out at once and again once Qt has laid out the
// grid's own bars.
void TExtGrid3::resizeEvent(QResizeEvent* event) {
  TMultiLineGrid::resizeEvent(event);
  LayoutExtBars();
  // The second layout is queued to run after the pending events, by which time Qt has placed its
  // own bars.
  QTimer::singleShot(0, this, [this] { LayoutExtBars(); });
  FollowLineControl();
}

// --- Look ---------------------------------------------------------------------------

void TExtGrid3::SetSelClrFcsB(TColor Value) {
  selClrFcsB_ = Value;
  // Each selection colour setter repaints the whole viewport.
  viewport()->update();
}

void TExtGrid3::SetSelClrFcsF(TColor Value) {
  selClrFcsF_ = Value;
  viewport()->update();
}

void TExtGrid3::SetSelClrNFcsB(TColor Value) {
  selClrNFcsB_ = Value;
  viewport()->update();
}

void TExtGrid3::SetSelClrNFcsF(TColor Value) {
  selClrNFcsF_ = Value;
  viewport()->update();
}

void TExtGrid3::SetSelMarker(TMarkKind Value) {
  selMarker_ = Value;
  // Only column 0 of the current row is repainted, where the mark is drawn.
  InvalidateCell(0, Row());
}
