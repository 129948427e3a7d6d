// The drawer of a data table frame or a summary data table frame.
#pragma once

#include "prf/src/Attribute/Data/DataGridFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"

class TDrawDataFrame : public TSilentFrameDrawer<TDataGridFrameAttribute> {
public:
  using TSilentFrameDrawer::TSilentFrameDrawer;
};
