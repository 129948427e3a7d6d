// The electronic-seal service of the settings pages (TEInkan), as far as it
// needs no widgets: its seal paths, and reading and writing a seal choice in
// the section "EInkan Attribute" + suffix of a settings store and page.
#pragma once

#include <string>
#include <string_view>

#include "prf/src/Attribute/SealService.h"
#include "prf/src/dialogs/SealFolders.h"

class TPrfOrigin;

class TEInkan {
public:
  // Reads a choice: "Name" without its leading "$" (at most 255 bytes),
  // "FileName" as stored, "PassCode" decoded from its five code bytes (a
  // missing or shorter value is the code of 0), Suffix = suffix. Remembers
  // the plug-in object for SaveSeal.
  void LoadSeal(TPrfOrigin& plugin, std::string_view store, TEInkanInformation& seal, const std::string& suffix,
                std::string_view page);
  // Writes a choice through the plug-in object of the last LoadSeal: "Name"
  // with "$", "FileName" as it is, "PassCode" as five code bytes. An
  // assertion error before any LoadSeal.
  void SaveSeal(std::string_view store, std::string_view page, const TEInkanInformation& seal,
                const std::string& suffix) const;

  const TDAT& Paths() const { return dat_; }

private:
  TPrfOrigin* plugin_ = nullptr;
  TDAT dat_;
};
