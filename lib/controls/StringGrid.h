// The string grid of the dialogs: a QTableView over a model of its own that
// keeps the classic contract. Cells hold CP932 byte strings kept whole
// (mark bytes, NUL and CR LF included); the grid has fixed rows and columns
// that stay in place while the rest scrolls, paints every cell with one
// routine on our device context, lets OnSelectCell refuse a cell before the
// current cell moves, and edits in place with a TInplaceEdit that stores
// every change of its text at once.
//
// Coordinates are the grid's client pixels: (0, 0) is the top-left corner
// of the fixed cells, inside the frame. Column c spans ColWidths(c) pixels
// followed by its grid line (GridLineWidth when the line option of its part
// is set, else none); rows likewise.
//
// Qt does the scrolling, scroll bars, hit-testing, current-cell keys,
// selection, column sizing and section moving and the editor's life cycle.
// What the classic grid did otherwise is built here: the fixed cells, the
// veto of OnSelectCell, the editor's keys, OnClick after a person's move only.
#pragma once

#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "lib/controls/Grids.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/ui/Color.h"
#include "platform/ui/Events.h"

class TInplaceEdit;

namespace grid_detail {
class TGridModel;
class TFixedBand;
class TFixedCorner;
class TGridDelegate;
class TInputRouter;
struct TPendingEvent;
}  // namespace grid_detail

class TStringGrid : public QTableView {
public:
  explicit TStringGrid(QWidget* parent = nullptr);
  ~TStringGrid() override;

  // --- Cells and sizes -----------------------------------------------------

  // The bytes of a cell; empty outside the grid.
  const std::string& Cells(int ACol, int ARow) const;
  // Stores the bytes whole and repaints the cell (and the editor's text when
  // it shows that cell). EInvalidGridOperation outside the grid.
  void SetCells(int ACol, int ARow, const std::string& Value);

  int ColCount() const;
  int RowCount() const;
  // At least 1; fewer columns than FixedCols + 1 lower FixedCols.
  void SetColCount(int Value);
  void SetRowCount(int Value);
  int FixedCols() const;
  int FixedRows() const;
  // EInvalidGridOperation unless 0 <= Value < ColCount (RowCount).
  void SetFixedCols(int Value);
  void SetFixedRows(int Value);

  int ColWidths(int Index) const;
  int RowHeights(int Index) const;
  void SetColWidths(int Index, int Value);
  void SetRowHeights(int Index, int Value);
  int DefaultColWidth() const { return defaultColWidth_; }
  int DefaultRowHeight() const { return defaultRowHeight_; }
  // Sets every column (row) to the new default.
  void SetDefaultColWidth(int Value);
  void SetDefaultRowHeight(int Value);
  int GridLineWidth() const { return 1; }

  // --- Current cell, selection and scrolling -----------------------------

