// A seal-column frame of a page layout, read from "InkanFrame Attribute<suffix>".
// It owns the seal column and announces it at every load, before the column
// reads its settings.
#pragma once

#include <memory>
#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/FrameBoxKeys.h"
#include "prf/src/Attribute/InkanAttribute.h"

class TInkanFrameAttribute : public TCustomPrfAttribute {
public:
  TFrameBoxKeys Keys;

  void SetDefaults() override { Keys = TFrameBoxKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { Load(a, b, "", c); }
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  void AddOnCreateInkan(TAttributeCreateEvent<TInkanAttribute> handler) { onCreateInkan_.Add(std::move(handler)); }
  // nullptr before the first load.
  const TInkanAttribute* Inkan() const { return inkan_.get(); }

protected:
  void ApplyKeys(const TExtStringList& list) override { Keys.Read(list); }

private:
  std::unique_ptr<TInkanAttribute> inkan_;
  TEventList<TInkanAttribute&> onCreateInkan_;
};
