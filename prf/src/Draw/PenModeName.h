// The pen modes of the draw-object settings by name: "pmBlack" 0 to
// "pmNotXor" 15, compared without regard to case.
#pragma once

#include <cstdint>
#include <string_view>

// 4 (copy) for an empty name, -1 for a name that is not a pen mode; the
// caller hands the value to the canvas as it is.
int32_t PenModeOfName(std::string_view name);
// The name of a pen mode; empty for a value that is not a pen mode, which
// PenModeOfName reads as copy.
std::string_view PenModeName(int32_t mode);
