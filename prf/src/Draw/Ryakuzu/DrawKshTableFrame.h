// The drawer of a work-type table frame.
#pragma once

#include "prf/src/Attribute/SKmkTable/KshTableFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"

class TDrawKshTableFrame : public TSilentFrameDrawer<TKshTableFrameAttribute> {
public:
  using TSilentFrameDrawer::TSilentFrameDrawer;
};
