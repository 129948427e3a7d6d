/*
 * Clears a request record byte by byte, the pointer union and padding included.
 */
#include "prf/src/Tools_YekWin/YekDll.h"

#include <cstring>

void InitYekDll(TYekDll& request) { std::memset(&request, 0, sizeof request); }
