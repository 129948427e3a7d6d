// The statistics settings of a page ("Toukei Attribute") or of a summary
// table ("Soukatsu Attribute"), read from the single layer that holds them.
#pragma once

#include <string>

class TPrfTreeIni;

class TToukeiAttribute {
public:
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& section, TPrfTreeIni* c);
};
