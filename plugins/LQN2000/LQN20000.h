// The plug-in object of LQN2000, the fixed-layout plug-in: eight form pages
// in a fixed order on the fixed-layout frame.
#pragma once

#include <cstdint>
#include <string>

#include "lib/foundation/ExtStringList.h"
#include "plugins/LQN2000/ChartLines.h"
#include "plugins/LQN2000/UNDrawInk.h"
#include "prf/src/PrfOrigin.h"

class TPrfDll : public TPrfOrigin {
public:
  // A chosen object adds its pages: the request for confirmation, the
  // request for witness (two pages of one class), the cover, the summary
  // table, the measurement list, the control chart table, the chart in
  // process-capability form and the frequency table.
  TPrfDll(const std::string& code, const TDtlOriginClass& detailDialogClass,
          const TComOriginClass& commonDialogClass);
  // Deletes the temporary folder of the electronic seals' pictures first.
  ~TPrfDll() override;

  // The inherited load, the pages' included, then the seal column's settings.
  void LoadSettings() override;

  // The sheet set-up of the page, then the page's sheet; the page list's
  // index error for a page the object lacks.
  void DrawPage(int32_t page, int32_t sheet) override;
  // By the page number: 1 for 0 and above 8 without looking up a page,
  // otherwise the page's own count after looking it up (the page list's
  // index error for a page the object lacks).
  int32_t SheetCount(int32_t n) override;

  // The section "<code><suffix>" of the per-data settings file ("" the
  // request texts and the document title, "_GrpSetting" the free value
  // line); empty before OpenData.
  TExtStringList ReadDataSection(const std::string& suffix) const;
  // Writes the lines into that section; nothing before OpenData.
  void WriteDataSection(const std::string& suffix, const rtl::TStringList& lines);

  TSealColumnSettings SealColumn;  // [Inkan Setting], read by LoadSettings
  lqn2000::TChartShared Charts;    // the label table and free value line of the chart pages
};
