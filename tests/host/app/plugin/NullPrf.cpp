// A print-form plug-in that cannot be created: CreatePrf gives no object.
#include "prf/src/PrfExports.h"

extern "C" TPrfExports* CreatePrf() { return nullptr; }
