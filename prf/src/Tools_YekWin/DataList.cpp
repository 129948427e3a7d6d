#include "prf/src/Tools_YekWin/DataList.h"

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

int32_t Lookup(const std::vector<TIntegerList>& table, int32_t line, int32_t pos) {
  if (line < 0 || static_cast<size_t>(line) >= table.size()) return 0;
  const TIntegerList& entries = table[static_cast<size_t>(line)];
  return pos >= 0 && pos < entries.Count() ? entries.GetItem(pos) : 0;
}

int LineLength(const std::vector<TIntegerList>& table, int32_t line) {
  return line >= 0 && static_cast<size_t>(line) < table.size() ? table[static_cast<size_t>(line)].Count() : 0;
}

// Adds value to list unless it is there. A short list (a sheet's) is
// searched; a long one (a whole grid's points) gets a set of its values, so
// that setting the cells of a grid costs no search through it per cell.
void AddDistinct(TIntegerList& list, std::unique_ptr<std::unordered_set<int32_t>>& index, int32_t value) {
  constexpr int kSearched = 64;
  if (list.Count() < kSearched) {
    if (list.IndexOf(value) < 0) list.Add(value);
    return;
  }
  if (!index) {
    index = std::make_unique<std::unordered_set<int32_t>>();
    for (int i = 0; i < list.Count(); ++i) index->insert(list.GetItem(i));
  }
  if (index->insert(value).second) list.Add(value);
}

}  // namespace

TDataList::TDataList(const TDataList& other)
    : itemRows_(other.itemRows_), pointColumns_(other.pointColumns_), itemNumbers_(other.itemNumbers_),
      pointNumbers_(other.pointNumbers_) {}

TDataList& TDataList::operator=(const TDataList& other) {
  if (this != &other) *this = TDataList(other);
  return *this;
}

void TDataList::SetCell(int32_t col, int32_t row, int32_t item, int32_t point) {
  rtl::Assert(col >= 0 && row >= 0, "Cell position out of bounds");
  Store(itemRows_, row, col, item);
  Store(pointColumns_, col, row, point);
  if (item > 0) AddDistinct(itemNumbers_, itemIndex_, item);
  if (point != 0) AddDistinct(pointNumbers_, pointIndex_, point);
}

void TDataList::Clear() {
  itemRows_.clear();
  pointColumns_.clear();
  itemNumbers_.Clear();
  pointNumbers_.Clear();
  itemIndex_.reset();
  pointIndex_.reset();
}

int32_t TDataList::ItemAt(int32_t col, int32_t row) const { return Lookup(itemRows_, row, col); }

int32_t TDataList::PointAt(int32_t col, int32_t row) const { return Lookup(pointColumns_, col, row); }

int TDataList::ItemCountAt(int32_t row) const { return LineLength(itemRows_, row); }

int TDataList::PointCountAt(int32_t col) const { return LineLength(pointColumns_, col); }
