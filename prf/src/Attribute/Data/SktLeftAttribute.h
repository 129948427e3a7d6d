// The survey-point block on the left of a data table, read from
// "SktLeft Attribute" or, where no layer has that, from "Skt Attribute".
#pragma once

#include "prf/src/Attribute/Data/SktAttribute.h"

class TSktLeftAttribute : public TSktAttribute {
public:
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;
};
