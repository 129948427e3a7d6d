// Notes of a library on standard error, in the voice of the program it runs in.
#pragma once

#include <string>

// Says one line (UTF-8) on standard error as the host program says its own:
// after the program's name and ": ", on a line of its own also where a
// progress line stands on a terminal.
void SayNote(const std::string& utf8);
