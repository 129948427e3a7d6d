// What the band colour panel of the common-settings dialog needs to know of
// a plug-in's free lines (任意線１ to 任意線３), which each plug-in reads from
// its own settings.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

class TPrfOrigin;

// For each free line (0 to 2) whether its lower or its upper line is on and
// its lower line's percentage, and whether free-line bands exist at all
// (the free lines are drawn for a tolerance kind).
struct TFreeLineState {
  std::array<bool, 3> On{};
  std::array<int32_t, 3> Percent{};
  bool BandsExist = false;
};

// Reads the free-line state of a plug-in object from its settings.
using TFreeLineReader = std::function<TFreeLineState(TPrfOrigin& plugin)>;
