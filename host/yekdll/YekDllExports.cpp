// The five functions of the host data library. They answer from the data set
// named by the environment variable LQN_DATA_FILE (a Linux path), opened on
// the first request, or from the one a folder and open request (codes 0 and
// 2) names. No exception leaves these functions.
#include <cstdio>
#include <cstdlib>

#include "host/data/DataEngine.h"
#include "platform/rtl/Errors.h"

namespace {

constexpr int32_t kVersion = 100;

host::DataEngine& Engine() {
  static host::DataEngine engine;
  static bool tried = false;
  if (!tried) {
    tried = true;
    const char* file = std::getenv("LQN_DATA_FILE");
    if (file && *file) {
      try {
        engine.Open(file);
      } catch (const rtl::Exception& e) {
        std::fprintf(stderr, "YekDll: %s\n", e.MessageUtf8().c_str());
      }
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
    std::fprintf(stderr, "YekDll: %s\n", e.MessageUtf8().c_str());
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
