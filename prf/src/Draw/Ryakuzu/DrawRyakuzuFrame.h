// The drawer of a sketch frame: it keeps a drawer for the sketch options
// that its frame announces each time it loads. The page drawer links it to
// the data frame of the same number once the layout has loaded.
#pragma once

#include "prf/src/Attribute/RyakuzuFrameAttribute.h"
#include "prf/src/Draw/DrawContentFrame.h"
#include "prf/src/Draw/Ryakuzu/DrawRyakuzu.h"

class TDrawRyakuzuFrame
    : public TContentFrameDrawer<TRyakuzuFrameAttribute, TDrawRyakuzu, &TRyakuzuFrameAttribute::AddOnCreateRyakuzu> {
public:
  using TContentFrameDrawer::TContentFrameDrawer;

  // Hands the data frame to the sketch drawer; the assertion
  // "TDrawRyakuzuのインスタンスが生成されていません。" before the frame
  // has announced its sketch options.
  void SetDataFrame(TDataFrameAttribute& dataFrame);

  // "略図描画オブジェクトがありません。" without the page's plug-in object
  // or a frame attribute; nothing when the frame is not Visible. The sketch
  // shows the items of the frame's share of the sheet.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;
};
