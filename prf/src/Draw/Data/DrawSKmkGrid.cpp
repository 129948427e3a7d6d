/*
 * Keeps one TDrawColumn per column the block announces and lays the block out before it is drawn.
 * The constructor subscribes to the block's create and clear announcements, so columns_ follows
 * the block's columns in the order they are created. PrepareRows must run before the height and
 * row accessors, VisibleKinds or DrawColumns are used, because it fills the row counts, the
 * heights and order_ (through KikakuOrder). DrawColumns then places the columns left to right
 * across the box it is given.
 */
#include "prf/src/Draw/Data/DrawSKmkGrid.h"

#include "lib/foundation/IntegerList.h"
#include "prf/src/Attribute/Data/SKmkGridAttribute.h"
#include "prf/src/Draw/Data/DataXWPoint2.h"
#include "prf/src/Draw/Data/UNCalcRowHeightForDataFrame.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/JknAllKmk.h"
#include "prf/src/Tools_YekWin/DataList.h"

TDrawSKmkGrid::TDrawSKmkGrid(TSKmkGridAttribute& block) : block_(block) {
  block_.AddOnCreateColumn([this](TColumnAttribute& column) { AddColumn(column); });
  block_.AddOnClearColumns([this] { ClearColumns(); });
}

void TDrawSKmkGrid::AddColumn(TColumnAttribute& column) { columns_.push_back(std::make_unique<TDrawColumn>(column)); }

void TDrawSKmkGrid::ClearColumns() { columns_.clear(); }

void TDrawSKmkGrid::PrepareRows(TPrfOrigin& plugin, const TDblBox& rect, const TToukeiInformation* information,
                                const TDataListItem& sheet) {
  const TSKmkGridKeys& k = block_.GridKeys;
  TJknAllKmk& conditions = GetJknAllKmk();
  conditions.ConditionCap = TJknAllKmk::kDataTableConditionCap;
  // The condition list is rebuilt before TCalcRowHeight is constructed, because that constructor
  // reads the list's largest condition count when the block shows conditions.
  conditions.Build(plugin, block_.KikakuCount(), TJknBuildOptions::ForDataTable(k.KikakuUpZeroFugo, k.KikakuDownZeroFugo));
  // With summary information the row count comes from it instead of the sheet.
  rows_ = information ? information->RowCount : sheet.RowCount();
  TCalcRowHeight calc(block_);
  kikakuRows_ = calc.KikakuRows();
  calc.Calc(rows_, rect.Height);
  titleH_ = calc.Heights().ItemTitle;
  kikakuH_ = calc.Heights().KikakuRow;
  // A block asked to draw no rows keeps its title part and no data rows.
  rowH_ = rows_ > 0 ? calc.Heights().Data / rows_ : 0;
  // Every column gets the same data-title height, which is why DataTitleHeight can read it back
  // from column 0 alone.
  for (int i = 0; i < block_.ColumnCount(); ++i) block_.Column(i).DataTitleHeight = calc.Heights().DataTitle;
  KikakuOrder();
}

void TDrawSKmkGrid::KikakuOrder() {
  if (block_.GridKeys.KikDirection == 1)
    order_ = {2, 1, 0};
  else
    order_ = {0, 1, 2};
}

double TDrawSKmkGrid::DataTitleHeight() const {
  return columns_.empty() ? 0 : columns_.front()->Column().DataTitleHeight;
}

std::vector<int32_t> TDrawSKmkGrid::VisibleKinds() const {
  std::vector<int32_t> kinds;
  for (int32_t kind : order_)
    if (block_.KikakuVisible(kind)) kinds.push_back(kind);
  return kinds;
}

void TDrawSKmkGrid::DrawColumns(TPrfOrigin& plugin, const TDblBox& box, const TToukeiInformation* information,
                                const TDataListItem& sheet, int32_t itemIndex) {
  // Each column's RWidth is its weight, and TDataXWPoint2 turns the weights into widths that share
  // box.Width.
  TIntegerList weights;
  for (const auto& column : columns_) weights.Add(column->Column().Keys.RWidth);
  TDataXWPoint2 split;
  split.Setup(weights, box.Width);
  double x = box.X;
  // x starts at box.X and advances by each width, so the columns abut with no gaps.
  for (int i = 0; i < ColumnCount(); ++i) {
    const double w = split.ColumnWidth(i);
    columns_[static_cast<size_t>(i)]->Draw(&plugin, {x, box.Y, w, box.Height}, information, sheet, itemIndex);
    x += w;
  }
}
