/*
 * Draws the line only when out is a terminal, each time returning to the line's start and erasing
 * it ("\r\033[K") before the text, so redirected output receives nothing.
 */
#include "host/app/Progress.h"

#include <unistd.h>

namespace host {

Progress::Progress(int total, std::FILE* out) : total_(total), out_(out), shown_(::isatty(::fileno(out)) == 1) {}

Progress::~Progress() {
  if (shown_) std::fputs("\r\033[K", out_);
}

void Progress::Show(int done, int page, int sheet) {
  if (!shown_) return;
  std::fprintf(out_, "\r\033[Kprinting sheet %d of %d (page %d, sheet %d)", done + 1, total_, page, sheet);
  std::fflush(out_);
}

}  // namespace host
