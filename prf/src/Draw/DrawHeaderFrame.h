// The drawer of a header frame.
#pragma once

#include "prf/src/Attribute/HeaderFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"

class TDrawHeaderFrame : public TSilentFrameDrawer<THeaderFrameAttribute> {
public:
  using TSilentFrameDrawer::TSilentFrameDrawer;
};
