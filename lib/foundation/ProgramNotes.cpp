/*
 * Writes a note to standard error after the program's short name, first wiping the current
 * terminal line.
 */
#include "lib/foundation/ProgramNotes.h"

#include <cerrno>
#include <cstdio>

#include <unistd.h>

void SayNote(const std::string& utf8) {
  // A carriage return plus erase-to-end-of-line clears a progress line; this is done only on a
  // terminal.
  if (::isatty(::fileno(stderr)) == 1) std::fputs("\r\033[K", stderr);
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, utf8.c_str());
  std::fflush(stderr);
}
