// What LQN2000's benchmarks share: a generated data set of items by survey
// points, the plug-in object of the tests on it in a host folder with the
// shipped settings, and the timing of a page's sheets drawn into the
// recording device against the same recorded primitives drawn by cairo.
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"

namespace lqn2000_bench {

constexpr int kItems = 6;
constexpr int kPoints = 5000;
constexpr int kDpi = 150;

// items × points: each item with a design value and a measured value at
// every point (an inspection value at every seventh), one tolerance
// condition of the three kinds; the sample's sketch.
inline std::string DataSet(int items = kItems, int points = kPoints) {
  std::string list, rows;
  for (int i = 1; i <= items; ++i)
    list += std::string(i > 1 ? "," : "") + R"({"id": "i)" + std::to_string(i) + R"(", "name": "Item)" +
            std::to_string(i) + R"(", "symbol": "s)" + std::to_string(i) +
            R"(", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f", "differenceFormat": "%.0f",
            "differenceFactor": 1000, "conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]})";
  for (int p = 1; p <= points; ++p) {
    std::string values;
    const double design = 10 + p * 0.01;
    for (int i = 1; i <= items; ++i) {
      std::string measured = std::to_string(design + ((p + i) % 7 - 3) * 0.004);
      if (p % 7 == 0) measured += ", " + std::to_string(design + 0.002);
      values += std::string(i > 1 ? "," : "") + "\"i" + std::to_string(i) + "\": {\"design\": " +
                std::to_string(design) + ", \"measured\": [" + measured + "]}";
    }
    rows += std::string(p > 1 ? "," : "") + "{\"name\": \"No." + std::to_string(p) + "\", \"values\": {" + values + "}}";
  }
  return R"({"workType": "Work", "category": "Kind", "sketch": "earthwork", "items": [)" + list +
         "], \"points\": [" + rows + "]}";
}

// The tests' host folder and plug-in object, driven by hand: LQN2000 with
// its shipped settings on the generated data set, its settings loaded.
class THost : public PluginObjectHost {
public:
  THost() {
    SetUp();
    plugin_ = MakePlugin();
    Open(*plugin_, WriteDataSet(DataSet()));
  }
  ~THost() override {
    plugin_.reset();
    TearDown();
  }
  void TestBody() override {}

  TPrfDll& Plugin() { return *plugin_; }

private:
  std::unique_ptr<TPrfDll> plugin_;
};

// Seconds on the monotonic clock (<chrono> has a unit name outside the
// execution character set).
inline double Seconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// An A3 landscape printer at the benchmarks' resolution.
inline rtl::gfx::DeviceCaps Caps() { return rtl::gfx::PrinterCaps(rtl::gfx::Paper::A3, true, kDpi); }

// The primitives of one printed sheet.
inline std::vector<rtl::gfx::Record> RecordSheet(TPrfDll& plugin, int32_t page, int32_t sheet) {
  rtl::gfx::TRecordingDevice device(Caps());
  rtl::gfx::TDeviceContext dc(device);
  plugin.BeginPage(&dc, page, 0);
  plugin.DrawPage(page, sheet);
  plugin.EndPage();
  return device.Records();
}

// Every sheet of the page drawn into the recording device (the time of the
// run) and, as the baseline, the recorded primitives drawn by cairo onto a
// picture of the same paper: milliseconds a sheet of each and their ratio.
inline void MeasureSheets(benchmark::State& state, TPrfDll& plugin, int32_t page) {
  const int32_t sheets = plugin.SheetCount(page);
  auto picture = rtl::gfx::TCairoDevice::Image(Caps());
  double drawn = 0, replayed = 0;
  for (auto _ : state) {
    double drawing = 0;
    for (int32_t n = 0; n < sheets; ++n) {
      const double start = Seconds();
      const std::vector<rtl::gfx::Record> records = RecordSheet(plugin, page, n);
      const double recorded = Seconds();
      picture->StartPage();
      rtl::gfx::Replay(records, *picture);
      picture->EndPage();
      drawing += recorded - start;
      replayed += Seconds() - recorded;
    }
    drawn += drawing;
    state.SetIterationTime(drawing);
  }
  const double count = static_cast<double>(state.iterations()) * sheets;
  state.counters["sheets"] = sheets;
  state.counters["ms_per_sheet"] = drawn / count * 1e3;
  state.counters["cairo_ms_per_sheet"] = replayed / count * 1e3;
  state.counters["ratio_to_cairo"] = replayed > 0 ? drawn / replayed : 0;
}

}  // namespace lqn2000_bench
