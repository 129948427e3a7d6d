// The library's entry: loading the library creates the single plug-in
// object, unloading frees it (see TPrfLibrary) and then removes the temporary
// seal folder. A failure while loading leaves no object, and CreatePrf then
// returns null.
#include "plugins/LQN2100/DtlKokudo.h"
#include "plugins/LQN2100/Kokudo0.h"
#include "prf/src/Attribute/SealService.h"
#include "prf/src/Draw/DrawObject/ChildrenPrfDrawKeywords.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawCommands.h"
#include "prf/src/Draw/DrawObject/ParentsPrfDOFunction.h"
#include "prf/src/Draw/OneKmk/PrfDrawObjectForOneKmk.h"
#include "prf/src/PrfLibrary.h"
#include "prf/src/dialogs/ComDialog.h"
#include "prf/src/dialogs/DeferredDtlDialog.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "prf/src/dialogs/SealMetafile.h"

namespace {

// In dependency order: the draw-object registries (made before the plug-in
// object so that they are freed after it; each draw-object class registers
// here), the seal picture format and the seal service, then the plug-in
// object with its detail dialog, which makes its window when first shown.
std::unique_ptr<TPrfExports> CreatePlugin() {
  RegisterPrfDrawObjectsForOneKmk(GetPrfDrawObjectListForOneKmk());
  GetParentsPrfDrawObjectList().Register<TParentsPrfAutoDrawCommand>();
  RegisterChildrenPrfDrawObjects(GetChildrenPrfDrawObjectList());
  RegisterCommandPrfDrawObjects(GetCommandPrfDrawObjectList());
  TGraphicINB::Register();
  SetSealService(std::make_unique<TSealMetafiles>());
  const TDtlOriginClass detailDialog = [] {
    return std::make_unique<TDeferredDtlDialog>([] { return std::make_unique<TFrmKokudo>(); });
  };
  return std::make_unique<TPrfDll>("LQN2100", detailDialog, [] { return std::make_unique<TComDialog>(); });
}

// Removes the temporary seal folder once the plug-in object is freed: it is
// declared before the library object, so it goes after it. It makes the seal
// service's holder first, so that the holder goes after it whatever order the
// library's other units start in.
struct TSealFolderCleanup {
  TSealFolderCleanup() { SealService(); }
  ~TSealFolderCleanup() { ClearSealTempFolder(); }
};

const TSealFolderCleanup gSealFolderCleanup;
const TPrfLibrary gLibrary(CreatePlugin);

}  // namespace

extern "C" TPrfExports* CreatePrf() { return gLibrary.Plugin(); }
