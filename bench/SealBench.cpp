// Time per seal of 200 sheets printed to one PDF file with four seals a
// sheet drawn through DrawSealMetafile (the metafile replayed by the picture
// viewer), against the same sheets without seals and with the same seal
// pictures stretched directly. Reports the PDF's size and the number of
// image objects it holds: each seal picture once, not once a sheet.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "bench/SealHost.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"

namespace gfx = rtl::gfx;

namespace {

constexpr int kSheets = 200;
constexpr int kSealsPerSheet = 4;

enum Route { kNoSeals, kSealMetafiles, kDirectBitmaps };

// The image objects of a PDF file.
int ImageObjects(const std::string& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  int n = 0;
  for (size_t at = bytes.find("/Subtype /Image"); at != std::string::npos; at = bytes.find("/Subtype /Image", at + 1))
    ++n;
  return n;
}

void SealSheets(benchmark::State& state) {
  seal_bench::THost host;
  seal_bench::TPlugin& plugin = host.Plugin();
  const TEInkanInformation seals[kSealsPerSheet] = {
      host.Seal("測定.INB", 1, "印鑑欄 0"), host.Seal("KAKUNIN.INB", 96, "印鑑欄 1"),
      host.Seal("SHONIN.INB", 58132134, "印鑑欄 2"), host.Seal("測定.INB", 1, "印鑑欄 3")};
  std::vector<gfx::Bitmap> pictures;
  for (const TEInkanInformation& seal : seals) {
    MakeSealMetafile(seal);
    std::unique_ptr<TGraphic> picture = LoadSealPicture(seal.PassCode, seal.FileName);
    rtl::gfx::TRecordingDevice scratch(gfx::ScreenCaps(1, 1));
    gfx::TDeviceContext scratchDc(scratch);
    picture->Draw(scratchDc, {0, 0, 1, 1});  // descrambles
    pictures.push_back(static_cast<const TGraphicINB&>(*picture).Bitmap.Pixels);
  }
  const auto route = static_cast<Route>(state.range(0));
  const std::string pdf = host.File("sheets.pdf");
  for (auto _ : state) {
    auto device = gfx::TCairoDevice::Pdf(pdf, gfx::PrinterCaps(gfx::Paper::A4, true, 600));
    gfx::TDeviceContext dc(*device);
    for (int sheet = 0; sheet < kSheets; ++sheet) {
      device->StartPage();
      plugin.BeginPage(&dc, 1, 0);
      plugin.DrawPage(1, 1);
      TExCvDrawParts& canvas = *plugin.DrawCanvas;
      canvas.SetPen(0, 1, kDashSolid, 4);
      for (int i = 0; i < kSealsPerSheet; ++i) {
        const double x = 70 + 10 * i;
        canvas.Rectangle(x, 30, x + 10, 36);
        if (route == kSealMetafiles) DrawSealMetafile(plugin, seals[i], x, 30, x + 10, 36);
        if (route == kDirectBitmaps)
          dc.StretchBitmap(canvas.DeviceRect(x + 0.1, 30.1, x + 9.9, 35.9), pictures[static_cast<size_t>(i)],
                           gfx::StretchMode::ColorOnColor, gfx::BitmapRop::SrcAnd);
      }
      plugin.EndPage();
      device->EndPage();
    }
    device->Finish();
  }
  const double drawn = route == kNoSeals ? 0 : kSheets * kSealsPerSheet;
  if (drawn > 0)
    state.counters["per_seal"] = benchmark::Counter(static_cast<double>(state.iterations()) * drawn,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
  state.counters["images"] = ImageObjects(pdf);
  state.SetLabel(route == kNoSeals ? "no seals" : route == kSealMetafiles ? "DrawSealMetafile" : "direct bitmaps");
}

}  // namespace

BENCHMARK(SealSheets)->Arg(kNoSeals)->Arg(kSealMetafiles)->Arg(kDirectBitmaps)->Unit(benchmark::kMillisecond);
