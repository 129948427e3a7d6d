#include "prf/src/Attribute/SetPageItemList.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Data/ToukeiAttribute.h"
#include "prf/src/Attribute/Data/UnSetToukeiItem.h"
#include "prf/src/Attribute/PageItem.h"
#include "prf/src/Attribute/UnSetDataList.h"

namespace {

int AtLeastOne(int32_t value) { return std::max<int32_t>(value, 1); }

int GridColumns(const TDataList& g) { return g.ItemCountAt(0); }

bool IsPointCell(const TDataList& g, int col, int row) { return g.ItemAt(col, row) > 0 && g.PointAt(col, row) != 0; }

// Grid rows down to the last row that holds a point in any column (a cell
// of an item without points included): empty places below it make no sheets.
int GridRows(const TDataList& g) {
  int rows = 0;
  for (int c = 0; c < GridColumns(g); ++c)
    for (int r = g.PointCountAt(c); r > rows; --r)
      if (IsPointCell(g, c, r - 1)) {
        rows = r;
        break;
      }
  return rows;
}

// The first cell at or after (col, row) in reading order down the columns
// (col from row, the later columns from row 0) that holds a point.
std::pair<int, int> NextPointCell(const TDataList& g, int col, int row) {
  for (int j = col; j < GridColumns(g); ++j, row = 0)
    for (int i = row; i < g.PointCountAt(j); ++i)
      if (IsPointCell(g, j, i)) return {j, i};
  return {-1, -1};
}

// The first cell with an item in rows from, from + step, ... below rows,
// starting in row from after column afterCol; {-1, -1} when there is none.
std::pair<int, int> NextBandStart(const TDataList& g, int rows, int from, int step, int afterCol) {
  for (int u = from; u < rows; u += step)
    for (int j = u == from ? afterCol + 1 : 0; j < g.ItemCountAt(u); ++j)
      if (g.ItemAt(j, u) >= 1) return {j, u};
  return {-1, -1};
}

// What plain paging has put on sheets so far: the grid row from which each
// column's points are still to come, so that every point is put on exactly
// one sheet whatever the order of the sheets and however many rows without
// a point a sheet passes over.
class TColumnProgress {
public:
  explicit TColumnProgress(const TDataList& g) : g_(g), next_(GridColumns(g), 0), lastPoint_(GridColumns(g), -1) {
    for (int c = 0; c < GridColumns(g); ++c) {
      for (int r = g.PointCountAt(c) - 1; r >= 0 && lastPoint_[c] < 0; --r)
        if (IsPointCell(g, c, r)) lastPoint_[c] = r;
      unfinished_ += lastPoint_[c] >= 0;
    }
  }

  bool Done() const { return unfinished_ == 0; }
  // Whether column col has been on a sheet.
  bool Started(int col) const { return next_[col] > 0; }
  // Whether the cells of column col down to row have been on a sheet.
  bool Copied(int col, int row) const { return row < next_[col]; }
  // Whether cell (col, row) holds a point that is on no sheet yet.
  bool Pending(int col, int row) const { return !Copied(col, row) && IsPointCell(g_, col, row); }
  // Whether row holds such a point in columns col .. col + columns - 1.
  bool RowPending(int row, int col, int columns) const {
    for (int j = col; j < End(col, columns); ++j)
      if (Pending(j, row)) return true;
    return false;
  }
  // The first row of the columns that holds a point on no sheet yet; -1 when none.
  int FirstRow(int col, int columns) const {
    int from = -1, end = 0;
    for (int j = col; j < End(col, columns); ++j)
      if (next_[j] <= lastPoint_[j]) {
        from = from < 0 ? next_[j] : std::min(from, next_[j]);
        end = std::max(end, lastPoint_[j] + 1);
      }
    for (int i = std::max(from, 0); i < end; ++i)
      if (RowPending(i, col, columns)) return i;
    return -1;
  }
  // The row after the columns' last point.
  int EndRow(int col, int columns) const {
    int end = 0;
    for (int j = col; j < End(col, columns); ++j) end = std::max(end, lastPoint_[j] + 1);
    return end;
  }
  // The rows from row from on that hold such a point in the columns,
  // counted up to limit + 1.
  int RowsLeft(int col, int columns, int from, int limit) const {
    int rows = 0;
    for (int i = from, end = EndRow(col, columns); i < end && rows <= limit; ++i) rows += RowPending(i, col, columns);
    return rows;
  }
  // A sheet took the columns' rows down to lastRow.
  void Take(int col, int columns, int lastRow) {
    for (int j = col; j < End(col, columns); ++j) {
      unfinished_ -= next_[j] <= lastPoint_[j] && lastRow >= lastPoint_[j];
      next_[j] = std::max(next_[j], lastRow + 1);
    }
  }

private:
  int End(int col, int columns) const { return std::min(col + columns, static_cast<int>(next_.size())); }

