/*
 * Plug-in entry points that forward each request to one function-local DataEngine, built on first
 * use and shared by all five. HostData catches exceptions and writes their message to standard
 * error. HostKshData does not catch exceptions.
 */
#include "host/data/HostFunctions.h"

#include <cstdio>

#include "platform/rtl/Errors.h"

namespace host {
namespace {

constexpr int32_t kVersion = 100;
constexpr int32_t kNotAnswered = 1;

}  // namespace

DataEngine& ProcessEngine() {
  static DataEngine engine;
  return engine;
}

int32_t HostVersion(void*) { return kVersion; }

// A null request or a caught fault gives kNotAnswered (1); otherwise the engine's own result is
// returned unchanged.
int32_t HostData(TYekDll* request) {
  if (!request) return kNotAnswered;
  try {
    return ProcessEngine().Answer(*request);
  } catch (const rtl::Exception& e) {
    std::fprintf(stderr, "%s\n", e.MessageUtf8().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
  return kNotAnswered;
}

int32_t HostKshData(TYekKshRequest* request) {
  return request ? ProcessEngine().AnswerRelated(*request) : kNotAnswered;
}

// Returns 0 whether or not the request was null or answered.
int32_t HostKmkTextData(TYekKmkTextRequest* request) {
  if (request) ProcessEngine().AnswerKikakuMoji(*request);
  return 0;
}

int32_t HostKikTitleData(TYekKikTitleRequest* request) {
  if (request) ProcessEngine().AnswerKikakuTitle(*request);
  return 0;
}

}  // namespace host
