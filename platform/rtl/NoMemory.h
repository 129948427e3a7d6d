// Memory that a library (fontconfig, FreeType, HarfBuzz, cairo) could not
// allocate, met as a failed operator new meets it.
#pragma once

namespace rtl {

// Runs the program's handler of failed allocations, where it set one
// (which may end the program), then throws std::bad_alloc.
[[noreturn]] void NoMemory();

}  // namespace rtl
