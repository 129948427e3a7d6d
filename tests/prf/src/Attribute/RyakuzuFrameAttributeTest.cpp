/*
 * Tests how TRyakuzuFrameAttribute and its TRyakuzuAttribute sketch settings load from the three
 * settings layers that TAttributeLayers builds from text, read in the order A, B, C, so a later
 * layer's key wins. A frame loads with a section suffix such as " 0 0" appended to its section
 * name. The sketch reads one unsuffixed section that every frame shares. A page's LoadSection
 * creates each frame it finds, and the create callbacks fire before the new object is loaded.
 */
#include "prf/src/Attribute/RyakuzuFrameAttribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/PageAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

TEST(RyakuzuFrameAttribute, KeysCascadeThroughTheLayers) {
  // In layer A, Left comes from the LQN21000 section and Top=4 from the LQN21003 section overrides
  // its Top=3. Visible reaches the frame through the "section.key" form in the Ksh Default
  // section, Width comes from B and Height from C.
  TAttributeLayers layers("[LQN21000 RyakuzuFrame Attribute 0 0]\nLeft=2\nTop=3\n"
                          "[LQN21003 RyakuzuFrame Attribute 0 0]\nTop=4\n",
                          "[Ksh Default Attribute]\nRyakuzuFrame Attribute 0 0.Visible=True\n"
                          "[RyakuzuFrame Attribute 0 0]\nWidth=50\n",
                          "[RyakuzuFrame Attribute 0 0]\nHeight=20\n");
  TRyakuzuFrameAttribute frame;
  frame.Load(layers.A(), layers.B(), " 0 0", layers.C());
  EXPECT_TRUE(frame.Keys.Visible);
  EXPECT_EQ(frame.Keys.Left, 2);
  EXPECT_EQ(frame.Keys.Top, 4);
  EXPECT_EQ(frame.Keys.Width, 50);
  EXPECT_EQ(frame.Keys.Height, 20);
}

TEST(RyakuzuFrameAttribute, TwoFramesShareTheSectionButNotTheSketchOptions) {
  TAttributeLayers layers("", "[Ryakuzu Attribute]\nIsTitle=True\nTitle=$見取図\n",
                          "[RyakuzuFrame Attribute 0 0]\nVisible=True\n[RyakuzuFrame Attribute 0 1]\nVisible=True\n"
                          "[Ryakuzu Attribute]\nVisible=True\nRDataHeight=8\n");
  TPageAttribute page;
  std::vector<bool> loadedWhenAnnounced;
  page.AddOnCreateRyakuzuFrame([&](TRyakuzuFrameAttribute& frame) {
    frame.AddOnCreateRyakuzu([&](TRyakuzuAttribute& sketch) { loadedWhenAnnounced.push_back(sketch.Keys.Visible); });
  });
  page.LoadSection(layers.A(), layers.B(), " 0", layers.C());
  ASSERT_EQ(page.RyakuzuFrames().Count(), 2);
  // Both announcements see Visible still false, because each sketch is announced before its shared
  // section is read.
  EXPECT_EQ(loadedWhenAnnounced, (std::vector<bool>{false, false}));
  const TRyakuzuAttribute* first = page.RyakuzuFrames().Item(0).Ryakuzu();
  const TRyakuzuAttribute* second = page.RyakuzuFrames().Item(1).Ryakuzu();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  for (const TRyakuzuAttribute* sketch : {first, second}) {
    EXPECT_TRUE(sketch->Keys.Visible);
    EXPECT_TRUE(sketch->Keys.IsTitle);
    // The leading "$" of a string value is not part of the value.
    EXPECT_EQ(sketch->Keys.Title, "見取図");
    EXPECT_EQ(sketch->Keys.RDataHeight, 8);
    EXPECT_EQ(sketch->Keys.RTitleHeight, 1.0);
  }
}

// A missing Title falls back to the default in the first case, and longer titles are cut to at
// most 255 bytes.
TEST(RyakuzuAttribute, DefaultsAndTitle) {
  struct Case {
    std::string page, title;
  } cases[] = {
      {"", "略図"},
      {"Title=$", ""},
      {"Title=$" + std::string(300, 'x'), std::string(255, 'x')},
      {"Title=$" + std::string(254, 'x') + "図", std::string(254, 'x')},
  };
  for (const Case& c : cases) {
    TAttributeLayers layers("", "", "[Ryakuzu Attribute]\n" + c.page + "\n");
    TRyakuzuAttribute sketch;
    sketch.LoadAttribute(layers.A(), layers.B(), layers.C());
    // In the last case, 254 bytes plus one multi-byte character exceeds 255, so the character is
    // dropped whole instead of being split.
    EXPECT_EQ(sketch.Keys.Title, c.title) << c.page.size();
    EXPECT_EQ(sketch.Keys.TitleWidth, 10.0);
    EXPECT_EQ(sketch.Keys.RMarginRatio, 0.05);
    EXPECT_EQ(sketch.Keys.TitleFontSize, 10);
    EXPECT_FALSE(sketch.Keys.IsAdjustTitleHeight);
  }
}

TEST(RyakuzuFrameAttribute, EveryLayerIsNeeded) {
  TAttributeLayers layers("", "", "");
  TRyakuzuFrameAttribute frame;
  // A null layer is rejected as a settings error rather than skipped.
  EXPECT_THROW(frame.Load(nullptr, layers.B(), " 0 0", layers.C()), rtl::ESettingsError);
}

}  // namespace
