// Draws a sample sheet of the text engine: texts placed in boxes by every
// anchor and distribution mode and vertical alignment, squeezed texts,
// vertical and rotated writing, stacked and multi-line texts, value texts
// with raised digits and litre signs, arrows and bars. An A4 form in
// character-grid units, as a PDF file and a PNG picture.
//
//   text_sample <output folder>

#include <cstdio>
#include <filesystem>
#include <string>

#include "lib/drawing/DrawTools.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/UnDrawMarginLimitedBox.h"
#include "lib/drawing/UnDrawText.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"

namespace gfx = rtl::gfx;

namespace {

// Colours hold blue in the high byte and red in the low byte, so kRed is 0x0000FF.
constexpr int32_t kBlack = 0x000000, kRed = 0x0000FF, kBlue = 0xFF0000, kGrey = 0xA0A0A0;

// Gives the text-drawing functions their canvas and the default face used by the sample.
class SampleContext : public TDrawTextContext {
public:
  explicit SampleContext(TExtCanvas& canvas) : canvas_(canvas) {}
  TExtCanvas& DrawCanvas() override { return canvas_; }
  std::string DefaultFontName() const override { return "ＭＳ 明朝"; }
  bool IsBlackAndWhite() const override { return false; }
  // Puts the canvas back to the default font and then names the context's default face.
  void ResetCanvas() override {
    canvas_.ResetFont();
    canvas_.SetFontName(DefaultFontName());
  }

private:
  TExtCanvas& canvas_;
};

// The align value combines horizontal flags in the low bits with a vertical position; the sample's
// labels pair 0x00, 0x20 and 0x30 with bottom, middle and top.
TFontCL Font(int size, int align, const std::string& face = "", int32_t color = kBlack) {
  TFontCL font;
  font.Size = size;
  font.Align = align;
  font.Name = face;
  font.Color = color;
  return font;
}

// A thin grey solid outline, so each box a text is placed in can be seen on the sheet.
void Frame(TExtCanvas& c, const TDblBox& box) {
  c.SetBrush(0, 1);
  c.SetPen(kGrey, 1, kDashSolid, 4);
  c.Rectangle(box.X, box.Y, box.X + box.Width, box.Y + box.Height);
}

// Captions are blue, in a strip 80 units wide and 1.2 units high at the given corner.
void Label(SampleContext& s, double x, double y, const std::string& text) {
  DrawTextInBox(s, DblBox(x, y, 80, 1.2), text, Font(9, 0x20, "ＭＳ ゴシック", kBlue));
}

// Anchors and distributions, each in a box 30 columns wide.
void Placement(SampleContext& s, double x, double y) {
  Label(s, x, y, "寄せ方と均等割付 (anchors and distribution, middle of the box)");
  const struct {
    int flags;
    const char* name;
  } modes[] = {{0, "左寄せ"}, {1, "中央寄せ"}, {2, "右寄せ"}, {4, "両端揃え"}, {8, "均等（半間）"}, {12, "均等（全間）"}};
  for (int i = 0; i < 6; ++i) {
    // Two columns 34 units apart and rows 2 apart: i = 3 lands at x+34, y+3.5.
    const TDblBox box = DblBox(x + (i % 2) * 34, y + 1.5 + (i / 2) * 2, 30, 1.6);
    Frame(s.DrawCanvas(), box);
    DrawTextInBox(s, box, std::string("測定値 ") + modes[i].name, Font(10, 0x20 | modes[i].flags));
  }
}

void VerticalModes(SampleContext& s, double x, double y) {
  Label(s, x, y, "縦位置 (bottom, middle, top) と圧縮 (squeezed)");
  const int aligns[] = {0x01, 0x21, 0x31};
  for (int i = 0; i < 3; ++i) {
    const TDblBox box = DblBox(x + i * 16, y + 1.5, 14, 2.5);
    Frame(s.DrawCanvas(), box);
    DrawTextInBox(s, box, "規格値Ag", Font(12, aligns[i]));
  }
  // A box 16 wide that is too short for its string, so the text is squeezed to fit.
  const TDblBox narrow = DblBox(x + 48, y + 1.5, 16, 1.5);
  Frame(s.DrawCanvas(), narrow);
  DrawTextInBox(s, narrow, "管理基準値を超える長い文字列", Font(10, 0x20));
  const TDblBox justified = DblBox(x + 48, y + 3.2, 16, 1.5);
  Frame(s.DrawCanvas(), justified);
  // 0x24 combines the justify flag 4 with the middle position 0x20.
  DrawTextInBox(s, justified, "Ｐゴシック Wide", Font(10, 0x24, "ＭＳ Ｐゴシック"));
}

void VerticalWriting(SampleContext& s, double x, double y) {
  Label(s, x, y, "縦書きと回転 (vertical and rotated)");
  const struct {
    int align;
    const char* text;
  } verticals[] = {{0x00, "出来形管理図表"}, {0x20, "データー（平均）、値。"}, {0x30, "ゴシック縦書き"}};
  for (int i = 0; i < 3; ++i) {
    // Boxes 4 wide by 10 tall for vertical writing; only the third uses a gothic face.
    const TDblBox box = DblBox(x + i * 5, y + 1.5, 4, 10);
    Frame(s.DrawCanvas(), box);
    DrawVerticalText(s, box, verticals[i].text, Font(12, verticals[i].align, i == 2 ? "ＭＳ ゴシック" : ""));
  }
  const TDblBox rotated = DblBox(x + 16, y + 1.5, 3, 10);
  Frame(s.DrawCanvas(), rotated);
  DrawRotatedText(s, rotated, "測点 No.12", Font(12, 0x20));
  const TDblBox two = DblBox(x + 21, y + 1.5, 5, 10);
  Frame(s.DrawCanvas(), two);
  DrawTwoRotatedTexts(s, two, "設計値", "実測値", Font(11, 0x04), Font(11, 0x04));
}

void Stacked(SampleContext& s, double x, double y) {
  Label(s, x, y, "二段と複数行 (stacked and multi-line)");
  const TDblBox two = DblBox(x, y + 1.5, 16, 3);
  Frame(s.DrawCanvas(), two);
  // The two lines use different sizes and positions, 10 at 0x31 above and 14 at 0x01 below.
  DrawTwoTexts(s, two, "規格値", "±50 mm", Font(10, 0x31), Font(14, 0x01));
  const TDblBox middle = DblBox(x + 18, y + 1.5, 16, 3);
  Frame(s.DrawCanvas(), middle);
  DrawTwoTexts(s, middle, "上段（中央）", "下段", Font(11, 0x21), Font(11, 0x21));
  const TDblBox lines = DblBox(x, y + 5.5, 16, 4);
  Frame(s.DrawCanvas(), lines);
  DrawMultiLineText(s, lines, "一行目#13#10二行目#13#10#13#10三行目", Font(12, 0x21));
  const TDblBox fit = DblBox(x + 18, y + 5.5, 16, 4);
  Frame(s.DrawCanvas(), fit);
  DrawMultiLineTextFit(s, fit, "下寄せ#$D#$A二行", Font(10, 0x01));
}

void ValueTexts(SampleContext& s, double x, double y) {
  Label(s, x, y, "単位の文字 (value texts: raised digits, litre signs)");
  const char* texts[] = {"m3", "m2", "l/s", "kN/m2", "m3/ml", "10 l"};
  for (int i = 0; i < 6; ++i) {
    const TDblBox box = DblBox(x + i * 11, y + 1.5, 10, 2);
    Frame(s.DrawCanvas(), box);
    DrawValueTextInBox(s, box, texts[i], Font(14, 0x21));
  }
  // Set for this one text only and cleared right after, so the rest of the form is drawn without
  // it.
  PageExportActive = true;
  const TDblBox plain = DblBox(x, y + 4, 24, 1.5);
  Frame(s.DrawCanvas(), plain);
  DrawValueTextInBox(s, plain, "記録時: m3 l/s", Font(10, 0x20));
  PageExportActive = false;
  // Position of the value text, with the third element set to 0.
  const double at[3] = {x + 30, y + 5.5, 0};
  DrawValueTextAt(s, at, Font(10, 0, "", kRed), "位置指定 m3");
}

void Arrows(SampleContext& s, double x, double y) {
  Label(s, x, y, "矢印と横線 (arrows and dashes)");
  TExtCanvas& c = s.DrawCanvas();
  DrawArrowLine(c, kRed, 2, x, y + 3, x + 15, y + 3, 1.5, 25);
  DrawArrowLine(c, kBlue, 1, x + 20, y + 6, x + 30, y + 2, 1.5, 30);
  DrawArrowLine(c, kBlack, 1, x + 35, y + 7, x + 35, y + 2, 1, 20);
  // Three boxes side by side, each given a different value 1 to 3.
  for (int i = 0; i < 3; ++i) {
    const TDblBox box = DblBox(x + 40 + i * 4, y + 1.5, 3, 5);
    Frame(c, box);
    DrawBarOrText(s, box, i + 1, Font(10, 0x21), "字");
  }
}

// The form: A4 portrait in character-grid units from the corner of the paper.
void DrawForm(TExtCanvas& c) {
  SampleContext s(c);
  // Unit and origin are set before anything is drawn, so every box above is measured from the
  // corner of the paper.
  c.SetUnit(1);
  TDblPoint old;
  c.SetOrigin(old, 0, 0);
  DrawMarginLimitedBoxA4(c);
  DrawTextInBox(s, DblBox(7.5, 4, 71.5, 2.5), "文字描画の見本 (text engine sample)", Font(20, 0x21));
  Placement(s, 10, 7.5);
  VerticalModes(s, 10, 16);
  VerticalWriting(s, 10, 22);
  Stacked(s, 42, 22);
  ValueTexts(s, 10, 35);
  Arrows(s, 10, 43);
}

void Print(gfx::TDevice& device) {
  gfx::TDeviceContext dc(device);
  TExtCanvas canvas;
  // Set before BeginPrint so the canvas starts in page-origin mode.
  canvas.PageOriginMode = true;
  // Order matters: the device page opens before the canvas starts printing, and the canvas
  // finishes before the page closes.
  device.StartPage();
  canvas.BeginPrint(dc);
  DrawForm(canvas);
  canvas.EndDraw();
  device.EndPage();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: text_sample <output folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  // The same form goes to a 600 dpi PDF and to a 150 dpi picture, each on a fresh canvas made by
  // Print.
  auto pdf = gfx::TCairoDevice::Pdf((out / "text.pdf").string(), gfx::PrinterCaps(gfx::Paper::A4, false, 600));
  Print(*pdf);
  // The PDF is completed before the picture is drawn.
  pdf->Finish();
  auto png = gfx::TCairoDevice::Image(gfx::PrinterCaps(gfx::Paper::A4, false, 150));
  Print(*png);
  png->WritePng((out / "text.png").string());
  return 0;
}
