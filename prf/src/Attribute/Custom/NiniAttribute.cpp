/*
 * Reads the free-line switches from the single layer holding "Nini Attribute": a fixed number of
 * tolerance-kind switches, then an open-ended list of lower and upper pairs.
 */
#include "prf/src/Attribute/Custom/NiniAttribute.h"

#include <string>

#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

void TNiniAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, int kikakuCount, TPrfTreeIni* c) {
  CheckSettingsLayers(a, b, c);
  const TExtStringList* list = SelectSection(a, b, c, "Nini Attribute");
  if (!list) return;
  niniKikaku_.clear();
  lines_.clear();
  for (int i = 0; i < kikakuCount; ++i)
    niniKikaku_.push_back(list->ReadBool("NiniKikaku" + std::to_string(i), kNiniKikakuWhenMissing));
  // Pairs run while DnFlg<j> exists; a missing UpFlg<j> reads as off.
  for (int j = 0; list->FindName("DnFlg" + std::to_string(j)) >= 0; ++j)
    lines_.emplace_back(list->ReadBool("DnFlg" + std::to_string(j), false),
                        list->ReadBool("UpFlg" + std::to_string(j), false));
}

bool TNiniAttribute::NiniKikaku(int i) const { return i >= 0 && i < KikakuCount() && niniKikaku_[i]; }

uint16_t TNiniAttribute::Flags(int j) const {
  // Example: lower and upper both on give 0x101.
  return static_cast<uint16_t>((DnFlg(j) ? 1 : 0) | (UpFlg(j) ? 0x100 : 0));
}