  const TDataList& g_;
  std::vector<int> next_, lastPoint_;
  int unfinished_ = 0;  // columns with points on no sheet yet
};

}  // namespace

TSKmkSktNumber& TSKmkSktNumberList::Items(int index) {
  rtl::Assert(index >= 0 && index < Count());
  return *items_[index];
}

TSKmkSktNumber& TSKmkSktNumberList::Add() { return *items_.emplace_back(std::make_unique<TSKmkSktNumber>()); }

void TSKmkSktNumberList::Delete(int index) {
  rtl::Assert(index >= 0 && index < Count());
  items_.erase(items_.begin() + index);
}

void TSKmkSktNumberList::Move(int from, int to) {
  rtl::Assert(from >= 0 && from < Count() && to >= 0 && to < Count());
  std::unique_ptr<TSKmkSktNumber> moved = std::move(items_[from]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(moved));
}

const TDataListItem& TSetPageItemList::Sheet(int i) const {
  rtl::Assert(i >= 0 && i < static_cast<int>(sheets_.size()));
  return *sheets_[i];
}

int TSetPageItemList::PageAttributeIndex(int i) const {
  rtl::Assert(i >= 0 && i < Count());
  return layouts_.GetItem(i);
}

void TSetPageItemList::CountToukeiRows(const TToukeiAttribute* toukei, int& first, int& last, int& middle) {
  first = last = middle = 0;
  if (!toukei || !toukei->Keys.Visible) return;
  for (const TToukeiStatistic& statistic : toukei->Keys.Statistics) {
    first += ToukeiOnSheet(statistic.Switch, TToukeiSheet::First);
    middle += ToukeiOnSheet(statistic.Switch, TToukeiSheet::Middle);
    last += ToukeiOnSheet(statistic.Switch, TToukeiSheet::Last);
  }
  if (toukei->Keys.IsHalfDraw) {
    first = (first + 1) / 2;
    middle = (middle + 1) / 2;
    last = (last + 1) / 2;
  }
}

TDataListItem& TSetPageItemList::NewSheet(int layout) {
  layouts_.Add(layout);
  if (kept_ == 0 || static_cast<int>(sheets_.size()) < kept_)
    return *sheets_.emplace_back(std::make_unique<TDataListItem>());
  ++dropped_;
  scratch_ = TDataListItem();
  return scratch_;
}

int TSetPageItemList::ToukeiRows(TToukeiSheet kind) const {
  return kind == TToukeiSheet::First ? first_ : kind == TToukeiSheet::Last ? last_ : middle_;
}

void TSetPageItemList::FillToukei(const TPageItem& pageItem, TDataListItem& sheet, TToukeiSheet kind) const {
  sheet.ToukeiInformation.RowCount = ToukeiRows(kind);
  if (pageItem.Toukei) SetToukeiItem(*pageItem.Toukei, sheet.ToukeiInformation, kind);
}

void TSetPageItemList::DistributePages(TYekData* data, const TPageItem& pageItem) {
  if (!data) throw rtl::Exception("地建印刷基本クラスが作成されていません。");
  sheets_.clear();
  kept_ = pageItem.KeptSheets;
  dropped_ = 0;
  layouts_.Clear();
  CountToukeiRows(pageItem.Toukei, first_, last_, middle_);
  if (pageItem.Grid && pageItem.Grid->PointCountAt(0) > 0) {
    const int mode = pageItem.KikakuMode + 8 * pageItem.ItemContinuation + 16 * pageItem.JogaiSomeSKmk;
    if (mode >= 1 && mode <= 7)
      GroupedPaging(*data, pageItem);
    else if (mode == 8)
      RunOnPaging(pageItem);
    else if (mode == 16)
      QueuePaging(pageItem);
    else
      PlainPaging(pageItem);
  }
  if (sheets_.empty()) {
    TDataListItem& sheet = NewSheet(0);
    sheet.ColCount = AtLeastOne(pageItem.Columns(0));
    sheet.PointRowCount = AtLeastOne(pageItem.Rows(0));
    FillToukei(pageItem, sheet, TToukeiSheet::First);
    sheet.PriorityItemFrame = pageItem.PriorityItemFrame;
  }
}

