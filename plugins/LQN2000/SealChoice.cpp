/*
 * Reads an electronic-seal choice from section "EInkan_<name>" and resolves its picture file with
 * FindSealFile. LoadSealMetafile also reports a named file that is not found, then builds the
 * print picture.
 */
#include "plugins/LQN2000/SealChoice.h"

#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/Format.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/Attribute/SealPaths.h"
#include "prf/src/PrfOrigin.h"

namespace {

// The choice with FileName as the settings name it.
TEInkanInformation StoredChoice(TPrfOrigin& plugin, const std::string& name, int32_t number) {
  TExtStringList list;
  plugin.PluginIni->ReadSectionValues("EInkan_" + name, list);
  // %2d pads the number to two places, so number 3 reads keys beginning "E 3_" and number 12 reads
  // keys beginning "E12_".
  const std::string key = rtl::Format("E%2d_", {number});
  TEInkanInformation seal;
  seal.Name = ReadStoredText(list, key + "Name", "");
  seal.FileName = list.GetValue(key + "FileName");
  seal.PassCode = DecodePassCode(list.GetValue(key + "PassCode"));
  seal.Suffix = name + std::to_string(number);
  return seal;
}

// Where the choice of the name and number prints, as a person names it.
std::string PlaceOf(const std::string& name, int32_t number) {
  // These place names are used only in the not-found message. For "SokInk", number 1 is the
  // measurer and any other number is the agent.
  if (name == "Def") return "印鑑欄 " + std::to_string(number);
  if (name == "SokInk") return number == 1 ? "測定者" : "代理人又は技術者";
  return name + std::to_string(number);
}

}  // namespace

TEInkanInformation LoadSealChoice(TPrfOrigin& plugin, const std::string& name, int32_t number) {
  TEInkanInformation seal = StoredChoice(plugin, name, number);
  seal.FileName = FindSealFile(seal.FileName);
  return seal;
}

void LoadSealMetafile(TPrfOrigin& plugin, const std::string& name, int32_t number, TEInkanInformation& seal) {
  seal = StoredChoice(plugin, name, number);
  const std::string named = seal.FileName;
  seal.FileName = FindSealFile(named);
  // Only a file that was named but not found is reported; an empty stored name stays silent. The
  // metafile is built in both cases.
  if (!named.empty() && seal.FileName.empty()) SaySealNotFound(seal.Name, PlaceOf(name, number), named);
  MakeSealMetafile(seal);
}
