// Which tolerance kinds a frame shows, and which tolerance value per item.
#pragma once

#include <vector>

#include "prf/src/Attribute/Custom/AttributeTypes.h"

class TPrfTreeIni;

class TKikakuAttribute {
public:
  // Reads "Kikaku Attribute" from the single layer that holds it; without
  // such a layer the values stay.
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c);

  int Count() const { return static_cast<int>(switches_.size()); }
  // Off beyond the switches read.
  bool Switch(int i) const;
  int VisibleCount() const;
  TKikakuValue KikakuValue() const { return kikakuValue_; }

private:
  std::vector<bool> switches_;
  TKikakuValue kikakuValue_ = kvNormal;
};
