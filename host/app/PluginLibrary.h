// A print-form plug-in library loaded by absolute path, and its plug-in
// object. The object belongs to the library and goes with it.
#pragma once

#include <string>

#include "prf/src/PrfExports.h"

namespace host {

class PluginLibrary {
public:
  // Loads the library (a Linux path, made absolute). Throws rtl::EInOutError
  // when it cannot be loaded or does not export CreatePrf.
  explicit PluginLibrary(const std::string& path);
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;
  // Unloads the library, which frees its plug-in object.
  ~PluginLibrary();

  // The plug-in object from CreatePrf. Throws rtl::EInOutError when the
  // plug-in gives none.
  TPrfExports& Create();

private:
  std::string path_;
  void* handle_ = nullptr;
  decltype(&CreatePrf) create_ = nullptr;
};

}  // namespace host
