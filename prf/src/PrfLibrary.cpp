#include "prf/src/PrfLibrary.h"

#include <utility>

#include "lib/drawing/ImageKit5.h"
#include "lib/drawing/LumbraMgr.h"
#include "lib/drawing/OrkestUtils.h"

TPrfLibrary::TPrfLibrary(const std::function<std::unique_ptr<TPrfExports>()>& create,
                         std::function<void()> unload) noexcept
    : unload_(std::move(unload)) {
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
  try {
    if (unload_) unload_();
  } catch (...) {
    // The library unloads all the same.
  }
  LumbraFinalization();
  FreeImageKit();
}
