// The drawer of a graph legend frame.
#pragma once

#include "prf/src/Attribute/DataHanrei/GraphHanreiFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"

class TDrawGraphHanreiFrame : public TSilentFrameDrawer<TGraphHanreiFrameAttribute> {
public:
  using TSilentFrameDrawer::TSilentFrameDrawer;
};
