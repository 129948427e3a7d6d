// An item table frame of a page layout, read from "SKmkTableFrame
// Attribute<suffix>". It owns its table options and announces them each time
// it loads, before they read their settings. A ColCount or RowCount above
// kMaxSheetDivisions is a settings error when the frame loads.
#pragma once

#include <memory>
#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/SKmkTable/SKmkTableAttribute.h"

struct TSKmkTableFrameKeys {
  bool Visible = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  int ColCount = 1;
  int RowCount = 1;
  int SKmkCount = 1;  // kept with the frame; the table has RowCount x ColCount cells
};

class TSKmkTableFrameAttribute : public TCustomPrfAttribute {
public:
  TSKmkTableFrameKeys Keys;

  void SetDefaults() override { Keys = TSKmkTableFrameKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { Load(a, b, "", c); }
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  void AddOnCreateSKmkTable(TAttributeCreateEvent<TSKmkTableAttribute> handler) {
    onCreateSKmkTable_.Add(std::move(handler));
  }

  // nullptr before the first load.
  const TSKmkTableAttribute* SKmkTable() const { return skmkTable_.get(); }

protected:
  void ApplyKeys(const TExtStringList& list) override;

private:
  std::unique_ptr<TSKmkTableAttribute> skmkTable_;
  TEventList<TSKmkTableAttribute&> onCreateSKmkTable_;
};
