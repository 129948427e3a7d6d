#include "prf/src/PrfLibrary.h"

#include "lib/drawing/ImageKit5.h"
#include "lib/drawing/LumbraMgr.h"
#include "lib/drawing/OrkestUtils.h"
#include "platform/gfx/FontFace.h"
#include "platform/profile/ProfileFile.h"

TPrfLibrary::TPrfLibrary(const std::function<std::unique_ptr<TPrfExports>()>& create) noexcept {
  try {
    LumbraInitialization();
    OrkestUtilsInitialization();
    plugin_ = create();
  } catch (const std::bad_alloc&) {
    plugin_.reset();
    noMemory_ = true;
  } catch (...) {
    plugin_.reset();
  }
}

TPrfLibrary::~TPrfLibrary() {
  plugin_.reset();
  LumbraFinalization();
  FreeImageKit();
  // The process-wide caches go with the library: nothing of it reads
  // settings or draws any more.
  rtl::ReleaseProfileCache();
  rtl::gfx::ReleaseFontFaces();
}
