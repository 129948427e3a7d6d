// Counting and drawing the frequency histogram of one item's differences at
// 5,000 survey points, one sheet, against the same sheet with the histogram
// hidden (the page set-up and the recording device alone): milliseconds a
// sheet.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/SheetFixture.h"

namespace {

constexpr int kPoints = 5000;

std::string DataSet() {
  std::string json = R"({"items": [{"id": "a", "name": "A", "unit": "mm", "valueFormat": "%.0f",
    "differenceFormat": "%.0f", "conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]}], "points": [)";
  for (int p = 0; p < kPoints; ++p)
    json += (p ? "," : "") + std::string(R"({"name": "P)") + std::to_string(p + 1) +
            R"(", "values": {"a": {"design": 0, "measured": [)" + std::to_string(p * 37 % 91 - 45) + "]}}}";
  return json + "]}";
}

std::string HistogramPage(bool visible) {
  return std::string("[Page Attribute 0]\r\nSKmk.Count=1\r\nSkt.Count=99999\r\n"
                     "[Kikaku Attribute]\r\nKikaku0=True\r\nKikaku1=True\r\nKikaku2=True\r\n"
                     "[HistogramFrame Attribute 0 0]\r\nVisible=True\r\nLeft=13\r\nTop=22\r\nWidth=144\r\nHeight=42\r\n"
                     "[HorizonHistogram Attribute]\r\nVisible=") +
         (visible ? "True" : "False") +
         "\r\nSMemCount=10\r\nSMemInt=2\r\nDMemCount=24\r\nDMemInt=2\r\nSMemLine=True\r\nDMemLine=True\r\n"
         "SSubLine=True\r\nKikMem=True\r\nKikYajirusi=True\r\nAveLine=True\r\nAveTitle=True\r\nAveMem=True\r\n"
         "VDosu=True\r\n";
}

// The sheet fixture of the tests, driven by hand.
class HistogramSheet : public SheetFixture {
public:
  explicit HistogramSheet(bool visible) {
    SetUp();
    LoadPage(HistogramPage(visible), DataSet());
  }
  ~HistogramSheet() override { TearDown(); }
  void TestBody() override {}
  using SheetFixture::DrawSheet;
};

void DrawHistogramSheet(benchmark::State& state) {
  HistogramSheet sheet(state.range(0) == 1);
  for (auto _ : state) benchmark::DoNotOptimize(sheet.DrawSheet(0));
}

// 0 the hidden histogram (the baseline), 1 the histogram.
BENCHMARK(DrawHistogramSheet)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
