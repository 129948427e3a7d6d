// A graph legend frame of a page layout, read from "GraphHanreiFrame
// Attribute<suffix>". It owns the graph legend and announces it each time it
// loads, before the legend reads its settings.
#pragma once

#include <memory>
#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/DataHanrei/GraphHanreiAttribute.h"
#include "prf/src/Attribute/DataHanrei/HanreiFrameKeys.h"

class TGraphHanreiFrameAttribute : public TCustomPrfAttribute {
public:
  THanreiFrameKeys Keys;

  void SetDefaults() override { Keys = THanreiFrameKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { LoadSection(a, b, "", c); }
  void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  void AddOnCreateGraphHanrei(TAttributeCreateEvent<TGraphHanreiAttribute> handler) {
    onCreateGraphHanrei_.Add(std::move(handler));
  }

  // nullptr before the first load.
  const TGraphHanreiAttribute* GraphHanrei() const { return graphHanrei_.get(); }

protected:
  void ApplyKeys(const TExtStringList& list) override { ReadHanreiFrameKeys(list, Keys); }

private:
  std::unique_ptr<TGraphHanreiAttribute> graphHanrei_;
  TEventList<TGraphHanreiAttribute&> onCreateGraphHanrei_;
};
