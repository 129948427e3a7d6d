/*
 * Holds the draw-object collection's Visible switch and its holders. Each layer's keys other than
 * Visible go to ReadAttributeHolds in name order, and after the whole cascade the holders are put
 * in drawing order.
 */
#include "prf/src/Attribute/DrawObjectHoldsAttribute.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"

void TDrawObjectHoldsAttribute::SetDefaults() {
  Visible = false;
  holds_.clear();
}

const TAttributeHold& TDrawObjectHoldsAttribute::Hold(int i) const {
  rtl::Assert(i >= 0 && i < HoldCount(), "List index out of bounds (" + std::to_string(i) + ")");
  return *holds_[i];
}

void TDrawObjectHoldsAttribute::LoadHolds(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c, std::string_view section) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, section);
  OrderByDrawPriority(holds_);
}

void TDrawObjectHoldsAttribute::ApplyKeys(const TExtStringList& list) {
  Visible = list.ReadBool("Visible", Visible);
  std::vector<std::string> lines;
  for (const std::string& line : list)
    if (!rtl::SameText(line.substr(0, line.find('=')), "Visible")) lines.push_back(line);
  // The sort is stable and case-insensitive, so ReadAttributeHolds gets the keys in name order
  // whatever their order in the file.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& x, const std::string& y) { return rtl::CompareText(x, y) < 0; });
  rtl::TStringList sorted;
  for (std::string& line : lines) sorted.Add(std::move(line));
  ReadAttributeHolds(holds_, sorted, list.Source);
}

void OrderByDrawPriority(TAttributeHoldList& holds) {
  const size_t n = holds.size();
  for (size_t i = 0; i + 1 < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      const int pi = holds[i]->DrawPriority, pj = holds[j]->DrawPriority;
      // Example: priorities 3, 0, 5 become 0, 3, 5 at i=0, then 0, 5, 3 at i=1.
      if (pi > 0 && (pj <= 0 || pj > pi)) std::swap(holds[i], holds[j]);
    }
}