namespace {

// The counts of plain paging: the first layout's, used where an item
// starts, the later layout's (L) everywhere else, and the statistics rows
// of a last sheet.
struct TPlainCounts {
  int Columns0, Rows0, ColumnsL, RowsL, LayoutL, LastToukei;
};

// The next sheet of the columns from d on.
struct TSheetPlan {
  TToukeiSheet Kind;
  int Columns, Rows, Layout;
  int Start;  // the first grid row; -1 when the columns have no point left
  int Take;   // the rows of points it takes
};

// A sheet's kind is decided by its own columns. With last-sheet statistics
// rows it is their last sheet when their remaining rows fit into the later
// layout's rows: it then has those rows less the statistics rows when the
// points fit beside them, else all of them, the statistics rows coming
// below (the data table fits points and statistics rows into its frame).
// Otherwise it is the first sheet when they have not been on a sheet, else
// one in between. A sheet that is not their last and would take the rest
// of them (a first sheet with more rows than the later layout) leaves their
// last row to the last sheet.
TSheetPlan PlanSheet(const TColumnProgress& progress, const TPlainCounts& n, int d) {
  if (n.LastToukei > 0) {
    const int start = progress.FirstRow(d, n.ColumnsL);
    const int left = start < 0 ? 0 : progress.RowsLeft(d, n.ColumnsL, start, n.RowsL);
    if (start >= 0 && left <= n.RowsL) {
      const int rows = left + n.LastToukei <= n.RowsL ? n.RowsL - n.LastToukei : n.RowsL;
      return {TToukeiSheet::Last, n.ColumnsL, rows, n.LayoutL, start, rows};
    }
  }
  TSheetPlan plan = progress.Started(d) ? TSheetPlan{TToukeiSheet::Middle, n.ColumnsL, n.RowsL, n.LayoutL, -1, n.RowsL}
                                        : TSheetPlan{TToukeiSheet::First, n.Columns0, n.Rows0, 0, -1, n.Rows0};
  plan.Start = progress.FirstRow(d, plan.Columns);
  if (plan.Start >= 0 && n.LastToukei > 0) {
    const int left = progress.RowsLeft(d, plan.Columns, plan.Start, plan.Rows);
    if (left >= 2 && left <= plan.Rows) plan.Take = left - 1;
  }
  return plan;
}

// Copies the plan's rows of the columns from d on into the sheet: rows
// without a point on no sheet yet are passed over; in a row that counts,
// every column keeps its place, a column without such a point there getting
// an empty cell (point 0), so a sheet column holds one item. Returns the
// rows filled and the points copied.
std::pair<int, int> CopyRows(const TDataList& g, TColumnProgress& progress, int d, const TSheetPlan& plan,
                             TDataList& cells) {
  int filled = 0, lastRow = plan.Start, points = 0;
  std::vector<std::pair<int, int>> row;  // (item, point) per column with an item
  for (int i = plan.Start, end = progress.EndRow(d, plan.Columns); filled < plan.Take && i < end; ++i) {
    row.clear();
    int rowPoints = 0;
    for (int j = d; j < d + plan.Columns && j < g.ItemCountAt(i); ++j) {
      const int item = g.ItemAt(j, i);
      if (item <= 0) continue;
      const int point = progress.Copied(j, i) ? 0 : g.PointAt(j, i);
      row.emplace_back(item, point);
      rowPoints += point != 0;
    }
    if (rowPoints == 0) continue;
    for (int out = 0; out < static_cast<int>(row.size()); ++out)
      cells.SetCell(out, filled, row[out].first, row[out].second);
    points += rowPoints;
    ++filled;
    lastRow = i;
  }
  progress.Take(d, plan.Columns, lastRow);
  return {filled, points};
}

}  // namespace

