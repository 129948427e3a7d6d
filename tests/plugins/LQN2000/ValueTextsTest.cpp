/*
 * Tests the LQN2000 value-text helpers on a data set of four items with symmetric, one-sided and
 * zero lower tolerances: limit texts, value colours, free-line texts and settings, and blank
 * marks. OpenPlugin writes the [Common Setting] and [Grp Line] lines to the user settings file
 * before the plug-in is made, and it writes the design-over marks into the data set, so each case
 * with different settings opens its own plug-in. Drawing helpers are checked by the records they
 * leave on a recording device.
 */
#include "plugins/LQN2000/ValueTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/DeviceContext.h"
#include "prf/src/PrtParts/UNDrawLine.h"
#include "platform/gfx/Recording.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"

namespace {

using rtl::gfx::TDeviceContext;
using rtl::gfx::TRecordingDevice;

// Items: 1 ±5, 2 a lower tolerance of 0 alone, 3 a lower tolerance of -10
// alone, 4 two conditions, the second with a lower tolerance of 0 alone.
const std::string kData = Utf8(u8R"({"items": [
  {"id": "a", "name": "基準高", "differenceFormat": "%.0f", "conditions": [{"tolerances": [[-5, 5], [-4, 4]]}]},
  {"id": "b", "name": "厚さ", "differenceFormat": "%.0f", "conditions": [{"tolerances": [[0, null], [0, null]]}]},
  {"id": "c", "name": "幅", "differenceFormat": "%.0f", "conditions": [{"tolerances": [[-10, null]]}]},
  {"id": "d", "name": "法長", "differenceFormat": "%.0f", "conditions": [
    {"to": 5, "tolerances": [[-20, 40]]}, {"from": 5, "tolerances": [[0, null]]}]}],
  "points": [{"name": "P1", "values": {"a": {"design": 1}, "b": {"design": 1}, "c": {"design": 1}, "d": {"design": 7}}}]
})");

class ValueTexts : public PluginObjectHost {
protected:
  // The plug-in with the data set open; [Common Setting] and [Grp Line]
  // lines of the plug-in settings file, the design-over marks of the items.
  std::unique_ptr<TPrfDll> OpenPlugin(const std::string& common, const std::string& grpLine = "",
                                      const std::string& marks = "0000") {
    // The caller's lines go in as given under each header, so each must end in CRLF, as every case
    // here does.
    WriteUsr("LQN20000.ini", "[Common Setting]\r\n" + common + "[Grp Line]\r\n" + grpLine);
    auto plugin = MakePlugin();
    // The marks hold one digit per item in item order; "0100" marks item 2 only.
    Open(*plugin, WriteDataSet(kData, "[Common Setting]\r\nSekOvrKmkSel=" + marks + "\r\n"));
    return plugin;
  }
};

TEST_F(ValueTexts, AZeroLowerToleranceAloneIsTheDesignOverWordOfAMarkedItem) {
  struct TCase {
    std::string Common, Marks;
    int32_t Item, Side;
    std::string Expected;
  };
  const std::string on = "SekOvr=True\r\n";
  // A marked item whose lower tolerance is 0 alone gets the design-over word on side 1 and an
  // empty text on side 2, and SekOvrMoji replaces the word. If the item is unmarked, SekOvr is off
  // or the limit is nonzero, the plain number under %.0f comes back instead.
  const TCase cases[] = {
      {on, "0100", 2, 1, "設計値以上"},
      {on, "0100", 2, 2, ""},
      {on + "SekOvrMoji=以上\r\n", "0100", 2, 1, "以上"},
      {on, "0000", 2, 1, "0"},
      {"SekOvr=False\r\n", "0100", 2, 1, "0"},
      {on, "0010", 3, 1, "-10"},
      {on, "1000", 1, 1, "-5"},
      {on, "1000", 1, 2, "5"},
  };
  for (const TCase& c : cases) {
    auto plugin = OpenPlugin(c.Common, "", c.Marks);
    EXPECT_EQ(KikakuLimitText(*plugin, c.Item, 1, c.Side, 1, 1), c.Expected) << c.Marks << " " << c.Item;
  }
  auto plugin = OpenPlugin(on, "", "0001");
  // Only item 4's second condition, from 5, has the lone zero lower limit, so only it takes the
  // word; its first condition gives -20.
  EXPECT_EQ(ConditionKikakuLimitText(*plugin, 4, 2, 1, 1), "設計値以上");
  EXPECT_EQ(ConditionKikakuLimitText(*plugin, 4, 2, 2, 1), "");
  EXPECT_EQ(ConditionKikakuLimitText(*plugin, 4, 1, 1, 1), "-20");
}

