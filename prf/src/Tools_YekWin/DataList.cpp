/*
 * Holds a grid of cells, each an item and a point number, along with the distinct item and point
 * numbers set so far. Cells start in TStairs, a packed form for grids whose lines are each no
 * longer than the one before. When SetCell gets a cell that breaks that shape, the grid is copied
 * once into TLines (items by row, points by column) and stays there until Clear. TDistinct finds
 * duplicates by linear search up to 64 values, then through a bitset for numbers near zero.
 */
#include "prf/src/Tools_YekWin/DataList.h"

#include <algorithm>

#include "platform/rtl/Errors.h"

namespace {

// Stores value at position pos of line `line` of a table, appending where
// the line or the position does not exist yet.
void Store(std::vector<TIntegerList>& table, int32_t line, int32_t pos, int32_t value) {
  if (static_cast<size_t>(line) >= table.size()) {
    table.emplace_back().Add(value);
    return;
  }
  TIntegerList& entries = table[static_cast<size_t>(line)];
  if (pos < entries.Count())
    entries.PutItem(pos, value);
  else
    entries.Add(value);
}

// Any position outside the table reads as 0, which callers take to mean no cell.
int32_t Lookup(const std::vector<TIntegerList>& table, int32_t line, int32_t pos) {
  if (line < 0 || static_cast<size_t>(line) >= table.size()) return 0;
  const TIntegerList& entries = table[static_cast<size_t>(line)];
  return pos >= 0 && pos < entries.Count() ? entries.GetItem(pos) : 0;
}

int LineLength(const std::vector<TIntegerList>& table, int32_t line) {
  return line >= 0 && static_cast<size_t>(line) < table.size() ? table[static_cast<size_t>(line)].Count() : 0;
}

// Lists up to this long are searched.
constexpr int kSearched = 64;
// Numbers indexed by a bit: 0, -1, 1, -2, 2 ... up to this many.
constexpr uint64_t kIndexed = uint64_t{1} << 20;

// Interleaves the signs so that small magnitudes get small bits: 0→0, -1→1, 1→2, -2→3. The
// negation runs in 64 bits, so INT32_MIN does not overflow.
uint64_t BitOf(int32_t value) {
  return value >= 0 ? 2 * static_cast<uint64_t>(value) : 2 * static_cast<uint64_t>(-static_cast<int64_t>(value)) - 1;
}

}  // namespace

std::pair<int32_t, int32_t> TDataList::TStairs::LineAndPosition(int32_t col, int32_t row) const {
  return byColumns_ ? std::pair{col, row} : std::pair{row, col};
}

int TDataList::TStairs::LineLength(int32_t line) const {
  const size_t end = line + 1 < Lines() ? static_cast<size_t>(starts_[line + 1]) : points_.size();
  return static_cast<int>(end) - starts_[line];
}

