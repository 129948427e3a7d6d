/*
 * Tests custom colour lines: a colour written as a lettered hex line, a line read back with white
 * for anything unreadable, and colour sets saved to and loaded from a registry key. The fixture
 * points the registry at a file in a temporary folder.
 */
#include "lib/controls/CustomColors.h"

#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "tests/support/TempFolder.h"

namespace {

struct CustomColorsTest : ::testing::Test {
  void SetUp() override { setenv("LQN_REGISTRY", dir.Linux("registry.txt").c_str(), 1); }
  void TearDown() override { unsetenv("LQN_REGISTRY"); }
  TempFolder dir;
};

}  // namespace

TEST(CustomColorLines, ReadAndWrite) {
  // Index 0 takes letter A and 15 takes P; the colour is written as six upper-case hex digits.
  EXPECT_EQ(CustomColorLine(0, 0x0080FF), "ColorA=0080FF");
  EXPECT_EQ(CustomColorLine(15, 0), "ColorP=000000");
  const struct {
    int index;
    const char* line;
    int32_t color;
  } cases[] = {
      {0, "ColorA=0080FF", 0x0080FF},
      {1, "colorb=c0c0c0", 0xC0C0C0},
      {2, "ColorC=1FFFFFFF", 0xFFFFFF},  // none shows as white
      {3, "ColorA=000000", 0xFFFFFF},    // another index's line
      {4, "ColorE=", 0xFFFFFF},
      {5, "ColorF=12G456", 0xFFFFFF},
      {6, "ColorG=123456789", 0xFFFFFF},
      {7, "", 0xFFFFFF},
      {8, "ColorI=FF", 0x0000FF},
  };
  // A lower-case line still reads, and a short value such as FF reads as 0x0000FF. A line for
  // another index's letter reads as white.
  for (const auto& c : cases) EXPECT_EQ(ReadCustomColorLine(c.index, c.line), c.color) << c.line;
}

TEST_F(CustomColorsTest, LoadedFromTheSectionKeyOnly) {
  TCustomColors white;
  white.fill(0xFFFFFF);
  EXPECT_EQ(LoadCustomColors(""), white);

  TCustomColors colors = white;
  colors[0] = 0x0000FF;
  colors[15] = 0x123456;
  SaveCustomColors("Graph", colors);
  EXPECT_EQ(LoadCustomColors("Graph"), colors);
  EXPECT_EQ(LoadCustomColors(""), white);  // the parent key exists but holds no lines

  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Varlo\\CustomColors\\Graph"));
  // Value names are C plus the hex index: C0 for index 0, CF for index 15.
  EXPECT_EQ(reg.ReadString("C0"), "ColorA=0000FF");
  EXPECT_EQ(reg.ReadString("CF"), "ColorP=123456");
}

TEST_F(CustomColorsTest, UnreadableValuesAreWhite) {
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\Varlo\\CustomColors", true));
  reg.WriteString("C0", "ColorA=00FF00");
  // An integer value reads as white, as does a line without the expected form. A value that was
  // never written (C3) also reads as white.
  reg.WriteInteger("C1", 255);
  reg.WriteString("C2", "rubbish");
  const TCustomColors colors = LoadCustomColors("");
  EXPECT_EQ(colors[0], 0x00FF00);
  EXPECT_EQ(colors[1], 0xFFFFFF);
  EXPECT_EQ(colors[2], 0xFFFFFF);
  EXPECT_EQ(colors[3], 0xFFFFFF);
}
