// Shell and system routines: opening documents, special folders, the
// platform checks the forms make, and the library search path text.
#pragma once

#include <string>
#include <string_view>

// Opens a Windows-form path with the program the desktop associates with it.
// With wait, waits for that program to end. A failure is shown in a message
// box; the result tells whether the open succeeded.
bool ShellOpen(std::string_view file, bool wait, bool minimise);

// path with a trailing "\" when it has none.
std::string AddBackslash(std::string_view path);

// The shell's special folder as a Windows-form path with a trailing "\";
// empty when it cannot be determined.
std::string GetSpecialFolder(int csidl);
std::string GetMyDocumentsFolder();
std::string GetNetHoodFolder();

// The platform checks of the forms: never the 9x line; always a current NT line.
bool IsWin9x();
bool IsWinNT6();

// The library search path text widened by the host folder and extra: current
// + ";" + host folder (no trailing "\") + ";" + extra. The process
// environment is left unchanged: outside libraries load by absolute path.
std::string AddToPath(std::string_view current, std::string_view extra);
