#include "prf/src/Attribute/SealService.h"

namespace {

std::unique_ptr<TSealService>& Installed() {
  static std::unique_ptr<TSealService> service = std::make_unique<TSealService>();
  return service;
}

}  // namespace

TSealService& SealService() { return *Installed(); }

void SetSealService(std::unique_ptr<TSealService> service) {
  Installed() = service ? std::move(service) : std::make_unique<TSealService>();
}
