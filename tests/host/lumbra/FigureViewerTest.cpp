// Structure drawings and page drawings as the picture viewer draws them on
// paper, against the same sheet recorded into a page drawing file (the
// export) and that file drawn by the viewer: they look the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "lib/drawing/DblPoint.h"
#include "lib/drawing/ExCvDrawParts.h"
#include "lib/drawing/LumbraMgr.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/PixelMatch.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace gfx = rtl::gfx;

// 80 x 56 mm at 254 dpi: one pixel is one record unit (0.1 mm).
constexpr int kWidth = 800, kHeight = 560;
constexpr int32_t kA4 = 4;
constexpr TDblRect kBox{100, 80, 700, 480};

std::unique_ptr<gfx::TCairoDevice> Paper() { return gfx::TCairoDevice::Image(gfx::ScreenCaps(kWidth, kHeight, 254)); }

// A frame round the whole sheet, in 0.1 mm: the extent of its export is the paper.
void DrawFrame(TExtCanvas& c) {
  c.SetUnit(4);
  c.SetPen(0, 1, kDashSolid, 4);
  c.SetBrush(0xFFFFFF, 1);
  c.Rectangle(0, 0, kWidth - 1, kHeight - 1);
}

// Pixels of a strong red, as the test picture has.
int RedPixels(const gfx::Bitmap& b) {
  int count = 0;
  for (uint32_t p : b.pixels) count += ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 60 && (p & 0xFF) < 60;
  return count;
}

// A host folder that is also the application root, with the viewer library
// installed, and the files to draw in "Pic".
class FigureViewer : public ::testing::Test {
protected:
  void SetUp() override {
    ::setenv("LQN_HOST_ROOT", dir.path().c_str(), 1);
    ::setenv("LQN_REGISTRY", (dir / "registry.txt").c_str(), 1);
    dir.Write("KOJ/Def/KOJSET.SET", "[DATA_BLOCK]\r\n");
    fs::create_directories(dir.path() / "Common Files" / "Bin");
    fs::copy_file(LUMBRA_LIBRARY, dir.path() / "Common Files" / "Bin" / "Lumbra.so");
    dir.MakeDir("Pic");
  }
  void TearDown() override {
    LumbraFinalization();
    ::unsetenv("LQN_HOST_ROOT");
    ::unsetenv("LQN_REGISTRY");
  }

  std::string Win(const std::string& rel) const { return rtl::FromLinuxPath(dir / rel); }

  // The sheet on paper: its frame, and the file drawn by the viewer into the box.
  gfx::Bitmap OnPaper(const std::string& file, int32_t colorMode, bool fit, bool frame = true) {
    auto paper = Paper();
    {
      gfx::TDeviceContext dc(*paper);
      TExtCanvas canvas;
      canvas.BeginDraw(dc);
      TLumbraManager viewer;
      viewer.OpenFile(file);
      EXPECT_TRUE(viewer.HasViewer()) << file;
      if (frame) {
        DrawFrame(canvas);
        viewer.Draw(canvas, colorMode, kBox.Left, kBox.Top, kBox.Right, kBox.Bottom, fit);
      } else {
        canvas.SetUnit(4);
        viewer.Draw(canvas, 0, 0, 0, kWidth - 1, kHeight - 1, true);
      }
    }
    return paper->Pixels();
  }

  // The sheet recorded with the file placed into the box, and the page
  // drawing file that makes drawn by the viewer onto the whole paper.
  gfx::Bitmap Exported(const std::string& file, int32_t colorMode, bool fit) {
    const std::string exported = Win("Out/sheet.PWX");
    dir.MakeDir("Out");
    auto unused = Paper();
    {
      gfx::TDeviceContext dc(*unused);
      TExCvDrawParts recorder;
      recorder.BeginDraw(dc);
      recorder.BeginRecord(kA4, kA4, exported, "sheet");
      DrawFrame(recorder);
      recorder.FigureFitToContents = fit;
      recorder.FigureColorMode = colorMode;
      recorder.RecordFigure(file, kBox.Left, kBox.Top, kBox.Right, kBox.Bottom);
      recorder.EndRecord();
    }
    return OnPaper(exported, 0, true, false);
  }

  TempFolder dir;
};

void ExpectAlike(const gfx::Bitmap& paper, const gfx::Bitmap& exported, const std::string& what) {
  ASSERT_EQ(paper.width, exported.width);
  ASSERT_EQ(paper.height, exported.height);
  // Both are drawn by the same readers at the same scale: a few pixels may
  // round apart; a missing, misplaced or differently scaled drawing leaves
  // thousands.
  const int limit = 20;
  EXPECT_LE(Unmatched(paper, exported), limit) << what << ": " << Differing(paper, exported);
  EXPECT_LE(Unmatched(exported, paper), limit) << what << ": " << Differing(paper, exported);
}

TEST_F(FigureViewer, AStructureDrawingOnPaperLooksLikeItsExport) {
  for (const std::string name : {"wall.Kz0", "wall.Kz1"})
    fs::copy_file(fs::path(LQN_SAMPLES_DIR) / "Data" / Utf8(u8"略図") / name, dir.path() / "Pic" / name);
  const gfx::Bitmap blank = Paper()->Pixels();
  const std::pair<int32_t, bool> cases[] = {{0, true}, {0, false}, {1, true}, {2, true}};
  for (const auto& [colorMode, fit] : cases) {
    const std::string what = "colour mode " + std::to_string(colorMode) + (fit ? ", fitted" : "");
    const gfx::Bitmap paper = OnPaper(Win("Pic/wall.Kz0"), colorMode, fit);
    EXPECT_GT(Differing(paper, blank), 4000) << what;  // the frame alone is 2,716 pixels
    ExpectAlike(paper, Exported(Win("Pic/wall.Kz0"), colorMode, fit), what);
  }
}

// A page drawing with lines, a circle and a picture, the picture beside it
// in the folder of its name.
TEST_F(FigureViewer, APageDrawingWithAPictureOnPaperLooksLikeItsExport) {
  WritePng(dir / "Pic/photo.png", MakeBitmap(40, 20, [](int x, int) { return x < 20 ? 0xFF0000u : 0x0000FFu; }));
  const std::string page = Win("Pic/page.PWX");
  {
    auto unused = Paper();
    gfx::TDeviceContext dc(*unused);
    TExCvDrawParts recorder;
    recorder.BeginDraw(dc);
    recorder.BeginRecord(kA4, kA4, page, "page");
    recorder.SetUnit(4);
    recorder.SetPen(0x008000, 3, kDashSolid, 4);
    recorder.SetBrush(0xFFFFFF, 1);
    recorder.Rectangle(0, 0, 1000, 500);
    recorder.Line(0, 0, 1000, 500);
    recorder.Circle(250, 250, 150);
    recorder.RecordFigure(Win("Pic/photo.png"), 600, 100, 900, 400);
    recorder.EndRecord();
  }
  ASSERT_TRUE(fs::exists(dir / "Pic/page/photo.png"));
  const gfx::Bitmap paper = OnPaper(page, 0, true);
  const gfx::Bitmap exported = Exported(page, 0, true);
  EXPECT_TRUE(fs::exists(dir / "Out/sheet/photo.png"));
  // The picture, 300 x 150 of the page's 1000 x 500, drawn 240 x 120 on the paper.
  EXPECT_GT(RedPixels(paper), 10000);
  EXPECT_GT(RedPixels(exported), 10000);
  ExpectAlike(paper, exported, "page drawing");
}

}  // namespace
