// Prints chosen sheets of a loaded plug-in.
#pragma once

#include <vector>

#include "host/app/Progress.h"
#include "host/app/SheetOutput.h"
#include "host/app/SheetSelection.h"
#include "prf/src/PrfExports.h"

namespace host {

// Draws each sheet on a device context of its own for printing
// (BeginPage with magnification 0, DrawPage with the sheet counted from 0,
// EndPage) into the output, then finishes the output. A sheet the output
// device could not draw throws rtl::gfx::EDrawingFailed naming its page and
// sheet.
void PrintSheets(TPrfExports& prf, const std::vector<SheetToPrint>& sheets, SheetOutput& output, Progress& progress);

}  // namespace host
