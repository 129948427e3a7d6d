// The sheets of a form page: the data grid cut into sheets by the form's
// paging mode, each with its cells, counts, layout and statistics rows.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "lib/foundation/IntegerList.h"
#include "prf/src/Tools_YekWin/DataList.h"

class TPageItem;
class TToukeiAttribute;
class TYekData;
enum class TToukeiSheet;

// One item's queue of survey points, for the per-item queue paging.
class TSKmkSktNumber {
public:
  int32_t Item = -1;  // -1: an empty queue
  std::deque<int32_t> Points;
};

class TSKmkSktNumberList {
public:
  int Count() const { return static_cast<int>(items_.size()); }
  TSKmkSktNumber& Items(int index);
  TSKmkSktNumber& Add();
  void Delete(int index);
  // Moves the entry at from to position to, the others keeping their order.
  void Move(int from, int to);

private:
  std::vector<std::unique_ptr<TSKmkSktNumber>> items_;
};

class TSetPageItemList {
public:
  int Count() const { return static_cast<int>(sheets_.size()) + dropped_; }
  // Index checks throw EAssertionFailed, also for a sheet whose cells were
  // dropped (TPageItem::KeptSheets).
  const TDataListItem& Sheet(int i) const;
  // The layout position (0 or 1) that draws sheet i.
  int PageAttributeIndex(int i) const;

  // Statistics rows of the sheet where an item starts, of sheets in between
  // and of the sheet where it ends; all 0 when the attribute is not visible.
  static void CountToukeiRows(const TToukeiAttribute* toukei, int& first, int& last, int& middle);

  // Replaces the sheets by those cut from the page item's grid; a page
  // always gets at least one sheet. Throws "地建印刷基本クラスが作成されていません。"
  // without host data.
  void DistributePages(TYekData* data, const TPageItem& pageItem);

private:
  TDataListItem& NewSheet(int layout);
  // The statistics rows reserved on a sheet of the kind.
  int ToukeiRows(TToukeiSheet kind) const;
  // Reserves the kind's statistics rows on the sheet and fills them.
  void FillToukei(const TPageItem& pageItem, TDataListItem& sheet, TToukeiSheet kind) const;
  void PlainPaging(const TPageItem& pageItem);
  void GroupedPaging(TYekData& data, const TPageItem& pageItem);
  void RunOnPaging(const TPageItem& pageItem);
  void QueuePaging(const TPageItem& pageItem);

  std::vector<std::unique_ptr<TDataListItem>> sheets_;
  int kept_ = 0;         // sheets to keep, 0: all
  int dropped_ = 0;      // sheets cut after those
  TDataListItem scratch_;  // the sheet being cut when it is not kept
  TIntegerList layouts_;
  int first_ = 0, middle_ = 0, last_ = 0;
};
