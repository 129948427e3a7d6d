/*
 * Translates between pen-mode names and their positions in a sixteen-name table, and those
 * positions are the mode values themselves.
 */
#include "prf/src/Draw/PenModeName.h"

#include <iterator>

#include "platform/rtl/StrUtils.h"

namespace {

// Indexed by the pen mode.
constexpr std::string_view kPenModeNames[] = {
    "pmBlack",       "pmWhite",      "pmNop",   "pmNot",      "pmCopy", "pmNotCopy", "pmMergePenNot", "pmMaskPenNot",
    "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor",         "pmNotXor"};
// The position of "pmCopy" in the table.
constexpr int32_t kCopy = 4;

}  // namespace

int32_t PenModeOfName(std::string_view name) {
  if (name.empty()) return kCopy;
  // A linear scan in which the first matching name wins.
  for (int32_t mode = 0; mode < static_cast<int32_t>(std::size(kPenModeNames)); ++mode)
    if (rtl::SameText(name, kPenModeNames[mode])) return mode;
  return -1;
}

std::string_view PenModeName(int32_t mode) {
  if (mode < 0 || mode >= static_cast<int32_t>(std::size(kPenModeNames))) return {};
  return kPenModeNames[mode];
}
