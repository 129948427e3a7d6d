// The library's one-item types in the registry of the test program,
// registered once as the library registers them when it loads.
#pragma once

#include "prf/src/Draw/OneKmk/PrfDrawObjectForOneKmk.h"

inline void RegisterLibraryOneKmkTypes() {
  static const bool registered = [] {
    RegisterPrfDrawObjectsForOneKmk(GetPrfDrawObjectListForOneKmk());
    return true;
  }();
  (void)registered;
}
