// Memory that a library (fontconfig, FreeType, HarfBuzz, cairo) could not
// allocate, met as a failed operator new meets it.
#pragma once

#include <cstddef>

namespace rtl {

// Runs the program's handler of failed allocations, where it set one
// (which may end the program), then throws std::bad_alloc.
[[noreturn]] void NoMemory();

// Before a call into a library that does not check every allocation it
// makes (fontconfig), makes sure that `bytes` of memory can still be had,
// else meets the lack as NoMemory does: the library then never runs out
// half-way through and goes on with a null pointer.
void EnsureHeadroom(size_t bytes);

}  // namespace rtl
