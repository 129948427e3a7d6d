// An electronic-seal frame, read from "EInkanFrame Attribute<suffix>" (the
// suffix is the frame number alone: both layouts share these frames). It owns
// the seal named by its SectionID and announces it at every load, before the
// seal reads its settings.
#pragma once

#include <memory>
#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/EInkanAttribute.h"
#include "prf/src/Attribute/FrameBoxKeys.h"

class TEInkanFrameAttribute : public TCustomPrfAttribute {
public:
  TFrameBoxKeys Keys;
  std::string SectionID;  // the seal's section is "EInkan Attribute " + SectionID

  void SetDefaults() override;
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { Load(a, b, "", c); }
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  void AddOnCreateEInkan(TAttributeCreateEvent<TEInkanAttribute> handler) { onCreateEInkan_.Add(std::move(handler)); }
  // nullptr before the first load.
  const TEInkanAttribute* EInkan() const { return einkan_.get(); }

protected:
  void ApplyKeys(const TExtStringList& list) override;

private:
  std::unique_ptr<TEInkanAttribute> einkan_;
  TEventList<TEInkanAttribute&> onCreateEInkan_;
};
