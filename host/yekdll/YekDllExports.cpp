// The five functions of the host data library. The current project comes
// from the registry values DataDir and DataFile under "Software\Varlo": its
// data sub-folder (DataDir + DataFile up to its first ".") is the folder the
// open requests (code 2) name their data sets in; a DataFile that is itself
// a JSON data set is opened at once. No exception leaves these functions.
#include <cstdio>
#include <cstring>

#include "host/data/DataEngine.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"

namespace {

constexpr int32_t kVersion = 100;

void Report(const rtl::Exception& e) { std::fprintf(stderr, "YekDll: %s\n", e.MessageUtf8().c_str()); }

// Sends a folder (code 0) or open (code 2) request with a Windows-form path.
void Request(host::DataEngine& engine, int32_t code, const std::string& path) {
  TYekDll r;
  InitYekDll(r);
  r.Code = code;
  std::strncpy(r.Text0, path.c_str(), sizeof r.Text0 - 1);
  engine.Answer(r);
}

void OpenCurrentProject(host::DataEngine& engine) {
  rtl::TRegistry registry;
  if (!registry.OpenKeyReadOnly("Software\\Varlo")) return;
  std::string dir = registry.ReadString("DataDir");
  std::string file = registry.ReadString("DataFile");
  size_t dot = file.find('.');
  if (file.empty() || dot == 0) return;
  if (dot != std::string::npos) Request(engine, YekCode::DataFolder, dir + file.substr(0, dot) + "\\");
  if (rtl::SameText(file.substr(dot == std::string::npos ? file.size() : dot), ".json")) {
    Request(engine, YekCode::OpenData, dir + file);
  }
}

host::DataEngine& Engine() {
  static host::DataEngine engine;
  static bool projectRead = false;
  if (!projectRead) {
    projectRead = true;
    try {
      OpenCurrentProject(engine);
    } catch (const rtl::Exception& e) {
      Report(e);
    }
  }
  return engine;
}

}  // namespace

#define YEKDLL_EXPORT extern "C" __attribute__((visibility("default")))

YEKDLL_EXPORT int32_t GetYekDllVersion(void*) { return kVersion; }

YEKDLL_EXPORT int32_t GetYekDllData(TYekDll* request) {
  if (!request) return 1;
  try {
    return Engine().Answer(*request);
  } catch (const rtl::Exception& e) {
    Report(e);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "YekDll: %s\n", e.what());
  }
  return 1;
}

YEKDLL_EXPORT int32_t GetYekDllKshData(TYekKshRequest* request) {
  return request ? Engine().AnswerRelated(*request) : 1;
}

YEKDLL_EXPORT int32_t GetYekDllKmkTextData(TYekKmkTextRequest* request) {
  if (request) Engine().AnswerKikakuMoji(*request);
  return 0;
}

YEKDLL_EXPORT int32_t GetYekDllKikTitleData(TYekKikTitleRequest* request) {
  if (request) Engine().AnswerKikakuTitle(*request);
  return 0;
}
