// Callout texts of the free lines, two per free line.
#pragma once

#include "prf/src/Attribute/Custom/FukidashiAttribute.h"

class TNiniFukidashiAttribute : public TFukidashiAttribute {
public:
  TNiniFukidashiAttribute() : TFukidashiAttribute("Nini Fukidashi Attribute") {}
};
