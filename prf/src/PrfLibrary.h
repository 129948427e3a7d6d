// The life of a plug-in library's single plug-in object: loading the library
// starts the outside libraries the drawing needs and creates the object;
// unloading frees the object and releases them (the host data library
// excepted), then the process-wide caches of settings files and fonts. A
// failure while loading leaves no object.
#pragma once

#include <functional>
#include <memory>
#include <new>

#include "prf/src/PrfExports.h"

class TPrfLibrary {
public:
  // In dependency order: the picture viewer (which records the network
  // folder of the project's application root), the CAD viewer's pens, then
  // the plug-in object that create makes.
  explicit TPrfLibrary(const std::function<std::unique_ptr<TPrfExports>()>& create) noexcept;
  ~TPrfLibrary();
  TPrfLibrary(const TPrfLibrary&) = delete;
  TPrfLibrary& operator=(const TPrfLibrary&) = delete;

  // The object CreatePrf gives; null when creating it failed. Throws
  // std::bad_alloc when memory ran out while it was created.
  TPrfExports* Plugin() const {
    if (noMemory_) throw std::bad_alloc();
    return plugin_.get();
  }

private:
  std::unique_ptr<TPrfExports> plugin_;
  bool noMemory_ = false;
};