// Every point goes on exactly one sheet, in the order of the grid rows, and
// a sheet holds only rows with points of its columns; the columns' progress
// is kept per column, so no row is copied twice or skipped.
void TSetPageItemList::PlainPaging(const TPageItem& pageItem) {
  const TDataList& g = *pageItem.Grid;
  const int layoutL = pageItem.LayoutCount() > 1 ? 1 : 0;
  const int rowsL = AtLeastOne(pageItem.Rows(layoutL));
  const TPlainCounts counts{AtLeastOne(pageItem.Columns(0)), AtLeastOne(pageItem.Rows(0)),
                            AtLeastOne(pageItem.Columns(layoutL)), rowsL, layoutL, last_};
  // Only "down the points first" (1) differs from the default order.
  const bool downFirst = pageItem.PriorityItemPage == 1;
  TColumnProgress progress(g);
  // The running numbers: across the items first, the rows each column has
  // put on sheets; down the points first, the points of the column group.
  std::vector<int> numbered(GridColumns(g), 0);
  int d = 0, count = 0;
  while (!progress.Done()) {
    // Across the items first, the next band starts again at the first column.
    if (d >= GridColumns(g)) d = 0;
    const TSheetPlan plan = PlanSheet(progress, counts, d);
    if (plan.Start < 0) {
      d += plan.Columns;
      count = 0;
      continue;
    }
    TDataListItem& sheet = NewSheet(plan.Layout);
    sheet.StartNumber = (downFirst ? count : numbered[d]) + 1;
    const auto [filled, points] = CopyRows(g, progress, d, plan, sheet.DataList);
    for (int j = d; j < d + plan.Columns && j < GridColumns(g); ++j) numbered[j] += filled;
    count += points;
    FillToukei(pageItem, sheet, plan.Kind);
    sheet.ColCount = plan.Columns;
    sheet.PointRowCount = plan.Rows;
    sheet.PriorityItemFrame = pageItem.PriorityItemFrame;
    if (!downFirst) d += plan.Columns;
  }
}

void TSetPageItemList::GroupedPaging(TYekData& data, const TPageItem& pageItem) {
  const TDataList& g = *pageItem.Grid;
  const int cc = AtLeastOne(pageItem.Columns(0)), rc = AtLeastOne(pageItem.Rows(0));
  std::map<std::pair<int, int>, bool> matches;
  auto match = [&](int reference, int item) {
    if (reference == item) return true;
    auto [it, added] = matches.try_emplace({reference, item}, false);
    if (added) it->second = ItemsMatch(data, pageItem.KikakuMode, reference, item);
    return it->second;
  };
  const int gridRows = GridRows(g);
  int d = 0, e = 0, count = 0, band = 0;
  while (d >= 0 && e >= 0) {
    TDataListItem& sheet = NewSheet(0);
    FillToukei(pageItem, sheet, e == 0 ? TToukeiSheet::First : TToukeiSheet::Middle);
    sheet.StartNumber = count + 1;
    int lastColumn = d + cc - 1, filled = 0;
    for (int i = e; i < g.PointCountAt(d) && filled < rc; ++i) {
      const int reference = g.ItemAt(d, i);
      int out = 0;
      for (int j = d; j <= lastColumn && j < g.ItemCountAt(i); ++j) {
        const int item = g.ItemAt(j, i), point = g.PointAt(j, i);
        if (j > d && !match(reference, item)) {
          lastColumn = j - 1;
          break;
        }
        if (item <= 0 || point == 0) continue;
        sheet.DataList.SetCell(out++, filled, item, point);
        ++count;
      }
      if (out > 0) ++filled;
    }
    sheet.ColCount = cc;
    sheet.PointRowCount = rc;
    sheet.PriorityItemFrame = pageItem.PriorityItemFrame;
    std::tie(d, e) = NextBandStart(g, gridRows, e, rc, lastColumn);
    count = band;
    if (d == 0) count = band += rc;
  }
}

namespace {

// How many whole items, from item column d (row e, the next ones from row
// 0), fit into rows rows of a frame; at least 1.
int FittingItems(const TDataList& g, const TPageItem& pageItem, int d, int e, int rows) {
  const int title = pageItem.IsDrawSKmk ? 1 : 0;
  int fit = 0;
  for (int j = d; j < GridColumns(g); ++j) {
    // Counting stops as soon as the item is known not to fit.
    int cells = 0;
    for (int i = j == d ? e : 0; i < g.PointCountAt(j) && title + cells <= rows; ++i) cells += IsPointCell(g, j, i);
    const int need = title + cells;
    if (cells == 0 || need > rows) break;
    rows -= need + pageItem.NewLineCount;
    ++fit;
  }
  return std::max(fit, 1);
}

}  // namespace

