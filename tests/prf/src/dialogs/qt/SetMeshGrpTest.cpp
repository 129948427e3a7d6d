// The band colour panel: the ranges its boxes name from the free lines, the
// boxes it enables, and the keys it writes, with and without the in-house
// standard value's band.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSlider>

#include <string>
#include <vector>

#include "lib/controls/ExtCombobox.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/SetMeshGrp.h"
#include "tests/prf/src/dialogs/qt/CommonDialogHost.h"

namespace {

// toStdString gives UTF-8, which is why the expected captions are u8 literals.
std::string Caption(const QCheckBox* box) { return box->text().toStdString(); }
// The bytes of a u8 literal are taken unchanged as char, so they compare byte for byte with the
// UTF-8 caption.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

class SetMeshGrpTest : public CommonDialogHost {
protected:
  // The panel loaded from a plug-in object whose settings hold the
  // [Common Setting] lines and the [Nini Attribute] lines.
  TFrmSetMeshGrp& Load(const std::string& common, const std::string& nini,
                       TBandSet bands = TBandSet::WithInHouse) {
    // Each call replaces plugin_ and panel_; a loop that calls Load more than once deletes panel_
    // before the next call, and UpdateEnabling(false) gives the colour (not monochrome) enabling.
    plugin_ = MakeCommonPlugin(common, WriteData(Items(1), 1), TPrfFrame::AttributeDriven,
                               "[Nini Attribute]\r\n" + nini);
    panel_ = new TFrmSetMeshGrp(&parent_, bands, ReadNiniFreeLines);
    panel_->LoadSettings(*plugin_);
    panel_->UpdateEnabling(false);
    return *panel_;
  }
  // The enabled state of the three free-line boxes, in order.
  static std::vector<bool> FreeBoxesEnabled(const TFrmSetMeshGrp& panel) {
    return {panel.chkOpt1->isEnabled(), panel.chkOpt2->isEnabled(), panel.chkOpt3->isEnabled()};
  }

