/*
 * Small readers shared by the attribute loaders. They strip the stored "$", expand written line
 * breaks, map enumerator names to ordinals, pick a section from the settings layers and check that
 * all three layers are present.
 */
#include "prf/src/Attribute/Custom/AttributeValues.h"

#include "lib/foundation/ExtString.h"
#include "lib/foundation/PrfTreeIni.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"

std::string ReadStoredText(const TExtStringList& list, std::string_view key, std::string_view def) {
  int i = list.FindName(key);
  if (i < 0) return std::string(def);
  std::string value = list.ValueFromIndex(i);
  // A key that is present but empty gives an empty result, not def.
  return value.empty() ? value : value.substr(1);
}

std::string ExpandLineBreaks(std::string_view text) {
  // "#13#10" is replaced first, then "#$D#$A"; both give CR LF.
  return ReplaceAll(ReplaceAll(text, "#13#10", "\r\n"), "#$D#$A", "\r\n");
}

int FindEnumerator(TEnumNames names, std::string_view value) {
  // Both sides are upper-cased, so "ckpercent" matches "ckPercent" in kCalcKikakuModeNames and
  // gives 1.
  const std::string upper = rtl::UpperCase(value);
  for (size_t i = 0; i < names.size(); ++i)
    if (rtl::UpperCase(names[i]) == upper) return static_cast<int>(i);
  return -1;
}

void RaiseUnknownType(std::string_view key, std::string_view value) {
  throw rtl::EAssertionFailed("未知のタイプです。" + std::string(key) + " = " + std::string(value));
}

int ReadEnumeration(const TExtStringList& list, std::string_view key, TEnumNames names, int def,
                    std::string_view reportedKey) {
  const std::string value = list.GetValue(key);
  // GetValue reads empty both for an absent key and for an empty value, so both give def.
  if (value.empty()) return def;
  int ordinal = FindEnumerator(names, value);
  if (ordinal < 0) RaiseUnknownType(reportedKey.empty() ? key : reportedKey, value);
  return ordinal;
}

const TExtStringList* SelectSection(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c, std::string_view section) {
  std::string name(section);
  TPrfTreeIni* layer = SelectIniFile(a, b, c, name);
  // nullptr when SelectIniFile picks no layer.
  return layer ? layer->FindSection(name) : nullptr;
}

void CheckSettingsLayers(const TPrfTreeIni* a, const TPrfTreeIni* b, const TPrfTreeIni* c) {
  if (!a || !b || !c) throw rtl::ESettingsError("設定ファイルがありません。");
}
