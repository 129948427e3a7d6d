/*
 * Draws through TCairoDevice, either by way of TDeviceContext or its own methods, and checks three
 * things. Raster pages are read back as 0x00RRGGBB pixels, and PDF and SVG output is inspected
 * with qpdf and poppler tools, each test skipping when its tools are missing. Failures must raise
 * EInOutError, EDrawingFailed or EConvertError. DrawPage is the shared page of figures, pens,
 * brushes, rotated text and a bitmap, drawn directly, replayed or written to file for comparison.
 * File-writing tests let the device leave its scope before they read the file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <unistd.h>

#include <cairo.h>

#include "platform/rtl/Errors.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace rtl::gfx {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kWhitePixel = 0xFFFFFF;
constexpr uint32_t kRedPixel = 0xFF0000;  // pixels are 0x00RRGGBB

class TempDir {
public:
  // One folder per process id, removed with everything in it when the object is destroyed.
  TempDir() : path_(fs::temp_directory_path() / ("lqn-gfx-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
  fs::path path_;
};

// Gives a u8 literal as std::string bytes so that UTF-8 text can be compared with tool output.
std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// Runs a command and returns its standard output; nullopt when it fails.
std::optional<std::string> RunCommand(const std::string& command) {
  // Standard error is discarded so diagnostics never mix into the captured text. Any nonzero exit
  // status, a missing command included, gives nullopt, so failure can be told apart from empty
  // output.
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  return ::pclose(pipe) == 0 ? std::optional(out) : std::nullopt;
}

// command -v exits nonzero for an unknown name, which RunCommand turns into nullopt.
bool HaveTool(const std::string& name) { return RunCommand("command -v " + name).has_value(); }

// Figures of every kind and Japanese text, horizontal, rotated and vertical.
void DrawPage(TDeviceContext& dc) {
  dc.SelectPen({Rgb(0, 0, 255), 3});
  dc.SelectBrush({Rgb(255, 220, 220), BrushStyle::Solid});
  dc.Rectangle({20, 20, 200, 120});
  dc.SelectBrush({Rgb(0, 128, 0), BrushStyle::DiagCross});
  dc.Ellipse({220, 20, 400, 120});
  dc.SelectPen({kBlack, 1, PenStyle::Dash});
  // Pie, Chord and Arc take a bounding box and two points; here each runs from the middle of the
  // box's right edge to the middle of its top edge.
  dc.Pie({420, 20, 520, 120}, {520, 70}, {470, 20});
  dc.Chord({540, 20, 640, 120}, {640, 70}, {590, 20});
  dc.Arc({660, 20, 760, 120}, {760, 70}, {710, 20});
  const Point bezier[] = {{20, 300}, {80, 200}, {140, 400}, {200, 300}};
  dc.PolyBezier(bezier);
  Font f;
  f.height = -28;
  dc.SelectFont(f);
  dc.SetTextAlign({HAlign::Left, VAlign::Baseline});
  dc.TextOut({20, 180}, "規格値 ABC 管理基準値");
  // The same vertical-writing setup as the Vertical glyph case below: an @ face at escapement
  // 2700.
  f.face = "@ＭＳ ゴシック";
  f.escapement = 2700;
  dc.SelectFont(f);
  dc.TextOut({400, 200}, "縦書き「テスト」ー。");
  // Bitmaps are width, height, then pixels row by row from the top, as the stretch and AND tests
  // confirm.
  const Bitmap bitmap{2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}};
  dc.StretchBitmap({600, 300, 700, 400}, bitmap);
}

TEST(CairoImage, FillsBoxesInsideTheirEdgesAtThePhysicalOffset) {
  // An A4 page at 96 dpi has a physical offset, so logical (15, 15) lands at (ox + 15, oy + 15),
  // and the raw pixel (15, 15) must stay white.
  DeviceCaps caps = PrinterCaps(Paper::A4, false, 96);
  auto device = TCairoDevice::Image(caps);
  TDeviceContext dc(*device);
  dc.SelectPen({kNoColor, 1});
  dc.SelectBrush({Rgb(255, 0, 0)});
  dc.Polygon(std::vector<Point>{{10, 10}, {20, 10}, {20, 20}, {10, 20}});
  Bitmap page = device->Pixels();
  ASSERT_EQ(page.width, caps.physicalWidth);
  const int ox = caps.physicalOffsetX, oy = caps.physicalOffsetY;
  EXPECT_EQ(page.At(ox + 15, oy + 15), kRedPixel);
  EXPECT_EQ(page.At(ox + 5, oy + 15), kWhitePixel);
  EXPECT_EQ(page.At(15, 15), kWhitePixel);
}

// Thin lines light their first pixel and stop before their last, so
// one-pixel dashes stay one pixel long.
TEST(CairoImage, ThinLinesStopBeforeTheirLastPixel) {
  auto device = TCairoDevice::Image(ScreenCaps(20, 20));
  TDeviceContext dc(*device);
  dc.SelectPen({kBlack, 1});
  dc.Polyline(std::vector<Point>{{2, 5}, {12, 5}});
  dc.Polyline(std::vector<Point>{{2, 9}, {3, 9}});
  Bitmap page = device->Pixels();
  // The line from x = 2 to x = 12 inks pixels 2 to 11, and the two-point line from 2 to 3 inks
  // pixel 2 alone.
  EXPECT_EQ(page.At(1, 5), kWhitePixel);
  EXPECT_EQ(page.At(2, 5), 0u);
  EXPECT_EQ(page.At(11, 5), 0u);
  EXPECT_EQ(page.At(12, 5), kWhitePixel);
  EXPECT_EQ(page.At(2, 9), 0u);
  EXPECT_EQ(page.At(3, 9), kWhitePixel);
}

TEST(CairoImage, XorTwiceRestoresThePage) {
  auto device = TCairoDevice::Image(ScreenCaps(40, 40));
  TDeviceContext dc(*device);
  dc.SelectPen({kWhite, 1, PenStyle::Solid, RasterOp::Xor});
  dc.SelectBrush({Rgb(255, 0, 0)});
  dc.Rectangle({5, 5, 30, 30});
  // The red brush XORed onto white paper gives 0x00FFFF inside; the white pen XORed onto white
  // paper gives black on the edge at x = 5.
  EXPECT_EQ(device->Pixels().At(15, 15), 0x00FFFFu);  // white xor red brush
  EXPECT_EQ(device->Pixels().At(5, 15), 0x000000u);   // white xor white pen
  // A second identical XOR must undo the first, so the page equals a fresh blank device of the
  // same size.
  dc.Rectangle({5, 5, 30, 30});
  EXPECT_EQ(device->Pixels(), TCairoDevice::Image(ScreenCaps(40, 40))->Pixels());
}

TEST(CairoImage, StretchesBitmapsIntoTheirBox) {
  auto device = TCairoDevice::Image(ScreenCaps(40, 40));
  TDeviceContext dc(*device);
  const Bitmap bitmap{2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x000000}};
  // The whole 2 × 2 bitmap fills 20 × 20, so each source pixel covers a 10 × 10 square.
  dc.StretchBitmap({0, 0, 20, 20}, bitmap, StretchMode::ColorOnColor);
  // The source rectangle (1, 0)-(2, 1) picks only the top-right pixel, green, for the whole
  // lower-right box.
  dc.StretchBitmap({20, 20, 40, 40}, bitmap, {1, 0, 2, 1});
  Bitmap page = device->Pixels();
  EXPECT_EQ(page.At(2, 2), 0xFF0000u);
  EXPECT_EQ(page.At(17, 2), 0x00FF00u);
  EXPECT_EQ(page.At(2, 17), 0x0000FFu);
  EXPECT_EQ(page.At(17, 17), 0x000000u);
  EXPECT_EQ(page.At(30, 30), 0x00FF00u);
}

// A page of four quarters, white, black, red and a mixed colour, with a
// 2 x 2 bitmap ANDed over it.
Bitmap AndOverQuarters(TDevice& device, const Rect& box) {
  TDeviceContext dc(device);
  dc.SelectPen({kNoColor, 1});
  const Color quarters[] = {kWhite, kBlack, Rgb(255, 0, 0), Rgb(0x12, 0xAB, 0x3C)};
  // i % 2 picks the column and i / 2 the row, giving white top left, black top right, red bottom
  // left and the mixed colour bottom right, each 20 pixels square.
  for (int i = 0; i < 4; ++i) {
    dc.SelectBrush({quarters[i]});
    dc.Rectangle({20 * (i % 2), 20 * (i / 2), 20 * (i % 2) + 20, 20 * (i / 2) + 20});
  }
  const Bitmap seal{2, 2, {0xFF0000, 0xFF0000, 0xFFFFFF, 0xF0F00F}};
  dc.StretchBitmap(box, seal, StretchMode::ColorOnColor, BitmapRop::SrcAnd);
  return seal;
}

TEST(CairoImage, AndedBitmapsMixEachChannelExactly) {
  auto device = TCairoDevice::Image(ScreenCaps(40, 40));
  AndOverQuarters(*device, {0, 0, 40, 40});
  const Bitmap page = device->Pixels();
  EXPECT_EQ(page.At(10, 10), 0xFF0000u);  // red seal on white paper
  EXPECT_EQ(page.At(30, 10), 0x000000u);  // black text stays black under red
  EXPECT_EQ(page.At(10, 30), 0xFF0000u);  // white seal leaves red
  EXPECT_EQ(page.At(30, 30), 0x10A00Cu);  // 0x12AB3C AND 0xF0F00F
}

struct GlyphCase {
  const char* name;
  const char* face;
  int escapement;
  Point at;
};

class GlyphPlacementTest : public ::testing::TestWithParam<GlyphCase> {};

// A black square "■" 40 pixels high whose cell is the box (10, 10)-(50, 50):
// its middle is inked, the space beside the cell is not.
TEST_P(GlyphPlacementTest, InksTheCharacterCell) {
  const GlyphCase& c = GetParam();
  auto device = TCairoDevice::Image(ScreenCaps(100, 100));
  TDeviceContext dc(*device);
  Font f;
  f.face = c.face;
  f.height = -40;
  f.escapement = c.escapement;
  dc.SelectFont(f);
  dc.SetTextColor(Rgb(255, 0, 0));
  // Transparent mode paints only the glyph, so the white checks outside the cell test where the
  // glyph lands.
  dc.SetBkMode(BkMode::Transparent);
  dc.TextOut(c.at, "■");
  Bitmap page = device->Pixels();
  EXPECT_EQ(page.At(30, 30), kRedPixel);
  EXPECT_EQ(page.At(30, 75), kWhitePixel);
  EXPECT_EQ(page.At(75, 30), kWhitePixel);
  EXPECT_EQ(page.At(5, 30), kWhitePixel);
}

// Each point is where the text's top-left corner goes after rotation. At 900 the top faces left,
// so the point is the cell's bottom-left (10, 50); at 2700 it faces right, so the point is the
// top-right (50, 10).
INSTANTIATE_TEST_SUITE_P(Faces, GlyphPlacementTest,
                         ::testing::Values(GlyphCase{"Horizontal", "ＭＳ 明朝", 0, {10, 10}},
                                           GlyphCase{"TestFace", kTestFixedFace, 0, {10, 10}},
                                           // Down the page: the top of the text is its right side.
                                           GlyphCase{"Vertical", "@ＭＳ ゴシック", 2700, {50, 10}},
                                           GlyphCase{"Upwards", "ＭＳ ゴシック", 900, {10, 50}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CairoImage, ClipKeepsDrawingInside) {
  auto device = TCairoDevice::Image(ScreenCaps(40, 40));
  TDeviceContext dc(*device);
  // The clip keeps only the left half, so the rectangle must be red at x = 15 and absent at x =
  // 25.
  dc.IntersectClipRect({0, 0, 20, 40});
  dc.SelectBrush({Rgb(255, 0, 0)});
  dc.Rectangle({5, 5, 35, 35});
  EXPECT_EQ(device->Pixels().At(15, 15), kRedPixel);
  EXPECT_EQ(device->Pixels().At(25, 15), kWhitePixel);
}

TEST(CairoImage, ReplayGivesTheSamePixelsAsDirectDrawing) {
  DeviceCaps caps = ScreenCaps(800, 600);
  auto direct = TCairoDevice::Image(caps);
  TDeviceContext directDc(*direct);
  DrawPage(directDc);

  TRecordingDevice recorder(caps);
  TDeviceContext recordDc(recorder);
  DrawPage(recordDc);
  TempDir dir;
  // The recording goes through a file and back, caps included, before it is replayed, so the
  // saving and loading must lose nothing that changes a pixel.
  SaveRecording({caps, recorder.Records()}, dir.File("page.rec"));
  Recording loaded = LoadRecording(dir.File("page.rec"));
  auto replayed = TCairoDevice::Image(loaded.caps);
  Replay(loaded.records, *replayed);

  EXPECT_EQ(replayed->Pixels(), direct->Pixels());
}

TEST(CairoImage, WritesPng) {
  TempDir dir;
  auto device = TCairoDevice::Image(ScreenCaps(800, 600));
  TDeviceContext dc(*device);
  DrawPage(dc);
  device->WritePng(dir.File("page.png"));
  std::ifstream in(dir.File("page.png"), std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  // A PNG signature starts with one non-ASCII byte followed by "PNG".
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(CairoPdf, PagesAreValidAndTheirJapaneseTextExtracts) {
  if (!HaveTool("qpdf") || !HaveTool("pdftotext")) GTEST_SKIP() << "qpdf or pdftotext missing";
  TempDir dir;
  const std::string path = dir.File("sheet.pdf");
  {
    auto device = TCairoDevice::Pdf(path, PrinterCaps(Paper::A4, false));
    TDeviceContext dc(*device);
    // The window-to-viewport ratio 96:600 scales each logical unit by 6.25 device units on both
    // pages.
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt({96, 96});
    dc.SetViewportExt({600, 600});
    for (int page = 0; page < 2; ++page) {
      dc.StartPage();
      DrawPage(dc);
      dc.EndPage();
    }
  }
  // An optional counts as true here only when the command exited with status 0.
  EXPECT_TRUE(RunCommand("qpdf --check '" + path + "'"));
  auto info = RunCommand("pdfinfo '" + path + "'");
  if (info) {
    size_t at = info->find("Pages:");
    ASSERT_NE(at, std::string::npos);
    // substr skips the six characters of "Pages:", and stoi skips the spaces after them.
    EXPECT_EQ(std::stoi(info->substr(at + 6)), 2) << *info;
  }
  auto text = RunCommand("pdftotext -enc UTF-8 '" + path + "' -");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find(Utf8(u8"規格値")), std::string::npos) << *text;
  EXPECT_NE(text->find(Utf8(u8"管理基準値")), std::string::npos) << *text;
  EXPECT_NE(text->find(Utf8(u8"縦")), std::string::npos) << *text;
}

// Characters that extend the one before them (the half-width voiced and
// semi-voiced marks; "ﾟ" is the degree mark of angles) are in the text layer
// too, in their places.
TEST(CairoPdf, EveryDrawnCharacterIsInTheTextLayer) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  const char8_t* texts[] = {u8"90ﾟ00'00\"", u8"-1ﾟ40'22\"", u8"ﾃﾞｰﾀ ﾊﾟｲﾌﾟ", u8"45ﾟ 規格値"};
  for (const char8_t* text : texts) {
    TempDir dir;
    const std::string path = dir.File("angle.pdf");
    {
      auto device = TCairoDevice::Pdf(path, PrinterCaps(Paper::A4, false));
      TDeviceContext dc(*device);
      dc.StartPage();
      Font f;
      f.height = -60;
      dc.SelectFont(f);
      dc.SetTextAlign({HAlign::Left, VAlign::Baseline});
      // TextOut takes CP932 bytes, so the text is converted first; the text layer must still give
      // back the original UTF-8, marks included.
      dc.TextOut({100, 200}, Utf8ToCp932(Utf8(text)));
      dc.EndPage();
    }
    auto layer = RunCommand("pdftotext -enc UTF-8 '" + path + "' -");
    ASSERT_TRUE(layer);
    EXPECT_NE(layer->find(Utf8(text)), std::string::npos) << Utf8(text) << " / " << *layer;
  }
}

// Lines of one pen are gathered into one path and stroked once; a change
// of pen, slanted lines among upright ones and anything else drawn end the
// path, and what it was stroked with does not stay for what follows.
TEST(CairoPdf, LinesOfOnePenAreStrokedTogether) {
  if (!HaveTool("qpdf")) GTEST_SKIP() << "qpdf missing";
  // A draw state with only the pen set, so nothing else about the state can end a path.
  const auto pen = [](Color color, PenStyle style = PenStyle::Solid) {
    DrawState s;
    s.pen = {color, 1, style};
    return s;
  };
  // A horizontal line from x = 10 to x = 300 at height y.
  const auto line = [](TDevice& d, int y, const DrawState& s) { d.Polyline(std::vector<Point>{{10, y}, {300, y}}, s); };
  struct TCase {
    const char* name;
    std::function<void(TDevice&)> draw;
    int strokes, dashes;  // "S" and "d" operators (the first stroke sets the dashes)
  };
  const TCase cases[] = {
      {"one pen", [&](TDevice& d) { for (int y : {10, 20, 30}) line(d, y, pen(kBlack)); }, 1, 1},
      {"pens in turn", [&](TDevice& d) {
         line(d, 10, pen(kBlack));
         line(d, 20, pen(Rgb(255, 0, 0)));
         line(d, 30, pen(kBlack));
       }, 3, 1},
      {"slanted among upright", [&](TDevice& d) {
         line(d, 10, pen(kBlack));
         d.Polyline(std::vector<Point>{{10, 20}, {300, 90}}, pen(kBlack));
         line(d, 30, pen(kBlack));
       }, 3, 1},
      {"a figure between", [&](TDevice& d) {
         line(d, 10, pen(kBlack));
         DrawState outline = pen(kBlack);
         outline.brush.style = BrushStyle::Clear;
         d.Figure(FigureKind::Rectangle, {10, 40, 100, 90}, {}, {}, outline);
         line(d, 30, pen(kBlack));
       }, 3, 1},
      {"dashes, then solid", [&](TDevice& d) {
         line(d, 10, pen(kBlack, PenStyle::Dot));
         line(d, 20, pen(kBlack, PenStyle::Dot));
         line(d, 30, pen(kBlack));
       }, 2, 2},
  };
  TempDir dir;
  const std::string path = dir.File("lines.pdf");
  for (const TCase& c : cases) {
    {
      auto device = TCairoDevice::Pdf(path, ScreenCaps(400, 100, 300));
      c.draw(*device);
    }
    // qpdf --qdf writes the content streams uncompressed so that strings can expose the operators
    // for counting.
    const std::optional<std::string> content = RunCommand("qpdf --qdf --object-streams=disable '" + path + "' - | strings");
    ASSERT_TRUE(content);
    const auto count = [&](const char* re) {
      const std::regex r(re);
      return static_cast<int>(std::distance(std::sregex_iterator(content->begin(), content->end(), r), std::sregex_iterator()));
    };
    // "S" counts only as a whole token, so letters inside other words or names do not count.
    EXPECT_EQ(count(R"((^|\s)S(\s|$))"), c.strokes) << c.name;
    // A dash array in brackets, a phase and "d": one setting of the dash pattern.
    EXPECT_EQ(count(R"(\] [0-9.]+ d\b)"), c.dashes) << c.name;
  }
}

// A page at 300 dpi draws in points at 0.24 a pixel. Its strokes are
// written as bare paths, without a transform of their own, and keep the
// widths and dashes the page's scale gives them; what is drawn after a
// stroke is still placed at the page's scale.
TEST(CairoPdf, StrokesOnAScaledPageAreWrittenAsTheirPathAlone) {
  if (!HaveTool("qpdf")) GTEST_SKIP() << "qpdf missing";
  TempDir dir;
  const std::string path = dir.File("scaled.pdf");
  {
    auto device = TCairoDevice::Pdf(path, ScreenCaps(400, 100, 300));
    DrawState dotted;
    dotted.pen = {kBlack, 1, PenStyle::Dot};
    device->Polyline(std::vector<Point>{{10, 10}, {300, 10}}, dotted);
    DrawState boxed;
    boxed.pen = {Rgb(255, 0, 0), 3};
    boxed.brush = {Rgb(0, 0, 255), BrushStyle::Solid};
    device->Figure(FigureKind::Rectangle, {10, 40, 100, 90}, {}, {}, boxed);
    DrawState solid;
    solid.pen = {kBlack, 1};
    device->Polyline(std::vector<Point>{{20, 60}, {300, 60}}, solid);
  }
  const std::optional<std::string> content = RunCommand("qpdf --qdf --object-streams=disable '" + path + "' - | strings");
  ASSERT_TRUE(content);
  // No saved state followed by a matrix change may come before the strokes.
  EXPECT_FALSE(std::regex_search(*content, std::regex(R"(\bq [-0-9. ]+ cm)"))) << *content;
  // At 300 dpi one pixel is 72 / 300 = 0.24 points, so a 3-pixel dot is 0.72 and the 3-pixel pen
  // is 0.72 wide.
  EXPECT_NE(content->find("[ 0.72 0.72] 0 d"), std::string::npos) << *content;  // 3-pixel dots
  EXPECT_NE(content->find("0.72 w"), std::string::npos) << *content;           // the 3-pixel pen
  EXPECT_NE(content->find("0.24 w"), std::string::npos) << *content;           // one pixel
  // The last solid line sits at the pixel centre 60.5 × 0.24 = 14.52 and ends at 300 × 0.24 = 72,
  // still at the page's scale after the red box.
  EXPECT_NE(content->find("4.801 14.52 m 72 14.52 l S"), std::string::npos) << *content;
}

TEST(CairoPdf, PagesTakeThePaperSetBeforeThem) {
  if (!HaveTool("pdfinfo")) GTEST_SKIP() << "pdfinfo missing";
  TempDir dir;
  const std::string path = dir.File("papers.pdf");
  {
    auto device = TCairoDevice::Pdf(path, PrinterCaps(Paper::A4, false));
    TDeviceContext dc(*device);
    for (DeviceCaps caps : {PrinterCaps(Paper::A4, false), PrinterCaps(Paper::A3, true)}) {
      // The caps set before StartPage choose that page's paper; true turns A3 on its side, making
      // it wider than high.
      device->SetCaps(caps);
      dc.StartPage();
      dc.Rectangle({0, 0, 100, 100});
      dc.EndPage();
    }
  }
  auto info = RunCommand("pdfinfo -f 1 -l 2 '" + path + "'");
  ASSERT_TRUE(info);
  EXPECT_NE(info->find("Page    1 size:  595.32 x 841.92"), std::string::npos) << *info;
  EXPECT_NE(info->find("Page    2 size:  1190.52 x 841.92"), std::string::npos) << *info;
}

// The multiply operator equals AND where channels are 0 or 255; a picture
// drawn on every page is held once.
TEST(CairoPdf, AndedBitmapsOverprintAndEqualPicturesAreEmbeddedOnce) {
  if (!HaveTool("pdftoppm") || !HaveTool("pdfimages")) GTEST_SKIP() << "pdftoppm or pdfimages missing";
  TempDir dir;
  const std::string path = dir.File("and.pdf");
  {
    auto device = TCairoDevice::Pdf(path, ScreenCaps(40, 40, 72));
    for (int page = 0; page < 3; ++page) {
      device->StartPage();
      AndOverQuarters(*device, {0, 0, 40, 40});
      device->EndPage();
    }
  }
  // Three uses of one image object.
  auto list = RunCommand("pdfimages -list '" + path + "'");
  ASSERT_TRUE(list);
  int uses = 0;
  std::set<std::string> objects;
  std::istringstream lines(*list);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string page, num, type, width, height, color, comp, bpc, enc, interp, object;
    if (!(fields >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >> interp >> object) ||
        type != "image")
      continue;
    ++uses;
    objects.insert(object);
  }
  EXPECT_EQ(uses, 3) << *list;
  EXPECT_EQ(objects.size(), 1u) << *list;

  // At 72 dpi one point is one pixel on a 72 dpi device, so the quarter coordinates read back
  // unchanged; page 2 is written as "and-2.png".
  ASSERT_TRUE(RunCommand("pdftoppm -png -r 72 -f 2 -l 2 '" + path + "' '" + dir.File("and") + "'"));
  cairo_surface_t* png = cairo_image_surface_create_from_png(dir.File("and-2.png").c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  const auto pixelAt = [png](int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
    // Cairo image data holds one 32-bit word per pixel; masking off the alpha byte leaves
    // 0xRRGGBB.
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
  };
  // The mixed quarter is not checked, because multiplying its channels by the seal's does not give
  // the AND.
  EXPECT_EQ(pixelAt(10, 10), 0xFF0000u);
  EXPECT_EQ(pixelAt(30, 10), 0x000000u);
  EXPECT_EQ(pixelAt(10, 30), 0xFF0000u);
  cairo_surface_destroy(png);
}

// SOURCE_DATE_EPOCH set for the time of a test.
class SourceDateEpoch {
public:
  explicit SourceDateEpoch(const char* value) { ::setenv("SOURCE_DATE_EPOCH", value, 1); }
  ~SourceDateEpoch() { ::unsetenv("SOURCE_DATE_EPOCH"); }
  SourceDateEpoch(const SourceDateEpoch&) = delete;
  SourceDateEpoch& operator=(const SourceDateEpoch&) = delete;
};

TEST(CairoPdf, SourceDateEpochMakesTheSameDrawingTheSameFile) {
  if (!HaveTool("pdfinfo")) GTEST_SKIP() << "pdfinfo missing";
  TempDir dir;
  // The variable stays set for both runs, so the creation date written is the same in each and the
  // two files must match byte for byte.
  SourceDateEpoch epoch("1700000000");
  std::string bytes[2];
  for (int run = 0; run < 2; ++run) {
    const std::string path = dir.File("run" + std::to_string(run) + ".pdf");
    {
      auto device = TCairoDevice::Pdf(path, PrinterCaps(Paper::A4, false));
      device->SetTitle(Utf8(u8"LQN2100 盛土工"));
      TDeviceContext dc(*device);
      dc.StartPage();
      DrawPage(dc);
      dc.EndPage();
    }
    std::ifstream in(path, std::ios::binary);
    bytes[run].assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_FALSE(bytes[0].empty());
  EXPECT_EQ(bytes[0], bytes[1]);
  auto info = RunCommand("pdfinfo -isodates '" + dir.File("run0.pdf") + "'");
  ASSERT_TRUE(info);
  EXPECT_NE(info->find("CreationDate:    2023-11-14T22:13:20Z"), std::string::npos) << *info;
  // The UTF-8 title must come back through pdfinfo as written.
  EXPECT_NE(info->find(Utf8(u8"Title:           LQN2100 盛土工")), std::string::npos) << *info;
}

TEST(CairoPdf, SourceDateEpochThatIsNoNumberOfSecondsIsRefused) {
  TempDir dir;
  // Letters, a sign, a leading space, a fraction and overlong digit strings are each refused with
  // EConvertError when the device is made.
  for (const char* value : {"12a", "-5", " 1", "1.5", "99999999999999999999", "253402300800"}) {
    SourceDateEpoch epoch(value);
    EXPECT_THROW(TCairoDevice::Pdf(dir.File("bad.pdf"), PrinterCaps(Paper::A4, false)), EConvertError) << value;
  }
}

// A device whose writes fail: /dev/full answers every write with "no space".
TEST(CairoFiles, AFullDiskIsReportedWithItsCause) {
  // Each write must throw EInOutError whose message is the system text for no space; finishing
  // without one is a failure.
  auto expectFull = [](const char* kind, const std::function<void()>& write) {
    try {
      write();
      ADD_FAILURE() << kind << ": no error";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message, "No space left on device") << kind;
    }
  };
  auto drawPages = [](TCairoDevice& device) {
    TDeviceContext dc(device);
    for (int page = 0; page < 3; ++page) {
      dc.StartPage();
      DrawPage(dc);
      dc.EndPage();
    }
    // Finish is called here so that the failed write is reported while expectFull can still catch
    // it.
    device.Finish();
  };
  expectFull("PDF", [&] { drawPages(*TCairoDevice::Pdf("/dev/full", PrinterCaps(Paper::A4, false))); });
  expectFull("SVG", [&] { drawPages(*TCairoDevice::Svg("/dev/full", ScreenCaps(800, 600))); });
  expectFull("PNG", [&] {
    auto device = TCairoDevice::Image(ScreenCaps(200, 100));
    TDeviceContext dc(*device);
    DrawPage(dc);
    // The image device writes only on WritePng, so that call is where the error must appear.
    device->WritePng("/dev/full");
  });
}

TEST(CairoFiles, AFileThatCannotBeCreatedIsReported) {
  // PDF creation fails at once for a missing folder; the image device fails only when it writes
  // the PNG.
  EXPECT_THROW(TCairoDevice::Pdf("/nonexistent/folder/a.pdf", PrinterCaps(Paper::A4, false)), EInOutError);
  auto device = TCairoDevice::Image(ScreenCaps(20, 10));
  EXPECT_THROW(device->WritePng("/nonexistent/folder/a.png"), EInOutError);
}

// Cairo ignores every drawing after one it refused: the page ends with the
// refusal instead of passing for drawn.
TEST(CairoDevices, APageWithARefusedDrawingFailsAtItsEnd) {
  TempDir dir;
  TextRun refused{{10, 50}, "A", {10}, {}, kBlack};
  // An em size cairo refuses, so the Text call puts the device into an error state.
  refused.font.em = 1e300;
  const std::function<std::unique_ptr<TCairoDevice>()> devices[] = {
      [&] { return TCairoDevice::Pdf(dir.File("refused.pdf"), PrinterCaps(Paper::A4, false)); },
      [&] { return TCairoDevice::Svg(dir.File("refused.svg"), ScreenCaps(200, 100)); },
      [] { return TCairoDevice::Image(ScreenCaps(200, 100)); },
  };
  for (const auto& make : devices) {
    std::unique_ptr<TCairoDevice> device = make();
    device->StartPage();
    device->Text(refused, DrawState{});
    // The error from Text must come out at EndPage on each of the PDF, SVG and image devices.
    EXPECT_THROW(device->EndPage(), EDrawingFailed);
  }
}

TEST(CairoImage, NewCapsMakeANewPicture) {
  auto device = TCairoDevice::Image(ScreenCaps(40, 30));
  // New caps replace the picture with a blank one of the new size, so the far corner (19, 9) is
  // white.
  device->SetCaps(ScreenCaps(20, 10));
  Bitmap page = device->Pixels();
  EXPECT_EQ(page.width, 20);
  EXPECT_EQ(page.height, 10);
  EXPECT_EQ(page.At(19, 9), kWhitePixel);
}

// New caps for a picture cairo cannot make (too many pixels a side) are
// refused, and the picture drawn so far stays whole.
TEST(CairoImage, NewCapsForAPictureThatCannotBeMadeKeepTheOldOne) {
  auto device = TCairoDevice::Image(ScreenCaps(40, 30));
  EXPECT_THROW(device->SetCaps(ScreenCaps(40000, 10)), EDrawingFailed);
  TDeviceContext dc(*device);
  // Drawing still works on the old 40 × 30 picture: a black 1 × 1 bitmap stretched to 2 × 2 inks
  // (1, 1), and the far corner stays white.
  dc.StretchBitmap({0, 0, 2, 2}, Bitmap{1, 1, {0x000000}}, StretchMode::ColorOnColor);
  const Bitmap page = device->Pixels();
  EXPECT_EQ(page.width, 40);
  EXPECT_EQ(page.height, 30);
  EXPECT_EQ(page.At(1, 1), 0x000000u);
  EXPECT_EQ(page.At(39, 29), kWhitePixel);
}

TEST(CairoSvg, WritesAFile) {
  TempDir dir;
  {
    auto device = TCairoDevice::Svg(dir.File("page.svg"), ScreenCaps(800, 600));
    TDeviceContext dc(*device);
    DrawPage(dc);
  }
  // The file is read only after the device's scope has closed, and its first 200 bytes must hold
  // the svg element.
  std::ifstream in(dir.File("page.svg"));
  std::string head(200, '\0');
  in.read(head.data(), 200);
  EXPECT_NE(head.find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace rtl::gfx
