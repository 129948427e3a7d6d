#include "prf/src/PrfLibrary.h"

#include "lib/drawing/ImageKit5.h"
#include "lib/drawing/LumbraMgr.h"
#include "lib/drawing/OrkestUtils.h"

TPrfLibrary::TPrfLibrary(const std::function<std::unique_ptr<TPrfExports>()>& create) noexcept {
  try {
    LumbraInitialization();
    OrkestUtilsInitialization();
    plugin_ = create();
  } catch (...) {
    plugin_.reset();
  }
}

TPrfLibrary::~TPrfLibrary() {
  plugin_.reset();
  LumbraFinalization();
  FreeImageKit();
}
