/*
 * Keeps, for one page layout, a list of frame drawers per frame kind plus the one-item and
 * scripted draw-object drawers. The caller does not create these; the layout's callbacks do. The
 * constructor registers every callback, so drawers appear as the layout later loads and are
 * dropped when it clears a kind. Draw walks the kinds in enum order, gives each drawer its share
 * of the sheet data, and ends with the two draw-object drawers, which must exist by then.
 */
#include "prf/src/Draw/DrawPage.h"

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/PageAttribute.h"
#include "prf/src/Draw/Data/DrawDataFrame.h"
#include "prf/src/Draw/DrawDataHanreiFrame.h"
#include "prf/src/Draw/DrawEInkanFrame.h"
#include "prf/src/Draw/DrawGraphHanreiFrame.h"
#include "prf/src/Draw/DrawHeaderFrame.h"
#include "prf/src/Draw/DrawInkanFrame.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/Draw/DrawUnitFrame.h"
#include "prf/src/Draw/Graph/DrawGraphFrame.h"
#include "prf/src/Draw/Graph/DrawHistogramFrame.h"
#include "prf/src/Draw/Ryakuzu/DrawKshTableFrame.h"
#include "prf/src/Draw/Ryakuzu/DrawRyakuzuFrame.h"
#include "prf/src/Draw/Ryakuzu/DrawSKmkTableFrame.h"
#include "prf/src/Draw/SetFrameItemList.h"
#include "prf/src/Tools_YekWin/DataList.h"

TDrawPage::TDrawPage(TPageAttribute& layout) {
  using K = TFrameKind;
  // Most kinds get a drawer built from a pointer to the announced frame. Data and summary data
  // frames share TDrawDataFrame, built from a reference, but they stay in separate lists, so
  // clearing one kind leaves the other.
  layout.AddOnCreateHeaderFrame([this](auto& f) { AddFrame(K::Header, std::make_unique<TDrawHeaderFrame>(&f)); });
  layout.AddOnCreateDataFrame([this](auto& f) { AddFrame<TDrawDataFrame>(K::Data, f); });
  layout.AddOnCreateSoukatsuDataFrame([this](auto& f) { AddFrame<TDrawDataFrame>(K::SoukatsuData, f); });
  layout.AddOnCreateGraphFrame([this](auto& f) { AddFrame(K::Graph, std::make_unique<TDrawGraphFrame>(&f)); });
  layout.AddOnCreateHistogramFrame(
      [this](auto& f) { AddFrame(K::Histogram, std::make_unique<TDrawHistogramFrame>(&f)); });
  layout.AddOnCreateRyakuzuFrame([this](auto& f) { AddFrame(K::Ryakuzu, std::make_unique<TDrawRyakuzuFrame>(&f)); });
  layout.AddOnCreateKshTableFrame(
      [this](auto& f) { AddFrame(K::KshTable, std::make_unique<TDrawKshTableFrame>(&f)); });
  layout.AddOnCreateSKmkTableFrame(
      [this](auto& f) { AddFrame(K::SKmkTable, std::make_unique<TDrawSKmkTableFrame>(&f)); });
  layout.AddOnCreateDataHanreiFrame(
      [this](auto& f) { AddFrame(K::DataHanrei, std::make_unique<TDrawDataHanreiFrame>(&f)); });
  layout.AddOnCreateGraphHanreiFrame(
      [this](auto& f) { AddFrame(K::GraphHanrei, std::make_unique<TDrawGraphHanreiFrame>(&f)); });
  layout.AddOnCreateInkanFrame([this](auto& f) { AddFrame(K::Inkan, std::make_unique<TDrawInkanFrame>(&f)); });
  layout.AddOnCreateEInkanFrame([this](auto& f) { AddFrame(K::EInkan, std::make_unique<TDrawEInkanFrame>(&f)); });
  layout.AddOnCreateUnitFrame([this](auto& f) { AddFrame(K::Unit, std::make_unique<TDrawUnitFrame>(&f)); });
  // A new announcement replaces the previous one-item or scripted draw-object drawer.
  layout.AddOnCreateOneKmk([this](TOneKmkAttribute& attribute) { SetOneKmk(attribute); });
  layout.AddOnCreatePDObject([this](TPDObjectAttribute& attribute) { SetPDObject(attribute); });
  layout.AddOnClearHeaderFrames([this] { ClearFrames(K::Header); });
  layout.AddOnClearDataFrames([this] { ClearFrames(K::Data); });
  layout.AddOnClearSoukatsuDataFrames([this] { ClearFrames(K::SoukatsuData); });
  layout.AddOnClearGraphFrames([this] { ClearFrames(K::Graph); });
  layout.AddOnClearHistogramFrames([this] { ClearFrames(K::Histogram); });
  layout.AddOnClearRyakuzuFrames([this] { ClearFrames(K::Ryakuzu); });
  layout.AddOnClearKshTableFrames([this] { ClearFrames(K::KshTable); });
  layout.AddOnClearSKmkTableFrames([this] { ClearFrames(K::SKmkTable); });
  layout.AddOnClearDataHanreiFrames([this] { ClearFrames(K::DataHanrei); });
  layout.AddOnClearGraphHanreiFrames([this] { ClearFrames(K::GraphHanrei); });
  layout.AddOnClearInkanFrames([this] { ClearFrames(K::Inkan); });
  layout.AddOnClearEInkanFrames([this] { ClearFrames(K::EInkan); });
  layout.AddOnClearUnitFrames([this] { ClearFrames(K::Unit); });
  // The sketch drawers must already exist for the link to take effect, because an index beyond
  // them is ignored.
  layout.AddOnLoadDataFrame([this](int k, TDataFrameAttribute& dataFrame) { SetRyakuzuDataFrame(k, dataFrame); });
}

void TDrawPage::Draw(TPrfFrmOrigin& page, const TDataListItem& data) {
  TDataListItem frameData;
  // One frameData buffer serves every drawer. Before drawer i of n draws, SetFrameItem fills the
  // buffer from the sheet data, using what that drawer reports through CellsRead.
  for (TDrawFrameList& drawers : frames_) {
    const int32_t n = static_cast<int32_t>(drawers.size());
    for (int32_t i = 0; i < n; ++i) {
      TSetFrameItemList::SetFrameItem(&data, i, &frameData, n, drawers[i]->CellsRead());
      drawers[i]->Draw(page, frameData);
    }
  }
  // This is checked only after all frames have drawn, so a layout that lacks either draw-object
  // drawer fails with kNoObject after its frames are already on the page.
  rtl::Assert(oneKmk_ && pdObject_, kNoObject);
  oneKmk_->Draw(page, data);
  pdObject_->Draw(page, data);
}

void TDrawPage::SetOneKmk(TOneKmkAttribute& attribute) { oneKmk_ = std::make_unique<TDrawOneKmk>(&attribute); }

void TDrawPage::SetPDObject(const TPDObjectAttribute& attribute) {
  pdObject_ = std::make_unique<TDrawPDObject>(&attribute);
}

void TDrawPage::SetRyakuzuDataFrame(int k, TDataFrameAttribute& dataFrame) {
  TDrawFrameList& sketches = Frames(TFrameKind::Ryakuzu);
  // Any index outside the sketch list is ignored, including every index while no sketch frame
  // exists. A drawer of that kind that is not a TDrawRyakuzuFrame is skipped as well.
  if (k < 0 || k >= static_cast<int>(sketches.size())) return;
  if (auto* sketch = dynamic_cast<TDrawRyakuzuFrame*>(sketches[static_cast<size_t>(k)].get()))
    sketch->SetDataFrame(dataFrame);
}
