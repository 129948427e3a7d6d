#include "prf/src/Draw/Data/DrawDataFrame.h"

#include <algorithm>

#include "lib/drawing/UnDrawText.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Data/DataGridFrameAttribute.h"
#include "prf/src/Draw/Data/DataTableMessages.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/Tools_YekWin/DataList.h"

namespace {

// A drawer for the announced block; the block announced again on a later
// load keeps its drawer, which stays subscribed to the block's columns.
template <class TDrawer, class TBlock>
void TakeBlock(std::unique_ptr<TDrawer>& drawer, TBlock& block) {
  if (!drawer || &drawer->Block() != &block) drawer = std::make_unique<TDrawer>(block);
}

}  // namespace

TDrawDataFrame::TDrawDataFrame(TDataGridFrameAttribute& frame) : frame_(frame) {
  frame_.AddOnCreateSktLeft([this](TSktLeftAttribute& block) { TakeBlock(left_, block); });
  frame_.AddOnCreateSKmk([this](TSKmkAttribute& block) { TakeBlock(item_, block); });
  frame_.AddOnCreateSktRight([this](TSktRightAttribute& block) { rights_.push_back(std::make_unique<TDrawSkt>(block)); });
  frame_.AddOnClearSktRight([this] { rights_.clear(); });
}

void TDrawDataFrame::Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) {
  if (!left_ || !item_ || !page.Plugin) throw rtl::Exception(kNoDataFrameBlocks);
  if (!frame_.Visible) return;
  TPrfOrigin& plugin = *page.Plugin;
  const TDblBox& box = frame_.Box;
  const TToukeiInformation* information = frame_.ToukeiInformation();
  // A frame without items keeps the widths its share of the sheet gives it:
  // the title column beside that many empty item columns.
  const int items = frameData.DataList.ItemNumbers().Count();
  const int n = items > 0 ? items : std::max(frameData.ColCount, 0);
  const int leftWidth = frame_.SktLeft() ? frame_.SktLeft()->Keys.RWidth : 0;
  const int itemWidth = frame_.SKmk() ? frame_.SKmk()->Keys.RWidth : 0;
  int rightWidth = 0;
  for (int j = 0; j < frame_.SktRightCount(); ++j) rightWidth += frame_.SktRight(j).Keys.RWidth;
  const int total = rightWidth + itemWidth * n + leftWidth;
  // A frame whose blocks have no width has nothing to draw.
  if (total == 0) return;
  const double u = box.Width / total;
  left_->Draw(plugin, {box.X, box.Y, leftWidth * u, box.Height}, information, frameData);
  double x = box.X + leftWidth * u;
  for (int i = 0; i < n; ++i, x += itemWidth * u)
    item_->Draw(plugin, {x, box.Y, itemWidth * u, box.Height}, information, frameData, i);
  for (int j = 0; j < frame_.SktRightCount() && j < static_cast<int>(rights_.size()); ++j) {
    const double w = frame_.SktRight(j).Keys.RWidth * u;
    rights_[static_cast<size_t>(j)]->Draw(plugin, {x, box.Y, w, box.Height}, information, frameData);
    x += w;
  }
  if (frame_.FrameLineVisible) {
    DrawRectRec(*plugin.DrawCanvas, box, {0, frame_.FrameLineWidth, kDashSolid, 4}, InitBrushRec());
    SetCanvasPen(*plugin.DrawCanvas, InitPenRec());
  }
}
