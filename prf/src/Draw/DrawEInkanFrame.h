// The drawer of an electronic-seal frame.
#pragma once

#include "prf/src/Attribute/EInkanFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"

class TDrawEInkanFrame : public TSilentFrameDrawer<TEInkanFrameAttribute> {
public:
  using TSilentFrameDrawer::TSilentFrameDrawer;
};
