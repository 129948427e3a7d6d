// Answering 100,000 data requests on the sample project: the mix a data
// table sheet asks (names, value texts, tolerances, statistics).
#include <benchmark/benchmark.h>

#include <vector>

#include "host/data/DataEngine.h"

namespace {

// Each benchmark iteration answers exactly this many requests, whatever the size of the mix;
// SetItemsProcessed at the end multiplies by it so the report gives a rate per request.
constexpr int kRequests = 100000;

// For each item the mix holds 1 request before the points, 7 per point and 6 after them, so items
// × (7 × points + 7) in all: 2 items by 3 points give 2 × 28 = 56 requests.
std::vector<TYekDll> RequestMix(int items, int points) {
  std::vector<TYekDll> mix;
  auto add = [&](int code, int sub, int subSub, int item, int first, int last, int kind, int kikaku, int option,
                 int flag) {
    // InitYekDll runs first, so every field that add does not set keeps the value it gives.
    TYekDll r;
    InitYekDll(r);
    r.Code = code;
    r.SubCode = sub;
    r.SubSubCode = subSub;
    r.Item = item;
    r.FirstPoint = first;
    r.LastPoint = last;
    r.ValueKind = kind;
    r.KikakuKind = kikaku;
    r.Option = option;
    r.DisplayFlag = flag;
    mix.push_back(r);
  };
  for (int item = 1; item <= items; ++item) {
    add(6, 4, 0, item, 0, 0, 0, 0, 0, 0);
    for (int point = 1; point <= points; ++point) {
      add(8, 1, 0, 0, point, 0, 0, 0, 0, 0);
      for (int kind = 1; kind <= 3; ++kind) add(101, 0, 0, item, point, 0, kind, 0, 0, 1);
      add(8, 6, 101, item, point, 0, 2, 0, 0, 0);
      add(129, 0, 0, item, point, point, 0, 1, 1, 1);
      add(129, 0, 0, item, point, point, 0, 1, 2, 1);
    }
    for (int kikaku = 1; kikaku <= 3; ++kikaku) add(130, 0, 0, item, 1, points, 0, kikaku, 1, 1);
    add(106, 0, 0, item, 1, points, 3, 0, 0, 1);
    add(107, 0, 0, item, 1, points, 3, 0, 1, 1);
    add(156, 0, 0, item, 1, points, 3, 3, 0, 1);
  }
  return mix;
}

void AnswerRequests(benchmark::State& state) {
  host::DataEngine engine;
  engine.Open(LQN_SAMPLE_DATA_DIR "/earthwork.json");
  const std::vector<TYekDll> mix =
      RequestMix(static_cast<int>(engine.Data().Items.size()), static_cast<int>(engine.Data().Points.size()));
  TYekDll request;
  for (auto _ : state) {
    for (int i = 0; i < kRequests; ++i) {
      // The index wraps around the mix: with 56 requests, request 100 takes entry 100 % 56 = 44,
      // so the mix is replayed in order until kRequests answers are done.
      request = mix[static_cast<size_t>(i) % mix.size()];
      benchmark::DoNotOptimize(engine.Answer(request));
    }
  }
  state.SetItemsProcessed(state.iterations() * kRequests);
}

BENCHMARK(AnswerRequests)->Unit(benchmark::kMillisecond);

}  // namespace
