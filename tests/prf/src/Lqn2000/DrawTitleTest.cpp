/*
 * Tests the LQN2000 title captions. It checks that a caption loads its edit mask, maximum size,
 * point size, alignment and face from the page file's [Title Text] entry, and that drawing keeps
 * the canvas's text colour.
 */
#include "prf/src/Lqn2000/DrawTitle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lib/drawing/CanvasFixture.h"
#include "tests/prf/src/FramePlugin.h"

namespace {

namespace gfx = rtl::gfx;

class Lqn2000DrawTitle : public FrameHost {};

TEST_F(Lqn2000DrawTitle, TheTitleTextGivesSizeAlignmentAndFace) {
  WriteSys("LQN21001.ini",
           "[Form Information]\r\nPaperSize=4\r\nVisible=True\r\n"
           "[Title Text]\r\n"
           "工種名=3 12 10.5 36 ＭＳ ゴシック\r\n"
           "種別名=7 20 9 33\r\n"
           "測定者=1 2 8.6 0x\r\n");
  const auto plugin = MakePlugin();
  struct Case {
    const char* key;
    int32_t editMask, maxSize;
    double size;
    int32_t align;
    std::string face;
  };
  // The text after the fourth number is the face, spaces included. The value "0x" reads as
  // alignment 0, and an absent key leaves every number at 0.
  const Case cases[] = {
      {"工種名", 3, 12, 10.5, 36, "ＭＳ ゴシック"},
      // Without a face the caption keeps its own.
      {"種別名", 7, 20, 9, 33, "ＭＳ 明朝"},
      {"測定者", 1, 2, 8.6, 0, "ＭＳ 明朝"},
      // A caption without a value is not drawn.
      {"なし", 0, 0, 0, 0, "ＭＳ 明朝"},
  };
  for (const Case& c : cases) {
    lqn2000::TDrawTitle caption;
    caption.LoadTitleText(plugin->Page(1), c.key);
    EXPECT_EQ(caption.Canvas, plugin->DrawCanvas.get()) << c.key;
    EXPECT_EQ(caption.EditMask, c.editMask) << c.key;
    EXPECT_EQ(caption.MaxSize, c.maxSize) << c.key;
    EXPECT_EQ(caption.Size, c.size) << c.key;
    EXPECT_EQ(caption.Align, c.align) << c.key;
    EXPECT_EQ(caption.FontName, c.face) << c.key;
  }
}

TEST(Lqn2000DrawTitleDraw, TheSurfaceKeepsItsTextColour) {
  // 96 dpi: 9 points are 12 pixels, a column 9.6 pixels.
  canvas_test::Bound b(canvas_test::Screen());
  b.canvas.SetUnit(1);
  b.canvas.SetTextColor(0x0000FF, kNoColor);
  lqn2000::TDrawTitle caption;
  caption.Canvas = &b.canvas;
  caption.Text = "AB";
  caption.FontName = "ＭＳ ゴシック";
  caption.Size = 9;
  caption.Draw(std::vector<double>{10, 5, 10, 2});
  caption.Draw(std::vector<double>{10, 5, -1, -1, 0});
  // Of the two Draw calls, only one records a text run. Its right edge lands at column 20, which
  // is 20 * 9.6 = 192 pixels.
  const std::vector<gfx::Record> runs = b.Of(gfx::RecordKind::Text);
  ASSERT_EQ(runs.size(), 1u);
  const gfx::TextRun& run = runs[0].run;
  // The colour is the one set on the canvas above, not one chosen by the caption.
  EXPECT_EQ(run.color, 0x0000FFu);
  EXPECT_EQ(run.font.face, "ＭＳ ゴシック");
  EXPECT_DOUBLE_EQ(run.font.em, 12);
  EXPECT_NEAR(run.origin.x + run.advances[0] + run.advances[1], 20 * 9.6, 1);
}

}  // namespace
