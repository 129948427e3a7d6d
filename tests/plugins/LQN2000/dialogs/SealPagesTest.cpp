// The seal pages of LQN2000's detail dialog: the seal column over
// [Inkan Setting] with its default seals "Def", and the measurer's seal
// "SokInk" 1, loaded, saved only after OK and emptied by the restore.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSlider>

#include <string>

#include "lib/controls/MovEdit.h"
#include "lib/foundation/ExtString.h"
#include "plugins/LQN2000/EInkan.h"
#include "plugins/LQN2000/FrmSetInk.h"
#include "tests/plugins/LQN2000/dialogs/DetailDialogHost.h"

namespace {

// Fixture over the LQN2000 detail dialog that reads single user settings and builds seal choices.
class SealPages : public DetailDialogHost {
protected:
  std::string UsrValue(const std::string& section, const std::string& key) const {
    return TExtIniFile(host_.Win() + "Yek\\Prf3\\Usr\\LQN20000.ini").ReadString(section, key, "<none>");
  }
  // A choice whose file name is the name plus .INB and whose pass code is 1234; Suffix keeps its
  // default.
  static TEInkanInformation ChosenSeal(const std::string& name) {
    TEInkanInformation seal;
    seal.Name = name;
    seal.FileName = name + ".INB";
    seal.PassCode = 1234;
    return seal;
  }
};

TEST_F(SealPages, AMissingSectionShowsTheDefaultColumn) {
  WriteUsr("LQN20000.ini", "[Form Information]\r\n");
  auto plugin = OpenPlugin();
  TLQN2000& d = Dialog(*plugin);
  Show(*plugin, {[&] {
    d.PageControl->setCurrentWidget(d.tbsSetInk);
    // With no [Inkan Setting] section, the page shows its defaults: printing on, a count of three
    // and the e-seal panel hidden.
    EXPECT_TRUE(d.FrmSetInk->chkPrnInk->isChecked());
    EXPECT_EQ(d.FrmSetInk->tbrInkCnt->value(), 3);
    EXPECT_FALSE(d.FrmSetInk->edtInk[1]->isHidden());
    EXPECT_TRUE(d.FrmSetInk->edtInk[2]->isHidden());
    EXPECT_TRUE(d.FrmSetInk->pnlEInkan->isHidden());
    rig::Click(d.bbtCancel);
  }});
}

// Each load sets the keys the file holds in the page's lines and keeps the
// lines it has: a key read before stays, a key read again replaces its
// line, whatever the case of its name.
TEST_F(SealPages, ALoadKeepsTheLinesOfTheLoadBefore) {
  WriteUsr("LQN20000.ini", "[Inkan Setting]\r\nNum=2\r\nMaxLength=10\r\n");
  auto plugin = OpenPlugin();
  TLQN2000& d = Dialog(*plugin);
  Show(*plugin, {[&] { rig::Click(d.bbtCancel); }});
  // The second file holds num in lower case and no MaxLength, yet the page keeps MaxLength from
  // the first load and replaces Num, so two lines stay.
  WriteUsr("LQN20000.ini", "[Inkan Setting]\r\nnum=4\r\n");
  Show(*plugin, {[&] {
    const TExtStringList& lines = d.FrmSetInk->Settings;
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.GetValue("Num"), "4");
    EXPECT_EQ(lines.GetValue("MaxLength"), "10");
    EXPECT_EQ(d.FrmSetInk->tbrInkCnt->value(), 4);
    EXPECT_EQ(d.FrmSetInk->edtInk[0]->MaxLength(), 10);
    rig::Click(d.bbtCancel);
  }});
}

TEST_F(SealPages, OkWritesTheChoicesAndKeepsWhatThePageDoesNotEdit) {
  WriteUsr("LQN20000.ini",
           "[Form Information]\r\nSts=True\r\nStsEInk=True\r\n[Inkan Setting]\r\nInkOnVisible=True\r\nInkOn=True\r\n"
           "Num=2\r\nEdtVisible=3\r\nMaxLength=10\r\nSizVisible=True\r\nEInkVisible=True\r\nEInkOn=True\r\n");
  auto plugin = OpenPlugin();
  TLQN2000& d = Dialog(*plugin);
  // The same choices go to the cancelled show and to OK, so only the button differs between them.
  const auto choose = [&] {
    d.FrmSetInk->Seals[0] = ChosenSeal("承認");
    d.FrmSetEInk->Seal = ChosenSeal("検査");
  };
  Show(*plugin, {[&] {
    choose();
    rig::Click(d.bbtCancel);
  }});
  EXPECT_EQ(UsrValue("EInkan_Def", "E 0_Name"), "<none>") << "nothing before OK";
  EXPECT_EQ(UsrValue("EInkan_SokInk", "E 1_Name"), "<none>");

  EXPECT_TRUE(Ok(*plugin, [&](TLQN2000&) { choose(); }));
  // OK writes default seal 0 under EInkan_Def and the measurer's seal 1 under EInkan_SokInk, names
  // with a leading $ and pass codes through EncodeInt5.
  EXPECT_EQ(UsrValue("EInkan_Def", "E 0_Name"), "$承認");
  EXPECT_EQ(UsrValue("EInkan_Def", "E 0_FileName"), "承認.INB");
  EXPECT_EQ(UsrValue("EInkan_Def", "E 0_PassCode"), TKstring::EncodeInt5(1234));
  EXPECT_EQ(UsrValue("EInkan_SokInk", "E 1_Name"), "$検査");
  // The values read from [Inkan Setting] come back unchanged after OK.
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{"InkOnVisible", "True"},
                                                                                   {"EdtVisible", "3"},
                                                                                   {"MaxLength", "10"},
                                                                                   {"SizVisible", "True"},
                                                                                   {"EInkVisible", "True"},
                                                                                   {"Num", "2"}})
    EXPECT_EQ(UsrValue("Inkan Setting", key), value) << key;
}

TEST_F(SealPages, TheRestoreEmptiesTheDefaultAndMeasurerSeals) {
  auto plugin = OpenPlugin();
  EXPECT_TRUE(Ok(*plugin, [&](TLQN2000& d) {
    // Every default seal gets its own name, 印0 onward, so the restore's clear can be seen on each.
    for (size_t n = 0; n < d.FrmSetInk->Seals.size(); ++n) d.FrmSetInk->Seals[n] = ChosenSeal("印" + std::to_string(n));
    d.FrmSetEInk->Seal = ChosenSeal("検査");
  }));
  EXPECT_EQ(UsrValue("EInkan_Def", "E 3_Name"), "$印3");
  bool changed = false;
  // Restore reports through changed that it rewrote the settings.
  Restore(*plugin, changed);
  EXPECT_TRUE(changed);
  // Each cleared name is left as a bare $, the empty name with its prefix.
  for (int n = 0; n < 4; ++n)
    EXPECT_EQ(UsrValue("EInkan_Def", "E " + std::to_string(n) + "_Name"), "$") << n;
  EXPECT_EQ(UsrValue("EInkan_SokInk", "E 1_Name"), "$");
}

}  // namespace
