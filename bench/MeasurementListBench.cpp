// The measurement result list of LQN2000 (page 5) on a generated data set of
// 6 items by 5,000 survey points: loading the page (cutting the sheets and
// filling every point row), against reading the same values from the host
// data alone; and printing its sheets onto a PDF file, against a plain
// cairo program writing their recorded primitives (FormBench.h).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/FormBench.h"
#include "bench/LQN2000BenchHost.h"

namespace {

constexpr int32_t kListPage = 5;
constexpr int kPdfDpi = 600;

// The five value texts of every item at every point, as the point rows read them.
void ReadValues(TPrfDll& plugin) {
  const int32_t kinds[] = {YekValueKind::Design, YekValueKind::Measured, YekValueKind::Measured2,
                           YekValueKind::Difference, YekValueKind::Difference2};
  for (int32_t item = 1; item <= plugin.ItemCount(); ++item)
    for (int32_t point = 1; point <= plugin.PointCount(); ++point)
      for (int32_t kind : kinds) benchmark::DoNotOptimize(plugin.GetValueText(item, point, kind));
}

void ListLoad(benchmark::State& state) {
  lqn2000_bench::THost host;
  TPrfDll& plugin = host.Plugin();
  TFrmOrigin& page = plugin.Pages(kListPage);
  double loading = 0, reading = 0;
  for (auto _ : state) {
    const double start = lqn2000_bench::Seconds();
    page.LoadPageSettings();
    const double loaded = lqn2000_bench::Seconds();
    ReadValues(plugin);
    const double seconds = loaded - start;
    loading += seconds;
    reading += lqn2000_bench::Seconds() - loaded;
    state.SetIterationTime(seconds);
  }
  state.counters["sheets"] = plugin.SheetCount(kListPage);
  state.counters["load_ms"] = loading / static_cast<double>(state.iterations()) * 1e3;
  state.counters["reads_ms"] = reading / static_cast<double>(state.iterations()) * 1e3;
  state.counters["ratio_to_reads"] = reading > 0 ? loading / reading : 0;
}

void ListSheets(benchmark::State& state) {
  lqn2000_bench::THost host;
  TPrfDll& plugin = host.Plugin();
  bench::WarmUp(plugin, host.Folder(), kPdfDpi);
  const std::vector<int32_t> sheets = bench::ChooseSheets(plugin.SheetCount(kListPage), 100);
  bench::TFormTimes t;
  for (auto _ : state) {
    t = bench::RaceForm(plugin, kListPage, sheets, host.Folder(), kPdfDpi);
    state.SetIterationTime(t.engine);
  }
  state.counters["sheets"] = t.sheets;
  state.counters["engine_ms_per_sheet"] = t.engine / t.sheets * 1e3;
  state.counters["cairo_ms_per_sheet"] = t.plain / t.sheets * 1e3;
  state.counters["ratio"] = t.plain > 0 ? t.engine / t.plain : 0;
}

BENCHMARK(ListLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(ListSheets)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