TEST_F(ValueTexts, AValueTakesTheColourOfItsKindAndASignedDifferenceThatOfItsSign) {
  const char* const names[] = {"設計値", "実測値", "検査値(実測値２)", "実測値との差(差１)(０)",
                               "実測値との差(差１)(＋)", "実測値との差(差１)(－)", "検査値との差(差２)(０)",
                               "検査値との差(差２)(＋)", "検査値との差(差２)(－)"};
  // Entry n is given colour n, so the colour read back tells which entry was chosen.
  std::string common = "TNm=9\r\n";
  for (int i = 1; i <= 9; ++i)
    common += "TX " + std::to_string(i) + "=" + names[i - 1] + "\r\nTC " + std::to_string(i) + "=" +
              std::to_string(i) + "\r\n";
  auto plugin = OpenPlugin(common);
  struct TCase {
    int32_t Kind;
    std::string Text;
    int32_t Color;
  };
  // Kinds 0 to 2 take colours 1 to 3 whatever the sign. Kind 3 picks by sign: 0 gives 4; a leading
  // fullwidth plus or an unsigned nonzero number gives 5; either minus gives 6, even on －0. Kind 4
  // uses 7 to 9 the same way, with an empty text taken as zero. The background is set to kNoColor
  // each time.
  const TCase cases[] = {
      {0, "－1.000", 1}, {1, "12.3", 2}, {2, "－0.5", 3},
      {3, "0", 4},       {3, "＋2", 5},  {3, "1.5", 5},  {3, "－2", 6}, {3, "-2", 6},
      {3, "－0", 6},     {3, "＋-2", 5},  // the fullwidth sign wins over the number
      {4, "", 7},        {4, "3", 8},    {4, "－3", 9},
  };
  for (const TCase& c : cases) {
    plugin->DrawCanvas->SetTextColor(0x123456, 0x654321);
    SetValueColour(*plugin, c.Kind, c.Text);
    EXPECT_EQ(plugin->DrawCanvas->TextColor, c.Color) << c.Kind << " " << c.Text;
    EXPECT_EQ(plugin->DrawCanvas->TextBackColor, kNoColor);
  }
  // Monochrome overrides both kind and sign and leaves colour 0.
  plugin->Monochrome = true;
  SetValueColour(*plugin, 3, "－2");
  EXPECT_EQ(plugin->DrawCanvas->TextColor, 0);
}

TEST_F(ValueTexts, FreeLinesStandAtTheirPercentageOfTheTolerance) {
  struct TCase {
    std::string GrpLine;
    std::string This, Other;
    double Value;
    std::string Text;
  };
  // At 80 percent of a limit of 10 the line stands at 10 × 80 / 100 = 8, signed as the limit. Its
  // text is the padded percentage, given a fullwidth sign by HugouOn, or under CalMode the value
  // to one decimal. An empty limit on this side gives no line unless KasouOn is set, which takes
  // the other side's limit negated, giving -8. A zero limit gives no line.
  const TCase cases[] = {
      {"", "10", "", 8, "   80％"},
      {"", "-10", "10", -8, "   80％"},
      {"HugouOn=True\r\n", "10", "", 8, " ＋80％"},
      {"HugouOn=True\r\n", "-10", "", -8, " －80％"},
      {"", "", "10", 0, ""},  // a lower line where only the upper limit is given
      {"KasouOn=True\r\n", "", "10", -8, "   80％"},
      {"KasouOn=True\r\nHugouOn=True\r\n", "", "10", -8, " －80％"},
      {"KasouOn=True\r\n", "", "", 0, ""},
      {"", "0", "", 0, ""},
      {"CalMode=True\r\n", "10", "", 8, "  ＋8.0"},
      {"CalMode=True\r\nKasouOn=True\r\n", "", "10", -8, "  －8.0"},
      // The free-line panel writes the mode as a number.
      {"CalMode=1\r\n", "10", "", 8, "  ＋8.0"},
      {"CalMode=0\r\n", "10", "", 8, "   80％"},
  };
  for (const TCase& c : cases) {
    auto plugin = OpenPlugin("", c.GrpLine);
    std::string text = "old";
    double value = -1;
    FreeLineText(*plugin, 80, c.This, c.Other, 1, text, value);
    EXPECT_DOUBLE_EQ(value, c.Value) << c.GrpLine << c.This << "/" << c.Other;
    EXPECT_EQ(text, c.Text) << c.GrpLine << c.This << "/" << c.Other;
  }
}

TEST_F(ValueTexts, FreeLineSettingsHaveTheirDefaults) {
  // With an empty [Grp Line], the three switches are off and the limit lines and free-line sides
  // are on. ReadFreeLine reports false but still fills percent with the missing-key default.
  auto plugin = OpenPlugin("");
  EXPECT_FALSE(GrpLineCalMode(*plugin));
  EXPECT_FALSE(GrpLineHugouOn(*plugin));
  EXPECT_FALSE(GrpLineKasouOn(*plugin));
  EXPECT_TRUE(KikakuLineOn(*plugin, 1));
  EXPECT_TRUE(KikakuLineOn(*plugin, 2));
  EXPECT_TRUE(FreeLineSideOn(*plugin, 0, 2));
  EXPECT_TRUE(FreeLineSideOn(*plugin, 1, 3));
  int32_t percent = -1;
  for (const int32_t n : {0, 1, 2}) {
    EXPECT_FALSE(ReadFreeLine(*plugin, true, n, percent));
    EXPECT_EQ(percent, FreeLinePercentWhenMissing(n));
  }
}

