// What the survey-point and item blocks of a data table share: the column
// drawers of the block, the split of the block's height into its title part
// and its data rows, and the order of the tolerance kinds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "lib/drawing/DblTypes2.h"
#include "prf/src/Draw/Data/DrawColumn.h"

class TColumnAttribute;
class TDataListItem;
class TPrfOrigin;
class TSKmkGridAttribute;
class TToukeiInformation;

class TDrawSKmkGrid {
public:
  // Subscribes to the block's column announcements.
  explicit TDrawSKmkGrid(TSKmkGridAttribute& block);
  virtual ~TDrawSKmkGrid() = default;
  TDrawSKmkGrid(const TDrawSKmkGrid&) = delete;
  TDrawSKmkGrid& operator=(const TDrawSKmkGrid&) = delete;

  virtual void AddColumn(TColumnAttribute& column);
  virtual void ClearColumns();

  // Rebuilds the tolerance-condition list for the block and splits the
  // height of rect for the sheet's rows (the summary rows when information
  // is given); hands the data-title height to every column.
  void PrepareRows(TPrfOrigin& plugin, const TDblBox& rect, const TToukeiInformation* information,
                   const TDataListItem& sheet);
  // The order of the tolerance kinds (0 standard, 1 control, 2 in-house):
  // KikDirection 1 reverses it; other values keep 0, 1, 2.
  void KikakuOrder();

  const TSKmkGridAttribute& Block() const { return block_; }
  const std::array<int32_t, 3>& Order() const { return order_; }
  int32_t KikakuRows() const { return kikakuRows_; }  // K
  int32_t Rows() const { return rows_; }              // N
  double TitleHeight() const { return titleH_; }
  double KikakuHeight() const { return kikakuH_; }    // one tolerance row
  double RowHeight() const { return rowH_; }
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TDrawColumn& Column(int i) const { return *columns_.at(static_cast<size_t>(i)); }

protected:
  // The data-title height of column 0; 0 for a block without columns.
  double DataTitleHeight() const;
  // The kinds switched on (0 to 2), in the order of KikakuOrder.
  std::vector<int32_t> VisibleKinds() const;
  // The columns side by side in box, their widths split by their weights.
  void DrawColumns(TPrfOrigin& plugin, const TDblBox& box, const TToukeiInformation* information,
                   const TDataListItem& sheet, int32_t itemIndex);

private:
  TSKmkGridAttribute& block_;
  std::vector<std::unique_ptr<TDrawColumn>> columns_;
  std::array<int32_t, 3> order_{0, 1, 2};
  int32_t kikakuRows_ = 0, rows_ = 0;
  double titleH_ = 0, kikakuH_ = 0, rowH_ = 0;
};
