#include "platform/rtl/NoMemory.h"

#include <sys/mman.h>

#include <new>

namespace rtl {

void NoMemory() {
  if (const std::new_handler handler = std::get_new_handler()) handler();
  throw std::bad_alloc();
}

void EnsureHeadroom(size_t bytes) {
  // Mapped and given back at once: only the room is asked for, nothing is
  // touched.
  void* room = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED) NoMemory();
  ::munmap(room, bytes);
}

}  // namespace rtl