  std::unique_ptr<TFramePlugin> plugin_;
  QWidget parent_;
  TFrmSetMeshGrp* panel_ = nullptr;
};

TEST_F(SetMeshGrpTest, TheBoxesNameTheRangesOfTheFreeLinesThatAreOn) {
  struct Case {
    const char* name;
    std::string nini;
    const char8_t *kik, *snk, *opt1, *opt2, *opt3;
    std::vector<bool> enabled;
  };
  const std::string allOff =
      "DnFlg0=False\r\nUpFlg0=False\r\nDnFlg1=False\r\nUpFlg1=False\r\nDnFlg2=False\r\nUpFlg2=False\r\n";
  const std::string firstAndThird =
      "DnFlg0=True\r\nDnData0=80\r\nDnFlg1=False\r\nUpFlg1=False\r\nUpFlg2=True\r\nDnFlg2=False\r\nDnData2=20\r\n";
  // The third case has the same captions as the second, but NiniKikaku0 to 2 being False leaves
  // every free box disabled.
  const Case cases[] = {
      {"no free line on", allOff, u8"規格値 ～    ", u8"社内規格値 ～    ", u8"任意線１ (    ～    )",
       u8"任意線２ (    ～    )", u8"任意線３ (    ～    )", {false, false, false}},
      {"lines 1 and 3 at 80 and 20", firstAndThird, u8"規格値 ～ 80%", u8"社内規格値 ～ 80%",
       u8"任意線１ (80% ～ 20%)", u8"任意線２ (    ～    )", u8"任意線３ (20% ～    )", {true, false, true}},
      {"free lines for no tolerance kind", firstAndThird + "NiniKikaku0=False\r\nNiniKikaku1=False\r\nNiniKikaku2=False\r\n",
       u8"規格値 ～ 80%", u8"社内規格値 ～ 80%", u8"任意線１ (80% ～ 20%)", u8"任意線２ (    ～    )",
       u8"任意線３ (20% ～    )", {false, false, false}},
  };
  for (const Case& c : cases) {
    const TFrmSetMeshGrp& panel = Load("", c.nini);
    EXPECT_EQ(Caption(panel.chkKik), Utf8(c.kik)) << c.name;
    EXPECT_EQ(Caption(panel.chkSnk), Utf8(c.snk)) << c.name;
    EXPECT_EQ(Caption(panel.chkOpt1), Utf8(c.opt1)) << c.name;
    EXPECT_EQ(Caption(panel.chkOpt2), Utf8(c.opt2)) << c.name;
    EXPECT_EQ(Caption(panel.chkOpt3), Utf8(c.opt3)) << c.name;
    EXPECT_EQ(FreeBoxesEnabled(panel), c.enabled) << c.name;
    delete panel_;
  }
}

// MCOpt2Flg sets only one box; the tolerance boxes come on because their flags are absent.
TEST_F(SetMeshGrpTest, WithoutAToleranceBandTheFreeBandsAreOffAndTheStoredColourStays) {
  TFrmSetMeshGrp& panel =
      Load("MCOpt2Flg=True\r\nMCKij=$0000FF\r\n", "DnFlg0=True\r\nDnFlg1=True\r\nDnFlg2=True\r\n");
  EXPECT_EQ(FreeBoxesEnabled(panel), (std::vector<bool>{true, true, true}));
  // The flags missing put the tolerance bands on.
  panel.chkKik->setChecked(false);
  panel.chkSnk->setChecked(false);
  TExtStringList chosen;
  // With Kik and Snk off, MC takes the colour of Kij read from MCKij, written with eight hex
  // digits.
  panel.SaveSettings(chosen);
  EXPECT_EQ(chosen.GetValue("MC"), "$000000FF") << "the first tolerance band on is the second";
  panel.chkkij->setChecked(false);
  // Turning Kij off leaves no tolerance band, so the free boxes and the Kij and Opt2 colour lists
  // are disabled.
  EXPECT_EQ(FreeBoxesEnabled(panel), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(panel.ccbKijColor->isEnabled());
  EXPECT_FALSE(panel.ccbOpt2Color->isEnabled()) << "its box is checked but disabled";
  TExtStringList none;
  // MC holds a value beforehand; with no tolerance band on, SaveSettings leaves it as it was.
  none.SetValue("MC", "$00123456");
  panel.SaveSettings(none);
  EXPECT_EQ(none.GetValue("MC"), "$00123456");
}

TEST_F(SetMeshGrpTest, MonochromeTurnsTheFreeBandsOff) {
  TFrmSetMeshGrp& panel = Load("", "DnFlg0=True\r\n");
  panel.UpdateEnabling(true);
  EXPECT_EQ(FreeBoxesEnabled(panel), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(panel.chkKik->isEnabled()) << "the tolerance boxes are the dialog's to disable";
}

// A missing band switch shows on, as the charts read it (kBandFlagWhenMissing).
TEST_F(SetMeshGrpTest, TheKeysAreWrittenInTheirOrder) {
  struct Case {
    TBandSet bands;
    std::vector<std::string> lines;
  };
  // Keys are written in a fixed order: MCKik=$FF and MCOpt3=$FF0000 come back padded to eight
  // digits, the unreadable MCSnk and every absent colour become $0000FF00, and all flags are True.
  // Without the in-house band there is no Snk key and no MC line.
  const Case cases[] = {
      {TBandSet::WithInHouse,
       {"MS=2", "MCKik=$000000FF", "MCKij=$0000FF00", "MCSnk=$0000FF00", "MCOpt1=$0000FF00", "MCOpt2=$0000FF00",
        "MCOpt3=$00FF0000", "MCKikFlg=True", "MCKijFlg=True", "MCSnkFlg=True", "MCOpt1Flg=True", "MCOpt2Flg=True",
        "MCOpt3Flg=True", "MC=$000000FF"}},
      {TBandSet::WithoutInHouse,
       {"MS=2", "MCKik=$000000FF", "MCKij=$0000FF00", "MCOpt1=$0000FF00", "MCOpt2=$0000FF00", "MCOpt3=$00FF0000",
        "MCKikFlg=True", "MCKijFlg=True", "MCOpt1Flg=True", "MCOpt2Flg=True", "MCOpt3Flg=True"}},
  };
  for (const Case& c : cases) {
    const TFrmSetMeshGrp& panel = Load("MS=2\r\nMCKik=$FF\r\nMCOpt3=$FF0000\r\nMCSnk=oops\r\n", "", c.bands);
    // Without the in-house band the panel has no Snk box at all, not merely a hidden one.
    EXPECT_EQ(panel.chkSnk == nullptr, c.bands == TBandSet::WithoutInHouse);
    // MS=2 is read into the second colour slider.
    EXPECT_EQ(panel.tbrMeshColor2->value(), 2);
    TExtStringList out;
    panel.SaveSettings(out);
    EXPECT_EQ(ListLines(out), c.lines);
    delete panel_;
  }
}

}  // namespace
