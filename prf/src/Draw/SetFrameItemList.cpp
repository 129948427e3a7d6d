/*
 * Fills each frame's cell list with its share of the sheet before the frame is drawn, choosing one
 * of three ways by the sheet's IsRunOn and IsWholeCopy flags. A split share crosses a run of items
 * with all points, or all items with a run of points. A whole copy crosses everything, and a
 * run-on share reads the sheet's cells in column order. CellsAlong trims each side to the cells
 * that the frame's drawer reads.
 */
#include "prf/src/Draw/SetFrameItemList.h"

#include <algorithm>
#include <set>

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/Tools_YekWin/DataList.h"

namespace {

// The cells along one side of a share, of count, that a drawer reading cells needs.
int32_t CellsAlong(TShareCells cells, int32_t count) {
  switch (cells) {
    case TShareCells::None: return 0;
    // For example, a side of 5 gives 0, 1 or 5 cells, and an empty side gives 0 with First.
    case TShareCells::First: return std::min(count, 1);
    default: return count;
  }
}

// Cell (j, r) of the frame gets item items[firstItem + j] and point
// points[firstPoint + r] for every pair that both lists still hold.
void FillCross(TDataList& cells, const TIntegerList& items, int32_t firstItem, int32_t itemCount,
               const TIntegerList& points, int32_t firstPoint, int32_t pointCount) {
  // Clipping to the lists' ends lets the last frame's run be shorter than the others.
  const int32_t lastItem = std::min(firstItem + itemCount, items.Count());
  const int32_t lastPoint = std::min(firstPoint + pointCount, points.Count());
  for (int32_t j = firstItem; j < lastItem; ++j)
    for (int32_t r = firstPoint; r < lastPoint; ++r)
      cells.SetCell(j - firstItem, r - firstPoint, items.GetItem(j), points.GetItem(r));
}

void SplitShare(const TDataListItem& data, int32_t i, TDataListItem& frame, int32_t n, TShareCells cells) {
  const TIntegerList& items = data.DataList.ItemNumbers();
  const TIntegerList& points = data.DataList.PointNumbers();
  int32_t firstPoint = 0;
  if (data.PriorityItemFrame) {
    // Points are split into runs of R / n rounded up. For example, 10 rows over 3 frames give runs
    // of 4, so frame 2 starts at point 8 and gets only points 8 and 9.
    const int32_t w = (data.PointRowCount - 1) / n + 1;
    firstPoint = i * w;
    FillCross(frame.DataList, items, 0, CellsAlong(cells, items.Count()), points, firstPoint, CellsAlong(cells, w));
    frame.ColCount = data.ColCount;
    frame.PointRowCount = data.PointRowCount / n;
  } else {
    const int32_t w = (data.ColCount - 1) / n + 1;
    FillCross(frame.DataList, items, i * w, CellsAlong(cells, w), points, 0, CellsAlong(cells, points.Count()));
    frame.ColCount = data.ColCount / n;
    frame.PointRowCount = data.PointRowCount;
  }
  // StartNumber moves on by the share's first point, which is 0 when items are split.
  frame.StartNumber = firstPoint + data.StartNumber;
  frame.ToukeiInformation.Assign(data.ToukeiInformation);
}

void WholeCopy(const TDataListItem& data, TDataListItem& frame, TShareCells cells) {
  const TIntegerList& items = data.DataList.ItemNumbers();
  const TIntegerList& points = data.DataList.PointNumbers();
  FillCross(frame.DataList, items, 0, CellsAlong(cells, items.Count()), points, 0, CellsAlong(cells, points.Count()));
  frame.ColCount = data.ColCount;
  frame.PointRowCount = data.PointRowCount;
  frame.StartNumber = data.StartNumber;
  frame.ToukeiInformation.Assign(data.ToukeiInformation);
}

// A later frame continues the running numbers of an item that began in an
// earlier frame only when all cells before it belong to one item; otherwise
// it counts from 1.
void RunOnShare(const TDataListItem& data, int32_t i, TDataListItem& frame, int32_t n, TShareCells cells) {
  const int32_t w = (data.PointRowCount - 1) / n + 1;
  const int32_t first = i * w;
  const int32_t rows = CellsAlong(cells, w);
  std::set<int32_t> itemsBefore;
  int32_t position = 0;
  int32_t row = 0;
  // Columns are read until one holds no points. Position counts every cell read, so the cells
  // before the share name the items it continues.
  for (int32_t col = 0; data.DataList.PointCountAt(col) > 0; ++col)
    for (int32_t r = 0; r < data.DataList.PointCountAt(col); ++r, ++position) {
      const int32_t item = data.DataList.ItemAt(col, r);
      if (position < first)
        itemsBefore.insert(item);
      else if (position < first + w && row < rows)
        frame.DataList.SetCell(0, row++, item, data.DataList.PointAt(col, r));
    }
  frame.ColCount = 1;
  frame.PointRowCount = w;
  frame.IsRunOn = true;
  if (i == 0)
    frame.StartNumber = data.StartNumber;
  else
    frame.StartNumber = itemsBefore.size() == 1 ? first + data.StartNumber - 1 : 1;
}

}  // namespace

void TSetFrameItemList::SetFrameItem(const TDataListItem* data, int32_t i, TDataListItem* frame, int32_t n,
                                     TShareCells cells) {
  if (!data || !frame) throw rtl::Exception(kNoPageCalculation);
  frame->DataList.Clear();
  // Sheets with both flags set, or with neither, are split.
  if (data->IsRunOn && !data->IsWholeCopy)
    RunOnShare(*data, i, *frame, n, cells);
  else if (data->IsWholeCopy && !data->IsRunOn)
    WholeCopy(*data, *frame, cells);
  else
    SplitShare(*data, i, *frame, n, cells);
}
