// A cell line on the fixed-metric test face of 12 pixels: a single-byte
// character 6 pixels wide, a double-byte one 12, a text 12 pixels high.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/controls/CellText.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Recording.h"

namespace {

namespace gfx = rtl::gfx;

struct CellTextTest : ::testing::Test {
  CellTextTest() : device(gfx::ScreenCaps(200, 100)), dc(device) {
    gfx::Font font;
    font.face = gfx::kTestFixedFace;
    font.height = -12;
    dc.SelectFont(font);
  }
  std::vector<gfx::TextRun> Runs() const {
    std::vector<gfx::TextRun> runs;
    for (const gfx::Record& r : device.Records())
      if (r.kind == gfx::RecordKind::Text) runs.push_back(r.run);
    return runs;
  }

  gfx::TRecordingDevice device;
  gfx::TDeviceContext dc;
};

TEST_F(CellTextTest, Wrapping) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> pieces;
  } cases[] = {
      {"abc", 30, {"abc"}},
      {"abc def ghi", 30, {"abc", "def", "ghi"}},
      {"abcd  efg", 30, {"abcd", "efg"}},        // the blanks go with the break
      {"abcdefgh", 30, {"abcde", "fgh"}},        // a long word is cut
      {"  abcdef", 30, {"  abc", "def"}},        // leading blanks stay with their word
      {"設計値以上", 30, {"設計", "値以", "上"}},  // between double-byte characters
      {"ab設計", 30, {"ab設", "計"}},
      {"設abcd", 30, {"設", "abcd"}},            // after a double-byte character
      {"表示", 17, {"表", "示"}},                // never inside one (trail byte 0x5C)
      {"ab", 3, {"a", "b"}},                     // a character per piece at least
      {"", 30, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> pieces;
    for (std::string_view p : WrapCellText(dc, c.text, c.width)) pieces.emplace_back(p);
    EXPECT_EQ(pieces, c.pieces) << c.text << " in " << c.width;
  }
}

TEST_F(CellTextTest, OneLineAligned) {
  struct Case {
    gfx::HAlign align;
    double x;
  } cases[] = {{gfx::HAlign::Left, 10}, {gfx::HAlign::Center, 31}, {gfx::HAlign::Right, 52}};
  for (const Case& c : cases) {
    device.Clear();
    DrawCellText(dc, {10, 20, 70, 60}, "abc", c.align, false);
    const std::vector<gfx::TextRun> runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].origin.x, c.x);
    EXPECT_EQ(device.Records()[0].state.clip, (gfx::Rect{10, 20, 70, 60}));
  }
}

TEST_F(CellTextTest, WrappedLinesThatFitWhole) {
  // Three pieces of 12 pixels each; the third would end at 36, below the box.
  DrawCellText(dc, {0, 0, 30, 30}, "abc def ghi", gfx::HAlign::Right, true);
  const std::vector<gfx::TextRun> runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "abc");
  EXPECT_EQ(runs[1].text, "def");
  EXPECT_EQ(runs[0].origin.x, 0);  // wrapped lines stand at the left
  EXPECT_EQ(runs[1].origin.y - runs[0].origin.y, 12);
  // A box lower than one line still shows its first line, clipped.
  device.Clear();
  DrawCellText(dc, {0, 0, 30, 5}, "abc def", gfx::HAlign::Left, true);
  EXPECT_EQ(Runs().size(), 1u);
}

}  // namespace
