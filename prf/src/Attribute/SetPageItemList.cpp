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

// Grid rows of column col down to its last survey point, the empty places
// above it included; 0 without points.
int PointRows(const TDataList& g, int col) {
  for (int r = g.PointCountAt(col); r > 0; --r)
    if (g.PointAt(col, r - 1) > 0) return r;
  return 0;
}

// Whether row holds a point in one of the columns col .. col + columns - 1.
bool RowHasPoint(const TDataList& g, int row, int col, int columns) {
  for (int j = col; j < col + columns && j < g.ItemCountAt(row); ++j)
    if (IsPointCell(g, j, row)) return true;
  return false;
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
    switch (statistic.Switch) {
      case 1: ++first, ++middle, ++last; break;
      case 2: ++first; break;
      case 3: ++last; break;
      default: break;
    }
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

void TSetPageItemList::FillToukei(const TPageItem& pageItem, TDataListItem& sheet, int rows) const {
  sheet.ToukeiInformation.RowCount = rows;
  if (pageItem.Toukei) SetToukeiItem(*pageItem.Toukei, sheet.ToukeiInformation);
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
    FillToukei(pageItem, sheet, first_);
    sheet.PriorityItemFrame = pageItem.PriorityItemFrame;
  }
}

// Rows are grid rows throughout: a row whose cells are empty places of
// excluded points still takes its row on the sheet (its cells stay empty),
// so every item column of a band stays aligned with the others and no row
// is copied twice or skipped. A column ends with its last point, and a
// sheet starts only at a row that holds a point.
void TSetPageItemList::PlainPaging(const TPageItem& pageItem) {
  const TDataList& g = *pageItem.Grid;
  const int layoutL = pageItem.LayoutCount() > 1 ? 1 : 0;
  const int cc = AtLeastOne(pageItem.Columns(layoutL)), rc = AtLeastOne(pageItem.Rows(layoutL));
  // Only "down the points first" (1) differs from the default order.
  const bool downFirst = pageItem.PriorityItemPage == 1;
  const int gridRows = GridRows(g);
  // Every column is taken to end where the grid's last point is, so all the
  // sheets of a band are of one kind and take the same rows.
  int a = 0;
  for (int c = 0; c < GridColumns(g); ++c) a = std::max(a, PointRows(g, c));
  int d = 0, e = 0, count = 0, band = 0;
  while (d >= 0) {
    int columns = cc, m = rc, layout = layoutL, statistics = middle_;
    if (last_ >= 1 && e + rc >= a) {
      // The statistics rows shorten the sheet only where that leaves room
      // for the rest of the column and for at least one row of points.
      m = e + rc - (last_ + a) >= 0 && rc - last_ >= 1 ? rc - last_ : rc;
      statistics = last_;
    } else if (e == 0) {
      columns = AtLeastOne(pageItem.Columns(0));
      m = AtLeastOne(pageItem.Rows(0));
      layout = 0;
      statistics = first_;
    }
    TDataListItem& sheet = NewSheet(layout);
    sheet.StartNumber = count + 1;
    int rightmost = d + columns - 1, lowest = e + m - 1, filled = 0;
    for (int i = e; i < g.PointCountAt(d) && filled < m; ++i) {
      int out = 0;
      for (int j = d; j < d + columns && j < g.ItemCountAt(i); ++j) {
        const int item = g.ItemAt(j, i), point = g.PointAt(j, i);
        if (item <= 0) continue;
        sheet.DataList.SetCell(out++, filled, item, point);
        if (point == 0) continue;
        ++count;
        rightmost = std::max(rightmost, j);
        lowest = std::max(lowest, i);
      }
      if (out > 0) ++filled;
    }
    FillToukei(pageItem, sheet, statistics);
    sheet.ColCount = columns;
    sheet.PointRowCount = m;
    sheet.PriorityItemFrame = pageItem.PriorityItemFrame;

    if (!downFirst) {
      std::tie(d, e) = NextBandStart(g, gridRows, e, m, rightmost);
      count = band;
      if (d == 0) count = band += m;
      continue;
    }
    const int oldD = d;
    d = -1;
    for (int t = oldD; t < GridColumns(g) && d < 0; t += columns)
      for (int u = t == oldD ? lowest + 1 : 0; u < g.PointCountAt(t); ++u)
        if (RowHasPoint(g, u, t, columns)) {
          d = t;
          e = u;
          break;
        }
    if (d != oldD) count = 0;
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
    sheet.ToukeiInformation.RowCount = e == 0 ? first_ : middle_;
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
      sheet.ToukeiInformation.RowCount = last_;
    } else {
      for (int i = 0; i < cc; ++i) queues.Move(0, queues.Count() - 1);
    }
  }
}
