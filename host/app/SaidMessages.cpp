#include "host/app/SaidMessages.h"

#include <unistd.h>

#include "platform/desktop/MessageBox.h"
#include "platform/rtl/Encoding.h"

namespace host {

SayMessageBoxes::SayMessageBoxes(std::FILE* err, const char* program) {
  rtl::desktop::MessageService::SetSink([this, err, program](const rtl::desktop::MessageBoxRecord& box) {
    const std::string line = OneLine(box.text);
    if (!said_.insert(line).second) return;
    // Clears a progress line standing on a terminal.
    if (::isatty(::fileno(err)) == 1) std::fputs("\r\033[K", err);
    std::fprintf(err, "%s: %s\n", program, line.c_str());
    std::fflush(err);
  });
}

SayMessageBoxes::~SayMessageBoxes() { rtl::desktop::MessageService::SetSink({}); }

std::string OneLine(std::string_view cp932) {
  // Neither CR nor LF is ever the second byte of a double-byte character.
  std::string line;
  bool broken = false;
  for (const char c : cp932) {
    if (c == '\r' || c == '\n') {
      broken = !line.empty();
      continue;
    }
    if (broken) line += ' ';
    broken = false;
    line += c;
  }
  return rtl::Cp932ToUtf8(line);
}

}  // namespace host
