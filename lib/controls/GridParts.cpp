/*
 * The grid's Qt-facing parts live here: two header-shaped bands and a corner widget that leave
 * their painting to the grid's PaintClient, an event filter that sends key, input-method and mouse
 * events to the grid's Route handlers, and a delegate that lends Qt the grid's one reusable
 * editor. Each part keeps a reference to the grid and reads its fixed sizes, options and editor
 * pointer directly. Mouse and paint coordinates become grid client pixels by adding the widget's
 * origin: (FixedWidth, FixedHeight) for the viewport, (FixedWidth, 0) for the top band, (0,
 * FixedHeight) for the left band and (0, 0) for the corner.
 */
#include "lib/controls/GridParts.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include "lib/controls/InplaceEdit.h"
#include "lib/controls/StringGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/Events.h"

namespace grid_detail {

// --- Bands and corner ---------------------------------------------------------

TFixedBand::TFixedBand(Qt::Orientation orientation, TStringGrid& grid) : QHeaderView(orientation, &grid), grid_(grid) {
  // Sections are neither clickable nor highlighted, so clicks on fixed cells select nothing in the
  // header; the band only stands in the header's place.
  setSectionsClickable(false);
  setHighlightSections(false);
  // Zero minimums let a section or the band itself shrink to nothing, so the grid's widths,
  // heights and fixed sizes are taken as they stand.
  setMinimumSectionSize(0);
  setMinimumSize(0, 0);
  // The band never takes the focus, so keys keep going to the grid.
  setFocusPolicy(Qt::NoFocus);
}

QSize TFixedBand::sizeHint() const {
  // Only the thickness matters: the top band is as tall as the fixed rows and the left band as
  // wide as the fixed columns, and the length is left to Qt's layout.
  return orientation() == Qt::Horizontal ? QSize(0, grid_.FixedHeight()) : QSize(grid_.FixedWidth(), 0);
}

QPoint TFixedBand::ClientOrigin() const {
  // With FixedWidth 64, pixel (0, 5) of the top band's viewport is client pixel (64, 5), because
  // the top band starts right of the fixed columns.
  return orientation() == Qt::Horizontal ? QPoint(grid_.FixedWidth(), 0) : QPoint(0, grid_.FixedHeight());
}

void TFixedBand::QtMouse(QMouseEvent* event) {
  const bool cols = orientation() == Qt::Horizontal;
  // Unless sizing or moving is switched on for this band's direction, the event is dropped, so
  // QHeaderView can neither resize nor drag a section.
  if (!grid_.Options().Contains(cols ? goColSizing : goRowSizing) &&
      !grid_.Options().Contains(cols ? goColMoving : goRowMoving))
    return;
  switch (event->type()) {
    // The base handlers do the actual sizing and dragging of sections.
    case QEvent::MouseButtonPress: QHeaderView::mousePressEvent(event); break;
    case QEvent::MouseMove: QHeaderView::mouseMoveEvent(event); break;
    case QEvent::MouseButtonRelease: QHeaderView::mouseReleaseEvent(event); break;
    case QEvent::MouseButtonDblClick: QHeaderView::mouseDoubleClickEvent(event); break;
    default: break;
  }
}

void TFixedBand::paintEvent(QPaintEvent* event) {
  // The dirty rectangle comes in viewport pixels and is shifted into client pixels: for the left
  // band with FixedHeight 20, (0, 0, 40, 10) becomes (0, 20, 40, 10).
  grid_.PaintClient(viewport(), ClientOrigin(), event->rect().translated(ClientOrigin()));
}

TFixedCorner::TFixedCorner(TStringGrid& grid) : QWidget(&grid), grid_(grid) {
  // Qt does not clear the background first, so PaintClient must cover the whole dirty rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The corner sits at the client origin, so its rectangle is already in client pixels.
void TFixedCorner::paintEvent(QPaintEvent* event) { grid_.PaintClient(this, QPoint(0, 0), event->rect()); }

// --- Input --------------------------------------------------------------------

TInputRouter::TInputRouter(TStringGrid& grid) : QObject(&grid), grid_(grid) {}

// Returning true stops Qt's delivery of the event, and that happens only when the grid's handler
// reports the event handled.
bool TInputRouter::eventFilter(QObject* watched, QEvent* event) {
  // A disabled grid takes no input.
  if (rtl::ui::RefusedInput(watched, event)) return false;
  // The flag is set inside the handler's lambda and stays false unless the handler sets it.
  bool handled = false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Only the grid's own keys: those of its editor come here on their
      // way to the dialog.
      if (watched != &grid_ || !grid_.hasFocus()) return false;
      rtl::ui::RunHandler([&] { handled = grid_.RouteKey(static_cast<QKeyEvent*>(event)); });
      return handled;
    case QEvent::InputMethod:
      // Input-method events count only when they target the grid itself.
      if (watched != &grid_) return false;
      rtl::ui::RunHandler([&] { handled = grid_.RouteInputMethod(static_cast<QInputMethodEvent*>(event)); });
      return handled;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      auto* source = static_cast<QWidget*>(watched);
      QPoint origin;
      // The origin stays (0, 0) for the corner; any widget other than the viewport, the two band
      // viewports and the corner is passed over untouched.
      if (source == grid_.viewport())
        origin = QPoint(grid_.FixedWidth(), grid_.FixedHeight());
      else if (source == grid_.topBand_->viewport())
        origin = grid_.topBand_->ClientOrigin();
      else if (source == grid_.leftBand_->viewport())
        origin = grid_.leftBand_->ClientOrigin();
      else if (source != grid_.corner_)
        return false;
      // The source goes along with the origin, so the grid knows which widget the event came from.
      rtl::ui::RunHandler([&] { handled = grid_.RouteMouse(source, origin, static_cast<QMouseEvent*>(event)); });
      return handled;
    }
    default:
      // Every other event type passes on unchanged.
      return false;
  }
}

