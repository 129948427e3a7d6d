// The engine benchmarks' race of a plug-in's forms against plain cairo:
// each chosen sheet of a page is recorded (not timed), then printed by the
// engine onto a PDF file and its recording written by the plain cairo
// program (PlainCairo.h) onto another, one after the other; both in CPU
// time of the process, each file's completion counted to its side.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/Types.h"
#include "prf/src/PrfExports.h"

namespace bench {

// CPU seconds the process has used.
double CpuSeconds();

// The form a page of a plug-in's shipped settings prints ("list",
// "summary", ...); "page" for a page it does not know.
std::string FormOf(const std::string& code, int32_t page);

// count sheets of a page of total sheets (numbered from 0): the first, the
// last and evenly between; a page of fewer sheets has its sheets repeated,
// so that a file's completion weighs alike on every form.
std::vector<int32_t> ChooseSheets(int32_t total, int32_t count);

struct TFormTimes {
  int sheets = 0;
  double engine = 0, plain = 0;  // CPU seconds
};

// Prints the first sheet of every page both ways into throw-away files, so
// that fonts and caches are warm before anything is timed.
void WarmUp(TPrfExports& prf, const std::filesystem::path& folder, int dpi);

// The sheets of the page printed both ways into two files of the folder.
TFormTimes RaceForm(TPrfExports& prf, int32_t page, const std::vector<int32_t>& sheets,
                    const std::filesystem::path& folder, int dpi);

// Registers one benchmark per page of the plug-in, "<code>/<page>_<form>",
// each racing up to sheetsPerPage sheets once; counters sheets,
// engine_ms_per_sheet, cairo_ms_per_sheet and ratio (engine ÷ plain cairo).
void RegisterForms(const std::string& code, TPrfExports& prf, const std::filesystem::path& folder, int dpi,
                   int sheetsPerPage);

}  // namespace bench
