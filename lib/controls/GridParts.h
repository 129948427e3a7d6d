// The string grid's own parts behind its Qt view: the cell store as Qt's
// model, the two bands of fixed cells in the header places, the fixed
// corner, and the delegate through which Qt makes and places the editor.
// Private to lib/controls.
#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QWidget>
#include <string>
#include <vector>

class TStringGrid;
class QMouseEvent;

namespace grid_detail {

// Every cell of the grid, fixed ones included; Qt sees only the scrolling
// cells: its row r is grid row r + FixedRows, its column c grid column
// c + FixedCols.
class TGridModel : public QAbstractTableModel {
public:
  explicit TGridModel(QObject* parent) : QAbstractTableModel(parent) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int Cols() const { return cols_; }
  int Rows() const { return rows_; }
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  const std::string& Cell(int col, int row) const;
  // Stores the bytes; a scrolling cell tells Qt.
  void SetCell(int col, int row, const std::string& value);
  // New counts, keeping the cells that remain (Qt hears of the rows and
  // columns added or removed at the end).
  void Resize(int cols, int rows);
  // New fixed counts: Qt's view of the model starts again.
  void SetFixed(int fixedCols, int fixedRows);
  // Moves a whole column (row) of cells from one index to another.
  void MoveCol(int from, int to);
  void MoveRow(int from, int to);

private:
  int cols_ = 0, rows_ = 0, fixedCols_ = 0, fixedRows_ = 0;
  std::vector<std::vector<std::string>> cells_;  // [row][col]
};

// A band of fixed cells in the place of one of Qt's headers: the top band
// holds the fixed rows above the scrolling columns, the left band the
// fixed columns beside the scrolling rows. Qt keeps it in step with the
// scrolling and sizes and moves its sections; the grid paints it.
class TFixedBand : public QHeaderView {
public:
  TFixedBand(Qt::Orientation orientation, TStringGrid& grid);

  QSize sizeHint() const override;
  // Where the band's viewport lies in the grid's client pixels.
  QPoint ClientOrigin() const;
  // Qt's own handling of a mouse event on the band: sizing and moving sections.
  void QtMouse(QMouseEvent* event);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TStringGrid& grid_;
};

// The fixed cells where the fixed rows and columns meet, over Qt's corner button.
class TFixedCorner : public QWidget {
public:
  explicit TFixedCorner(TStringGrid& grid);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TStringGrid& grid_;
};

// Hands the grid's key, input method and mouse events to its classic
// handlers before Qt, or the foundation's filter, sees them.
class TInputRouter : public QObject {
public:
  explicit TInputRouter(TStringGrid& grid);
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TStringGrid& grid_;
};

// Hands Qt the grid's one in-place editor and places it on the cell; the
// editor stores its text itself, so nothing is committed on closing.
class TGridDelegate : public QStyledItemDelegate {
public:
  explicit TGridDelegate(TStringGrid& grid);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

protected:
  bool eventFilter(QObject* object, QEvent* event) override;

private:
  TStringGrid& grid_;
};

// A Qt event that a classic handler is running for: the handler's base
// implementation hands it on to Qt.
struct TPendingEvent {
  QWidget* source;  // the viewport, a band's viewport or the corner
  QMouseEvent* event;
};

}  // namespace grid_detail
