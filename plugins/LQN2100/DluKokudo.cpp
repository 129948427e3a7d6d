// The library's entry: loading the library creates the single plug-in
// object, unloading frees it (see TPrfLibrary) and then deletes the
// temporary seal folder. A failure while loading leaves no object, and
// CreatePrf then returns null.
#include "plugins/LQN2100/Kokudo0.h"
#include "prf/src/Attribute/SealService.h"
#include "prf/src/Draw/DrawObject/ChildrenPrfDrawObject.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawObject.h"
#include "prf/src/Draw/DrawObject/ParentsPrfDrawObject.h"
#include "prf/src/Draw/OneKmk/PrfDrawObjectForOneKmk.h"
#include "prf/src/PrfLibrary.h"

namespace {

std::unique_ptr<TPrfExports> CreatePlugin() {
  // The draw-object registries and the seal service, made before the
  // plug-in object so that they are freed after it and after the unloading
  // has cleared the seal folder; each draw-object class registers here.
  SealService();
  GetPrfDrawObjectListForOneKmk();
  GetParentsPrfDrawObjectList();
  GetChildrenPrfDrawObjectList();
  GetCommandPrfDrawObjectList();
  return std::make_unique<TPrfDll>("LQN2100", TDtlOriginClass(), TComOriginClass());
}

// The seal pictures the pages prepare while they load stay in the temporary
// seal folder until the library unloads: a page that reloads its settings
// frees its drawers after the pages before it have prepared their seals.
const TPrfLibrary gLibrary(CreatePlugin, ClearSealTempFolder);

}  // namespace

extern "C" TPrfExports* CreatePrf() { return gLibrary.Plugin(); }
