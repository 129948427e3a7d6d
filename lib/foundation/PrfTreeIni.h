// The tree-ini file of the form settings layers, with lookups that create
// nothing, and the rule that picks the layer holding a section.
#pragma once

#include <string>
#include <string_view>

#include "lib/foundation/TreeIni.h"

class TPrfTreeIni : public TTreeIni {
public:
  using TTreeIni::TTreeIni;

  // The Lines of the top-level section with that name (letter case ignored); nullptr.
  TExtStringList* FindSection(std::string_view name) const;
  bool SectionExists(std::string_view name) const { return FindSection(name) != nullptr; }
};

// Which of three layers holds a top-level section: ownIni (the page file) as
// section, else secondIni (the plug-in file), else firstIni (the per-data
// file) as "<own base name> <section>", else firstIni as "<code>0 <section>"
// with code the first 7 characters of the own base name; section then
// becomes the name found. nullptr (section unchanged) when none holds it.
// A layer that is nullptr holds nothing.
TPrfTreeIni* SelectIniFile(TPrfTreeIni* firstIni, TPrfTreeIni* secondIni, TPrfTreeIni* ownIni, std::string& section);

// False when the section does not exist; otherwise its "Visible" (default def).
bool ReadVisible(TPrfTreeIni* ini, std::string_view section, bool def);
