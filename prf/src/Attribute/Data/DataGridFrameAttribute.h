// A measurement table frame of a page layout, read from the full section
// name the page layout passes ("DataFrame Attribute<p><n>" or
// "SoukatsuDataFrame Attribute<p><n>"). It owns the blocks of the table: the
// left survey-point block, the item block and the right survey-point blocks,
// and announces each when it loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lib/drawing/DblTypes2.h"
#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/Data/SKmkAttribute.h"
#include "prf/src/Attribute/Data/SktLeftAttribute.h"
#include "prf/src/Attribute/Data/SktRightAttribute.h"
#include "prf/src/Tools_YekWin/ToukeiInformation.h"

class TDataGridFrameAttribute : public TCustomPrfAttribute {
public:
  TDataGridFrameAttribute();

  bool Visible = false;
  TDblBox Box;                 // Left, Top, Width, Height in form units
  int FrameLineWidth = 0;      // kept from one load to the next
  bool FrameLineVisible = true;

  void SetDefaults() override;
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override { LoadSection(a, b, "", c); }
  virtual void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& section, TPrfTreeIni* c);

  void AddOnCreateSktLeft(TAttributeCreateEvent<TSktLeftAttribute> handler) { onCreateSktLeft_.Add(std::move(handler)); }
  void AddOnCreateSKmk(TAttributeCreateEvent<TSKmkAttribute> handler) { onCreateSKmk_.Add(std::move(handler)); }
  void AddOnCreateSktRight(TAttributeCreateEvent<TSktRightAttribute> handler) {
    onCreateSktRight_.Add(std::move(handler));
  }
  void AddOnClearSktRight(TClearEvent handler) { onClearSktRight_.Add(std::move(handler)); }

  // nullptr before the first load.
  const TSktLeftAttribute* SktLeft() const { return sktLeft_.get(); }
  const TSKmkAttribute* SKmk() const { return sKmk_.get(); }
  int SktRightCount() const { return static_cast<int>(sktRights_.size()); }
  // Index checks throw EAssertionFailed.
  TSktRightAttribute& SktRight(int i) const;
  // The summary rows of the table; nullptr for a data table after its load.
  const TToukeiInformation* ToukeiInformation() const { return toukeiInformation_.get(); }

protected:
  void ApplyKeys(const TExtStringList& list) override;
  TToukeiInformation* MutableToukeiInformation() { return toukeiInformation_.get(); }
  void FreeToukeiInformation() { toukeiInformation_.reset(); }

private:
  void LoadSktLeft(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c);
  void LoadSKmk(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c);
  void LoadSktRights(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c);

  std::unique_ptr<TSktLeftAttribute> sktLeft_;
  std::unique_ptr<TSKmkAttribute> sKmk_;
  std::vector<std::unique_ptr<TSktRightAttribute>> sktRights_;
  std::unique_ptr<TToukeiInformation> toukeiInformation_;
  TEventList<TSktLeftAttribute&> onCreateSktLeft_;
  TEventList<TSKmkAttribute&> onCreateSKmk_;
  TEventList<TSktRightAttribute&> onCreateSktRight_;
  TEventList<> onClearSktRight_;
};
