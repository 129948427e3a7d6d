// The drawer of an item table frame: it keeps a drawer for the table
// options that its frame announces each time it loads.
#pragma once

#include "prf/src/Attribute/SKmkTable/SKmkTableFrameAttribute.h"
#include "prf/src/Draw/DrawContentFrame.h"
#include "prf/src/Draw/Ryakuzu/DrawSKmkTable.h"

class TDrawSKmkTableFrame : public TContentFrameDrawer<TSKmkTableFrameAttribute, TDrawSKmkTable,
                                                       &TSKmkTableFrameAttribute::AddOnCreateSKmkTable> {
public:
  using TContentFrameDrawer::TContentFrameDrawer;

  // "測定項目連続描画オブジェクトがありません。" without the page's plug-in
  // object or a frame attribute; nothing when the frame is not Visible. The
  // table lists the items of the frame's share of the sheet.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;
};
