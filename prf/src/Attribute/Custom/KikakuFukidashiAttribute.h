// Callout texts of the tolerance lines, two per tolerance kind.
#pragma once

#include "prf/src/Attribute/Custom/FukidashiAttribute.h"

class TKikakuFukidashiAttribute : public TFukidashiAttribute {
public:
  TKikakuFukidashiAttribute() : TFukidashiAttribute("Kikaku Fukidashi Attribute") {}
};
