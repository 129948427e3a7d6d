// One electronic seal, read from "EInkan Attribute<suffix>": the seal chosen
// in the settings, prepared for printing after every layer that names it.
#pragma once

#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/SealService.h"

class TEInkanAttribute : public TCustomPrfAttribute {
public:
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { Load(a, b, "", c); }
  // The seal identifier is suffix without surrounding blanks; one that could
  // lead out of the temporary seal folder is a settings error.
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  const std::string& Identifier() const { return identifier_; }
  const TEInkanInformation& Seal() const { return seal_; }
  // Whether a settings layer holds the seal's section: a column without one
  // is an empty column and draws no seal.
  bool Chosen() const { return chosen_; }

protected:
  // Name, FileName and PassCode anew from the list (absent keys give an empty
  // name, no file and code 0), then the seal's picture is prepared. The file
  // is the one FindSealFile finds; none found counts as no file, and once
  // every layer is read a seal whose named file was not found is said.
  void ApplyKeys(const TExtStringList& list) override;

private:
  std::string identifier_;
  std::string named_;  // FileName as the last layer that chose the seal names it
  TEInkanInformation seal_;
  bool chosen_ = false;
};
