/*
 * Looks up top-level sections without creating them, and picks among the own, second and first
 * settings layers the one that holds a section.
 */
#include "lib/foundation/PrfTreeIni.h"

#include "lib/foundation/ExtString.h"
#include "platform/rtl/StrUtils.h"

TExtStringList* TPrfTreeIni::FindSection(std::string_view name) const {
  TTreeIniItem* section = FindChild(name);
  return section ? &section->Lines : nullptr;
}

TPrfTreeIni* SelectIniFile(TPrfTreeIni* firstIni, TPrfTreeIni* secondIni, TPrfTreeIni* ownIni, std::string& section) {
  if (ownIni && ownIni->SectionExists(section)) return ownIni;
  if (secondIni && secondIni->SectionExists(section)) return secondIni;
  if (!firstIni) return nullptr;
  // Without an own file the base name is empty, so the first layer is probed as " <section>" and
  // then as "0 <section>".
  std::string base = ownIni ? TKstring::FileBaseName(ownIni->FileName) : std::string();
  // E.g. own base name "ABCDEFGH12" and section "Main" try "ABCDEFGH12 Main" first, then "ABCDEFG0
  // Main".
  for (const std::string& name : {base + " " + section, TKstring::LeftStr(base, 7) + "0 " + section}) {
    if (firstIni->SectionExists(name)) {
      section = name;
      return firstIni;
    }
  }
  return nullptr;
}

bool ReadVisible(TPrfTreeIni* ini, std::string_view section, bool def) {
  return ini && ini->SectionExists(section) && ini->ReadBool(section, "Visible", def);
}
