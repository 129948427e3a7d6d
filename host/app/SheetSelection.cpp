#include "host/app/SheetSelection.h"

#include <algorithm>
#include <string>

#include "lib/foundation/ExtIniFiles.h"
#include "platform/rtl/Errors.h"

namespace host {

int32_t PrintPaperOf(TPrfExports& prf, int32_t page) {
  TExtIniFile* settings = prf.GetPageIni(page);
  return settings ? settings->ReadInteger("Form Information", "PaperSize", 0) : prf.GetPaperCode(page);
}

namespace {

// Calls visit for every chosen number from 1 to count (all of them when
// nothing is chosen), in increasing order.
template <class Visit>
void ForEachChosen(const NumberRanges& chosen, int32_t count, Visit&& visit) {
  const std::vector<NumberRanges::Range> all{{1, count}};
  for (const auto& [first, last] : chosen.Empty() ? all : chosen.Ranges())
    for (int64_t n = first; n <= std::min<int64_t>(last, count); ++n) visit(static_cast<int32_t>(n));
}

}  // namespace

std::vector<SheetToPrint> SelectSheets(TPrfExports& prf, const NumberRanges& pages, const NumberRanges& sheets,
                                       const std::function<void(int32_t page)>& noSheet) {
  const int32_t pageCount = prf.PageCount();
  for (const auto& range : pages.Ranges())
    if (range.first > pageCount)
      throw rtl::ESettingsError("there is no page " + std::to_string(range.first) + ": the plug-in has " +
                                std::to_string(pageCount) + " page(s)");
  std::vector<SheetToPrint> chosen;
  ForEachChosen(pages, pageCount, [&](int32_t page) {
    const int32_t sheetCount = prf.SheetCount(page);
    if (sheetCount < 0)
      throw rtl::ESettingsError("the plug-in counted " + std::to_string(sheetCount) + " sheets on page " +
                                std::to_string(page));
    if (sheetCount == 0) return noSheet(page);
    const int32_t paper = PrintPaperOf(prf, page);
    ForEachChosen(sheets, sheetCount, [&](int32_t sheet) { chosen.push_back({page, sheet, paper}); });
  });
  return chosen;
}

}  // namespace host
