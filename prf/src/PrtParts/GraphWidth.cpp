#include "prf/src/PrtParts/GraphWidth.h"

#include <algorithm>

#include "lib/foundation/ExtStringList.h"

int32_t ReadGraphWidth(const TExtStringList& commonSettings) { return std::max(commonSettings.IntValue0("GW"), 1); }
