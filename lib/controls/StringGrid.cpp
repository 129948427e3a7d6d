/*
 * Builds the classic string grid on a QTableView. The grid's own vectors of widths and heights,
 * its fixed counts and its options are the source of truth, and ResetModel, SyncSections and
 * SyncOptions push them into Qt's model, headers and settings. Qt sees only the scrolling cells,
 * so Qt row r and section s are grid row r + fixedRows_ and column s + fixedCols_. The two fixed
 * bands act as Qt's headers and show the fixed rows and columns, and the corner widget covers the
 * area where they meet. Geometry sums the fixed sizes and adds Qt's viewport positions, and
 * syncing_ marks the grid's own section changes so the signal handlers skip them.
 */
#include "lib/controls/StringGrid.h"

#include <QApplication>
#include <QScrollBar>
#include <algorithm>

#include "lib/controls/GridParts.h"
#include "lib/controls/InplaceEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Color.h"

using grid_detail::TFixedBand;
using grid_detail::TFixedCorner;
using grid_detail::TGridDelegate;
using grid_detail::TGridModel;
using grid_detail::TInputRouter;
namespace gfx = rtl::gfx;
using namespace rtl::ui;

TStringGrid::TStringGrid(QWidget* parent)
    : QTableView(CheckedParent(parent)),
      model_(new TGridModel(this)),
      topBand_(new TFixedBand(Qt::Horizontal, *this)),
      leftBand_(new TFixedBand(Qt::Vertical, *this)),
      corner_(new TFixedCorner(*this)),
      delegate_(new TGridDelegate(*this)),
      router_(new TInputRouter(*this)),
      color_(clWindow),
      fixedColor_(clBtnFace),
      fontColor_(clWindowText) {
  // Five columns and rows of default size, matching the model's size below. The vectors and the
  // model must always hold the same counts.
  colWidths_.assign(5, defaultColWidth_);
  rowHeights_.assign(5, defaultRowHeight_);
  setHorizontalHeader(topBand_);
  setVerticalHeader(leftBand_);
  setItemDelegate(delegate_);
  setModel(model_);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setHorizontalScrollMode(ScrollPerItem);
  setVerticalScrollMode(ScrollPerItem);
  font_.face = "ＭＳ Ｐゴシック";
  font_.height = -12;
  model_->Resize(5, 5);
  // Puts the current cell on the first scrolling cell, because ResetModel clamps the column and
  // row up to the fixed counts.
  ResetModel(fixedCols_, fixedRows_);

  // The foundation's events come first, so the router, installed after
  // them, sees the grid's keys and mouse before their filter does.
  Events(this);
  installEventFilter(router_);
  // Every part hears the mouse move, with or without a button held.
  for (QWidget* part : {viewport(), topBand_->viewport(), leftBand_->viewport(), static_cast<QWidget*>(corner_)}) {
    part->installEventFilter(router_);
    part->setMouseTracking(true);
  }
  // The handle is kept so the destructor can cut this application-wide connection.
  focusFollower_ = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget* old, QWidget* now) { RunHandler([&] { FollowFocus(old, now); }); });
  // Both scroll bars report TopLeftChanged on every value change.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { RunHandler([this] { TopLeftChanged(); }); });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { RunHandler([this] { TopLeftChanged(); }); });
  // A person sizing or moving sections: the grid's sizes and cells follow.
  for (TFixedBand* band : {topBand_, leftBand_}) {
    const bool cols = band == topBand_;
    // Qt's section excludes the fixed columns and its size includes the grid line. With one fixed
    // column and vertical lines, a resize of section 0 to 65 stores 64 as column 1's width.
    connect(band, &QHeaderView::sectionResized, this, [this, cols](int section, int, int size) {
      // SyncSections's own resizeSection calls land here too. Without this check they would
      // rewrite the widths from the values being pushed.
      if (syncing_) return;
      if (cols)
        colWidths_[section + fixedCols_] = std::max(0, size - VertLine(section + fixedCols_));
      else
        rowHeights_[section + fixedRows_] = std::max(0, size - HorzLine(section + fixedRows_));
      corner_->update();
    });
    connect(band, &QHeaderView::sectionMoved, this, [this, band, cols](int, int from, int to) {
      if (syncing_) return;
      // Qt only reorders what it shows; the classic grid moves the cells.
      syncing_ = true;
      // Moving the section back keeps Qt's visual order equal to the logical one, which
      // AlignScrolling and the index mapping rely on. The cells themselves move instead.
      band->moveSection(to, from);
      syncing_ = false;
      const int fixed = cols ? fixedCols_ : fixedRows_;
      auto& sizes = cols ? colWidths_ : rowHeights_;
      // With one fixed column, a move from section 1 to 3 gives a = 2 and b = 4. The first rotate
      // puts width 2 at index 4 and shifts widths 3 and 4 left. The other branch moves index a
      // down to b.
      const int a = from + fixed, b = to + fixed;
      if (a < b)
        std::rotate(sizes.begin() + a, sizes.begin() + a + 1, sizes.begin() + b + 1);
      else
        std::rotate(sizes.begin() + b, sizes.begin() + a, sizes.begin() + a + 1);
      // The model reorders the cells the same way as the sizes, so widths stay with their data.
      cols ? model_->MoveCol(a, b) : model_->MoveRow(a, b);
      SyncSections();
    });
  }
}

