/*
 * Loads a plug-in with dlopen once SharedObjectFault has found nothing against the file, resolves
 * CreatePrf in the constructor and unloads in the destructor; messages are composed in UTF-8 and
 * thrown converted to CP932.
 */
#include "host/app/PluginLibrary.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/files/SharedObject.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace host {

namespace {

[[noreturn]] void Fail(const std::string& utf8) { throw rtl::EInOutError(rtl::Utf8ToCp932(utf8)); }

}  // namespace

// Made absolute, the path contains a slash, so dlopen takes it as it stands rather than searching
// the library paths.
PluginLibrary::PluginLibrary(const std::string& path) : path_(std::filesystem::absolute(path).string()) {
  if (std::string fault = rtl::SharedObjectFault(path_); !fault.empty())
    Fail("cannot load the plug-in " + path_ + ": " + fault);
  // RTLD_NOW fails here on a symbol that cannot be resolved instead of at a later call; RTLD_LOCAL
  // keeps the plug-in's symbols from later libraries.
  handle_ = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) Fail("cannot load the plug-in " + path_ + ": " + ::dlerror());
  create_ = reinterpret_cast<decltype(&CreatePrf)>(::dlsym(handle_, "CreatePrf"));
  if (!create_) {
    ::dlclose(handle_);
    Fail(path_ + " is not a print-form plug-in: it has no CreatePrf");
  }
}

PluginLibrary::~PluginLibrary() { ::dlclose(handle_); }

TPrfExports& PluginLibrary::Create() {
  TPrfExports* prf = create_();
  if (!prf) Fail("the plug-in " + path_ + " could not be created (its settings may be missing)");
  return *prf;
}

}  // namespace host
