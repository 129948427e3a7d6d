#include "prf/src/Attribute/Custom/FukidashiAttribute.h"

#include "lib/foundation/PrfTreeIni.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

void TFukidashiAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, int count, TPrfTreeIni* c) {
  CheckSettingsLayers(a, b, c);
  std::string section = section_;
  TPrfTreeIni* layer = SelectIniFile(a, b, c, section);
  if (!layer) return;
  texts_.clear();
  visible_ = false;
  maxLength_ = 16;
  const TExtStringList* list = layer->FindSection(section);
  if (!list) return;
  visible_ = list->ReadBool("Visible", false);
  for (int i = 0; i < 2 * count; ++i)
    texts_.push_back(visible_ ? ReadStoredText(*list, "Text" + std::to_string(i), "") : std::string());
  maxLength_ = list->ReadInteger("MaxLength", 16);
}

std::string TFukidashiAttribute::Text(int i) const { return i >= 0 && i < TextCount() ? texts_[i] : std::string(); }