  int Col() const;
  int Row() const;
  // Moves the current cell, subject to SelectCell, and shows it. Values
  // outside the scrolling cells are ignored. Not a person's move: OnClick
  // does not fire.
  void SetCol(int Value);
  void SetRow(int Value);
  // The grid's own move of the current cell to (ACol, ARow): nothing when
  // the cell is fixed or outside the grid or SelectCell refuses it. With
  // MoveAnchor the selection collapses to the cell, otherwise it stretches
  // from its anchor to the cell; with Show the cell is scrolled into view.
  void MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show);

  // The selected range; it always holds the current cell.
  TGridRect Selection() const;
  // Selects the range (clamped to the scrolling cells): the anchor becomes
  // its top-left cell, the current cell its bottom-right one.
  void SetSelection(const TGridRect& Value);

  int TopRow() const;
  int LeftCol() const;
  void SetTopRow(int Value);
  void SetLeftCol(int Value);
  // Scrolling rows (columns) shown whole from TopRow (LeftCol) on.
  int VisibleRowCount() const;
  int VisibleColCount() const;

  // The cell's rectangle in client pixels, without its grid lines; empty
  // when the cell is scrolled out of view.
  rtl::gfx::Rect CellRect(int ACol, int ARow) const;
  // The cell at a client point; -1, -1 outside the cells.
  void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
  TGridCoord MouseCoord(int X, int Y) const;

  // --- Look and behaviour -------------------------------------------------

  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions Value);
  bool DefaultDrawing() const { return defaultDrawing_; }
  void SetDefaultDrawing(bool Value);
  // Background of the scrolling cells and of the area beyond them.
  rtl::ui::TColor Color() const { return color_; }
  void SetColor(rtl::ui::TColor Value);
  rtl::ui::TColor FixedColor() const { return fixedColor_; }
  void SetFixedColor(rtl::ui::TColor Value);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle Value);
  // The font cells are drawn in (logical units are pixels) and its colour.
  const rtl::gfx::Font& Font() const { return font_; }
  void SetFont(const rtl::gfx::Font& Value);
  rtl::ui::TColor FontColor() const { return fontColor_; }
  void SetFontColor(rtl::ui::TColor Value);

  // True while the in-place editor shows the current cell. Setting it shows
  // or hides the editor (with goEditing; goAlwaysShowEditor keeps it shown).
  bool EditorMode() const;
  void SetEditorMode(bool Value);
  // The in-place editor, once CreateEditor has made it; null before.
  TInplaceEdit* InplaceEditor() const { return editor_; }

  // What OnDrawCell and DrawCell draw on: the device context of the paint
  // in progress. Outside painting a context that measures text in the
  // grid's font (TextExtent of "0" for sizing columns) and shows nothing.
  rtl::gfx::TDeviceContext* Canvas();

  // The widget that shows the fixed cells where the fixed rows and columns
  // meet, kept over the grid's other parts: a caption that covers those
  // cells is made its child.
  QWidget* FixedCorner() const;

  // Whether Tab and Shift+Tab stop at the grid (it takes the focus by
  // clicking either way).
  bool TabStop() const { return focusPolicy() & Qt::TabFocus; }
  void SetTabStop(bool Value) { setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus); }

  // The focus widget is one the grid owns.
  bool FocusInside() const;
  // The colours of a highlighted cell: the highlight while the grid has the
  // focus, the inactive highlight (the button shadow) while it has not; the
  // text in the highlight's text colour either way.
  rtl::ui::TColor HighlightColor() const;
  rtl::ui::TColor HighlightTextColor() const;

  // Repaints one cell, one row or one column.
  void InvalidateCell(int ACol, int ARow);
  void InvalidateRow(int ARow);
  void InvalidateCol(int ACol);

  // --- Events -------------------------------------------------------------

  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  rtl::ui::TNotifyEvent OnTopLeftChanged;
  // The key, mouse, enter and exit events, OnClick and OnDblClick are the
  // foundation's: rtl::ui::Events(grid). OnClick fires after a person moved
  // the current cell (by keys or the mouse), never after a move from code;
  // mouse positions are client pixels; keys typed into the in-place editor
  // reach the grid's key events first, Sender the grid.

  // A person's key on the grid or its editor is being handled: an OnClick
  // now follows a move made by keys.
  bool KeyActing() const { return keyInput_ > 0; }

