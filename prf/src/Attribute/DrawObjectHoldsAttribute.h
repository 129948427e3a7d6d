// The common part of the one-item and the scripted draw-object attributes:
// the Visible switch of the whole collection and one holder per configured
// object, gathered through the cascade of one section and put in drawing order.
#pragma once

#include <string_view>
#include <utility>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/ReadAttributeFromIni.h"

class TDrawObjectHoldsAttribute : public TCustomPrfAttribute {
public:
  bool Visible = false;

  void SetDefaults() override;
  int HoldCount() const { return static_cast<int>(holds_.size()); }
  // Index checks throw EAssertionFailed.
  const TAttributeHold& Hold(int i) const;
  TAttributeHold& Hold(int i) { return const_cast<TAttributeHold&>(std::as_const(*this).Hold(i)); }

protected:
  // The base load, SetDefaults, the cascade of section and the ordering.
  void LoadHolds(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c, std::string_view section);
  void ApplyKeys(const TExtStringList& list) override;
  TAttributeHoldList& Holds() { return holds_; }

private:
  TAttributeHoldList holds_;
};

// Puts holders without a positive DrawPriority first (in their order), then
// the positive priorities from the largest to the smallest.
void OrderByDrawPriority(TAttributeHoldList& holds);
