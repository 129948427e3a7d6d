// A header frame of a page layout, read from "HeaderFrame Attribute<suffix>".
// It owns the header content and announces it at every load, before the
// content reads its settings; every header frame of a page shows the same
// content section.
#pragma once

#include <memory>
#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/HeaderAttribute.h"

class THeaderFrameAttribute : public TCustomPrfAttribute {
public:
  bool Visible = false;

  void SetDefaults() override { Visible = false; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { LoadSection(a, b, "", c); }
  void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  void AddOnCreateHeader(TAttributeCreateEvent<THeaderAttribute> handler) { onCreateHeader_.Add(std::move(handler)); }
  // nullptr before the first load.
  const THeaderAttribute* Header() const { return header_.get(); }

protected:
  void ApplyKeys(const TExtStringList& list) override { Visible = list.ReadBool("Visible", Visible); }

private:
  std::unique_ptr<THeaderAttribute> header_;
  TEventList<THeaderAttribute&> onCreateHeader_;
};