protected:
  // Whether the cell may become current: OnSelectCell's answer (True when
  // unassigned).
  virtual bool SelectCell(int ACol, int ARow);
  // Draws one cell. With DefaultDrawing the background is filled before and
  // the text drawn here, 2 pixels in and clipped; then OnDrawCell. ARect is
  // in client pixels on Canvas().
  virtual void DrawCell(int ACol, int ARow, const rtl::gfx::Rect& ARect, TGridDrawState AState);
  // Whether the focused cell, when not highlighted, gets its dotted focus
  // rectangle after DrawCell (with DefaultDrawing).
  virtual bool ShowsFocusRect() const { return true; }
  // Whether the grid fills each cell before DrawCell and gives a fixed cell
  // its raised edges and the focused one its focus rectangle after it:
  // DefaultDrawing; a grid whose DrawCell paints its cells whole says no.
  virtual bool StandardCellDrawing() const { return defaultDrawing_; }
  // Whether KeyDown moves the current cell for the navigation keys.
  virtual bool NavigatesByKeys() const { return true; }
  // The widgets that count as the grid for the focus: the grid and its
  // children.
  virtual bool OwnsWidget(const QWidget* widget) const;
  // Qt has opened the editor on the current cell and given it the focus.
  virtual void EditorOpened() {}
  // Qt is opening the editor (showing it, then focusing it).
  bool OpeningEditor() const { return opening_; }
  // A person's key or mouse input is being handled.
  bool PersonActing() const { return personInput_ > 0; }
  // Makes the in-place editor; called once, the first time one is needed.
  // The grid owns the result.
  virtual TInplaceEdit* CreateEditor();
  // The editor's length limit in CP932 bytes for the current cell; 0 none.
  virtual int GetEditLimit();
  // The text the editor shows for a cell: the cell's bytes.
  virtual std::string GetEditText(int ACol, int ARow);
  // Stores what the editor holds for a cell, at every change: into the cell.
  virtual void SetEditText(int ACol, int ARow, const std::string& Value);
  // TopRow or LeftCol changed: OnTopLeftChanged.
  virtual void TopLeftChanged();
  // A person moved the current cell: OnClick.
  virtual void Click();
  virtual void DblClick();

  // Key handlers with classic key codes (VK_*) and shift states; a Key of 0
  // (KeyPress: an empty or NUL character) is swallowed. KeyDown fires the
  // grid's OnKeyDown and then moves the current cell for the navigation
  // keys (arrows, Page Up and Down, Home, End, Tab with goTabs) and shows
  // the editor for F2; KeyPress gets one CP932 character, fires OnKeyPress
  // and then, with goEditing, starts editing with a typed character or
  // toggles the editor with Enter; KeyUp fires OnKeyUp. The in-place editor
  // sends its keys here first.
  virtual void KeyDown(uint16_t& Key, rtl::ui::TShiftState Shift);
  virtual void KeyPress(std::string& Key);
  virtual void KeyUp(uint16_t& Key, rtl::ui::TShiftState Shift);
  // Mouse handlers in client pixels. The base ones let Qt act on the event
  // (move the current cell unless SelectCell refuses the cell under the
  // mouse, select, open the editor; size and move sections over the fixed
  // cells as the options allow) and then fire OnMouseDown, OnMouseMove,
  // OnMouseUp. A double click runs DblClick, then MouseDown with ssDouble.
  virtual void MouseDown(rtl::ui::TMouseButton Button, rtl::ui::TShiftState Shift, int X, int Y);
  virtual void MouseMove(rtl::ui::TShiftState Shift, int X, int Y);
  virtual void MouseUp(rtl::ui::TMouseButton Button, rtl::ui::TShiftState Shift, int X, int Y);
  // The focus came into the grid (or its editor) from another control of
  // the window, or left them for another: the editor shows (goAlwaysShowEditor
  // or EditorMode) or hides. OnEnter and OnExit are the foundation's.
  virtual void DoEnter();
  virtual void DoExit();

  // Shows or hides the in-place editor on the current cell. Shown while the
  // grid does not have the focus, it appears when the grid gets it.
  void ShowEditor();
  void HideEditor();
  // Loads the editor's text (GetEditText) and limit (GetEditLimit) again
  // and places it again.
  void InvalidateEditor();
  // Draws the client pixels of area on dc as the grid paints itself: the
  // background, the grid lines, then every cell in view through DrawCell.
  void PaintArea(rtl::gfx::TDeviceContext& dc, const QRect& area);

  // Qt's side.
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void updateGeometries() override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

