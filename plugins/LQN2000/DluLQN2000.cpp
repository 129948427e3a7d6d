// The library's entry: loading the library creates the single plug-in
// object, unloading frees it (see TPrfLibrary). A failure while loading,
// the silent cancel of a missing shipped page template included, leaves no
// object, and CreatePrf then returns null.
#include "plugins/LQN2000/LQN20000.h"
#include "prf/src/PrfLibrary.h"

namespace {

const TPrfLibrary gLibrary([] { return std::make_unique<TPrfDll>("LQN2000", TDtlOriginClass(), TComOriginClass()); });

}  // namespace

extern "C" TPrfExports* CreatePrf() { return gLibrary.Plugin(); }
