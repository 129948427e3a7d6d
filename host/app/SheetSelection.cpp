#include "host/app/SheetSelection.h"

#include <algorithm>
#include <string>

#include "lib/foundation/ExtIniFiles.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace host {

namespace {

constexpr const char* kFormInformation = "Form Information";

}  // namespace

int32_t PrintPaperOf(TPrfExports& prf, int32_t page) {
  TExtIniFile* settings = prf.GetPageIni(page);
  return settings ? settings->ReadInteger(kFormInformation, "PaperSize", 0) : prf.GetPaperCode(page);
}

bool SelectedForPrint(TPrfExports& prf, int32_t page) {
  TExtIniFile* settings = prf.GetPageIni(page);
  return !settings || settings->ReadBoolStr(kFormInformation, "Visible", kFormVisibleWhenMissing);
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

// A form as a note names it: its [Form Information] "Name" (UTF-8) and its
// page, or the page alone for a form without a name.
std::string FormNote(TPrfExports& prf, int32_t page) {
  const TExtIniFile* settings = prf.GetPageIni(page);
  const std::string name = settings ? rtl::Cp932ToUtf8(settings->ReadString(kFormInformation, "Name", "")) : "";
  const std::string where = "page " + std::to_string(page);
  return name.empty() ? where : name + " (" + where + ")";
}

// The pages the form selection keeps; leftOut is told the others, unless it
// leaves out every page, which throws.
NumberRanges PagesTheSelectionKeeps(TPrfExports& prf, int32_t pageCount,
                                    const std::function<void(const std::string& forms)>& leftOut) {
  NumberRanges kept;
  std::string forms;
  for (int32_t page = 1; page <= pageCount; ++page) {
    if (SelectedForPrint(prf, page))
      kept.Add(page, page);
    else
      forms += (forms.empty() ? "" : ", ") + FormNote(prf, page);
  }
  if (forms.empty()) return kept;
  if (kept.Empty())
    throw rtl::ESettingsError("the form selection leaves out every form: mark the forms to print in the detail "
                              "settings, or name pages with --pages");
  leftOut(forms);
  return kept;
}

}  // namespace

std::vector<SheetToPrint> SelectSheets(TPrfExports& prf, const NumberRanges& pages, const NumberRanges& sheets,
                                       const std::function<void(int32_t page)>& noSheet,
                                       const std::function<void(const std::string& forms)>& leftOut) {
  const int32_t pageCount = prf.PageCount();
  for (const auto& range : pages.Ranges())
    if (range.first > pageCount)
      throw rtl::ESettingsError("there is no page " + std::to_string(range.first) + ": the plug-in has " +
                                std::to_string(pageCount) + " page(s)");
  const NumberRanges chosen = pages.Empty() ? PagesTheSelectionKeeps(prf, pageCount, leftOut) : pages;
  std::vector<SheetToPrint> selected;
  ForEachChosen(chosen, pageCount, [&](int32_t page) {
    const int32_t sheetCount = prf.SheetCount(page);
    if (sheetCount < 0)
      throw rtl::ESettingsError("the plug-in counted " + std::to_string(sheetCount) + " sheets on page " +
                                std::to_string(page));
    if (sheetCount == 0) return noSheet(page);
    const int32_t paper = PrintPaperOf(prf, page);
    ForEachChosen(sheets, sheetCount, [&](int32_t sheet) { selected.push_back({page, sheet, paper}); });
  });
  return selected;
}

}  // namespace host
