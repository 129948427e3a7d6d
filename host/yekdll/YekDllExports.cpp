// The five functions of the host data library. The current project comes
// from the registry values DataDir and DataFile under "Software\Varlo": its
// data sub-folder (DataDir + DataFile up to its first ".") is the folder the
// open requests (code 2) name their data sets in; a DataFile that is itself
// a JSON data set is opened at once.
#include <cstdio>

#include "host/data/DataSetLoader.h"
#include "host/data/HostFunctions.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Tools_YekWin/YekHost.h"

namespace {

// The library serves one job of the host that loads it: each data set file
// is read once while it is loaded. Under a host program that shares its
// loader, the library's loads are the host's, in the host's job, and this
// job of its own stays unused.
const host::FilesReadOncePerJob gFilesOfJob;

// Sends a folder (code 0) or open (code 2) request with a Windows-form path.
void Request(int32_t code, const std::string& path) {
  TYekDll r = NewYekRequest(code);
  SetYekInputText(r, path);
  host::HostData(&r);
}

void OpenCurrentProject() {
  rtl::TRegistry registry;
  if (!registry.OpenKeyReadOnly("Software\\Varlo")) return;
  std::string dir = registry.ReadString("DataDir");
  std::string file = registry.ReadString("DataFile");
  size_t dot = file.find('.');
  if (file.empty() || dot == 0) return;
  if (dot != std::string::npos) Request(YekCode::DataFolder, dir + file.substr(0, dot) + "\\");
  if (rtl::SameText(file.substr(dot == std::string::npos ? file.size() : dot), ".json")) {
    Request(YekCode::OpenData, dir + file);
  }
}

// Reads the current project once, before the first request is answered.
void Prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  try {
    OpenCurrentProject();
  } catch (const rtl::Exception& e) {
    std::fprintf(stderr, "%s\n", e.MessageUtf8().c_str());
  }
}

}  // namespace

#define YEKDLL_EXPORT extern "C" __attribute__((visibility("default")))

YEKDLL_EXPORT int32_t GetYekDllVersion(void* appWindow) { return host::HostVersion(appWindow); }

YEKDLL_EXPORT int32_t GetYekDllData(TYekDll* request) {
  Prepare();
  return host::HostData(request);
}

YEKDLL_EXPORT int32_t GetYekDllKshData(TYekKshRequest* request) {
  Prepare();
  return host::HostKshData(request);
}

YEKDLL_EXPORT int32_t GetYekDllKmkTextData(TYekKmkTextRequest* request) {
  Prepare();
  return host::HostKmkTextData(request);
}

YEKDLL_EXPORT int32_t GetYekDllKikTitleData(TYekKikTitleRequest* request) {
  Prepare();
  return host::HostKikTitleData(request);
}
