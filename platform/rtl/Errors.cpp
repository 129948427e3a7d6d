#include "platform/rtl/Errors.h"

#include "platform/rtl/Encoding.h"

namespace rtl {

std::string Exception::MessageUtf8() const { return Cp932ToUtf8(Message); }

}  // namespace rtl
