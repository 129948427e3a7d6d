/*
 * Builds the size list of a caption from the even sizes and the caption's own size.
 */
#include "prf/src/dialogs/FontSizes.h"

std::vector<std::string> FontSizeChoices(int largest, int current) {
  // Example: largest 12 and current 7 give 6, 7, 8, 10, 12. Current 4 goes before 6. An even
  // current from 6 up, or any current above largest, adds nothing.
  const bool listed = current >= 6 && current % 2 == 0;
  const bool own = current >= 1 && current <= largest && !listed;
  std::vector<std::string> sizes;
  if (own && current < 6) sizes.push_back(std::to_string(current));
  for (int size = 6; size <= largest; size += 2) {
    sizes.push_back(std::to_string(size));
    if (own && current > size && current < size + 2) sizes.push_back(std::to_string(current));
  }
  return sizes;
}
