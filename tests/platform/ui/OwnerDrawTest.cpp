// Controls that draw themselves through our device context: the widget
// shows exactly what the same routine draws on paper.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/ui/OwnerDraw.h"
#include "tests/support/PixelMatch.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::gfx;
using rtl::ui::TPaintBox;

constexpr int kWidth = 160, kHeight = 70;

// A framed text and a few lines, as a seal box or a grid cell draws.
void DrawSample(TDeviceContext& dc) {
  dc.SelectPen({kBlack, 0});
  dc.SelectBrush({Rgb(0xFF, 0xF0, 0xC0)});
  dc.Rectangle({2, 2, kWidth - 2, kHeight - 2});
  dc.SelectPen({Rgb(0xC0, 0, 0), 2});
  dc.MoveTo({10, 50});
  dc.LineTo({150, 12});
  Font font;
  font.face = "ＭＳ ゴシック";
  font.height = -16;
  dc.SelectFont(font);
  dc.SetBkMode(BkMode::Transparent);
  dc.TextOut({12, 20}, "承認 Seal 12");
}

Bitmap OnPaper(int width, int height) {
  auto device = TCairoDevice::Image(ScreenCaps(width, height));
  device->StartPage();
  TDeviceContext dc(*device);
  DrawSample(dc);
  return device->Pixels();
}

// Pixels of the image unlike the paper's at the same place (offset into the
// paper); alike tells which count as the same.
int Differences(const QImage& image, const Bitmap& paper, QPoint offset = {},
                bool (*alike)(uint32_t, uint32_t) = [](uint32_t p, uint32_t q) { return p == q; }) {
  int differing = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      differing += alike(image.pixel(x, y) & 0xFFFFFF, paper.At(x + offset.x(), y + offset.y())) ? 0 : 1;
  return differing;
}

TEST(OwnerDraw, TheWidgetShowsWhatPaperShows) {
  TPaintBox box;
  box.resize(kWidth, kHeight);
  box.OnPaint = [](QWidget*, TDeviceContext& dc) { DrawSample(dc); };
  const QImage shown = box.grab().toImage();
  rig::Grab(&box, "owner-draw");
  ASSERT_EQ(shown.size(), QSize(kWidth, kHeight));
  const Bitmap paper = OnPaper(kWidth, kHeight);
  EXPECT_EQ(Differences(shown, paper), 0);
  EXPECT_NE(paper.At(20, 26), 0xFFF0C0u) << "the text is drawn";
}

// Cairo shades the smoothed edge of a line that starts outside the picture
// a few levels differently: the same but for that shading.
TEST(OwnerDraw, APartRepaintedMatchesThatPartOfTheWhole) {
  const QRect part(30, 10, 60, 40);
  QImage image(part.size(), QImage::Format_RGB32);
  QPainter painter(&image);
  painter.translate(-part.topLeft());
  rtl::ui::DrawThroughDevice(painter, part, DrawSample);
  painter.end();
  EXPECT_EQ(Differences(image, OnPaper(kWidth, kHeight), part.topLeft(), Alike), 0);
}

TEST(OwnerDraw, ADenseScreenGetsThePictureAtItsPixelRatio) {
  QImage image(2 * kWidth, 2 * kHeight, QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  QPainter painter(&image);
  rtl::ui::DrawThroughDevice(painter, QRect(0, 0, kWidth, kHeight), DrawSample);
  painter.end();
  // The frame's corner at (2, 2) is at (4, 4); inside it the fill.
  EXPECT_EQ(image.pixel(4, 20) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(image.pixel(6, 20) & 0xFFFFFF, 0xFFF0C0u);
}

}  // namespace
