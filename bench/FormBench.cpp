/*
 * Races a plug-in's forms between the engine printing onto a PDF device and the plain cairo
 * program replaying the same sheet's records, and registers one benchmark per page. For each
 * sheet, RecordSheet first captures the records on a recording device, untimed. RaceForm then
 * times, in process CPU seconds, the engine drawing that sheet through DrawSheet and TPlainCairo
 * writing the records. RegisterForms names each benchmark with FormOf and picks its sheets with
 * ChooseSheets only when the benchmark runs; WarmUp calls RaceForm with sheet 0 alone.
 */
#include "bench/FormBench.h"

#include <time.h>

#include <algorithm>
#include <memory>

#include "bench/PlainCairo.h"
#include "host/app/PaperCaps.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"

namespace bench {

namespace fs = std::filesystem;
namespace gfx = rtl::gfx;

namespace {

// Wraps one sheet in BeginPage and EndPage around a context made just for it; recording and timed
// printing share this same sequence.
void DrawSheet(TPrfExports& prf, gfx::TDevice& device, int32_t page, int32_t sheet) {
  gfx::TDeviceContext dc(device);
  prf.BeginPage(&dc, page, 0);
  prf.DrawPage(page, sheet);
  prf.EndPage();
}

// Returns one page's records before any timer starts, so the plain program replays exactly what
// the engine draws.
std::vector<gfx::Record> RecordSheet(TPrfExports& prf, const gfx::DeviceCaps& caps, int32_t page, int32_t sheet) {
  gfx::TRecordingDevice recorder(caps);
  recorder.StartPage();
  DrawSheet(prf, recorder, page, sheet);
  recorder.EndPage();
  return recorder.Records();
}

}  // namespace

// Counts CPU time of the whole process, so time spent waiting is left out.
double CpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string FormOf(const std::string& code, int32_t page) {
  static const char* const kLqn2100[] = {"cover",   "summary", "list",    "chart_table", "capability_chart", "histogram",
                                         "request", "request", "request", "cover",       "cover"};
  static const char* const kLqn2000[] = {"request",     "request",          "cover",    "summary",
                                         "list",        "chart_table",      "capability_chart", "histogram"};
  // Pages out of range, and any other code, fall back to "page".
  if (code == "LQN2100" && page >= 1 && page <= 11) return kLqn2100[page - 1];
  if (code == "LQN2000" && page >= 1 && page <= 8) return kLqn2000[page - 1];
  return "page";
}

// With total 100 and count 25, k × 99 / 24 gives 0, 4, 8, … and 99 at k = 24; with total 3, the
// sheets cycle 0, 1, 2, 0, 1, … up to count.
std::vector<int32_t> ChooseSheets(int32_t total, int32_t count) {
  std::vector<int32_t> sheets;
  if (total <= count) {
    for (int32_t k = 0; k < count; ++k) sheets.push_back(k % total);
    return sheets;
  }
  // The product is taken in 64 bits so that k × (total − 1) cannot overflow int32.
  for (int32_t k = 0; k < count; ++k)
    sheets.push_back(static_cast<int32_t>(static_cast<int64_t>(k) * (total - 1) / (count - 1)));
  return sheets;
}

void WarmUp(TPrfExports& prf, const fs::path& folder, int dpi) {
  for (int32_t page = 1; page <= prf.PageCount(); ++page) RaceForm(prf, page, {0}, folder, dpi);
}

TFormTimes RaceForm(TPrfExports& prf, int32_t page, const std::vector<int32_t>& sheets, const fs::path& folder,
                    int dpi) {
  const gfx::DeviceCaps caps = host::PaperCaps(prf.GetPaperCode(page), dpi);
  TFormTimes times;
  // Each call opens engine.pdf and plain.pdf in the folder again, under the same two names.
  auto engine = gfx::TCairoDevice::Pdf(folder / "engine.pdf", caps);
  TPlainCairo plain(folder / "plain.pdf");
  for (int32_t sheet : sheets) {
    const std::vector<gfx::Record> records = RecordSheet(prf, caps, page, sheet);
    double start = CpuSeconds();
    engine->StartPage();
    DrawSheet(prf, *engine, page, sheet);
    engine->EndPage();
    times.engine += CpuSeconds() - start;
    start = CpuSeconds();
    plain.Page(records, caps);
    times.plain += CpuSeconds() - start;
    ++times.sheets;
  }
  // Finishing each file is added to the time of its own side.
  double start = CpuSeconds();
  engine->Finish();
  times.engine += CpuSeconds() - start;
  start = CpuSeconds();
  plain.Finish();
  times.plain += CpuSeconds() - start;
  return times;
}

void RegisterForms(const std::string& code, TPrfExports& prf, const fs::path& folder, int dpi, int sheetsPerPage) {
  for (int32_t page = 1; page <= prf.PageCount(); ++page) {
    const std::string name = code + "/" + std::to_string(page) + "_" + FormOf(code, page);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [&prf, folder, dpi, sheetsPerPage, page](benchmark::State& state) {
                                   const std::vector<int32_t> sheets = ChooseSheets(prf.SheetCount(page), sheetsPerPage);
                                   TFormTimes t;
                                   for (auto _ : state) {
                                     t = RaceForm(prf, page, sheets, folder, dpi);
                                     // With UseManualTime the reported time is the engine's CPU
                                     // time; the counters come from the single iteration, and
                                     // ratio is 0 when plain took no time.
                                     state.SetIterationTime(t.engine);
                                   }
                                   state.counters["sheets"] = t.sheets;
                                   state.counters["engine_ms_per_sheet"] = t.engine / t.sheets * 1e3;
                                   state.counters["cairo_ms_per_sheet"] = t.plain / t.sheets * 1e3;
                                   state.counters["ratio"] = t.plain > 0 ? t.engine / t.plain : 0;
                                 })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace bench
