// A sketch frame of a page layout, read from "RyakuzuFrame Attribute<suffix>".
// It owns its sketch options and announces them each time it loads, before
// they read their settings.
#pragma once

#include <memory>
#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/RyakuzuAttribute.h"

struct TRyakuzuFrameKeys {
  bool Visible = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

class TRyakuzuFrameAttribute : public TCustomPrfAttribute {
public:
  TRyakuzuFrameKeys Keys;

  void SetDefaults() override { Keys = TRyakuzuFrameKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { Load(a, b, "", c); }
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  void AddOnCreateRyakuzu(TAttributeCreateEvent<TRyakuzuAttribute> handler) {
    onCreateRyakuzu_.Add(std::move(handler));
  }

  // nullptr before the first load.
  const TRyakuzuAttribute* Ryakuzu() const { return ryakuzu_.get(); }

protected:
  void ApplyKeys(const TExtStringList& list) override;

private:
  std::unique_ptr<TRyakuzuAttribute> ryakuzu_;
  TEventList<TRyakuzuAttribute&> onCreateRyakuzu_;
};
