/*
 * Gives exception messages in UTF-8, returning the stored UTF-8 text of an EInOutErrorUtf8 instead
 * of converting its CP932 message back.
 */
#include "platform/rtl/Errors.h"

#include "platform/rtl/Encoding.h"
#include "platform/rtl/Utf8Errors.h"

namespace rtl {

std::string Exception::MessageUtf8() const {
  if (const auto* written = dynamic_cast<const EInOutErrorUtf8*>(this)) return written->Utf8;
  return Cp932ToUtf8(Message);
}

EInOutErrorUtf8::EInOutErrorUtf8(std::string utf8) : EInOutError(Utf8ToCp932(utf8)), Utf8(std::move(utf8)) {}

}  // namespace rtl
