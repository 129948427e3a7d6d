// Page 8, the frequency table (度数表): one sheet per measured item, with the
// item's name and symbol under the common header and the histogram of its
// differences over all survey points. The printing origin lies 3 columns
// left and 4 lines down.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/LQN2000/Histgrm.h"
#include "plugins/LQN2000/LQN2000Ttl.h"

class TLQN20008 : public TLQN2000Ttl {
public:
  explicit TLQN20008(const std::string& name) : TLQN2000Ttl(name), Hist("Hist") {}

  // The header's load, the histogram's settings, the origin moved, the
  // captions, the options of [Form Information] and the fixed histogram settings.
  void LoadPageSettings() override;
  // The header, the item's name and symbol, the item's histogram and the overlay.
  void DrawSheet(int32_t sheet) override;
  // The item count; 1 without items.
  int32_t SheetCount() const;

  lqn2000::TDrawTitle ItemCaption;  // "測定項目・記号"
  lqn2000::THistgram Hist;

  // [Form Information] of the plug-in settings file.
  int32_t KikKij = 0;  // bit 0 the standard value (規格値), bit 1 the control reference value (管理基準値)
  int32_t CalKKJ = 0;
  bool AllJkn = false;
  bool HstKKJ = false;  // the limit lines and their labels

private:
  void LoadOptions();
  void SetFixedHistogramSettings();
  // "name  symbol", or whichever of the two the item has.
  std::string ItemText(int32_t item);
  // Over all points when the item's tolerance varies: several conditions
  // with AllJkn, or a percentage condition most frequent with CalKKJ.
  int32_t HistogramMode(int32_t item);
};
