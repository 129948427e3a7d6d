// Time per primitive of the drawing surface: dashed lines and texts drawn
// onto a recording device and into a PDF file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "lib/drawing/ExtCanvas.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"

namespace gfx = rtl::gfx;

namespace {

constexpr int kLines = 10000;
constexpr int kTexts = 1000;

// A private folder for the PDF files, removed at the end.
class ScratchFolder {
public:
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() / ("lqn_canvas_bench_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  std::string File(const char* name) const { return (path_ / name).string(); }

private:
  std::filesystem::path path_;
};

std::unique_ptr<gfx::TDevice> MakeDevice(bool pdf, const ScratchFolder& folder) {
  gfx::DeviceCaps caps = gfx::PrinterCaps(gfx::Paper::A4, false, 600);
  if (pdf) return gfx::TCairoDevice::Pdf(folder.File("bench.pdf"), caps);
  return std::make_unique<gfx::TRecordingDevice>(caps);
}

// Draws one page per iteration; items are the primitives drawn.
template <typename Draw>
void RunPages(benchmark::State& state, int perPage, Draw draw) {
  ScratchFolder folder;
  std::unique_ptr<gfx::TDevice> device = MakeDevice(state.range(0) != 0, folder);
  gfx::TDeviceContext dc(*device);
  TExtCanvas canvas;
  size_t deviceCalls = 0;
  for (auto _ : state) {
    device->StartPage();
    canvas.BeginPrint(dc);
    canvas.SetUnit(3);
    draw(canvas);
    canvas.EndDraw();
    device->EndPage();
    if (auto* recording = dynamic_cast<gfx::TRecordingDevice*>(device.get())) {
      deviceCalls = recording->Records().size();
      recording->Clear();
    }
  }
  state.SetItemsProcessed(state.iterations() * perPage);
  state.counters["per_primitive"] = benchmark::Counter(static_cast<double>(state.iterations()) * perPage,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  if (deviceCalls) state.counters["device_calls_per_primitive"] = static_cast<double>(deviceCalls) / perPage;
  state.SetLabel(state.range(0) ? "pdf" : "recording");
}

void DashedLines(benchmark::State& state) {
  RunPages(state, kLines, [](TExtCanvas& c) {
    for (int i = 0; i < kLines; ++i) {
      c.SetPen(0, 1 + i % 3, kStandardDashMasks[1 + i % 4], 4);
      double a = i * 0.017, x = 20 + (i % 100) * 1.7, y = 20 + (i / 100) * 2.5;
      c.Line(x, y, x + 30 * std::cos(a), y + 30 * std::sin(a));
    }
  });
}

void Texts(benchmark::State& state) {
  RunPages(state, kTexts, [](TExtCanvas& c) {
    c.SetFontSizeUnits(3);
    for (int i = 0; i < kTexts; ++i) {
      TDblPoint size;
      const double at[2] = {10.0 + (i % 10) * 19, 20 + (i / 10) * 2.6};
      c.TextOut(at, i % 2 ? "測定値 123.45" : "規格値 ±50", size);
    }
  });
}

}  // namespace

BENCHMARK(DashedLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Texts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
