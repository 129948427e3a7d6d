// The library's entry: loading the library creates the single plug-in
// object, unloading frees it (see TPrfLibrary). A failure while loading
// leaves no object, and CreatePrf then returns null.
#include "plugins/LQN2100/Kokudo0.h"
#include "prf/src/Draw/DrawObject/ChildrenPrfDrawKeywords.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawCommands.h"
#include "prf/src/Draw/DrawObject/ParentsPrfDOFunction.h"
#include "prf/src/Draw/OneKmk/PrfDrawObjectForOneKmk.h"
#include "prf/src/PrfLibrary.h"

namespace {

std::unique_ptr<TPrfExports> CreatePlugin() {
  // The draw-object registries, made before the plug-in object so that they
  // are freed after it; each draw-object class registers here.
  GetPrfDrawObjectListForOneKmk();
  GetParentsPrfDrawObjectList().Register<TParentsPrfAutoDrawCommand>();
  RegisterChildrenPrfDrawObjects(GetChildrenPrfDrawObjectList());
  RegisterCommandPrfDrawObjects(GetCommandPrfDrawObjectList());
  return std::make_unique<TPrfDll>("LQN2100", TDtlOriginClass(), TComOriginClass());
}

const TPrfLibrary gLibrary(CreatePlugin);

}  // namespace

extern "C" TPrfExports* CreatePrf() { return gLibrary.Plugin(); }