// --- The editor's delegate ----------------------------------------------------

TGridDelegate::TGridDelegate(TStringGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

QWidget* TGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
  // The editor is created on the first call through the grid's CreateEditor and kept in editor_;
  // every later call returns the same widget.
  if (!grid_.editor_) grid_.editor_ = grid_.CreateEditor();
  // The editor is reparented only when Qt hands a different parent.
  if (grid_.editor_->parentWidget() != parent) grid_.editor_->setParent(parent);
  return grid_.editor_;
}

// The grid keeps its one editor: closing hides it.
void TGridDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const { editor->hide(); }

void TGridDelegate::setEditorData(QWidget* editor, const QModelIndex&) const {
  // Reloads the current cell's text and length limit each time Qt opens the editor.
  static_cast<TInplaceEdit*>(editor)->UpdateContents();
}

// Every change is stored as it is made; closing commits nothing.
void TGridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

void TGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem&, const QModelIndex& index) const {
  // Qt's indexes count only scrolling cells, so the fixed counts are added: with FixedCols 1, Qt
  // column 0 is grid column 1.
  const int col = index.column() + grid_.FixedCols(), row = index.row() + grid_.FixedRows();
  // ColLeft and RowTop count from the client origin, and the editor lives in the viewport, so the
  // fixed size is subtracted: ColLeft 80 with FixedWidth 64 gives x 16.
  const QPoint at(grid_.ColLeft(col) - grid_.FixedWidth(), grid_.RowTop(row) - grid_.FixedHeight());
  // Place records the rectangle as CellBounds before a subclass's BoundsChanged may move the
  // editor within it.
  static_cast<TInplaceEdit*>(editor)->Place(QRect(at, QSize(grid_.ColWidths(col), grid_.RowHeights(row))));
}

// Qt's editor closes and commits on Tab, Enter, Escape and any loss of the
// focus; the grid's editor keeps its keys to itself and the grid, and hides
// when the focus leaves the grid (TStringGrid::DoExit).
bool TGridDelegate::eventFilter(QObject*, QEvent*) { return false; }

}  // namespace grid_detail