// Qt's widget destructors still move the focus, scroll and hide: nothing of
// them may reach this grid's handlers once it is going.
TStringGrid::~TStringGrid() {
  disconnect(focusFollower_);
  verticalScrollBar()->disconnect(this);
  horizontalScrollBar()->disconnect(this);
  topBand_->disconnect(this);
  leftBand_->disconnect(this);
  delete router_;
}

// --- Cells and sizes --------------------------------------------------------

const std::string& TStringGrid::Cells(int ACol, int ARow) const { return model_->Cell(ACol, ARow); }

void TStringGrid::SetCells(int ACol, int ARow, const std::string& Value) {
  // Any column or row from 0 up to the counts may be written, fixed ones included.
  if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
    throw EInvalidGridOperation("Grid index out of range");
  model_->SetCell(ACol, ARow, Value);
  // Fixed cells have no place in Qt's index space, so the grid repaints them itself.
  if (ACol < fixedCols_ || ARow < fixedRows_) InvalidateCell(ACol, ARow);
}

int TStringGrid::ColCount() const { return model_->Cols(); }
int TStringGrid::RowCount() const { return model_->Rows(); }
int TStringGrid::FixedCols() const { return fixedCols_; }
int TStringGrid::FixedRows() const { return fixedRows_; }

void TStringGrid::SetColCount(int Value) {
  // The grid never has fewer than one column.
  Value = std::max(1, Value);
  if (Value == ColCount()) return;
  // This keeps fixedCols_ below ColCount: with 3 fixed columns and Value 2, the fixed count drops
  // to 1. It runs before the model shrinks because SetFixedCols checks against the old count.
  if (fixedCols_ >= Value) SetFixedCols(Value - 1);
  // Added columns get the default width; on shrinking, the trailing widths are dropped.
  colWidths_.resize(Value, defaultColWidth_);
  model_->Resize(Value, RowCount());
  SyncSections();
}

void TStringGrid::SetRowCount(int Value) {
  Value = std::max(1, Value);
  if (Value == RowCount()) return;
  if (fixedRows_ >= Value) SetFixedRows(Value - 1);
  rowHeights_.resize(Value, defaultRowHeight_);
  model_->Resize(ColCount(), Value);
  SyncSections();
}

void TStringGrid::SetFixedCols(int Value) {
  if (Value < 0 || Value >= ColCount())
    throw EInvalidGridOperation("Fixed column count must be less than column count");
  if (Value == fixedCols_) return;
  // The current cell is read in grid coordinates before the fixed count changes. ResetModel then
  // clamps it into the new scrolling area, so column 1 becomes 2 when two columns turn fixed.
  const int col = Col(), row = Row();
  fixedCols_ = Value;
  ResetModel(col, row);
}

void TStringGrid::SetFixedRows(int Value) {
  if (Value < 0 || Value >= RowCount()) throw EInvalidGridOperation("Fixed row count must be less than row count");
  if (Value == fixedRows_) return;
  const int col = Col(), row = Row();
  fixedRows_ = Value;
  ResetModel(col, row);
}

int TStringGrid::ColWidths(int Index) const {
  // An index outside the grid returns the default instead of throwing.
  return Index >= 0 && Index < ColCount() ? colWidths_[Index] : defaultColWidth_;
}

int TStringGrid::RowHeights(int Index) const {
  return Index >= 0 && Index < RowCount() ? rowHeights_[Index] : defaultRowHeight_;
}

void TStringGrid::SetColWidths(int Index, int Value) {
  if (Index < 0 || Index >= ColCount()) throw EInvalidGridOperation("Grid index out of range");
  colWidths_[Index] = std::max(0, Value);
  SyncSections();
}

