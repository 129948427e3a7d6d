#include <gtest/gtest.h>

#include "prf/src/Draw/UNUnitConversion.h"

namespace {

TEST(UnitConversion, PixelsAndMillimetresInFormUnits) {
  EXPECT_DOUBLE_EQ(PixelsToMm(96, 96), 25.4);
  EXPECT_DOUBLE_EQ(PixelsToMm(300, 600), 12.7);
  EXPECT_DOUBLE_EQ(MmToColumns(25.4), 10);
  EXPECT_DOUBLE_EQ(MmToLines(25.4), 6);
  EXPECT_DOUBLE_EQ(PixelsToColumns(48, 96), 5);
  EXPECT_DOUBLE_EQ(PixelsToLines(48, 96), 3);
}

TEST(UnitConversion, TheScreenIsOurPlatformsWhateverTheMachine) {
  rtl::gfx::DeviceCaps caps;
  caps.logPixelsX = 120;
  caps.logPixelsY = 96;
  EXPECT_EQ(DeviceLogPixels(caps), 96);
  caps.logPixelsY = 144;
  EXPECT_EQ(DeviceLogPixels(caps), 120);
  EXPECT_EQ(ScreenDpi(), 96);
}

TEST(UnitConversion, AFilledCellKeepsOneScreenPixelInside) {
  // One pixel at 96 dpi is 6/96 line and 10/96 column; the line pixel goes
  // across and the column pixel down, as the forms have always been filled.
  const double line = 6.0 / 96, column = 10.0 / 96;
  const TDblBox box = FillCellBox({10, 20, 4, 2});
  EXPECT_DOUBLE_EQ(box.X, 10 + line / 2 + 0.03);
  EXPECT_DOUBLE_EQ(box.Y, 20 + column / 2 + 0.03);
  EXPECT_DOUBLE_EQ(box.Width, 4 - line - 0.06);
  EXPECT_DOUBLE_EQ(box.Height, 2 - column - 0.06);
}

}  // namespace
