// A unit-label frame of a page layout, read from "UnitFrame Attribute<suffix>".
// It owns the unit label and announces it at every load, before the label
// reads its settings.
#pragma once

#include <memory>
#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/FrameBoxKeys.h"
#include "prf/src/Attribute/UnitAttribute.h"

class TUnitFrameAttribute : public TCustomPrfAttribute {
public:
  TFrameBoxKeys Keys;

  void SetDefaults() override { Keys = TFrameBoxKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { Load(a, b, "", c); }
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  void AddOnCreateUnit(TAttributeCreateEvent<TUnitAttribute> handler) { onCreateUnit_.Add(std::move(handler)); }
  // nullptr before the first load.
  const TUnitAttribute* Unit() const { return unit_.get(); }

protected:
  void ApplyKeys(const TExtStringList& list) override { Keys.Read(list); }

private:
  std::unique_ptr<TUnitAttribute> unit_;
  TEventList<TUnitAttribute&> onCreateUnit_;
};