void TStringGrid::SetRowHeights(int Index, int Value) {
  if (Index < 0 || Index >= RowCount()) throw EInvalidGridOperation("Grid index out of range");
  rowHeights_[Index] = std::max(0, Value);
  SyncSections();
}

void TStringGrid::SetDefaultColWidth(int Value) {
  defaultColWidth_ = std::max(0, Value);
  // Every width set earlier through SetColWidths is overwritten.
  colWidths_.assign(colWidths_.size(), defaultColWidth_);
  SyncSections();
}

void TStringGrid::SetDefaultRowHeight(int Value) {
  defaultRowHeight_ = std::max(0, Value);
  rowHeights_.assign(rowHeights_.size(), defaultRowHeight_);
  SyncSections();
}

// --- Geometry ---------------------------------------------------------------

int TStringGrid::VertLine(int ACol) const {
  // Fixed columns follow goFixedVertLine and scrolling ones goVertLine. The default options set
  // both, so each column ends in a 1-pixel line.
  return options_.Contains(ACol < fixedCols_ ? goFixedVertLine : goVertLine) ? GridLineWidth() : 0;
}

int TStringGrid::HorzLine(int ARow) const {
  return options_.Contains(ARow < fixedRows_ ? goFixedHorzLine : goHorzLine) ? GridLineWidth() : 0;
}

int TStringGrid::FixedWidth() const {
  int w = 0;
  // With the defaults (one fixed column 64 wide plus its line) this gives 65.
  for (int c = 0; c < fixedCols_; ++c) w += colWidths_[c] + VertLine(c);
  return w;
}

int TStringGrid::FixedHeight() const {
  int h = 0;
  for (int r = 0; r < fixedRows_; ++r) h += rowHeights_[r] + HorzLine(r);
  return h;
}

int TStringGrid::ColLeft(int ACol) const {
  if (ACol < fixedCols_) {
    int x = 0;
    for (int c = 0; c < ACol; ++c) x += colWidths_[c] + VertLine(c);
    return x;
  }
  // A scrolling column's left edge is the fixed width plus Qt's viewport position, which goes
  // negative once the column has scrolled left.
  return FixedWidth() + columnViewportPosition(ACol - fixedCols_);
}

int TStringGrid::RowTop(int ARow) const {
  if (ARow < fixedRows_) {
    int y = 0;
    for (int r = 0; r < ARow; ++r) y += rowHeights_[r] + HorzLine(r);
    return y;
  }
  return FixedHeight() + rowViewportPosition(ARow - fixedRows_);
}

QModelIndex TStringGrid::IndexOf(int ACol, int ARow) const {
  // Grid coordinates become Qt's by subtracting the fixed counts.
  return model_->index(ARow - fixedRows_, ACol - fixedCols_);
}

gfx::Rect TStringGrid::CellRect(int ACol, int ARow) const {
  if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount()) return {};
  // Scrolling cells before LeftCol or TopRow are out of view.
  if ((ACol >= fixedCols_ && ACol < LeftCol()) || (ARow >= fixedRows_ && ARow < TopRow())) return {};
  const int x = ColLeft(ACol), y = RowTop(ARow);
  // Only a cell starting past the right edge is dropped; a partly shown cell still gets its full
  // rectangle.
  if (x >= FixedWidth() + viewport()->width() && ACol >= fixedCols_) return {};
  if (y >= FixedHeight() + viewport()->height() && ARow >= fixedRows_) return {};
  // The right and bottom edges exclude the grid lines that follow the cell.
  return {x, y, x + colWidths_[ACol], y + rowHeights_[ARow]};
}

void TStringGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
  const TGridCoord c = MouseCoord(X, Y);
  ACol = c.X;
  ARow = c.Y;
}

TGridCoord TStringGrid::MouseCoord(int X, int Y) const {
  // Inside the fixed band the cumulative pitches pick the index. Past it, Qt's hit test is asked
  // and fixedCount is added back. With a 65-pixel fixed band, X = 70 asks columnAt(5), and a
  // result of 0 becomes column 1.
  const auto find = [](int p, int fixedCount, int fixedSize, auto pitch, auto scrolling) {
    if (p < 0) return -1;
    if (p < fixedSize) {
      for (int i = 0, at = 0; i < fixedCount; ++i) {
        at += pitch(i);
        if (p < at) return i;
      }
      return -1;
    }
    const int i = scrolling(p - fixedSize);
    return i < 0 ? -1 : i + fixedCount;
  };
  const int col = find(
      X, fixedCols_, FixedWidth(), [this](int c) { return colWidths_[c] + VertLine(c); },
      [this](int x) { return x < viewport()->width() ? columnAt(x) : -1; });
  const int row = find(
      Y, fixedRows_, FixedHeight(), [this](int r) { return rowHeights_[r] + HorzLine(r); },
      [this](int y) { return y < viewport()->height() ? rowAt(y) : -1; });
  // A point hits a cell only when both its column and its row are found.
  if (col < 0 || row < 0) return {-1, -1};
  return {col, row};
}

