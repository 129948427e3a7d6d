// Every page of LQN2000 printed for a generated data set of 6 items by 5,000
// survey points: each page's sheets drawn into the recording device, against
// cairo drawing the recorded primitives; milliseconds a sheet and the ratio.
// The pages are the plug-in's own list, so a page counts as soon as the
// plug-in has it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/LQN2000BenchHost.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  lqn2000_bench::THost host;
  TPrfDll& plugin = host.Plugin();
  // About a hundred sheets of each page, at least its sheets once.
  for (int32_t page = 1; page <= plugin.PageCount(); ++page)
    benchmark::RegisterBenchmark(("Page" + std::to_string(page)).c_str(),
                                 [&plugin, page](benchmark::State& state) {
                                   lqn2000_bench::MeasureSheets(state, plugin, page);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(std::max(1, 100 / plugin.SheetCount(page)));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
