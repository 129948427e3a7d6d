// The sheets a print job prints, with the paper each is printed on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/app/HostOptions.h"
#include "prf/src/PrfExports.h"

namespace host {

struct SheetToPrint {
  int32_t page;   // from 1
  int32_t sheet;  // from 1
  int32_t paper;  // paper code of the print paper
  friend bool operator==(const SheetToPrint&, const SheetToPrint&) = default;
};

// The print paper of a page: "PaperSize" of its settings' [Form
// Information], the paper the plug-in fits the page's form onto; the page's
// paper code when the plug-in gives no settings for it.
int32_t PrintPaperOf(TPrfExports& prf, int32_t page);

// Whether the plug-in's form selection prints a page: "Visible" of its
// settings' [Form Information] read as the plug-in reads it ("True" only;
// a missing key prints, as the plug-in marks such a page visible when it
// unloads). A page the plug-in gives no settings for prints.
bool SelectedForPrint(TPrfExports& prf, int32_t page);

// Every sheet of the chosen pages, keeping the chosen sheet numbers (all
// when sheets is empty), in page and sheet order. Pages named in pages
// print whatever the form selection says; with none named, the pages the
// form selection keeps print, and leftOut is told once the forms it leaves
// out, as "<name> (page <n>)" joined by ", " (UTF-8). noSheet is told each
// chosen page that has no sheet. Ranges are clipped to the pages and sheets
// there are; throws rtl::ESettingsError when a chosen range starts beyond
// the last page, when the form selection leaves out every page, or when the
// plug-in counts a page's sheets below zero.
std::vector<SheetToPrint> SelectSheets(TPrfExports& prf, const NumberRanges& pages, const NumberRanges& sheets,
                                       const std::function<void(int32_t page)>& noSheet,
                                       const std::function<void(const std::string& forms)>& leftOut);

}  // namespace host
