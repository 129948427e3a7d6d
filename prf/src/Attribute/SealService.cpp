/*
 * Holds the process-wide seal service, built on first use, and decodes stored seal codes.
 */
#include "prf/src/Attribute/SealService.h"

#include "lib/foundation/ExtString.h"

namespace {

constexpr size_t kPackedLength = 5;

std::unique_ptr<TSealService>& Installed() {
  static std::unique_ptr<TSealService> service = std::make_unique<TSealService>();
  return service;
}

}  // namespace

TSealService& SealService() { return *Installed(); }

void SetSealService(std::unique_ptr<TSealService> service) {
  Installed() = service ? std::move(service) : std::make_unique<TSealService>();
}

int32_t DecodePassCode(std::string_view value) {
  // Shorter values give 0 instead of being decoded, so DecodeInt5 always sees five bytes.
  return value.size() < kPackedLength ? 0 : TKstring::DecodeInt5(value);
}
