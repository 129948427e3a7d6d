// The graph width of the common settings, which every control chart of the
// plug-ins divides its half range by.
#pragma once

#include <cstdint>

class TExtStringList;

// [Common Setting] "GW": 1 standard width, 2 narrow. The common-settings
// dialog writes 0 for a missing key and the shipped settings may hold none,
// so a value below 1 counts as the standard width.
int32_t ReadGraphWidth(const TExtStringList& commonSettings);
