/*
 * Loads the host data library and looks up its three entry points, closing it again if any is
 * missing; the destructor closes it, so the function pointers are valid only while the object
 * lives.
 */
#include "host/app/HostDataLibrary.h"

#include <dlfcn.h>

#include <string>

#include "platform/files/SharedObject.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Tools_YekWin/YekHost.h"

namespace host {

HostDataLibrary::HostDataLibrary() {
  const std::string path = YekDllPath();
  if (std::string fault = rtl::SharedObjectFault(path); !fault.empty())
    throw rtl::EInOutError(rtl::Utf8ToCp932("cannot load the host data library " + path + ": " + fault));
  // RTLD_NOW resolves every symbol while loading, so a missing dependency fails here and not at a
  // later call.
  handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_)
    throw rtl::EInOutError(rtl::Utf8ToCp932("cannot load the host data library " + path + ": " + ::dlerror()));
  Version = reinterpret_cast<TGetYekDllVersion>(::dlsym(handle_, kYekDllVersionName));
  Data = reinterpret_cast<TGetYekDllData>(::dlsym(handle_, kYekDllDataName));
  KshData = reinterpret_cast<TGetYekDllKshData>(::dlsym(handle_, kYekDllKshDataName));
  if (!Version || !Data || !KshData) {
    ::dlclose(handle_);
    throw rtl::EInOutError(rtl::Utf8ToCp932(path + " is not a host data library"));
  }
}

HostDataLibrary::~HostDataLibrary() { ::dlclose(handle_); }

}  // namespace host
