// The library's entry: loading the library creates the single plug-in
// object, unloading frees it (see TPrfLibrary). A failure while loading
// leaves no object, and CreatePrf then returns null. Registrations of the
// draw-object registries belong in the creation, before the object is made.
#include "plugins/LQN2100/Kokudo0.h"
#include "prf/src/PrfLibrary.h"

namespace {

const TPrfLibrary gLibrary([] { return std::make_unique<TPrfDll>("LQN2100", TDtlOriginClass(), TComOriginClass()); });

}  // namespace

extern "C" TPrfExports* CreatePrf() { return gLibrary.Plugin(); }
