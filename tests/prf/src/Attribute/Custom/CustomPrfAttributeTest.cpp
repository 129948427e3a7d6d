/*
 * Drives a probe attribute through the TCustomPrfAttribute helpers over three temporary layer
 * files and checks which layer wins for each key. LoadAttribute runs BeginLoad and then Cascade,
 * which feeds the sections found for "Probe Attribute" to ApplyKeys in layer order. The tests show
 * a load restoring the defaults first and rejecting any null layer. They also cover enumeration
 * reading, font lists taken from the page layer, and the static ExtractPrefixed and section-name
 * helpers.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

// An attribute of section "Probe Attribute" with one key of each value kind.
struct TProbeValues {
  int Number = 1;
  std::string Text = "start";
  bool Flag = true;
  TKikakuValue Mode = kvNormal;
};

class TProbeAttribute : public TCustomPrfAttribute, public TProbeValues {
public:
  // Assigning a fresh TProbeValues to the base part resets every probe key to its start value.
  void SetDefaults() override { static_cast<TProbeValues&>(*this) = TProbeValues{}; }
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override {
    BeginLoad(a, b, c);
    Cascade(a, b, c, "Probe Attribute");
  }

protected:
  // Each read falls back to the value so far, so a section without the key, or with an unreadable
  // number such as Number=bad, keeps the earlier layer's value. Mode falls back to kvNormal
  // instead, so an empty Mode= resets it.
  void ApplyKeys(const TExtStringList& list) override {
    Number = list.ReadInteger("Number", Number);
    // A stored text starts with $ and loses it: $plug-in data reads as "plug-in data", and a bare
    // $ reads as an empty string.
    Text = ReadStoredText(list, "Text", Text);
    Flag = list.ReadBool("Flag", Flag);
    Mode = ReadEnum(list, "Mode", kKikakuValueNames, kvNormal);
  }
};

TProbeValues Loaded(const TAttributeLayers& layers) {
  TProbeAttribute probe;
  probe.LoadAttribute(layers.A(), layers.B(), layers.C());
  return probe;
}

// Number is set in every layer, and the page's [Probe Attribute] wins with 6. Text and Flag are
// named only once, so later sections that lack them leave them alone.
TEST(Cascade, LaterLayersOverrideKeyByKey) {
  TAttributeLayers layers(
      "[LQN21000 Probe Attribute]\nNumber=3\nText=$plug-in data\n[LQN21003 Probe Attribute]\nNumber=4\n",
      "[Ksh Default Attribute]\nProbe Attribute.Number=2\nProbe Attribute.Flag=False\nOther.Number=9\n"
      "[Probe Attribute]\nNumber=5\n",
      "[Probe Attribute]\nNumber=6\n");
  TProbeValues probe = Loaded(layers);
  EXPECT_EQ(probe.Number, 6);
  EXPECT_EQ(probe.Text, "plug-in data");
  EXPECT_FALSE(probe.Flag);
}

// Each case adds one step on top of the one before, which shows the order: plug-in Ksh Default
// Attribute, page Ksh Default Attribute, data LQN21000 section, data LQN21003 section, plug-in
// section, page section. A lowercase section name still matches, and with no sections at all
// Number stays at 1.
TEST(Cascade, EachStepOverridesTheOnesBefore) {
  struct Case {
    const char *data, *plugin, *page;
    int number;
  } cases[] = {
      {"", "[Ksh Default Attribute]\nProbe Attribute.Number=2\n", "", 2},
      {"", "[Ksh Default Attribute]\nProbe Attribute.Number=2\n", "[Ksh Default Attribute]\nProbe Attribute.Number=3\n",
       3},
      {"[LQN21000 Probe Attribute]\nNumber=4\n", "", "[Ksh Default Attribute]\nProbe Attribute.Number=3\n", 4},
      {"[LQN21000 Probe Attribute]\nNumber=4\n[LQN21003 Probe Attribute]\nNumber=5\n", "", "", 5},
      {"[LQN21003 Probe Attribute]\nNumber=5\n", "[Probe Attribute]\nNumber=6\n", "", 6},
      {"", "[Probe Attribute]\nNumber=6\n", "[probe attribute]\nNumber=7\n", 7},
      {"", "[Probe Attribute]\nNumber=6\n", "[Probe Attribute]\nNumber=bad\n", 6},
      {"", "", "", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Loaded(TAttributeLayers(c.data, c.plugin, c.page)).Number, c.number) << c.page;
}

// Lowercase Flag=true reads as false, and an empty Flag= after False also ends as false.
TEST(Cascade, BooleansTextsAndDefaults) {
  TAttributeLayers layers("", "[Probe Attribute]\nText=$測点\n", "[Probe Attribute]\nFlag=true\n");
  TProbeValues probe = Loaded(layers);
  EXPECT_EQ(probe.Text, "測点");
  EXPECT_FALSE(probe.Flag);
  TAttributeLayers empty("", "[Probe Attribute]\nFlag=False\n", "[Probe Attribute]\nFlag=\nText=$\n");
  probe = Loaded(empty);
  EXPECT_FALSE(probe.Flag);
  EXPECT_EQ(probe.Text, "");
}

// The second load finds no sections, so Number going back to 1 shows that nothing is carried over
// from the first load.
TEST(Cascade, EachLoadStartsFromTheDefaults) {
  TAttributeLayers first("", "", "[Probe Attribute]\nNumber=8\n");
  TAttributeLayers second("", "", "");
  TProbeAttribute probe;
  probe.LoadAttribute(first.A(), first.B(), first.C());
  probe.LoadAttribute(second.A(), second.B(), second.C());
  EXPECT_EQ(probe.Number, 1);
}

// kvmost matches kvMost regardless of case, and an empty value gives the fallback kvNormal rather
// than the plug-in's kvMaxMin.
TEST(Enumerations, ReadWithoutRegardToCase) {
  TAttributeLayers layers("", "[Probe Attribute]\nMode=kvMaxMin\n", "[Probe Attribute]\nMode=kvmost\n");
  EXPECT_EQ(Loaded(layers).Mode, kvMost);
  TAttributeLayers empty("", "[Probe Attribute]\nMode=kvMaxMin\n", "[Probe Attribute]\nMode=\n");
  EXPECT_EQ(Loaded(empty).Mode, kvNormal);
}

// The message ends with the key, " = " and the raw value.
TEST(Enumerations, AnUnknownNameIsAnAssertionFailureNamingKeyAndValue) {
  TAttributeLayers layers("", "", "[Probe Attribute]\nMode=KV_MOST\n");
  try {
    Loaded(layers);
    FAIL() << "no exception";
  } catch (const rtl::EAssertionFailed& e) {
    EXPECT_EQ(e.Message, "未知のタイプです。Mode = KV_MOST");
  }
}

// Each layer in turn is passed as null, and every one of these calls throws ESettingsError.
TEST(LoadAttribute, EveryLayerIsNeeded) {
  TAttributeLayers layers("", "", "");
  TPrfTreeIni* a = layers.A();
  TPrfTreeIni* b = layers.B();
  TPrfTreeIni* c = layers.C();
  for (auto [x, y, z] : {std::tuple{(TPrfTreeIni*)nullptr, b, c}, std::tuple{a, (TPrfTreeIni*)nullptr, c},
                         std::tuple{a, b, (TPrfTreeIni*)nullptr}}) {
    TProbeAttribute probe;
    try {
      probe.LoadAttribute(x, y, z);
      FAIL() << "no exception";
    } catch (const rtl::ESettingsError& e) {
      EXPECT_EQ(e.Message, "設定ファイルがありません。");
    }
  }
}

// Only the page's font sections feed the lists, so the plug-in's font B is not found. The size 12
// is the fourth quoted token.
TEST(LoadAttribute, ReadsTheFontListsOfThePageOnly) {
  TAttributeLayers layers("", "[Font Attribute]\nB=$'x'\n",
                          "[Font Attribute]\n規格値=$'t','7','20','12','0','','$0','11'\n"
                          "[DrawObject Font Attribute]\nD=$'9'\n");
  TProbeAttribute probe;
  probe.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_TRUE(probe.HasFont("規格値"));
  EXPECT_FALSE(probe.HasFont("B"));
  EXPECT_EQ(probe.DrawObjectFonts().Count(), 1);
  TFontCL font;
  probe.GetFont("規格値", font);
  EXPECT_EQ(font.Size, 12);
  EXPECT_FALSE(layers.C()->SectionExists("Missing"));
}

TEST(ExtractPrefixed, TakesTheLinesOfTheSectionWithoutItsPrefix) {
  TExtStringList list;
  list.Add("Page Attribute 0.SKmk.Count=5");
  auto result = TCustomPrfAttribute::ExtractPrefixed(&list, "Page Attribute 0");
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->Count(), 1);
  EXPECT_EQ(result->Get(0), "SKmk.Count=5");
}

// Lines for section 10, for "1X" with no dot, with different case, or with the prefix only in the
// value are all left out. The source list keeps its six lines.
TEST(ExtractPrefixed, TakesOnlyKeysOfThatExactSection) {
  TExtStringList list;
  for (const char* line : {"GraphFrame Attribute 0 1.Visible=True", "GraphFrame Attribute 0 10.Visible=False",
                           "GraphFrame Attribute 0 1X=1", "graphframe attribute 0 1.Left=2",
                           "X=GraphFrame Attribute 0 1.", "GraphFrame Attribute 0 1.Top=3"})
    list.Add(line);
  auto result = TCustomPrfAttribute::ExtractPrefixed(&list, "GraphFrame Attribute 0 1");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Text(), "Visible=True\r\nTop=3\r\n");
  EXPECT_EQ(list.Count(), 6);
}

// Both a null list and an empty list give null, not an empty result.
TEST(ExtractPrefixed, NothingForAMissingOrEmptyList) {
  TExtStringList empty;
  EXPECT_EQ(TCustomPrfAttribute::ExtractPrefixed(nullptr, "S"), nullptr);
  EXPECT_EQ(TCustomPrfAttribute::ExtractPrefixed(&empty, "S"), nullptr);
}

// SectionNumber pads to width two, so 0 becomes a space followed by 0. For the page file,
// PrfCodeOf gives LQN2100.
TEST(SectionNames, NumbersAreTwoCharactersWide) {
  EXPECT_EQ(SectionNumber(0), " 0");
  EXPECT_EQ(SectionNumber(10), "10");
  TAttributeLayers layers("", "", "");
  EXPECT_EQ(PageNameOf(*layers.C()), "LQN21003");
  EXPECT_EQ(PrfCodeOf(*layers.C()), "LQN2100");
}

}  // namespace