// The lines are no longer than the ones before them.
int TDataList::TStairs::LinesLongerThan(int32_t pos) const {
  int low = 0, high = Lines();
  // Returns how many lines are longer than pos. With line lengths 3, 3, 1 it gives 3 for pos 0, 2
  // for pos 1 and 2, and 0 for pos 3.
  if (high == 0 || LineLength(high - 1) > pos) return high;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (LineLength(middle) > pos)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

bool TDataList::TStairs::Set(int32_t col, int32_t row, int32_t item, int32_t point) {
  const auto [line, pos] = LineAndPosition(col, row);
  const int lines = Lines();
  // Where the cell's line places it, and where the line across it does.
  const int32_t alongLine = std::min(line, lines);
  const int32_t alongPos = alongLine == lines ? 0 : std::min(pos, LineLength(alongLine));
  const int across = lines == 0 ? 0 : LineLength(0);
  const int32_t acrossPos = std::min(pos, across);
  const int32_t acrossLine = acrossPos == across ? 0 : std::min(line, LinesLongerThan(acrossPos));
  if (alongLine != acrossLine || alongPos != acrossPos) return false;
  Put(alongLine, alongPos, item, point);
  return true;
}

// Called when a column meets a second item. The per-column items are copied to every cell, and
// from then on a non-empty items_ marks this mode.
void TDataList::TStairs::StoreItemsPerCell() {
  items_.resize(points_.size());
  for (int32_t line = 0; line < Lines(); ++line)
    for (int32_t pos = 0; pos < LineLength(line); ++pos)
      items_[static_cast<size_t>(starts_[line] + pos)] = columnItems_[static_cast<size_t>(byColumns_ ? line : pos)];
  columnItems_ = {};
}

void TDataList::TStairs::Put(int32_t line, int32_t pos, int32_t item, int32_t point) {
  if (items_.empty()) {
    const size_t col = static_cast<size_t>(byColumns_ ? line : pos);
    // A column's first cell records its item. A different item later in the same column switches
    // to per-cell storage.
    if (col == columnItems_.size())
      columnItems_.push_back(item);
    else if (columnItems_[col] != item)
      StoreItemsPerCell();
  }
  if (line < Lines() && pos < LineLength(line)) {
    const size_t at = static_cast<size_t>(starts_[line] + pos);
    points_[at] = point;
    if (!items_.empty()) items_[at] = item;
    return;
  }
  // Lines of one cell each are a single line the other way, which the cell
  // that starts their second position follows as a new line.
  if (line + 1 < Lines() && points_.size() == starts_.size()) {
    byColumns_ = !byColumns_;
    starts_.assign(1, 0);
    std::swap(line, pos);
  }
  if (line == Lines()) starts_.push_back(static_cast<int32_t>(points_.size()));
  const int32_t end = line + 1 < Lines() ? starts_[line + 1] : static_cast<int32_t>(points_.size());
  // The cell goes at the end of its line, and the start of every later line shifts by one.
  points_.insert(points_.begin() + end, point);
  if (!items_.empty()) items_.insert(items_.begin() + end, item);
  for (size_t later = static_cast<size_t>(line) + 1; later < starts_.size(); ++later) ++starts_[later];
}

int TDataList::TStairs::IndexOf(int32_t col, int32_t row) const {
  const auto [line, pos] = LineAndPosition(col, row);
  if (line < 0 || pos < 0 || line >= Lines() || pos >= LineLength(line)) return -1;
  return starts_[line] + pos;
}

int32_t TDataList::TStairs::ItemAt(int32_t col, int32_t row) const {
  const int at = IndexOf(col, row);
  if (at < 0) return 0;
  return items_.empty() ? columnItems_[static_cast<size_t>(col)] : items_[static_cast<size_t>(at)];
}

int32_t TDataList::TStairs::PointAt(int32_t col, int32_t row) const {
  const int at = IndexOf(col, row);
  return at < 0 ? 0 : points_[static_cast<size_t>(at)];
}

int TDataList::TStairs::RowLength(int32_t row) const {
  if (row < 0) return 0;
  // When lines are columns, a row's length is the number of columns longer than row.
  if (byColumns_) return LinesLongerThan(row);
  return row < Lines() ? LineLength(row) : 0;
}

int TDataList::TStairs::ColumnLength(int32_t col) const {
  if (col < 0) return 0;
  if (!byColumns_) return LinesLongerThan(col);
  return col < Lines() ? LineLength(col) : 0;
}

TDataList::TLines::TLines(const TStairs& stairs) {
  // Relies on the staircase shape: column 0 is the longest column and row 0 the longest row, so
  // these loops reach every cell.
  for (int32_t row = 0; row < stairs.ColumnLength(0); ++row)
    for (int32_t col = 0; col < stairs.RowLength(row); ++col) Store(itemRows_, row, col, stairs.ItemAt(col, row));
  for (int32_t col = 0; col < stairs.RowLength(0); ++col)
    for (int32_t row = 0; row < stairs.ColumnLength(col); ++row)
      Store(pointColumns_, col, row, stairs.PointAt(col, row));
}

void TDataList::TLines::Set(int32_t col, int32_t row, int32_t item, int32_t point) {
  Store(itemRows_, row, col, item);
  Store(pointColumns_, col, row, point);
}

int32_t TDataList::TLines::ItemAt(int32_t col, int32_t row) const { return Lookup(itemRows_, row, col); }

int32_t TDataList::TLines::PointAt(int32_t col, int32_t row) const { return Lookup(pointColumns_, col, row); }

int TDataList::TLines::RowLength(int32_t row) const { return LineLength(itemRows_, row); }

int TDataList::TLines::ColumnLength(int32_t col) const { return LineLength(pointColumns_, col); }

// Whether value was not marked yet; marks it. A number far from 0 is
// searched for instead.
bool TDataList::TDistinct::Mark(int32_t value) {
  const uint64_t bit = BitOf(value);
  // Values outside the bitset fall back to a search of list_, where Add keeps them.
  if (bit >= kIndexed) return list_.IndexOf(value) < 0;
  const size_t word = static_cast<size_t>(bit / 64);
  if (word >= seen_.size()) seen_.resize(word + 1);
  const uint64_t mask = uint64_t{1} << (bit % 64);
  const bool fresh = (seen_[word] & mask) == 0;
  seen_[word] |= mask;
  return fresh;
}

void TDataList::TDistinct::Add(int32_t value) {
  if (list_.Count() >= kSearched) {
    if (Mark(value)) list_.Add(value);
    return;
  }
  if (list_.IndexOf(value) >= 0) return;
  list_.Add(value);
  // On reaching 64 values, all of them are marked. Without that, a value seen before the switch
  // would later look fresh: 5 added early and again after the switch is found in the bitset.
  if (list_.Count() == kSearched)
    for (int i = 0; i < list_.Count(); ++i) Mark(list_.GetItem(i));
}

void TDataList::TDistinct::Clear() {
  list_.Clear();
  seen_.clear();
}

void TDataList::SetCell(int32_t col, int32_t row, int32_t item, int32_t point) {
  rtl::Assert(col >= 0 && row >= 0, "Cell position out of bounds");
  auto* stairs = std::get_if<TStairs>(&cells_);
  // Once the grid is in TLines, it never returns to TStairs until Clear.
  if (!stairs || !stairs->Set(col, row, item, point)) {
    if (stairs) cells_ = TLines(*stairs);
    std::get<TLines>(cells_).Set(col, row, item, point);
  }
  // Only items above 0 and nonzero points are counted. An overwritten cell's old numbers stay in
  // the distinct sets.
  if (item > 0) itemNumbers_.Add(item);
  if (point != 0) pointNumbers_.Add(point);
}

void TDataList::Clear() {
  cells_.emplace<TStairs>();
  itemNumbers_.Clear();
  pointNumbers_.Clear();
}

int32_t TDataList::ItemAt(int32_t col, int32_t row) const {
  return std::visit([col, row](const auto& cells) { return cells.ItemAt(col, row); }, cells_);
}

int32_t TDataList::PointAt(int32_t col, int32_t row) const {
  return std::visit([col, row](const auto& cells) { return cells.PointAt(col, row); }, cells_);
}

int TDataList::ItemCountAt(int32_t row) const {
  return std::visit([row](const auto& cells) { return cells.RowLength(row); }, cells_);
}

int TDataList::PointCountAt(int32_t col) const {
  return std::visit([col](const auto& cells) { return cells.ColumnLength(col); }, cells_);
}
