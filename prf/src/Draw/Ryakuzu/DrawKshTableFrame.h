// The drawer of a work-type table frame: it keeps a drawer for the table
// options that its frame announces each time it loads.
#pragma once

#include "prf/src/Attribute/SKmkTable/KshTableFrameAttribute.h"
#include "prf/src/Draw/DrawContentFrame.h"
#include "prf/src/Draw/Ryakuzu/DrawKshTable.h"

class TDrawKshTableFrame : public TContentFrameDrawer<TKshTableFrameAttribute, TDrawKshTable,
                                                      &TKshTableFrameAttribute::AddOnCreateKshTable> {
public:
  using TContentFrameDrawer::TContentFrameDrawer;

  // "工種連続描画オブジェクトがありません。" without the page's plug-in
  // object or a frame attribute; nothing when the frame is not Visible. The
  // table starts at the related data set that the frame's first cell names.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;
  TShareCells CellsRead() const override { return TShareCells::First; }
};
