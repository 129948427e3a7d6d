/*
 * Lifts any "GW" value below 1, including 0, to 1.
 */
#include "prf/src/PrtParts/GraphWidth.h"

#include <algorithm>

#include "lib/foundation/ExtStringList.h"
#include "lib/foundation/SettingsNumbers.h"

int32_t ReadGraphWidth(const TExtStringList& commonSettings) {
  return std::max(ReadCount({commonSettings, "GW"}, 0), 1);
}
