// The drawer of an item table frame.
#pragma once

#include "prf/src/Attribute/SKmkTable/SKmkTableFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"

class TDrawSKmkTableFrame : public TSilentFrameDrawer<TSKmkTableFrameAttribute> {
public:
  using TSilentFrameDrawer::TSilentFrameDrawer;
};
