// The drawer of a seal-column frame.
#pragma once

#include "prf/src/Attribute/InkanFrameAttribute.h"
#include "prf/src/Draw/DrawFrame.h"

class TDrawInkanFrame : public TSilentFrameDrawer<TInkanFrameAttribute> {
public:
  using TSilentFrameDrawer::TSilentFrameDrawer;
};
