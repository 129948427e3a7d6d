// A survey-point block on the right of a data table, read from
// "SktRight Attribute <n>".
#pragma once

#include "prf/src/Attribute/Data/SktAttribute.h"

class TSktRightAttribute : public TSktAttribute {
public:
  // Loads right block n with its columns "Column Attribute SktRight <n> <m>".
  void LoadRight(TPrfTreeIni* a, TPrfTreeIni* b, int n, TPrfTreeIni* c);
};
