#include "plugins/LQN2000/SealChoice.h"

#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/Format.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/Attribute/SealPaths.h"
#include "prf/src/PrfOrigin.h"

TEInkanInformation LoadSealChoice(TPrfOrigin& plugin, const std::string& name, int32_t number) {
  TExtStringList list;
  plugin.PluginIni->ReadSectionValues("EInkan_" + name, list);
  const std::string key = rtl::Format("E%2d_", {number});
  TEInkanInformation seal;
  seal.Name = ReadStoredText(list, key + "Name", "");
  seal.FileName = SealFileInRegister(list.GetValue(key + "FileName"));
  seal.PassCode = DecodePassCode(list.GetValue(key + "PassCode"));
  seal.Suffix = name + std::to_string(number);
  return seal;
}

void LoadSealMetafile(TPrfOrigin& plugin, const std::string& name, int32_t number, TEInkanInformation& seal) {
  seal = LoadSealChoice(plugin, name, number);
  MakeSealMetafile(seal);
}
