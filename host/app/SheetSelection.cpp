#include "host/app/SheetSelection.h"

#include <string>

#include "lib/foundation/ExtIniFiles.h"
#include "platform/rtl/Errors.h"

namespace host {

int32_t PrintPaperOf(TPrfExports& prf, int32_t page) {
  TExtIniFile* settings = prf.GetPageIni(page);
  return settings ? settings->ReadInteger("Form Information", "PaperSize", 0) : prf.GetPaperCode(page);
}

std::vector<SheetToPrint> SelectSheets(TPrfExports& prf, const std::set<int>& pages, const std::set<int>& sheets) {
  const int32_t pageCount = prf.PageCount();
  if (!pages.empty() && *pages.rbegin() > pageCount)
    throw rtl::ESettingsError("there is no page " + std::to_string(*pages.rbegin()) + ": the plug-in has " +
                              std::to_string(pageCount) + " page(s)");
  std::vector<SheetToPrint> chosen;
  for (int32_t page = 1; page <= pageCount; ++page) {
    if (!pages.empty() && !pages.contains(page)) continue;
    const int32_t sheetCount = prf.SheetCount(page);
    const int32_t paper = sheetCount > 0 ? PrintPaperOf(prf, page) : 0;
    for (int32_t sheet = 1; sheet <= sheetCount; ++sheet)
      if (sheets.empty() || sheets.contains(sheet)) chosen.push_back({page, sheet, paper});
  }
  return chosen;
}

}  // namespace host
