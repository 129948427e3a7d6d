// The library's entry: loading the library installs the seal picture format
// and the seal service, then creates the single plug-in object; unloading
// frees it (see TPrfLibrary), which removes the temporary seal folder. A
// failure while loading, the silent cancel of a missing shipped page
// template included, leaves no object, and CreatePrf then returns null.
#include "plugins/LQN2000/LQN20000.h"
#include "plugins/LQN2000/ValueTexts.h"
#include "prf/src/Attribute/SealService.h"
#include "prf/src/PrfLibrary.h"
#include "prf/src/dialogs/ComDialog.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "prf/src/dialogs/SealMetafile.h"

namespace {

// The seal service is made before the plug-in object, so that it is freed
// after it.
std::unique_ptr<TPrfExports> CreatePlugin() {
  TGraphicINB::Register();
  SetSealService(std::make_unique<TSealMetafiles>());
  return std::make_unique<TPrfDll>("LQN2000", TDtlOriginClass(), [] {
    return std::make_unique<TComDialog>(TPrfFrame::FixedLayout, ReadGrpLineFreeLines);
  });
}

const TPrfLibrary gLibrary(CreatePlugin);

}  // namespace

extern "C" TPrfExports* CreatePrf() { return gLibrary.Plugin(); }