TEST_F(ValueTexts, FreeLineSettingsAreReadByKindSideAndNumber) {
  // ReadFreeLine's bool picks the side: true reads the Up keys and false reads the Dn keys. It
  // returns the side's flag, and percent takes the leading number of the data, 50 from "50 %".
  auto plugin = OpenPlugin("", "CalMode=True\r\nHugouOn=True\r\nKasouOn=True\r\nKikOn=False\r\nKijOn=True\r\n"
                               "DnFlg 1=False\r\nUpFlg 1=True\r\nUpData 1=50 %\r\nDnFlg1=True\r\nDnData 2=x\r\n"
                               "DnFlg 2=true\r\n");
  EXPECT_TRUE(GrpLineCalMode(*plugin));
  EXPECT_TRUE(GrpLineHugouOn(*plugin));
  EXPECT_TRUE(GrpLineKasouOn(*plugin));
  EXPECT_FALSE(KikakuLineOn(*plugin, 1));
  EXPECT_TRUE(KikakuLineOn(*plugin, 2));
  EXPECT_FALSE(KikakuLineOn(*plugin, 3));
  EXPECT_FALSE(FreeLineSideOn(*plugin, 0, 1));
  EXPECT_TRUE(FreeLineSideOn(*plugin, 1, 1));
  int32_t percent = 0;
  EXPECT_TRUE(ReadFreeLine(*plugin, true, 1, percent));
  EXPECT_EQ(percent, 50);
  EXPECT_FALSE(ReadFreeLine(*plugin, false, 1, percent));  // "DnFlg1" is not the key "DnFlg 1"
  EXPECT_TRUE(ReadFreeLine(*plugin, false, 2, percent));  // letter case ignored, as LQN2100 reads its switches
  EXPECT_EQ(percent, 0);                                  // a key without a number
}

// What the common-settings dialog's band panel is told of the free lines.
TEST_F(ValueTexts, TheBandPanelSeesTheFreeLinesOnTheirLowerPercentagesAndWhetherBandsExist) {
  struct Case {
    const char* grpLine;
    std::array<bool, 3> on;
    std::array<int32_t, 3> percent;
    bool bands;
  };
  const Case cases[] = {
      {"", {true, true, true}, {80, 50, 20}, true},
      {"DnFlg 0=False\r\nUpFlg 0=False\r\nDnFlg 1=False\r\nDnData 1=80\r\nUpData 2=20\r\nKikOn=False\r\n",
       {false, true, true}, {80, 80, 20}, true},
      {"KikOn=False\r\nKijOn=False\r\n", {true, true, true}, {80, 50, 20}, false},
  };
  for (const Case& c : cases) {
    auto plugin = OpenPlugin("", c.grpLine);
    const TFreeLineState state = ReadGrpLineFreeLines(*plugin);
    EXPECT_EQ(state.On, c.on) << c.grpLine;
    EXPECT_EQ(state.Percent, c.percent) << c.grpLine;
    EXPECT_EQ(state.BandsExist, c.bands) << c.grpLine;
  }
}

TEST_F(ValueTexts, AnEmptyCellIsMarkedByItsBlankMode) {
  auto plugin = OpenPlugin("");
  const auto marked = [&](int32_t mode, const std::string& blank) {
    TRecordingDevice screen(rtl::gfx::ScreenCaps(2000, 2000, 96));
    TDeviceContext dc(screen);
    plugin->DrawCanvas->BeginDraw(dc);
    plugin->DrawCanvas->SetUnit(1);
    plugin->DrawCanvas->ResetFont();
    plugin->DrawCanvas->SetPen(0x0000FF, 3, kDashDash, 4);
    DrawBlankMark(*plugin, blank, mode, 10, 5, 8, 0x22, 5.5);
    plugin->DrawCanvas->EndDraw();
    return screen.Records();
  };
  const auto line = [&] {
    TRecordingDevice screen(rtl::gfx::ScreenCaps(2000, 2000, 96));
    TDeviceContext dc(screen);
    plugin->DrawCanvas->BeginDraw(dc);
    plugin->DrawCanvas->SetUnit(1);
    plugin->DrawCanvas->SetPen(0, 1, kDashSolid, 4);
    plugin->DrawCanvas->Line(11.5, 5.5, 16.5, 5.5);
    plugin->DrawCanvas->EndDraw();
    return screen.Records();
  }();
  // Mode 1 matches a solid one-unit line from 11.5 to 16.5 at height 5.5, so the dashed pen set
  // before drawing is not used. Mode 2 draws the blank text alone, and modes 0 and 3 draw nothing.
  EXPECT_EQ(marked(1, "－"), line);
  const std::vector<rtl::gfx::Record> text = marked(2, "－");
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].run.text, "－");
  EXPECT_TRUE(marked(0, "－").empty());
  EXPECT_TRUE(marked(3, "－").empty());
}

}  // namespace
