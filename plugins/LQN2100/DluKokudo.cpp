// The library's entry: loading the library starts the outside libraries and
// creates the single plug-in object; unloading frees the object, removes the
// temporary seal folder and releases the outside libraries (the host data
// library excepted). A failure while
// loading leaves no object, and CreatePrf then returns null.
#include <memory>

#include "lib/drawing/ImageKit5.h"
#include "lib/drawing/LumbraMgr.h"
#include "lib/drawing/OrkestUtils.h"
#include "plugins/LQN2100/Kokudo0.h"
#include "prf/src/Attribute/SealService.h"
#include "prf/src/PrfExports.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "prf/src/dialogs/SealMetafile.h"

namespace {

class TLibrary {
public:
  // In dependency order: the draw-object registries (their registrations
  // belong at the start of this block), the seal picture format and the
  // seal service, the picture viewer (which records the network folder of
  // the project's application root), the CAD viewer's pens, then the
  // plug-in object.
  TLibrary() noexcept {
    try {
      TGraphicINB::Register();
      SetSealService(std::make_unique<TSealMetafiles>());
      LumbraInitialization();
      OrkestUtilsInitialization();
      plugin_ = std::make_unique<TPrfDll>("LQN2100", TDtlOriginClass(), TComOriginClass());
    } catch (...) {
      plugin_.reset();
    }
  }
  ~TLibrary() {
    plugin_.reset();
    ClearSealTempFolder();
    LumbraFinalization();
    FreeImageKit();
  }
  TLibrary(const TLibrary&) = delete;
  TLibrary& operator=(const TLibrary&) = delete;

  TPrfExports* Plugin() const { return plugin_.get(); }

private:
  std::unique_ptr<TPrfDll> plugin_;
};

const TLibrary gLibrary;

}  // namespace

extern "C" TPrfExports* CreatePrf() { return gLibrary.Plugin(); }
