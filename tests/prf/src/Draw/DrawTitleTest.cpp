/*
 * Checks TDrawTitle captions and the TDrawTitleFontCL caption that takes its look from a font
 * list. DrawnRuns draws a caption onto a fresh recording screen whose text colour is preset to
 * green, so a test can tell whether the caption kept or set the colour. The font-list tests load a
 * page with a [Font Attribute] section through SheetFixture and call SetFont before reading the
 * caption's fields.
 */
#include "prf/src/Draw/DrawTitle.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/lib/drawing/CanvasFixture.h"
#include "tests/support/SheetFixture.h"

namespace {

namespace gfx = rtl::gfx;

// 96 dpi: a column is 9.6 pixels, 9 points are 12 pixels, 12 points 16.
constexpr double kColumn = 9.6;

const std::string kDataSet = R"({"items": [{"id": "a", "name": "A"}], "points": [{"name": "P1"}]})";

// Two entries: one with size 12, alignment 2, a face and colour $0000FF; one with size 9,
// alignment 0 and no face.
const std::string kFonts =
    "[Page Attribute 0]\r\n"
    "[Font Attribute]\r\n"
    "赤=$'赤','7','20','12','2','ＭＳ ゴシック','$0000FF','11'\r\n"
    "既定=$'既定','7','20','9','0','','$000000','11'\r\n";

class DrawTitleTest : public SheetFixture {
protected:
  // Draws the caption onto a fresh screen and gives what reached it.
  std::vector<gfx::Record> DrawnRuns(TDrawTitle& caption, std::vector<double> values) {
    canvas_test::Bound b(canvas_test::Screen());
    b.canvas.SetUnit(1);
    b.canvas.SetTextColor(0x00FF00, kNoColor);
    caption.Canvas = &b.canvas;
    caption.Draw(values);
    return b.Of(gfx::RecordKind::Text);
  }
};

TEST_F(DrawTitleTest, ACaptionDrawsInItsFaceAndSizeWhateverTheCallGives) {
  TDrawTitle caption;
  caption.Text = "AB";
  caption.FontName = "ＭＳ ゴシック";
  caption.Width = 10;
  caption.Align = 2;
  caption.Size = 9;
  struct Case {
    const char* name;
    std::vector<double> values;
    double em;       // pixels; 0: nothing drawn
    double rightX;   // where the text ends, in columns
  };
  // The values are x, y, then optional width, alignment and size, -1 keeping the caption's own.
  // Own width 10 from x 10 ends at column 20, 192 pixels; width 4 ends at 14. Size 12 points is 16
  // pixels; size 0 draws nothing.
  const Case cases[] = {
      {"own width, right-aligned", {10, 5}, 12, 20},
      {"given width and alignment", {10, 5, 4, 2}, 12, 14},
      {"given size", {10, 5, -1, -1, 12}, 16, 20},
      {"no size", {10, 5, -1, -1, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    const std::vector<gfx::Record> runs = DrawnRuns(caption, c.values);
    if (c.em == 0) {
      EXPECT_TRUE(runs.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(runs.size(), 1u) << c.name;
    const gfx::TextRun& run = runs[0].run;
    EXPECT_EQ(run.font.face, "ＭＳ ゴシック") << c.name;
    EXPECT_DOUBLE_EQ(run.font.em, c.em) << c.name;
    // The advances of the two letters added to the origin give where the text ends.
    EXPECT_NEAR(run.origin.x + run.advances[0] + run.advances[1], c.rightX * kColumn, 1) << c.name;
    // The plain caption leaves the surface's text colour.
    EXPECT_EQ(run.color, 0x00FF00u) << c.name;
  }
}

TEST_F(DrawTitleTest, AFontCaptionTakesFaceSizeAlignmentAndColourFromTheFontList) {
  LoadPage(kFonts, kDataSet);
  TDrawTitleFontCL caption;
  caption.SetFont(Page(), "赤", Page().Attribute().Fonts());
  EXPECT_EQ(caption.Canvas, Plugin().DrawCanvas.get());
  EXPECT_EQ(caption.FontName, "ＭＳ ゴシック");
  EXPECT_EQ(caption.Size, 12);
  EXPECT_EQ(caption.Align, 2);
  EXPECT_EQ(caption.Color, 0x0000FF);

  // Its own alignment and colour, whatever the call gives.
  caption.Text = "AB";
  // Alignment 0 is passed, yet the text still ends at column 20: the font's right alignment is
  // kept.
  const std::vector<gfx::Record> runs = DrawnRuns(caption, {10, 5, 10, 0});
  ASSERT_EQ(runs.size(), 1u);
  const gfx::TextRun& run = runs[0].run;
  EXPECT_NEAR(run.origin.x + run.advances[0] + run.advances[1], 20 * kColumn, 1);
  EXPECT_EQ(run.color, 0x0000FFu);

  // A font without a face takes the plug-in's default face.
  caption.SetFont(Page(), "既定", Page().Attribute().Fonts());
  EXPECT_EQ(caption.FontName, Plugin().DefaultFontName());
  EXPECT_EQ(caption.Size, 9);
}

TEST_F(DrawTitleTest, AFontCaptionIsBlackWhenThePlugInPrintsInBlackAndWhite) {
  // MT=True puts the plug-in in black and white before the page loads.
  PluginSettings += "MT=True\r\n";
  LoadPage(kFonts, kDataSet);
  TDrawTitleFontCL caption;
  caption.SetFont(Page(), "赤", Page().Attribute().Fonts());
  // Only the colour used for drawing turns black; the font entry keeps its own.
  EXPECT_EQ(caption.Color, 0);
  EXPECT_EQ(caption.Font().Color, 0x0000FF);
}

TEST_F(DrawTitleTest, AFontCaptionNeedsAFontList) {
  // A page with no font section.
  LoadPage("[Page Attribute 0]\r\n", kDataSet);
  TDrawTitleFontCL caption;
  try {
    caption.SetFont(Page(), "赤", Page().Attribute().Fonts());
    FAIL();
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message, "設定ファイルがありません。");
  }
}

}  // namespace
