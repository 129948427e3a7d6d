// Time per primitive of the drawing surface: dashed lines and texts drawn
// onto a recording device and into a PDF file; as the baseline, the same
// dashed lines stroked straight through cairo's own dashing.
#include <benchmark/benchmark.h>

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

gfx::DeviceCaps Paper() { return gfx::PrinterCaps(gfx::Paper::A4, false, 600); }

std::unique_ptr<gfx::TDevice> MakeDevice(bool pdf, const ScratchFolder& folder) {
  if (pdf) return gfx::TCairoDevice::Pdf(folder.File("bench.pdf"), Paper());
  return std::make_unique<gfx::TRecordingDevice>(Paper());
}

// Bytes of the PDF file per page drawn.
void CountPdfBytes(benchmark::State& state, const ScratchFolder& folder) {
  state.counters["pdf_bytes_per_page"] =
      static_cast<double>(std::filesystem::file_size(folder.File("bench.pdf"))) / state.iterations();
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
  if (auto* pdf = dynamic_cast<gfx::TCairoDevice*>(device.get())) {
    pdf->Finish();
    CountPdfBytes(state, folder);
  }
  state.SetLabel(state.range(0) ? "pdf" : "recording");
}

// Line i of a page of dashed lines: its pen and its ends in millimetres.
struct DashedLine {
  int width, pattern;  // reference pixels; standard dash mask 1 to 4
  double x1, y1, x2, y2;
};

DashedLine LineOfPage(int i) {
  double a = i * 0.017, x = 20 + (i % 100) * 1.7, y = 20 + (i / 100) * 2.5;
  return {1 + i % 3, 1 + i % 4, x, y, x + 30 * std::cos(a), y + 30 * std::sin(a)};
}

void DashedLines(benchmark::State& state) {
  RunPages(state, kLines, [](TExtCanvas& c) {
    for (int i = 0; i < kLines; ++i) {
      const DashedLine l = LineOfPage(i);
      c.SetPen(0, l.width, kStandardDashMasks[l.pattern], 4);
      c.Line(l.x1, l.y1, l.x2, l.y2);
    }
  });
}

// The same page stroked by cairo into a PDF file: at 600 dpi a mask bit and
// a reference pixel of pen width are two device pixels.
void DashedLinesCairoNative(benchmark::State& state) {
  const std::vector<double> dashes[5] = {{}, {16, 16}, {8, 8}, {14, 6, 6, 6}, {10, 6, 2, 6, 2, 6}};
  const gfx::DeviceCaps caps = Paper();
  const double perMm = caps.logPixelsX / 25.4;
  ScratchFolder folder;
  cairo_surface_t* surface = cairo_pdf_surface_create(folder.File("bench.pdf").c_str(),
                                                      caps.physicalWidth * 72.0 / caps.logPixelsX,
                                                      caps.physicalHeight * 72.0 / caps.logPixelsY);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 72.0 / caps.logPixelsX, 72.0 / caps.logPixelsY);
  cairo_translate(cr, caps.physicalOffsetX, caps.physicalOffsetY);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (auto _ : state) {
    for (int i = 0; i < kLines; ++i) {
      const DashedLine l = LineOfPage(i);
      const std::vector<double>& d = dashes[l.pattern];
      cairo_set_dash(cr, d.data(), static_cast<int>(d.size()), 0);
      cairo_set_line_width(cr, 2 * l.width);
      cairo_move_to(cr, l.x1 * perMm, l.y1 * perMm);
      cairo_line_to(cr, l.x2 * perMm, l.y2 * perMm);
      cairo_stroke(cr);
    }
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["per_primitive"] = benchmark::Counter(static_cast<double>(state.iterations()) * kLines,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  CountPdfBytes(state, folder);
  state.SetLabel("pdf");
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
BENCHMARK(DashedLinesCairoNative)->Unit(benchmark::kMillisecond);
BENCHMARK(Texts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
