// Every page of LQN2000 for a generated data set of 6 items by 5,000 survey
// points, form by form, against a plain cairo program writing the same
// sheets (FormBench.h): up to 25 sheets of each page, the first and the last
// among them, printed onto PDF files at 600 dpi. The pages are the plug-in's
// own list, so a page counts as soon as the plug-in has it.
#include <benchmark/benchmark.h>

#include "bench/FormBench.h"
#include "bench/LQN2000BenchHost.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  lqn2000_bench::THost host;
  bench::WarmUp(host.Plugin(), host.Folder(), 600);
  bench::RegisterForms("LQN2000", host.Plugin(), host.Folder(), 600, 25);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
