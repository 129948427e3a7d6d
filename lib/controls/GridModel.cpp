/*
 * Keeps every cell, fixed ones included, as CP932 strings in a vector of rows, and shows Qt only
 * the scrolling part, so model indexes are offset by the fixed column and row counts. Text is
 * converted to UTF-8 for display. Resize brackets its storage changes with Qt's insert and remove
 * notices. SetFixed resets the model, and moves rotate cells and report the whole view changed.
 */
#include <QString>
#include <algorithm>

#include "lib/controls/GridParts.h"
#include "platform/rtl/Encoding.h"

namespace grid_detail {

namespace {
// Out-of-range reads return a reference to this, so it must outlive every caller.
const std::string kEmpty;
}

int TGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_ - fixedRows_; }

int TGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_ - fixedCols_; }

QVariant TGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  // With 2 fixed columns and 1 fixed row, model index (0,0) reads cell (2,1).
  return QString::fromStdString(rtl::Cp932ToUtf8(Cell(index.column() + fixedCols_, index.row() + fixedRows_)));
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

const std::string& TGridModel::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return kEmpty;
  return cells_[row][col];
}

void TGridModel::SetCell(int col, int row, const std::string& value) {
  cells_[row][col] = value;
  // Fixed cells have no model index, so Qt hears of scrolling cells only.
  if (col >= fixedCols_ && row >= fixedRows_) {
    const QModelIndex i = index(row - fixedRows_, col - fixedCols_);
    emit dataChanged(i, i);
  }
}

void TGridModel::Resize(int cols, int rows) {
  // Qt counts from the first scrolling column (row); fixed ones stay.
  if (cols > cols_) {
    // Example: 1 fixed column, cols_ 5 to 7 inserts model columns 4 and 5.
    beginInsertColumns({}, cols_ - fixedCols_, cols - fixedCols_ - 1);
    for (auto& row : cells_) row.resize(cols);
    cols_ = cols;
    endInsertColumns();
  } else if (cols < cols_) {
    beginRemoveColumns({}, cols - fixedCols_, cols_ - fixedCols_ - 1);
    for (auto& row : cells_) row.resize(cols);
    cols_ = cols;
    endRemoveColumns();
  }
  if (rows > rows_) {
    beginInsertRows({}, rows_ - fixedRows_, rows - fixedRows_ - 1);
    // Columns were resized first, so new rows get the current column count.
    cells_.resize(rows, std::vector<std::string>(cols_));
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows({}, rows - fixedRows_, rows_ - fixedRows_ - 1);
    cells_.resize(rows);
    rows_ = rows;
    endRemoveRows();
  }
}

void TGridModel::SetFixed(int fixedCols, int fixedRows) {
  beginResetModel();
  fixedCols_ = fixedCols;
  fixedRows_ = fixedRows;
  endResetModel();
}

void TGridModel::MoveCol(int from, int to) {
  if (from == to) return;
  for (auto& row : cells_) {
    // From 1 to 3 turns a,b,c,d into a,c,d,b; the reverse branch undoes it.
    if (from < to)
      std::rotate(row.begin() + from, row.begin() + from + 1, row.begin() + to + 1);
    else
      std::rotate(row.begin() + to, row.begin() + from, row.begin() + from + 1);
  }
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TGridModel::MoveRow(int from, int to) {
  if (from == to) return;
  if (from < to)
    std::rotate(cells_.begin() + from, cells_.begin() + from + 1, cells_.begin() + to + 1);
  else
    std::rotate(cells_.begin() + to, cells_.begin() + from, cells_.begin() + from + 1);
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace grid_detail
