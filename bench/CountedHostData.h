// The host's data function with a count of the requests it answered, for
// benchmarks that report requests per sheet.
#pragma once

#include <cstdint>

#include "host/data/HostFunctions.h"
#include "prf/src/Tools_YekWin/YekHost.h"

inline int64_t& RequestCount() {
  static int64_t count = 0;
  return count;
}

inline int32_t CountedHostData(TYekDll* request) {
  ++RequestCount();
  return host::HostData(request);
}
