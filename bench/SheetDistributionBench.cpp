// Cutting a grid of 200 items by 5,000 survey points into sheets in each
// paging mode that needs no host data.
#include <benchmark/benchmark.h>

#include "prf/src/Attribute/PageItem.h"
#include "prf/src/Attribute/SetPageItemList.h"
#include "prf/src/Tools_YekWin/YekData.h"

namespace {

constexpr int kItems = 200;
constexpr int kPoints = 5000;

const TDataList& LargeGrid() {
  static const TDataList grid = [] {
    TDataList g;
    for (int p = 1; p <= kPoints; ++p)
      for (int i = 1; i <= kItems; ++i) g.SetCell(i - 1, p - 1, i, p);
    return g;
  }();
  return grid;
}

void Distribute(benchmark::State& state) {
  TYekData data;
  TDataList grid = LargeGrid();
  TPageItem page;
  page.Grid = &grid;
  page.SetColumns(0, 4);
  page.SetRows(0, 25);
  page.SetFrames(0, 2);
  page.PriorityItemPage = state.range(0) == 1;
  page.ItemContinuation = state.range(0) == 2;
  page.JogaiSomeSKmk = state.range(0) == 3;
  TSetPageItemList sheets;
  for (auto _ : state) {
    sheets.DistributePages(&data, page);
    benchmark::DoNotOptimize(sheets.Count());
  }
  state.counters["sheets"] = sheets.Count();
}

// 0 across the items first, 1 down the points first, 2 run-on, 3 queues.
BENCHMARK(Distribute)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
