#include <benchmark/benchmark.h>

#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"

namespace {

using namespace rtl::gfx;

constexpr const char* kLine = "測点No.12 設計値 1,234.567 実測値 1,234.560 差 -0.007";

// Character widths at the reference height, as the text engine measures them.
void BM_CharWidths(benchmark::State& state) {
  TRecordingDevice device(ScreenCaps(100, 100));
  TDeviceContext dc(device);
  Font f;
  f.height = 256;
  dc.SelectFont(f);
  for (auto _ : state) benchmark::DoNotOptimize(dc.GetCharAdvances(kLine));
}
BENCHMARK(BM_CharWidths);

// A sheet's worth of text lines drawn onto a 150 dpi A4 picture.
void BM_TextOnPicture(benchmark::State& state) {
  auto device = TCairoDevice::Image(PrinterCaps(Paper::A4, false, 150));
  TDeviceContext dc(*device);
  Font f;
  f.height = -20;
  dc.SelectFont(f);
  dc.SetBkMode(BkMode::Transparent);
  for (auto _ : state)
    for (int y = 0; y < 60; ++y) dc.TextOut({20, 20 + y * 28}, kLine);
}
BENCHMARK(BM_TextOnPicture)->Unit(benchmark::kMillisecond);

}  // namespace