// --- Keeping Qt in step -----------------------------------------------------

void TStringGrid::ResetModel(int col, int row) {
  // The fixed counts reach the model first so that the sections, options and current index that
  // follow refer to the new layout.
  model_->SetFixed(fixedCols_, fixedRows_);
  SyncSections();
  SyncOptions();
  // With 5 columns and 1 fixed, a column of 0 clamps to 1 and a column of 9 to 4.
  setCurrentIndex(IndexOf(std::clamp(col, fixedCols_, ColCount() - 1), std::clamp(row, fixedRows_, RowCount() - 1)));
}

void TStringGrid::SyncSections() {
  syncing_ = true;
  // The default section size includes the line for any section Qt sizes itself.
  topBand_->setDefaultSectionSize(defaultColWidth_ + (options_.Contains(goVertLine) ? GridLineWidth() : 0));
  leftBand_->setDefaultSectionSize(defaultRowHeight_ + (options_.Contains(goHorzLine) ? GridLineWidth() : 0));
  for (int c = fixedCols_; c < ColCount(); ++c) topBand_->resizeSection(c - fixedCols_, colWidths_[c] + VertLine(c));
  for (int r = fixedRows_; r < RowCount(); ++r) leftBand_->resizeSection(r - fixedRows_, rowHeights_[r] + HorzLine(r));
  // The top band shows only while there are fixed rows, and the left band only while there are
  // fixed columns.
  topBand_->setVisible(fixedRows_ > 0);
  leftBand_->setVisible(fixedCols_ > 0);
  syncing_ = false;
  // This reruns AlignScrolling and refits the corner to the new fixed sizes.
  updateGeometries();
  viewport()->update();
}

