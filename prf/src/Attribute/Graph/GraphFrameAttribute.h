// A graph frame of a page layout, read from "GraphFrame Attribute<suffix>".
// It owns the horizontal chart, its value rows and the vertical chart, and
// announces the two charts each time it loads, before they read their settings.
#pragma once

#include <memory>
#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/Graph/HorizonGraphAttribute.h"
#include "prf/src/Attribute/Graph/HorizonGridAttribute.h"
#include "prf/src/Attribute/Graph/VerticalGraphAttribute.h"

struct TGraphFrameKeys {
  bool Visible = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool IsSingleGraph = true;
};

class TGraphFrameAttribute : public TCustomPrfAttribute {
public:
  TGraphFrameKeys Keys;

  void SetDefaults() override { Keys = TGraphFrameKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { LoadSection(a, b, "", c); }
  void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  void AddOnCreateHorizonGraph(TAttributeCreateEvent<THorizonGraphAttribute> handler) {
    onCreateHorizonGraph_.Add(std::move(handler));
  }
  void AddOnCreateVerticalGraph(TAttributeCreateEvent<TVerticalGraphAttribute> handler) {
    onCreateVerticalGraph_.Add(std::move(handler));
  }

  // nullptr before the first load.
  const THorizonGraphAttribute* HorizonGraph() const { return horizonGraph_.get(); }
  const THorizonGridAttribute* HorizonGrid() const { return horizonGrid_.get(); }
  const TVerticalGraphAttribute* VerticalGraph() const { return verticalGraph_.get(); }

protected:
  // Visible and the rectangle are read anew from every layer that holds the section.
  void ApplyKeys(const TExtStringList& list) override;

private:
  std::unique_ptr<THorizonGraphAttribute> horizonGraph_;
  std::unique_ptr<THorizonGridAttribute> horizonGrid_;
  std::unique_ptr<TVerticalGraphAttribute> verticalGraph_;
  TEventList<THorizonGraphAttribute&> onCreateHorizonGraph_;
  TEventList<TVerticalGraphAttribute&> onCreateVerticalGraph_;
};
