// A work-type table frame of a page layout, read from "KshTableFrame
// Attribute<suffix>". It owns its table options and announces them each time
// it loads, before they read their settings. A ColCount or RowCount above
// kMaxSheetDivisions is a settings error when the frame loads.
#pragma once

#include <memory>
#include <string>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/SKmkTable/KshTableAttribute.h"

struct TKshTableFrameKeys {
  bool Visible = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  int ColCount = 1;
  int RowCount = 1;
  int KshCount = 1;  // entries of the table; RowCount x ColCount unless a layer gives it
};

class TKshTableFrameAttribute : public TCustomPrfAttribute {
public:
  TKshTableFrameKeys Keys;

  void SetDefaults() override { Keys = TKshTableFrameKeys{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { Load(a, b, "", c); }
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c);

  void AddOnCreateKshTable(TAttributeCreateEvent<TKshTableAttribute> handler) {
    onCreateKshTable_.Add(std::move(handler));
  }

  // nullptr before the first load.
  const TKshTableAttribute* KshTable() const { return kshTable_.get(); }

protected:
  // A layer without KshCount sets it to the grid's cell count as just read.
  void ApplyKeys(const TExtStringList& list) override;

private:
  std::unique_ptr<TKshTableAttribute> kshTable_;
  TEventList<TKshTableAttribute&> onCreateKshTable_;
};
