// The scripted draw objects of a page layout: "PDObject Attribute<suffix>".
// Their numbered drawing commands "コマンド<n>" keep only those switched on,
// numbered 0, 1, ... without gaps and without their on field.
#pragma once

#include <string>

#include "prf/src/Attribute/DrawObjectHoldsAttribute.h"

class TPDObjectAttribute : public TDrawObjectHoldsAttribute {
public:
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { LoadSection(a, b, "", c); }
  void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);
};

// The key of command line n: "コマンド<n>".
std::string CommandKey(int n);
// Drops the commands whose first ",,"-separated field is not "True" (letter
// case ignored), moving later ones down, and removes the "True,," of the others.
void RenumberCommands(TExtStringList& values);
