// The drawer of a header frame: it keeps a drawer for the header content
// that its frame announces each time it loads, and draws it for the item and
// survey point of the sheet's first cell.
#pragma once

#include "prf/src/Attribute/HeaderFrameAttribute.h"
#include "prf/src/Draw/DrawContentFrame.h"
#include "prf/src/Draw/DrawHeader.h"

class TDrawHeaderFrame
    : public TContentFrameDrawer<THeaderFrameAttribute, TDrawHeader, &THeaderFrameAttribute::AddOnCreateHeader> {
public:
  using TContentFrameDrawer::TContentFrameDrawer;

  // "表題描画オブジェクトがありません。" without a frame attribute; nothing
  // when the frame is not Visible.
  void Draw(TPrfFrmOrigin& page, const TDataListItem& frameData) override;
  TShareCells CellsRead() const override { return TShareCells::First; }

  const TDrawHeader* Header() const { return Content(); }
};
