// The drawer of a data legend frame.
#pragma once

#include "prf/src/Attribute/DataHanrei/DataHanreiFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"

class TDrawDataHanreiFrame : public TSilentFrameDrawer<TDataHanreiFrameAttribute> {
public:
  using TSilentFrameDrawer::TSilentFrameDrawer;
};
