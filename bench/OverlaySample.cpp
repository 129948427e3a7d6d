// Draws a sample sheet with a pre-printed form overlay (every command, line
// kind, fill, colour level, text face, direction, shape and placement) and
// markers of every kind with chart line styles and legend samples, as a PDF
// file and a PNG picture of A4 paper.
//
//   overlay_sample <output folder>

#include <cstdio>
#include <filesystem>
#include <string>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/FormOvr.h"
#include "lib/drawing/Mark.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Path.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"

namespace gfx = rtl::gfx;

namespace {

// Colours keep red in the low byte and blue in the high byte, so kRed is 0x0000FF and kBlue
// 0xFF0000.
constexpr int32_t kRed = 0x0000FF, kGreen = 0x00A000, kBlue = 0xFF0000, kOrange = 0x0080FF;

// The overlay in the character grid: 10 columns and 6 lines per inch.
const rtl::TStringList kForm = {
    "* 外枠と表題",
    "BOX S(4,2) E(78,40) W5",
    "CHAR S(20,4) E(62,4) SS4 CK64 CD1",
    "\"出来形管理図表\"",
    "LINE S(20,5.2) E(62,5.2) W2",
    "LINE S(20,5.5) E(62,5.5)",
    "* 見出し行: 網掛けと縦書き",
    "BOX S(6,7) E(76,9) NK0 DG1",
    "BOX S(6,7) E(76,35) W3",
    "LINE S(6,9) E(76,9) W3",
    "LINE S(14,7) E(14,35) RS(10,0) RT 7 W1",
    "CHAR S(6,7) E(14,9) SS3 CS1",
    "\"測点\"",
    "CHAR S(14,7) E(24,9) SS1 CS1",
    "\"設計値\"",
    "CHAR S(24,7) E(34,9) SS0 CS1",
    "\"左寄せ\"",
    "CHAR S(34,7) E(44,9) SS2 CS1",
    "\"右寄せ\"",
    "CHAR S(44,7) E(54,9) SS4 CS1 SZ4",
    "\"均等割付\"",
    "CHAR S(54,7) E(64,9) SS3 SZ1",
    "\"横長\"",
    "CHAR S(64,7) E(76,9) SS3 SZ3 CK24",
    "\"縦長\"",
    "* 行: 線種ごとの繰り返し",
    "LINE S(6,11) E(76,11) RS(0,2) RT 3 LK2",
    "LINE S(6,17) E(76,17) RS(0,2) RT 3 LK3",
    "LINE S(6,23) E(76,23) RS(0,2) RT 2 LK4 W2",
    "LINE S(6,27) E(76,27) RS(0,2) RT 2 LK5 W2",
    "LINE S(6,31) E(76,31) RS(0,2) RT 2 W1 DG1",
    "* 縦書きの欄",
    "CHAR S(10,10) E(10,34) SD1 SS4",
    "\"縦書き（均等割付）ー\"",
    "CHAR S(8,10) E(8,34) SD1 SS0 CS1",
    "\"上寄せ、ゴシック。\"",
    "CHAR S(12,10) E(12,34) SD1 SS2 CK24",
    "\"下寄せ 小さい字\"",
    "* 塗り: 網掛けの種類",
    "BOX S(16,12) E(22,15) NK2",
    "BOX S(24,12) E(30,15) NK3",
    "BOX S(16,18) E(22,21) NK4",
    "BOX S(24,18) E(30,21) NK5",
    "BOX S(16,24) E(22,27) NK6",
    "BOX S(24,24) E(30,27) NK7",
    "BOX S(16,30) E(22,33) NK0 DG1 LK2",
    "BOX S(24,30) E(30,33) NK0 DG2",
    "* 円: 押印欄",
    "CRCL S(36,12) E(42,12) W2",
    "CRCL S(44,12) E(50,12) NK4 LK3",
    "CRCL S(52,12) E(58,12) NK0 DG1",
    "CHAR S(36,16) E(58,16) SS4 CK24",
    "\"担当者 確認者 監督員\"",
    "CHAR S(60,12) E(76,12) SS1 CD2 CK48",
    "\"太字\"",
    "CHAR S(60,14.5) E(76,14.5) SS1 SZ2",
    "\"半分の幅\"",
    "CHAR S(60,16) E(76,16) SS1 SZ5",
    "\"半分の高さ\"",
    "CHAR S(60,17.5) E(76,17.5) SS1 SZ6",
    "\"その他の形\"",
    "CHAR S(36,20) E(76,20) RS(0,1.6) RT 3 SS0",
    "\"繰り返しの文字 RS/RT\"",
    "CHAR S(36,26) E(76,26) SS7",
    "\"未定義の寄せ方は左寄せ (SS7)\"",
    "* 下欄",
    "LINE S(6,37) E(76,37) W3",
    "CHAR S(6,38.5) E(76,38.5) SS3 CK28",
    "\"上記のとおり相違ありません。\"",
};

// The same lines again in an overlay colour, with a lighter level.
const rtl::TStringList kTinted = {
    "BOX S(36,28) E(76,34) NK0 DG1",
    "BOX S(36,28) E(76,34) W2",
    "LINE S(36,31) E(76,31) LK4",
    "CHAR S(36,29.5) E(76,29.5) SS3",
    "\"色付きの重ね刷り (Color, DG 1)\"",
    "CHAR S(36,32.5) E(76,32.5) SS4",
    "\"ＴｉｎｔＣｏｌｏｒ\"",
};

// Kinds 1-4 alone, stacked figures, and an index past the colours.
const char* const kMarkFile =
    "  1  1 10  0  1\r\n"
    "  1  2 10  0  1\r\n"
    "  1  3 10  0  1\r\n"
    "  1  4 10  0  0\r\n"
    "  2  1 10  0  1  1  4  0  0\r\n"
    "  2  2 10  0  1  3  6  0  0\r\n"
    "  2  1 10  0  1  4  8  0  0\r\n"
    "  1  1 10  0  0\r\n"
    "  1  2 10  0  0\r\n"
    "  1  3 10  0  0\r\n"
    "  3  1 12  0  1  2  8  0  1  1  3  0  0\r\n"
    "  1  1 10  9  1\r\n";

// TextOut takes the position as a two-element array and reports the text's extent through size,
// which the captions ignore.
void Caption(TExtCanvas& c, double x, double y, const std::string& text) {
  TDblPoint size;
  const double at[2] = {x, y};
  c.TextOut(at, text, size);
}

// Markers in millimetres below the form.
void DrawMarkers(TExtCanvas& c, double top) {
  // Unit 3 replaces the grid unit that DrawSheet set, so every coordinate below, including the top
  // of 182 passed in, is measured in it.
  c.SetUnit(3);
  c.SetFontName("ＭＳ ゴシック");
  c.SetFontSizeUnits(3);
  c.SetTextColor(0, kNoColor);
  Caption(c, 12, top, "マーカー: 定義ごと (上段 ハローなし, 下段 青のハロー)");
  c.SetPen(0x808080, 1, kDashSolid, 4);
  c.Line(12, top + 14, 198, top + 14);
  // Twelve marker indices sit 15 apart, from x = 18 up to 18 + 15 × 11 = 183; each is drawn twice,
  // without a halo at top + 10 and with a blue halo at top + 18, and the grey line at top + 14
  // runs between the two rows.
  for (int i = 0; i < 12; ++i) {
    double x = 18 + 15 * i;
    Caption(c, x - 2, top + 6, std::to_string(i));
    c.SelectMarker(i, kRed, 8, 2, 0xFFFFFF, kNoColor);
    c.DrawMarker(x, top + 10);
    c.SelectMarker(i, kRed, 8, 4, 0xFFFFFF, kBlue);
    c.DrawMarker(x, top + 18);
  }

  double y = top + 26;
  Caption(c, 12, y, "線種と太さ (TMarkInfo: 線種 0-5, 6-9 は実線)");
  TMarkInfo mark;
  mark.SizeFactor = 3;
  // Prepare runs on every row so each style starts again from the code; the chained setters then
  // override it, giving widths 1, 2, 3, 4, 1, 2, 3, 4 for styles 0 to 7, rows 3 apart.
  for (int style = 0; style <= 7; ++style) {
    mark.Prepare(c, "10003211", kGreen);
    mark.SetLineWidth(1 + style % 4).SetLineStyle(style).SetMarkerNo(style);
    double ly = y + 5 + 3 * style;
    mark.DrawSample(12, ly - 1.5, 92, ly + 1.5);
  }

  Caption(c, 105, y, "凡例の見本 (sample, halo, no series colour)");
  const struct {
    const char* code;
    int32_t series;
  } samples[] = {
      {"10003012", kRed},  {"21103112", kRed},   {"32024212", kBlue},  {"14035022", kOrange},
      {"20043002", kGreen}, {"10105119", kBlue}, {"21106012", kNoColor}, {"30113212", kBlue},
  };
  // Each legend sample is prepared from its code and series colour; the caption adds a note when
  // the series is kNoColor.
  for (int i = 0; i < 8; ++i) {
    mark.Prepare(c, samples[i].code, samples[i].series);
    double ly = y + 5 + 3 * i;
    mark.DrawSample(105, ly - 1.5, 135, ly + 1.5);
    Caption(c, 140, ly + 1.2, std::string(samples[i].code) + (samples[i].series == kNoColor ? " (色なし)" : ""));
  }

  // The eight rows above end near y + 5 + 7 × 3 + 1.5 = y + 27.5, so 32 clears them before the
  // chart.
  y += 32;
  Caption(c, 12, y, "折れ線と格子の上のマーカー (halo keeps the marks readable)");
  c.SetPen(0xC0C0C0, 1, kDashSolid, 4);
  // The grid has 11 verticals 18 apart, from 12 to 192, and 7 horizontals 5 apart, from y + 4 to y
  // + 34.
  for (int k = 0; k <= 10; ++k) c.Line(12 + 18 * k, y + 4, 12 + 18 * k, y + 34);
  for (int k = 0; k <= 6; ++k) c.Line(12, y + 4 + 5 * k, 192, y + 4 + 5 * k);
  const double values[] = {20, 12, 26, 8, 18, 30, 14, 22, 10, 16, 24};
  const struct {
    const char* code;
    int32_t series;
    double shift;
  } series[] = {{"20003211", kRed, 0}, {"21014211", kBlue, -6}, {"20025211", kGreen, 5}};
  for (const auto& s : series) {
    mark.Prepare(c, s.code, s.series);
    // Ten segments join the 11 values; the marks come after the lines so they sit on top, and each
    // series is moved by half its shift, e.g. −6 gives −3.
    for (int k = 0; k < 10; ++k)
      mark.DrawLine(12 + 18 * k, y + 4 + values[k] + s.shift / 2, 12 + 18 * (k + 1), y + 4 + values[k + 1] + s.shift / 2);
    for (int k = 0; k <= 10; ++k) mark.DrawMark(12 + 18 * k, y + 4 + values[k] + s.shift / 2);
  }
}

// The grid unit, origin, pen and brush are set before the overlay draws; Color is set between the
// two overlay calls, so only kTinted is tinted.
void DrawSheet(TExtCanvas& c) {
  c.SetUnit(1);
  c.ResetFont();
  TDblPoint old;
  // SetOrigin hands back the previous origin in old.
  c.SetOrigin(old, 0, 0);
  c.SetPen(0, 1, kDashSolid, 4);
  c.SetBrush(0xFFFFFF, 1);
  TFormOvr overlay;
  overlay.DrawDefaultFont(kForm, c);
  overlay.Color = kBlue;
  overlay.Draw(kTinted, c, "ＭＳ 明朝");
  DrawMarkers(c, 182);
}

// The marker file is loaded before drawing so SelectMarker and TMarkInfo find its definitions; the
// page start and end bracket BeginPrint and EndDraw.
void Print(gfx::TDevice& device, const std::string& markFile) {
  gfx::TDeviceContext dc(device);
  TExtCanvas canvas;
  canvas.PageOriginMode = true;
  canvas.LoadMarkerFile(markFile);
  device.StartPage();
  canvas.BeginPrint(dc);
  DrawSheet(canvas);
  canvas.EndDraw();
  device.EndPage();
}

}  // namespace

// Exits with 2 unless exactly one argument, the output folder, is given.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: overlay_sample <output folder>\n");
    return 2;
  }
  std::filesystem::path out = std::filesystem::absolute(argv[1]);
  std::filesystem::create_directories(out);
  // The marker file is written first and its path converted with FromLinuxPath before the canvas
  // loads it.
  rtl::WriteFileAtomic((out / "Mark.Dat").string(), kMarkFile);
  const std::string markFile = rtl::FromLinuxPath((out / "Mark.Dat").string());
  // One drawing routine feeds both outputs: a 600 dpi PDF closed by Finish, then a 150 dpi image
  // saved by WritePng.
  auto pdf = gfx::TCairoDevice::Pdf((out / "overlay.pdf").string(), gfx::PrinterCaps(gfx::Paper::A4, false, 600));
  Print(*pdf, markFile);
  pdf->Finish();
  auto png = gfx::TCairoDevice::Image(gfx::PrinterCaps(gfx::Paper::A4, false, 150));
  Print(*png, markFile);
  png->WritePng((out / "overlay.png").string());
  return 0;
}
