// The drawer of a unit-label frame.
#pragma once

#include "prf/src/Attribute/UnitFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"

class TDrawUnitFrame : public TSilentFrameDrawer<TUnitFrameAttribute> {
public:
  using TSilentFrameDrawer::TSilentFrameDrawer;
};
