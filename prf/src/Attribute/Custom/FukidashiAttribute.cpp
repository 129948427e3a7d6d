/*
 * Reads callout texts from the one layer SelectSection picks, clearing old texts only once such a
 * layer is found.
 */
#include "prf/src/Attribute/Custom/FukidashiAttribute.h"

#include "prf/src/Attribute/Custom/AttributeValues.h"

void TFukidashiAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, int count, TPrfTreeIni* c) {
  CheckSettingsLayers(a, b, c);
  const TExtStringList* list = SelectSection(a, b, c, section_);
  if (!list) return;
  texts_.clear();
  visible_ = list->ReadBool("Visible", false);
  for (int i = 0; i < 2 * count; ++i)
    texts_.push_back(visible_ ? ReadStoredText(*list, "Text" + std::to_string(i), "") : std::string());
  maxLength_ = list->ReadInteger("MaxLength", 16);
}

std::string TFukidashiAttribute::Text(int i) const { return i >= 0 && i < TextCount() ? texts_[i] : std::string(); }