// Every cell of a sheet goes into its column 0, frame f taking rows
// f * per to f * per + per - 1. A title goes in only with room for it and a
// point below it, and empty cells only where there is room, so no frame
// overflows into the next and every frame places at least one point.
void TSetPageItemList::RunOnPaging(const TPageItem& pageItem) {
  const TDataList& g = *pageItem.Grid;
  const bool twoLayouts = pageItem.LayoutCount() > 1;
  int d = 0, e = 0, count = 0;
  while (d >= 0 && e >= 0) {
    const int layout = e > 0 && twoLayouts ? 1 : 0;
    // A frame gets at least one row: with more frames than rows the extra
    // frames stay empty.
    const int rows = AtLeastOne(pageItem.Rows(layout));
    const int frames = std::min(AtLeastOne(pageItem.Frames(layout)), rows);
    const int per = rows / frames;
    TDataListItem& sheet = NewSheet(layout);
    sheet.StartNumber = count + 1;
    sheet.IsRunOn = true;
    sheet.PriorityItemFrame = pageItem.PriorityItemFrame;
    sheet.PointRowCount = rows;
    for (int f = 0; f < frames && d >= 0; ++f) {
      const int fit = FittingItems(g, pageItem, d, e, per);
      sheet.ColCount += fit;
      int used = 0, placed = 0, lastColumn = d, lastRow = e;
      auto put = [&](int item, int point) { sheet.DataList.SetCell(0, f * per + used++, item, point); };
      for (int j = d; j < GridColumns(g) && placed < fit && used < per; ++j) {
        const int start = j == d ? e : 0;
        bool any = false;
        int i = start;
        for (; i < g.PointCountAt(j) && used < per; ++i) {
          if (!IsPointCell(g, j, i)) continue;
          if (!any && pageItem.IsDrawSKmk && used + 1 < per) put(g.ItemAt(j, start), 0);
          put(g.ItemAt(j, i), g.PointAt(j, i));
          ++count;
          any = true;
        }
        lastColumn = j;
        lastRow = i;
        if (!any) continue;
        ++placed;
        for (int n = 0; fit > 1 && n < pageItem.NewLineCount && used < per; ++n) put(0, 0);
      }
      if (frames > 1 && f == 0)
        while (used < per) put(0, 0);
      const auto [nextD, nextE] = fit > 1 ? NextPointCell(g, lastColumn + 1, 0) : NextPointCell(g, lastColumn, lastRow);
      // An item that starts afresh starts at its beginning.
      const bool sameItem = nextD == lastColumn;
      if (!sameItem) count = 0;
      d = nextD;
      e = sameItem ? nextE : 0;
    }
  }
}

void TSetPageItemList::QueuePaging(const TPageItem& pageItem) {
  const TDataList& g = *pageItem.Grid;
  const int cc = AtLeastOne(pageItem.Columns(0)), rc = AtLeastOne(pageItem.Rows(0));
  TSKmkSktNumberList queues;
  for (int c = 0; c < GridColumns(g); ++c) {
    TSKmkSktNumber& queue = queues.Add();
    for (int r = 0; r < g.PointCountAt(c); ++r) {
      if (!IsPointCell(g, c, r)) continue;
      queue.Item = g.ItemAt(c, r);
      queue.Points.push_back(g.PointAt(c, r));
    }
    if (queue.Points.empty() && g.ItemAt(c, 0) > 0) queue.Item = g.ItemAt(c, 0);
  }
  while (queues.Count() % cc != 0) queues.Add();
  while (queues.Count() > 0) {
    size_t longest = 0;
    for (int i = 0; i < cc; ++i) longest = std::max(longest, queues.Items(i).Points.size());
    const int rows = last_ >= 1 && longest <= static_cast<size_t>(rc) ? static_cast<int>(longest) : rc;
    TDataListItem& sheet = NewSheet(0);
    sheet.IsWholeCopy = true;
    bool exhausted = true;
    for (int i = 0; i < cc; ++i) {
      TSKmkSktNumber& queue = queues.Items(i);
      for (int r = 0; r < rows; ++r) {
        if (queue.Points.empty()) {
          sheet.DataList.SetCell(i, r, queue.Item, -1);
          continue;
        }
        sheet.DataList.SetCell(i, r, queue.Item, queue.Points.front());
        queue.Points.pop_front();
      }
      exhausted = exhausted && queue.Points.empty();
    }
    if (exhausted) {
      for (int i = 0; i < cc; ++i) queues.Delete(0);
      FillToukei(pageItem, sheet, TToukeiSheet::Last);
    } else {
      for (int i = 0; i < cc; ++i) queues.Move(0, queues.Count() - 1);
    }
  }
}
