// The host data library of the host folder ("Common Files\Bin\YekDll.so"),
// the one the plug-in binds. The host hands the library's own functions to
// the plug-in, so that the host's answers and the library's (the titles of
// the tolerance kinds, the items' free tolerance texts) come from one data
// engine: the one that opened the host's data set.
#pragma once

#include "prf/src/Tools_YekWin/YekDll.h"

namespace host {

class HostDataLibrary {
public:
  // Loads the library at YekDllPath (the host folder must be chosen), once
  // it is found whole (a file cut short would crash the loader). Throws
  // rtl::EInOutError when it cannot be loaded or lacks one of the host's
  // three functions.
  HostDataLibrary();
  HostDataLibrary(const HostDataLibrary&) = delete;
  HostDataLibrary& operator=(const HostDataLibrary&) = delete;
  ~HostDataLibrary();

  TGetYekDllVersion Version = nullptr;
  TGetYekDllData Data = nullptr;
  TGetYekDllKshData KshData = nullptr;

private:
  void* handle_ = nullptr;
};

}  // namespace host
