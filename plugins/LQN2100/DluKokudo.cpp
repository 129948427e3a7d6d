// The library's entry: loading the library starts the outside libraries and
// creates the single plug-in object; unloading frees the object and releases
// the outside libraries (the host data library excepted). A failure while
// loading leaves no object, and CreatePrf then returns null.
#include <memory>

#include "lib/drawing/ImageKit5.h"
#include "lib/drawing/LumbraMgr.h"
#include "lib/drawing/OrkestUtils.h"
#include "plugins/LQN2100/Kokudo0.h"
#include "prf/src/Draw/DrawObject/ChildrenPrfDrawObject.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawObject.h"
#include "prf/src/Draw/DrawObject/ParentsPrfDrawObject.h"
#include "prf/src/Draw/OneKmk/PrfDrawObjectForOneKmk.h"
#include "prf/src/PrfExports.h"

namespace {

class TLibrary {
public:
  // In dependency order: the draw-object registries (their registrations
  // belong at the start of this block), the picture viewer (which records the
  // network folder of the project's application root), the CAD viewer's
  // pens, then the plug-in object.
  TLibrary() noexcept {
    try {
      // The draw-object registries, made before the plug-in object so that
      // they are freed after it; each draw-object class registers here.
      GetPrfDrawObjectListForOneKmk();
      GetParentsPrfDrawObjectList();
      GetChildrenPrfDrawObjectList();
      GetCommandPrfDrawObjectList();
      LumbraInitialization();
      OrkestUtilsInitialization();
      plugin_ = std::make_unique<TPrfDll>("LQN2100", TDtlOriginClass(), TComOriginClass());
    } catch (...) {
      plugin_.reset();
    }
  }
  ~TLibrary() {
    plugin_.reset();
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
