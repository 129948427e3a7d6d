// The drawer of a sketch frame. The page drawer links it to the data frame of
// the same number once the layout has loaded.
#pragma once

#include "prf/src/Attribute/Data/DataFrameAttribute.h"
#include "prf/src/Attribute/RyakuzuFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"

class TDrawRyakuzuFrame : public TSilentFrameDrawer<TRyakuzuFrameAttribute> {
public:
  using TSilentFrameDrawer::TSilentFrameDrawer;

  void SetDataFrame(TDataFrameAttribute& dataFrame) { dataFrame_ = &dataFrame; }
  // nullptr until a data frame is linked.
  TDataFrameAttribute* DataFrame() const { return dataFrame_; }

private:
  TDataFrameAttribute* dataFrame_ = nullptr;
};
