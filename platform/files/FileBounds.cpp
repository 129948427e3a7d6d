/*
 * Refuses a file above its kind's bound, with a message that names the file, its size and the
 * bound.
 */
#include "platform/files/FileBounds.h"

#include "platform/rtl/Utf8Errors.h"

namespace rtl {

void CheckFileSize(const std::string& name, int64_t size, const FileBound& bound) {
  // A size equal to maxBytes passes, and 16 << 20 shows as 16 MiB.
  if (size <= bound.maxBytes) return;
  throw EInOutErrorUtf8(name + ": the file holds " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(bound.maxBytes) + " bytes (" + std::to_string(bound.maxBytes >> 20) + " MiB) " +
                        bound.kind + " may hold");
}

}  // namespace rtl
