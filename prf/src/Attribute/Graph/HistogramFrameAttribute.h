// A histogram frame of a page layout, read from "HistogramFrame
// Attribute<suffix>". It owns the histogram and announces it each time it
// loads, before the histogram reads its settings.
#pragma once

#include <memory>
#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/Graph/HorizonHistogramAttribute.h"

struct THistogramFrameKeys {
  bool Visible = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

class THistogramFrameAttribute : public TCustomPrfAttribute {
public:
  THistogramFrameKeys Keys;

  void SetDefaults() override { Keys = THistogramFrameKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { LoadSection(a, b, "", c); }
  void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  void AddOnCreateHistogram(TAttributeCreateEvent<THorizonHistogramAttribute> handler) {
    onCreateHistogram_.Add(std::move(handler));
  }
  // nullptr before the first load.
  const THorizonHistogramAttribute* Histogram() const { return histogram_.get(); }

protected:
  void ApplyKeys(const TExtStringList& list) override;

private:
  std::unique_ptr<THorizonHistogramAttribute> histogram_;
  TEventList<THorizonHistogramAttribute&> onCreateHistogram_;
};
