/*
 * Reads which tolerance kinds are switched on, and the tolerance value choice, from the single
 * layer holding "Kikaku Attribute".
 */
#include "prf/src/Attribute/Custom/KikakuAttribute.h"

#include <algorithm>
#include <string>

#include "prf/src/Attribute/Custom/AttributeValues.h"

void TKikakuAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  CheckSettingsLayers(a, b, c);
  const TExtStringList* list = SelectSection(a, b, c, "Kikaku Attribute");
  if (!list) return;
  switches_.clear();
  // Switches run Kikaku0, Kikaku1, ... up to the first missing number, so a gap ends them: Kikaku0
  // and Kikaku2 alone give one switch.
  for (int i = 0;; ++i) {
    const std::string key = "Kikaku" + std::to_string(i);
    if (list->FindName(key) < 0) break;
    switches_.push_back(list->ReadBool(key, false));
  }
  // An empty section keeps the previous KikakuValue.
  if (list->Count() > 0) kikakuValue_ = ReadEnum(*list, "KikakuValue", kKikakuValueNames, kvNormal);
}

bool TKikakuAttribute::Switch(int i) const { return i >= 0 && i < Count() && switches_[i]; }

int TKikakuAttribute::VisibleCount() const {
  return static_cast<int>(std::count(switches_.begin(), switches_.end(), true));
}
