#include "platform/rtl/NoMemory.h"

#include <new>

namespace rtl {

void NoMemory() {
  if (const std::new_handler handler = std::get_new_handler()) handler();
  throw std::bad_alloc();
}

}  // namespace rtl
