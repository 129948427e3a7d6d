/*
 * Checks that PenModeOfName maps each of the sixteen pm names to its code 0 to 15 whatever the
 * letter case, maps an empty name to the copy mode 4, and returns -1 for other text.
 */
#include <gtest/gtest.h>

#include "prf/src/Draw/PenModeName.h"

namespace {

TEST(PenModeName, NamesWithoutRegardToCase) {
  const std::pair<const char*, int32_t> cases[] = {
      {"pmBlack", 0},
      {"pmWhite", 1},
      {"pmNop", 2},
      {"pmNot", 3},
      {"pmCopy", 4},
      {"pmNotCopy", 5},
      {"pmMergePenNot", 6},
      {"pmMaskPenNot", 7},
      {"pmMergeNotPen", 8},
      {"pmMaskNotPen", 9},
      {"pmMerge", 10},
      {"pmNotMerge", 11},
      {"pmMask", 12},
      {"pmNotMask", 13},
      {"pmXor", 14},
      {"pmNotXor", 15},
      {"PMXOR", 14},
      {"pmnotxor", 15},
      // An empty name is the copy mode; any other name is no pen mode.
      {"", 4},
      {"pmCopy ", -1},
      {"Copy", -1},
      {"pm", -1},
  };
  // Each name is streamed into the failure message, so a mismatch shows which case failed.
  for (const auto& [name, mode] : cases) EXPECT_EQ(PenModeOfName(name), mode) << name;
}

}  // namespace
