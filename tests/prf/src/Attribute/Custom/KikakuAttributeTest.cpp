/*
 * Checks the attributes for standard-value switches, free lines and callout texts, each loaded
 * from three layers. Numbered keys are read up to the first missing number.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Custom/KikakuAttribute.h"
#include "prf/src/Attribute/Custom/KikakuFukidashiAttribute.h"
#include "prf/src/Attribute/Custom/NiniAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

// Kikaku0, Kikaku1 and so on are counted until a number is missing, so Kikaku2 without Kikaku1 is
// ignored. VisibleCount counts the True ones, and Switch past the end is false.
TEST(KikakuAttribute, SwitchesCountUpToTheFirstGap) {
  struct Case {
    const char* section;
    int count;
    int visible;
  } cases[] = {
      {"[Kikaku Attribute]\nKikaku0=True\nKikaku1=False\n", 2, 1},
      {"[Kikaku Attribute]\nKikaku0=True\nKikaku2=True\n", 1, 1},
      {"[Kikaku Attribute]\n", 0, 0},
  };
  for (const Case& c : cases) {
    TAttributeLayers layers("", "", c.section);
    TKikakuAttribute kikaku;
    kikaku.Load(layers.A(), layers.B(), layers.C());
    EXPECT_EQ(kikaku.Count(), c.count) << c.section;
    EXPECT_EQ(kikaku.VisibleCount(), c.visible) << c.section;
    EXPECT_FALSE(kikaku.Switch(2));
  }
}

// The result does not come from the data layer's LQN21003 section: the plug-in section alone gives
// two switches and kvMaxMin.
TEST(KikakuAttribute, TheFirstLayerHoldingTheSectionIsTheOnlyOneRead) {
  TAttributeLayers layers("[LQN21003 Kikaku Attribute]\nKikaku0=False\n",
                          "[Kikaku Attribute]\nKikaku0=True\nKikaku1=True\nKikakuValue=kvMaxMin\n", "[Other]\n");
  TKikakuAttribute kikaku;
  kikaku.Load(layers.A(), layers.B(), layers.C());
  EXPECT_EQ(kikaku.Count(), 2);
  EXPECT_EQ(kikaku.KikakuValue(), kvMaxMin);
}

// A load that finds no section keeps the earlier count and value. KVMOST matches kvMost regardless
// of case.
TEST(KikakuAttribute, NoLayerKeepsTheValues) {
  TAttributeLayers first("", "", "[Kikaku Attribute]\nKikaku0=True\nKikakuValue=KVMOST\n");
  TAttributeLayers none("", "", "");
  TKikakuAttribute kikaku;
  kikaku.Load(first.A(), first.B(), first.C());
  kikaku.Load(none.A(), none.B(), none.C());
  EXPECT_EQ(kikaku.Count(), 1);
  EXPECT_EQ(kikaku.KikakuValue(), kvMost);
}

// The message names the key and the raw value. A null data layer still raises ESettingsError.
TEST(KikakuAttribute, AnUnknownKikakuValueRaises) {
  TAttributeLayers layers("", "", "[Kikaku Attribute]\nKikakuValue=KVNONE\n");
  TKikakuAttribute kikaku;
  try {
    kikaku.Load(layers.A(), layers.B(), layers.C());
    FAIL() << "no exception";
  } catch (const rtl::EAssertionFailed& e) {
    EXPECT_EQ(e.Message, "未知のタイプです。KikakuValue = KVNONE");
  }
  EXPECT_THROW(kikaku.Load(nullptr, layers.B(), layers.C()), rtl::ESettingsError);
}

// With 2 passed, NiniKikaku2 is not read and stays false. Lines run while DnFlgN exists and stop
// at the gap at 2. A down flag sets 0x0001 and an up flag sets 0x0100, and an index past the end
// gives 0.
TEST(NiniAttribute, FreeLinesRunWhileTheLowerSwitchIsPresent) {
  TAttributeLayers layers("", "",
                          "[Nini Attribute]\nNiniKikaku0=True\nNiniKikaku2=True\nDnFlg0=True\nUpFlg0=True\n"
                          "DnFlg1=True\nDnFlg3=True\n");
  TNiniAttribute nini;
  nini.Load(layers.A(), layers.B(), 2, layers.C());
  EXPECT_EQ(nini.KikakuCount(), 2);
  EXPECT_TRUE(nini.NiniKikaku(0));
  EXPECT_FALSE(nini.NiniKikaku(2));
  ASSERT_EQ(nini.LineCount(), 2);
  EXPECT_EQ(nini.Flags(0), 0x0101);
  EXPECT_EQ(nini.Flags(1), 0x0001);
  EXPECT_EQ(nini.Flags(5), 0);
}

// A hidden callout keeps empty texts but still reads MaxLength. The second load has no MaxLength,
// so it returns to 16, and a text index past the end is empty.
TEST(KikakuFukidashiAttribute, TextsOnlyWhenVisible) {
  TAttributeLayers hidden("", "", "[Kikaku Fukidashi Attribute]\nVisible=False\nText0=$下限\nMaxLength=8\n");
  TKikakuFukidashiAttribute callouts;
  callouts.Load(hidden.A(), hidden.B(), 1, hidden.C());
  EXPECT_FALSE(callouts.Visible());
  EXPECT_EQ(callouts.TextCount(), 2);
  EXPECT_EQ(callouts.Text(0), "");
  EXPECT_EQ(callouts.MaxLength(), 8);
  TAttributeLayers shown("", "", "[Kikaku Fukidashi Attribute]\nVisible=True\nText0=$下限\nText1=$上限\n");
  callouts.Load(shown.A(), shown.B(), 1, shown.C());
  EXPECT_EQ(callouts.Text(0), "下限");
  EXPECT_EQ(callouts.Text(1), "上限");
  EXPECT_EQ(callouts.Text(2), "");
  EXPECT_EQ(callouts.MaxLength(), 16);
}

}  // namespace