void TStringGrid::SyncOptions() {
  const bool editing = options_.Contains(goEditing);
  setSelectionBehavior(options_.Contains(goRowSelect) ? SelectRows : SelectItems);
  // Range selection is turned off while editing, leaving single selection.
  setSelectionMode(options_.Contains(goRangeSelect) && !editing ? ContiguousSelection : SingleSelection);
  setEditTriggers(editing ? EditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed) : NoEditTriggers);
  setTabKeyNavigation(options_.Contains(goTabs));
  // Typing through the input method on the grid starts editing.
  setAttribute(Qt::WA_InputMethodEnabled, editing && !options_.Contains(goRowSelect));
  topBand_->setSectionResizeMode(options_.Contains(goColSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
  leftBand_->setSectionResizeMode(options_.Contains(goRowSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
  topBand_->setSectionsMovable(options_.Contains(goColMoving));
  leftBand_->setSectionsMovable(options_.Contains(goRowMoving));
  horizontalScrollBar()->setTracking(options_.Contains(goThumbTracking));
  verticalScrollBar()->setTracking(options_.Contains(goThumbTracking));
  // The editor is hidden when editing is off or rows are selected whole; otherwise it shows only
  // if EditorWanted.
  if (!editing || options_.Contains(goRowSelect))
    HideEditor();
  else if (EditorWanted())
    ShowEditor();
}

void TStringGrid::updateGeometries() {
  QTableView::updateGeometries();
  AlignScrolling();
  const QRect inside = contentsRect();
  // The corner spans exactly the fixed columns and rows, anchored at the top-left inside the
  // frame. It is raised above the bands and viewport, which it overlaps.
  corner_->setGeometry(inside.left(), inside.top(), FixedWidth(), FixedHeight());
  corner_->setVisible(fixedCols_ > 0 && fixedRows_ > 0);
  corner_->raise();
}

QWidget* TStringGrid::FixedCorner() const { return corner_; }

void TStringGrid::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  // After every scroll the bands are snapped back to whole sections.
  AlignScrolling();
}

void TStringGrid::AlignScrolling() {
  bool moved = false;
  for (auto [band, bar] : {std::pair{topBand_, horizontalScrollBar()}, {leftBand_, verticalScrollBar()}}) {
    if (band->count() == 0) continue;
    // With per-item scrolling the bar's value is a section index. The band's offset must be that
    // section's start, so the first shown row or column is never cut, and min guards a value past
    // the last section.
    const int whole = band->sectionPosition(band->logicalIndex(std::min(bar->value(), band->count() - 1)));
    // Bands already aligned are skipped, so a call with nothing to move repaints nothing.
    if (band->offset() == whole) continue;
    band->setOffset(whole);
    moved = true;
  }
  if (!moved) return;
  viewport()->update();
  // The editor follows the cells that moved under it.
  updateEditorGeometries();
}

// --- Options and look -------------------------------------------------------

void TStringGrid::SetOptions(TGridOptions Value) {
  // Unchanged options do not trigger a resync.
  if (Value == options_) return;
  options_ = Value;
  // Sections come first because line options change section sizes, and SyncOptions then works on
  // the updated bands.
  SyncSections();
  SyncOptions();
}

void TStringGrid::SetDefaultDrawing(bool Value) {
  defaultDrawing_ = Value;
  viewport()->update();
}

void TStringGrid::SetColor(uint32_t Value) {
  color_ = Value;
  viewport()->update();
}

void TStringGrid::SetFixedColor(uint32_t Value) {
  fixedColor_ = Value;
  topBand_->viewport()->update();
  leftBand_->viewport()->update();
  corner_->update();
}

void TStringGrid::SetScrollBars(TScrollStyle Value) {
  scrollBars_ = Value;
  const bool h = Value == ssHorizontal || Value == ssBoth, v = Value == ssVertical || Value == ssBoth;
  setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TStringGrid::SetFont(const gfx::Font& Value) {
  font_ = Value;
  // The measuring context exists only once created elsewhere; if it exists, it follows the new
  // font.
  if (measure_) measure_->SelectFont(font_);
  if (editor_) editor_->UpdateLook();
  viewport()->update();
}

void TStringGrid::SetFontColor(uint32_t Value) {
  fontColor_ = Value;
  if (editor_) editor_->UpdateLook();
  viewport()->update();
}

void TStringGrid::InvalidateCell(int ACol, int ARow) {
  const gfx::Rect r = CellRect(ACol, ARow);
  if (r.IsEmpty()) return;
  // The box grows by one line width so the line after the cell repaints too.
  const QRect box(r.left, r.top, r.Width() + GridLineWidth(), r.Height() + GridLineWidth());
  corner_->update(box);
  // The box is in client pixels, so each part gets it in its own coordinates and clips what misses
  // it. The viewport's origin lies at (FixedWidth, FixedHeight).
  topBand_->viewport()->update(box.translated(-topBand_->ClientOrigin()));
  leftBand_->viewport()->update(box.translated(-leftBand_->ClientOrigin()));
  viewport()->update(box.translated(-FixedWidth(), -FixedHeight()));
}

void TStringGrid::InvalidateRow(int ARow) {
  for (int c = 0; c < ColCount(); ++c) InvalidateCell(c, ARow);
}

void TStringGrid::InvalidateCol(int ACol) {
  for (int r = 0; r < RowCount(); ++r) InvalidateCell(ACol, r);
}

// --- Events of the classic contract -----------------------------------------

bool TStringGrid::SelectCell(int ACol, int ARow) {
  bool canSelect = true;
  // canSelect starts true, so with no handler every cell may be selected; a handler refuses by
  // clearing it.
  if (const TSelectCellEvent handler = OnSelectCell) handler(this, ACol, ARow, canSelect);
  return canSelect;
}

void TStringGrid::TopLeftChanged() {
  if (const TNotifyEvent handler = OnTopLeftChanged) handler(this);
}

void TStringGrid::Click() {
  // OnClick is held in the foundation's event set for this widget, not in the grid itself.
  if (const TNotifyEvent handler = Events(this).OnClick) handler(this);
}

void TStringGrid::DblClick() {
  if (const TNotifyEvent handler = Events(this).OnDblClick) handler(this);
}

TInplaceEdit* TStringGrid::CreateEditor() { return new TInplaceEdit(*this); }

// A limit of 0 means the editor has no length limit.
int TStringGrid::GetEditLimit() { return 0; }

std::string TStringGrid::GetEditText(int ACol, int ARow) { return Cells(ACol, ARow); }

// This writes through SetCells, so every change is bounds-checked and repaints a fixed cell at
// once.
void TStringGrid::SetEditText(int ACol, int ARow, const std::string& Value) { SetCells(ACol, ARow, Value); }