private:
  friend class TInplaceEdit;
  friend class grid_detail::TFixedBand;
  friend class grid_detail::TFixedCorner;
  friend class grid_detail::TGridDelegate;
  friend class grid_detail::TInputRouter;

  // Width of the line after a column (height of the line below a row).
  int VertLine(int ACol) const;
  int HorzLine(int ARow) const;
  // Size of the fixed columns (rows) with their lines.
  int FixedWidth() const;
  int FixedHeight() const;
  // Client pixel of the left (top) edge of a column (row), where it lies now.
  int ColLeft(int ACol) const;
  int RowTop(int ARow) const;
  QModelIndex IndexOf(int ACol, int ARow) const;
  // MoveColRow once SelectCell has let the cell become current.
  void MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show);
  // Keeps the top row (left column) whole: Qt shows the last one whole at
  // the end of a scroll bar and cuts the first.
  void AlignScrolling();
  // Qt's model, sections and settings from the grid's state.
  // A new Qt model for new fixed counts, the current cell kept where it can be.
  void ResetModel(int col, int row);
  void SyncSections();
  void SyncOptions();
  // Paints the client pixels dirty into target, whose top-left lies at
  // origin in client pixels.
  void PaintClient(QWidget* target, QPoint origin, const QRect& dirty);
  void PaintLines(const QRect& dirty);
  void PaintCells(const QRect& dirty);
  // With goRowSelect, the dotted focus rectangle around the selected rows
  // in view while the grid has the focus, drawn over their cells.
  void PaintRowFocus(const TGridRect& selection);
  std::vector<int> ColsInView() const;
  std::vector<int> RowsInView() const;
  TGridDrawState StateOf(int ACol, int ARow, const TGridRect& selection) const;
  bool Highlighted(TGridDrawState state) const;
  bool EditorWanted() const;
  void FollowFocus(QWidget* old, QWidget* now);
  void InvalidateSelection();
  // Runs a handler of a person's key or mouse input (OnClick follows the
  // moves it makes).
  void PersonInput(const std::function<void()>& handler);
  // PersonInput for a key on the grid or its editor.
  void KeyInput(const std::function<void()>& handler);
  // The input router's work: a key on the grid, a mouse event on one of its
  // parts (source), an input method event on the grid.
  bool RouteKey(QKeyEvent* event);
  bool RouteMouse(QWidget* source, QPoint origin, QMouseEvent* event);
  bool RouteInputMethod(QInputMethodEvent* event);
  static CursorAction CursorActionOf(uint16_t key, rtl::ui::TShiftState shift);
  // Qt's cursor move for a navigation key of KeyDown.
  void Navigate(uint16_t key, rtl::ui::TShiftState shift);
  // The editor's text changed by a person: stored through SetEditText.
  void EditorEdited();

  grid_detail::TGridModel* model_;
  grid_detail::TFixedBand* topBand_;
  grid_detail::TFixedBand* leftBand_;
  grid_detail::TFixedCorner* corner_;
  grid_detail::TGridDelegate* delegate_;
  grid_detail::TInputRouter* router_;
  QMetaObject::Connection focusFollower_;
  TInplaceEdit* editor_ = nullptr;
  std::vector<int> colWidths_, rowHeights_;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24;
  int fixedCols_ = 1, fixedRows_ = 1;
  TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
  bool defaultDrawing_ = true;
  rtl::ui::TColor color_;
  rtl::ui::TColor fixedColor_;
  rtl::ui::TColor fontColor_;
  rtl::gfx::Font font_;
  TScrollStyle scrollBars_ = ssBoth;
  rtl::gfx::TDeviceContext* canvas_ = nullptr;  // while painting
  std::unique_ptr<rtl::gfx::TRecordingDevice> measureDevice_;
  std::unique_ptr<rtl::gfx::TDeviceContext> measure_;
  int personInput_ = 0;       // depth of a person's key and mouse handling
  int keyInput_ = 0;          // depth of a person's key handling
  bool keyUsed_ = false;      // the grid acted on the key being routed
  bool syncing_ = false;      // our own changes to Qt's sections
  bool entered_ = false;      // DoEnter ran and DoExit has not
  bool editorMode_ = false;   // the editor is wanted on the current cell
  bool opening_ = false;      // inside Qt's opening of the editor
  grid_detail::TPendingEvent* pending_ = nullptr;  // the Qt mouse event a handler runs for
};
