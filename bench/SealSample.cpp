// Draws the three sample seals through DrawSealMetafile over the lines and
// texts of a small form, on a PNG picture and in a PDF file, for looking at
// how a seal overprints like ink.
//
//   seal_sample <output folder>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/SealHost.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"

namespace gfx = rtl::gfx;

namespace {

void Caption(TExtCanvas& c, double x, double y, const std::string& text) {
  TDblPoint size;
  const double at[2] = {x, y};
  c.TextOut(at, text, size);
}

// A seal column of three boxes with their titles, a seal in each, the
// seal's frame and a text drawn before the seal.
void DrawSheet(seal_bench::THost& host, gfx::TDevice& device) {
  seal_bench::TPlugin& plugin = host.Plugin();
  const TEInkanInformation seals[] = {host.Seal("測定.INB", 1, "印鑑欄 0"), host.Seal("KAKUNIN.INB", 96, "印鑑欄 1"),
                                      host.Seal("SHONIN.INB", 58132134, "印鑑欄 2")};
  const char* titles[] = {"測定者", "確認者", "承認者"};
  gfx::TDeviceContext dc(device);
  device.StartPage();
  plugin.BeginPage(&dc, 1, 0);
  plugin.DrawPage(1, 1);
  TExCvDrawParts& canvas = *plugin.DrawCanvas;
  canvas.SetPen(0, 2, kDashSolid, 4);
  canvas.SetBrush(0xFFFFFF, 1);
  for (int i = 0; i < 3; ++i) {
    const double x = 20 + 12 * i;
    canvas.Rectangle(x, 10, x + 12, 12);
    canvas.Rectangle(x, 12, x + 12, 20);
    Caption(canvas, x + 3, 11.5, titles[i]);
    Caption(canvas, x + 1, 16.5, "令和8年5月14日");
    canvas.Line(x, 16, x + 12, 16);
    MakeSealMetafile(seals[i]);
    DrawSealMetafile(plugin, seals[i], x + 1, 12.5, x + 11, 19.5);
  }
  plugin.EndPage();
  device.EndPage();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: seal_sample <output folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  seal_bench::THost host;
  const gfx::DeviceCaps paper = gfx::PrinterCaps(gfx::Paper::A4, true, 150);
  auto picture = gfx::TCairoDevice::Image(paper);
  DrawSheet(host, *picture);
  picture->WritePng((out / "seals.png").string());
  auto pdf = gfx::TCairoDevice::Pdf((out / "seals.pdf").string(), gfx::PrinterCaps(gfx::Paper::A4, true, 600));
  DrawSheet(host, *pdf);
  pdf->Finish();
  return 0;
}
