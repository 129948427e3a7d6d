// Errors whose message is written in UTF-8, as a message naming a Linux path
// is: a name that code page 932 cannot write still shows as it is written.
#pragma once

#include <string>

#include "platform/rtl/Errors.h"

namespace rtl {

// An EInOutError written in UTF-8: Message holds its CP932 form, as every
// error's does, and MessageUtf8 gives the text as written.
class EInOutErrorUtf8 : public EInOutError {
public:
  explicit EInOutErrorUtf8(std::string utf8);

  std::string Utf8;
};

}  // namespace rtl
