// A data legend frame of a page layout, read from "DataHanreiFrame
// Attribute<suffix>". It owns the horizontal and the vertical data legend and
// announces both each time it loads, before they read their settings; which
// of them draws is decided by their own Visible.
#pragma once

#include <memory>
#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/DataHanrei/DataHanreiAttribute.h"
#include "prf/src/Attribute/DataHanrei/HanreiFrameKeys.h"
#include "prf/src/Attribute/DataHanrei/VerticalDataHanreiAttribute.h"

class TDataHanreiFrameAttribute : public TCustomPrfAttribute {
public:
  THanreiFrameKeys Keys;

  void SetDefaults() override { Keys = THanreiFrameKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { LoadSection(a, b, "", c); }
  void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  void AddOnCreateDataHanrei(TAttributeCreateEvent<TDataHanreiAttribute> handler) {
    onCreateDataHanrei_.Add(std::move(handler));
  }
  void AddOnCreateVerticalDataHanrei(TAttributeCreateEvent<TVerticalDataHanreiAttribute> handler) {
    onCreateVerticalDataHanrei_.Add(std::move(handler));
  }

  // nullptr before the first load.
  const TDataHanreiAttribute* DataHanrei() const { return dataHanrei_.get(); }
  const TVerticalDataHanreiAttribute* VerticalDataHanrei() const { return verticalDataHanrei_.get(); }

protected:
  void ApplyKeys(const TExtStringList& list) override { ReadHanreiFrameKeys(list, Keys); }

private:
  std::unique_ptr<TDataHanreiAttribute> dataHanrei_;
  std::unique_ptr<TVerticalDataHanreiAttribute> verticalDataHanrei_;
  TEventList<TDataHanreiAttribute&> onCreateDataHanrei_;
  TEventList<TVerticalDataHanreiAttribute&> onCreateVerticalDataHanrei_;
};
