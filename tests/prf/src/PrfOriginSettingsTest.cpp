/*
 * Tests how the plug-in object loads and saves its settings: the settings file kept beside each
 * data file, the general and page files in the user and shipped folders, and the common and detail
 * dialogs. Opening data reads the item and point selections, scale modes and marks from the data's
 * settings file. Saving writes them back, and applying a selection deletes the unselected points
 * and then the unselected items. Scripted dialogs stand in for the real ones, so each dialog
 * result can be traced to what gets saved, reloaded or restored from the shipped files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lib/foundation/ExtIniFiles.h"
#include "platform/rtl/Errors.h"
#include "prf/src/PrfOriginScales.h"
#include "tests/prf/src/FramePlugin.h"

namespace {

using rtl::desktop::MsgKind;

using PrfOriginSettings = FrameHost;

TEST(DataSettingsFile, IsTheDataFileRenamedToIniWithoutALeadingDollar) {
  // The extension is replaced by ".INI", or added when there is none, and only the last extension
  // counts. One leading "$" is dropped from the file name only: "$$a.b.dat" becomes "$a.b.INI",
  // and the "$K" folder is kept.
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Data\\K001\\set.json", "C:\\Data\\K001\\set.INI"},
      {"C:\\Data\\K001\\$set.json", "C:\\Data\\K001\\set.INI"},
      {"C:\\Data\\$K\\$$a.b.dat", "C:\\Data\\$K\\$a.b.INI"},
      {"C:\\Data\\noext", "C:\\Data\\noext.INI"},
      {"表\\計測.json", "表\\計測.INI"},
  };
  for (const auto& [data, settings] : cases) EXPECT_EQ(DataSettingsFileName(data), settings) << data;
}

TEST_F(PrfOriginSettings, ADataFileWithALeadingDollarKeepsItsSettingsBesideIt) {
  auto plugin = MakePlugin();
  WriteDataSet("$set.json", 2, 2);
  WriteSetFile("set.INI", "[Common Setting]\r\nKmkSel=01\r\n");
  plugin->OpenData(host_.Win() + "Sets\\$set.json");
  plugin->SaveDataSettings();
  // KmkSel=01 is read from set.INI even though the data file is "$set.json", so only item 2 is
  // printed.
  EXPECT_EQ(ListLines(plugin->PrintedItems), (std::vector<std::string>{"2"}));
  EXPECT_EQ(SetIni().ReadString("Common Setting", "KmkSel", ""), "01");
}

TEST_F(PrfOriginSettings, TheSettingsOfDataTheHostDidNotOpenAreNotSaved) {
  auto plugin = MakePlugin();
  const std::string settings = "[Common Setting]\r\nKmkSel=01\r\nGrpSclMode=12\r\n";
  WriteSetFile("set.INI", settings);
  // The data set was never written, so saving must leave the settings file unchanged, and for
  // other.json no file may be created.
  plugin->OpenData(host_.Win() + "Sets\\set.json");  // there is no such data set
  plugin->SaveDataSettings();
  EXPECT_EQ(host_.Read("Sets/set.INI"), settings);
  plugin->OpenData(host_.Win() + "Sets\\other.json");
  plugin->SaveDataSettings();
  EXPECT_FALSE(std::filesystem::exists(host_ / "Sets/other.INI"));
}

TEST_F(PrfOriginSettings, AnItemSelectionCountsOnlyForDataOfItsLength) {
  struct TCase {
    int Items;
    std::string KmkSel;
    std::vector<std::string> Printed;
  };
  // A selection counts only when its length matches the item count. "101" with 3 items prints
  // items 1 and 3, the same string with 4 items is ignored, and an empty string selects all. In
  // "0x0" the 'x' selects item 2.
  const TCase cases[] = {
      {3, "101", {"1", "3"}},
      {4, "101", {"1", "2", "3", "4"}},
      {3, "", {"1", "2", "3"}},
      {3, "0x0", {"2"}},
  };
  for (const TCase& c : cases) {
    auto plugin = MakePlugin();
    OpenAndApply(*plugin, c.Items, 1, "KmkSel=" + c.KmkSel + "\r\n");
    EXPECT_EQ(ListLines(plugin->PrintedItems), c.Printed) << c.KmkSel << " with " << c.Items;
    // ItemNames always holds every item of the data, while ItemCount counts only the printed ones.
    EXPECT_EQ(plugin->ItemNames.Count(), c.Items);
    EXPECT_EQ(plugin->ItemCount(), static_cast<int>(c.Printed.size()));
  }
}

TEST_F(PrfOriginSettings, PointSelectionsOfManyPointsAreWrittenInPiecesAndReadUpToTheEmptyOne) {
  auto plugin = MakePlugin();
  const std::string path = WriteDataSet("set.json", 1, 1200);
  plugin->OpenData(path);
  // The indexes are 0-based, so points 600 and 1200 are unselected.
  plugin->ComLists().PointSelection.Put(599, "×");
  plugin->ComLists().PointSelection.Put(1199, "×");
  plugin->SaveDataSettings();

  const TExtIniFile ini = SetIni();
  const std::string piece0 = ini.ReadString("Common Setting", "SktSel0", "");
  const std::string piece1 = ini.ReadString("Common Setting", "SktSel1", "");
  const std::string piece2 = ini.ReadString("Common Setting", "SktSel2", "");
  // The selection is written in 500-character pieces. Piece 1 covers points 501–1000, so point 600
  // is its 100th character. Piece 2 holds points 1001–1200, and an empty SktSel3 ends the list.
  EXPECT_EQ(piece0, std::string(500, '1'));
  EXPECT_EQ(piece1, std::string(99, '1') + "0" + std::string(400, '1'));
  EXPECT_EQ(piece2, std::string(199, '1') + "0");
  EXPECT_TRUE(ini.ValueExists("Common Setting", "SktSel3"));
  EXPECT_EQ(ini.ReadString("Common Setting", "SktSel3", "x"), "");
  // Points are deleted from the last one down, so the higher number goes first.
  EXPECT_EQ(DeleteLog(), (std::vector<std::string>{"point 1200", "point 600"}));

  // A piece written after the empty one must be ignored on reading. Otherwise "000" would unselect
  // points 1–3, and index 598 would not stay "○".
  SetIni().WriteString("Common Setting", "SktSel4", "000");
  plugin->OpenData(path);
  const rtl::TStringList& points = plugin->ComLists().PointSelection;
  ASSERT_EQ(points.Count(), 1200);
  EXPECT_EQ(points[598], "○");
  EXPECT_EQ(points[599], "×");
  EXPECT_EQ(points[1199], "×");
}

TEST_F(PrfOriginSettings, APointSelectionWithoutPiecesIsReadFromTheSingleKey) {
  // Non-empty pieces are joined and take the place of SktSel ("01"+"1" gives "011"). An empty
  // SktSel0 means there are no pieces, so SktSel is used. A length that does not match the three
  // points selects them all.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"SktSel=010\r\n", {"×", "○", "×"}},
      {"SktSel0=01\r\nSktSel1=1\r\nSktSel=000\r\n", {"×", "○", "○"}},
      {"SktSel0=\r\nSktSel=100\r\n", {"○", "×", "×"}},
      {"SktSel=01\r\n", {"○", "○", "○"}},
  };
  for (const auto& [settings, selection] : cases) {
    auto plugin = MakePlugin();
    WriteSetFile("set.INI", "[Common Setting]\r\n" + settings);
    plugin->OpenData(WriteDataSet("set.json", 1, 3));
    EXPECT_EQ(ListLines(plugin->ComLists().PointSelection), selection) << settings;
  }
}

TEST_F(PrfOriginSettings, UnselectedPointsAndThenItemsAreDeletedFromTheLast) {
  auto plugin = MakePlugin();
  OpenAndApply(*plugin, 3, 4, "KmkSel=010\r\nSktSel0=0110\r\n");
  // Unselected points go first and then items, each from the last down, so the lower numbers stay
  // valid while deleting.
  EXPECT_EQ(DeleteLog(), (std::vector<std::string>{"point 4", "point 1", "item 3", "item 1"}));
  ASSERT_EQ(plugin->ItemCount(), 1);
  EXPECT_EQ(plugin->Items(1).GetName(), "I2");
  ASSERT_EQ(plugin->PointCount(), 2);
  EXPECT_EQ(plugin->Points(1).GetName(), "P2");
  // PointNames and ItemSymbols keep the entries of deleted points and items.
  EXPECT_EQ(ListLines(plugin->PointNames), (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
  EXPECT_EQ(ListLines(plugin->ItemSymbols), (std::vector<std::string>{"S1", "S2", "S3"}));
}

TEST_F(PrfOriginSettings, ScaleModesReadOneDigitPerItem) {
  // Each character sets one item's mode: 'x' reads as "2", and a string of the wrong length, or an
  // empty one, gives all zeros.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"01x", {"0", "1", "2"}},
      {"2", {"0", "0", "0"}},
      {"", {"0", "0", "0"}},
  };
  for (const auto& [modes, expected] : cases) {
    auto plugin = MakePlugin();
    OpenAndApply(*plugin, 3, 1, "GrpSclMode=" + modes + "\r\nHistSclHMode=" + modes + "\r\n");
    EXPECT_EQ(ListLines(plugin->ComLists().GrpSclMode), expected) << modes;
    EXPECT_EQ(ListLines(plugin->ComLists().HistSclHMode), expected) << modes;
    std::string written;
    for (const std::string& mode : expected) written += mode;
    // The modes are written back as one digit per item, joined.
    EXPECT_EQ(SetIni().ReadString("Common Setting", "GrpSclMode", ""), written);
  }
}

TEST_F(PrfOriginSettings, MarksOfPrintedItemsCountByPrintedIndex) {
  auto plugin = MakePlugin();
  // Marks are stored as printed indexes. Item 2 is printed index 1 and item 3 is printed index 2.
  // Item 1 is not printed, so its SekkeiOver mark is dropped.
  OpenAndApply(*plugin, 3, 1, "KmkSel=011\r\nSekkeiOverKmkSel=110\r\nSekOvrKmkSel=001\r\n");
  EXPECT_EQ(ListLines(plugin->PrintedItems), (std::vector<std::string>{"2", "3"}));
  // The mark of the first item, which is not printed, goes to no printed item.
  EXPECT_EQ(ListLines(plugin->SekkeiOverItems), (std::vector<std::string>{"1"}));
  EXPECT_EQ(ListLines(plugin->SekOvrItems), (std::vector<std::string>{"2"}));
}

TEST_F(PrfOriginSettings, ScalesDefaultToThePluginValuesAndAreWrittenPerItem) {
  WriteSys("LQN21000.ini", "[Common Setting]\r\nGrpSclBtmDat=-30\r\nGrpSclDiv=7\r\nHistSclH2UpDat=+9\r\n");
  auto plugin = MakePlugin();
  plugin->LoadSettings();
  // KmkSel=01 prints only item 2, and GrpSclBtmDat_1 overrides the shipped -30 for 0-based item 1
  // only.
  OpenAndApply(*plugin, 2, 1, "KmkSel=01\r\nGrpSclBtmDat_1=-5\r\nHistSclVInt=3\r\n");
  const TComLists& lists = plugin->ComLists();
  EXPECT_EQ(ListLines(lists.GrpSclBtmDat), (std::vector<std::string>{"-30", "-5"}));
  EXPECT_EQ(ListLines(lists.GrpSclUpDat), (std::vector<std::string>{"+50", "+50"}));
  EXPECT_EQ(plugin->DataScales.GrpSclDiv, 7);
  EXPECT_EQ(plugin->DataScales.HistSclVInt, 3);
  EXPECT_EQ(plugin->DataScales.HistSclH2UpDat, "+9");
  // In the printed lists, unprinted items have empty entries.
  EXPECT_EQ(ListLines(lists.PrintedGrpSclBtmDat), (std::vector<std::string>{"", "-5"}));
  EXPECT_EQ(ListLines(lists.PrintedHistSclHInt), (std::vector<std::string>{"", "1"}));

  const TExtIniFile ini = SetIni();
  // Each per-item value is written as a key with a "_index" suffix, while single values keep their
  // plain key.
  EXPECT_EQ(ini.ReadString("Common Setting", "GrpSclBtmDat_0", ""), "-30");
  EXPECT_EQ(ini.ReadString("Common Setting", "HistSclHInt_1", ""), "1");
  EXPECT_EQ(ini.ReadString("Common Setting", "GrpSclDiv", ""), "7");
  EXPECT_EQ(ini.ReadString("Common Setting", "HistSclH2UpDat", ""), "+9");
}

TEST_F(PrfOriginSettings, ToleranceValuesAreNumbersOrPercentagesByName) {
  const std::pair<std::string, uint8_t> cases[] = {
      {"", 0}, {"CKNUMBER", 0}, {"cknumber", 0}, {"CkPercent", 1}, {"CKPERCENT", 1}};
  for (const auto& [value, percent] : cases) {
    WriteUsr("LQN21000.ini", "[Kikaku Attribute]\r\nValueKikaku=" + value + "\r\n");
    auto plugin = MakePlugin();
    // Setting 7 first shows that loading overwrites the value. The type name is matched without
    // regard to case, and an empty name means numbers.
    plugin->KikakuPercent = 7;
    plugin->LoadSettings();
    EXPECT_EQ(plugin->KikakuPercent, percent) << value;
  }
}

TEST_F(PrfOriginSettings, AnUnknownToleranceTypeEndsTheLoadBeforeThePages) {
  WriteUsr("LQN21000.ini", "[Kikaku Attribute]\r\nValueKikaku=CKRATIO\r\n");
  auto plugin = MakePlugin();
  try {
    plugin->LoadSettings();
    FAIL() << "no error";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, "未知のタイプです。ValueKikaku = CKRATIO");
  }
  // The error ends the load before the pages are read, so page 1 has no settings.
  EXPECT_EQ(plugin->Pages(1).PageSettings.Count(), 0);
}

TEST_F(PrfOriginSettings, MeasuredSeriesCountFallsBackFromJisCntToJisNo) {
  const std::pair<std::string, int> cases[] = {
      {"", 1}, {"JisNo=2\r\n", 2}, {"JisNo=2\r\nJisCnt=3\r\n", 3}, {"JisCnt=x\r\nJisNo=2\r\n", 2}};
  for (const auto& [info, count] : cases) {
    WriteUsr("LQN21000.ini", "[Data Info]\r\n" + info);
    auto plugin = MakePlugin();
    plugin->LoadSettings();
    EXPECT_EQ(plugin->MeasuredSeriesCount, count) << info;
  }
}

TEST_F(PrfOriginSettings, LoadsTheCommonSettingsFormInformationAndPages) {
  WriteUsr("LQN21000.ini",
           "[Common Setting]\r\nMT=True\r\nTNm=2\r\nTX 1=甲\r\nTX 2=乙\r\nTX 3=丙\r\nSekOvr=True\r\nSekOvrMoji=超\r\n"
           "[Form Information]\r\nSetGridFont=True\r\nGridFontVisible=True\r\nSetAllFont=True\r\n"
           "FontTitleText=ＭＳ ゴシック\r\nIsKmkInfo=True\r\n");
  auto plugin = MakePlugin();
  plugin->LoadSettings();
  EXPECT_TRUE(plugin->Monochrome);
  // TNm=2 limits the titles to two, so TX 3 is not read.
  EXPECT_EQ(ListLines(plugin->TitleTexts), (std::vector<std::string>{"甲", "乙"}));
  EXPECT_TRUE(plugin->SekOvr);
  EXPECT_FALSE(plugin->KikakuMoji);
  EXPECT_EQ(plugin->SekOvrMoji(), "超");
  EXPECT_TRUE(plugin->AllFontMode);
  EXPECT_EQ(plugin->TitleFontName, "ＭＳ ゴシック");
  EXPECT_TRUE(plugin->IsKmkInfo());
  EXPECT_FALSE(plugin->IsDrawMarginLimitedBox());
  EXPECT_EQ(ListLines(plugin->Pages(1).PageSettings), (std::vector<std::string>{"Title=一"}));
}

// A title is a line of the section: a larger count gives no more titles
// (each past the lines would be empty).
TEST_F(PrfOriginSettings, TheTitleCountIsHeldToTheLinesOfTheSection) {
  WriteUsr("LQN21000.ini", "[Common Setting]\r\nTNm=99999999\r\nTX 1=甲\r\nTX 3=丙\r\n");
  auto plugin = MakePlugin();
  plugin->LoadSettings();
  // TX 2 is missing, so the second title is empty while the third keeps its text.
  EXPECT_EQ(ListLines(plugin->TitleTexts), (std::vector<std::string>{"甲", "", "丙"}));
}

TEST_F(PrfOriginSettings, WithoutAllThreeFontSwitchesTheTitleFontIsTheDefault) {
  WriteUsr("LQN21000.ini",
           "[Form Information]\r\nSetGridFont=True\r\nGridFontVisible=False\r\nSetAllFont=True\r\n"
           "FontTitleText=ＭＳ ゴシック\r\n");
  auto plugin = MakePlugin();
  plugin->LoadSettings();
  EXPECT_FALSE(plugin->AllFontMode);
  EXPECT_EQ(plugin->TitleFontName, "ＭＳ 明朝");
  EXPECT_EQ(plugin->SekOvrMoji(), "設計値以上");
}

TEST_F(PrfOriginSettings, WithoutDialogsTheSettingsOperationsSayThereAreNoSettings) {
  auto plugin = MakePlugin();
  // With no dialog to show, both operations return false and each shows one information message
  // naming the form.
  EXPECT_FALSE(plugin->ShowCommonSettings());
  EXPECT_FALSE(plugin->ShowDetailSettings());
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[0].kind, MsgKind::Information);
  EXPECT_EQ(Shown()[0].text, "「試験帳票」には、共通設定項目はありません。");
  EXPECT_EQ(Shown()[1].text, "「試験帳票」には、詳細設定項目はありません。");
}

// A detail dialog whose run gives a scripted result.
class TScriptedDetail : public TDtlOrigin {
public:
  int Execute(TPrfOrigin& plugin) override {
    // A seal-register change is made on request, and every run edits FormInfo, so the test can see
    // whether the form section got saved.
    if (ChangeSealRegister) plugin.SealRegisterChanged = true;
    plugin.FormInfo.SetValue("Edited", "1");
    return Result;
  }
  void ClearActiveControl() override { ++Cleared; }

  int Result = 2;
  bool ChangeSealRegister = false;
  int Cleared = 0;
};

TEST_F(PrfOriginSettings, TheDetailDialogsResultTellsWhetherSettingsChanged) {
  struct TCase {
    int Result;
    bool SealChanged;
    bool Changed;
    bool Written;
  };
  const TCase cases[] = {
      {1, false, true, true}, {2, false, false, false}, {2, true, true, false}, {4, false, true, false}, {3, true, false, false}};
  for (const TCase& c : cases) {
    WriteUsr("LQN21000.ini", "[Pref Information]\r\nName=試験帳票\r\n");
    TScriptedDetail* dialog = nullptr;
    // The factory runs while the object is being made, so the pointer is set before the lines
    // below use it.
    auto plugin = MakePlugin([&] {
      auto made = std::make_unique<TScriptedDetail>();
      dialog = made.get();
      return made;
    });
    dialog->Result = c.Result;
    dialog->ChangeSealRegister = c.SealChanged;
    EXPECT_EQ(plugin->ShowDetailSettings(), c.Changed) << c.Result;
    // After every run, SealRegisterChanged is back to false and ClearActiveControl has run exactly
    // once.
    EXPECT_FALSE(plugin->SealRegisterChanged);
    EXPECT_EQ(dialog->Cleared, 1);
    EXPECT_EQ(UsrIni("LQN21000.ini").ReadString("Form Information", "Edited", "") == "1", c.Written) << c.Result;
  }
}

TEST_F(PrfOriginSettings, SavedDetailSettingsWriteEachPagesFormSection) {
  TScriptedDetail* dialog = nullptr;
  auto plugin = MakePlugin([&] {
    auto made = std::make_unique<TScriptedDetail>();
    made->Result = 1;
    dialog = made.get();
    return made;
  });
  plugin->LoadSettings();
  plugin->Pages(1).PageSettings.SetValue("Title", "二");
  EXPECT_TRUE(plugin->ShowDetailSettings());
  // Result 1 writes each page's settings into its page file under the "Form 4" section.
  EXPECT_EQ(UsrIni("LQN21001.ini").ReadString("Form 4", "Title", ""), "二");
  EXPECT_EQ(plugin->FormInfo.GetValue("Edited"), "1");
}

// A common dialog whose run gives a scripted result after its edit.
class TScriptedCommon : public TComOrigin {
public:
  // The dialog keeps the expanded template lines, so the test can check what the object gave it.
  void SetDataLists(const rtl::TStringList& list) override { Expanded = ListLines(list); }
  int ShowModal() override {
    if (Edit) Edit(*this);
    return Result;
  }
  void ClearActiveControl() override { ++Cleared; }

  int Result = 2;
  std::function<void(TScriptedCommon&)> Edit;
  std::vector<std::string> Expanded;
  int Cleared = 0;
};

class PrfOriginCommonDialog : public PrfOriginSettings {
protected:
  void SetUp() override {
    PrfOriginSettings::SetUp();
    plugin_ = MakePlugin({}, [this] {
      auto made = std::make_unique<TScriptedCommon>();
      dialog_ = made.get();
      return made;
    });
    // The template line is added before OpenAndApply, so the expansion uses the data of three
    // items and two points. The delete log is then cleared, so each test sees only its own
    // deletions.
    dialog_->DataTemplate.Add("[Kmk_Max]");
    OpenAndApply(*plugin_, 3, 2, "KmkSel=100\r\nGrpSclMode=120\r\n");
    plugin_->LoadSettings();
    DeleteLog().clear();
  }
  std::unique_ptr<TFramePlugin> plugin_;
  TScriptedCommon* dialog_ = nullptr;
};

TEST_F(PrfOriginCommonDialog, TheDialogGetsTheTemplateExpandedWithTheHostValues) {
  // The "[Kmk_Max]" line is followed by 3, the item count of the data.
  EXPECT_EQ(dialog_->Expanded, (std::vector<std::string>{"[Kmk_Max]", "3"}));
}

TEST_F(PrfOriginCommonDialog, SavingWritesTheSettingsAndAppliesAChangedSelection) {
  dialog_->Result = 1;
  // Selecting 0-based item 1 gives KmkSel "110", which the object has to apply because
  // SelectionChanged is set.
  dialog_->Edit = [](TScriptedCommon& dialog) {
    dialog.CommonSettings.SetValue("MT", "True");
    dialog.ItemSelection.Put(1, "○");
    dialog.SelectionChanged = true;
  };
  EXPECT_TRUE(plugin_->ShowCommonSettings());
  EXPECT_EQ(UsrIni("LQN21000.ini").ReadString("Common Setting", "MT", ""), "True");
  EXPECT_TRUE(plugin_->Monochrome);
  EXPECT_EQ(ListLines(plugin_->PrintedItems), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(plugin_->ItemCount(), 2);
  EXPECT_EQ(SetIni().ReadString("Common Setting", "KmkSel", ""), "110");
  EXPECT_EQ(dialog_->Cleared, 1);
}

TEST_F(PrfOriginCommonDialog, CancellingChangesNothing) {
  // The default result, 2, discards the edit: nothing is saved or deleted, and the dialog is still
  // cleared once.
  dialog_->Edit = [](TScriptedCommon& dialog) { dialog.CommonSettings.SetValue("MT", "True"); };
  EXPECT_FALSE(plugin_->ShowCommonSettings());
  EXPECT_EQ(UsrIni("LQN21000.ini").ReadString("Common Setting", "MT", ""), "");
  EXPECT_TRUE(DeleteLog().empty());
  EXPECT_EQ(dialog_->Cleared, 1);
}

TEST_F(PrfOriginCommonDialog, RestoringTakesTheShippedSettingsAndSelectsEverything) {
  WriteSys("LQN21000.ini", "[Common Setting]\r\nKF=2\r\nGrpSclInt=4\r\n");
  dialog_->Result = 4;
  dialog_->Edit = [](TScriptedCommon& dialog) { dialog.CommonSettings.SetValue("MT", "True"); };
  // Result 4 takes the shipped common settings and selects every item and both points ("111" and
  // "11"). The scale modes are reset to 0, and GrpSclInt is set to the shipped 4 for each item.
  EXPECT_TRUE(plugin_->ShowCommonSettings());
  EXPECT_EQ(plugin_->CommonSettings().GetValue("KF"), "2");
  EXPECT_EQ(UsrIni("LQN21000.ini").ReadString("Common Setting", "KF", ""), "2");
  EXPECT_EQ(ListLines(plugin_->PrintedItems), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(ListLines(dialog_->GrpSclMode), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(ListLines(dialog_->GrpSclInt), (std::vector<std::string>{"4", "4", "4"}));
  EXPECT_EQ(plugin_->ItemCount(), 3);
  const TExtIniFile ini = SetIni();
  EXPECT_EQ(ini.ReadString("Common Setting", "KmkSel", ""), "111");
  EXPECT_EQ(ini.ReadString("Common Setting", "SktSel0", ""), "11");
  ASSERT_FALSE(Shown().empty());
  EXPECT_EQ(Shown().back().text, "共通設定のプロパティを、システムの初期状態に戻しました。");
}

TEST_F(PrfOriginCommonDialog, RestoringLeavesNoKeyTheShippedSettingsLack) {
  WriteSys("LQN21000.ini", "[Common Setting]\r\nKF=2\r\n");
  UsrIni("LQN21000.ini").WriteString("Common Setting", "KC 1", "$0000FF");
  plugin_->LoadSettings();
  dialog_->Result = 4;
  // After the restore the common settings match the shipped file line for line, so the user's KC 1
  // key is removed.
  EXPECT_TRUE(plugin_->ShowCommonSettings());
  EXPECT_EQ(ListLines(plugin_->CommonSettings()), (std::vector<std::string>{"KF=2"}));
  EXPECT_FALSE(UsrIni("LQN21000.ini").ValueExists("Common Setting", "KC 1"));
}

TEST_F(PrfOriginSettings, RestoringTheDetailSettingsKeepsOnlyWhatIsTheUsersOwn) {
  WriteSys("LQN21000.ini",
           "[Pref Information]\r\nName=出荷\r\n[Form Information]\r\nSelection=True\r\nX=shipped\r\n"
           "[Header Attribute]\r\nA=1\r\n[Common Setting]\r\nKF=1\r\n");
  WriteUsr("LQN21000.ini",
           "[Pref Information]\r\nName=利用者\r\n[Form Information]\r\nX=user\r\nY=user\r\n"
           "[Header Attribute]\r\nA=9\r\nB=9\r\n[Common Setting]\r\nKF=2\r\n[Data Info]\r\nJisNo=2\r\n");
  WriteSys("LQN21001.ini",
           "[Form Information]\r\nPaperSize=4\r\nVisible=True\r\n[Form 4]\r\nTitle=shipped\r\n"
           "[Title Text]\r\nT=shipped\r\n[Grid Attribute]\r\nG=1\r\n");
  WriteUsr("LQN21001.ini",
           "[Form Information]\r\nPaperSize=4\r\nVisible=False\r\nMine=1\r\n[Form 4]\r\nTitle=user\r\n"
           "[Grid Attribute]\r\nG=2\r\nH=2\r\n[Own]\r\nO=1\r\n");
  auto plugin = MakePlugin();
  OpenAndApply(*plugin, 1, 1, "KmkSel=1\r\n");
  WriteSetFile("set.INI",
               "[Common Setting]\r\nKmkSel=1\r\n[LQN21001 Inkan Attribute]\r\nI=1\r\n[lqn21002 Title Text]\r\nT=1\r\n"
               "[Other]\r\nO=1\r\n");
  plugin->LoadSettings();
  plugin->ResetDetailToDefaults();

  const TExtIniFile page = UsrIni("LQN21001.ini");
  // In the page file, shipped keys replace the user's, such as Visible. The user-only key Mine
  // stays in Form Information. Grid Attribute is replaced as a whole, so H is gone, and the
  // user-only section Own is removed.
  EXPECT_EQ(page.ReadString("Form Information", "Mine", ""), "1");
  EXPECT_EQ(page.ReadString("Form Information", "Visible", ""), "True");
  EXPECT_EQ(page.ReadString("Form 4", "Title", ""), "shipped");
  EXPECT_EQ(page.ReadString("Title Text", "T", ""), "shipped");
  EXPECT_EQ(page.ReadString("Grid Attribute", "G", ""), "1");
  EXPECT_FALSE(page.ValueExists("Grid Attribute", "H"));
  EXPECT_FALSE(page.SectionExists("Own"));
  EXPECT_EQ(ListLines(plugin->Pages(1).PageSettings), (std::vector<std::string>{"Title=shipped"}));

  const TExtIniFile settings = UsrIni("LQN21000.ini");
  // In the general file, Form Information and Header Attribute are replaced by the shipped ones,
  // while Pref Information, Common Setting and Data Info keep the user's values.
  EXPECT_EQ(settings.ReadString("Form Information", "X", ""), "shipped");
  EXPECT_EQ(settings.ReadString("Form Information", "Selection", ""), "True");
  EXPECT_FALSE(settings.ValueExists("Form Information", "Y"));
  EXPECT_EQ(settings.ReadString("Header Attribute", "A", ""), "1");
  EXPECT_FALSE(settings.ValueExists("Header Attribute", "B"));
  EXPECT_EQ(settings.ReadString("Pref Information", "Name", ""), "利用者");
  EXPECT_EQ(settings.ReadString("Common Setting", "KF", ""), "2");
  EXPECT_EQ(settings.ReadString("Data Info", "JisNo", ""), "2");

  const TExtIniFile data = SetIni();
  // In the data's settings file, sections starting with a form code are removed whatever the case
  // of the letters, and the other sections stay.
  EXPECT_FALSE(data.SectionExists("LQN21001 Inkan Attribute"));
  EXPECT_FALSE(data.SectionExists("lqn21002 Title Text"));
  EXPECT_EQ(data.ReadString("Other", "O", ""), "1");
  EXPECT_EQ(data.ReadString("Common Setting", "KmkSel", ""), "1");
}

TEST_F(PrfOriginSettings, RestoringTheDetailSettingsFromTheDialogReloadsAndTells) {
  WriteSys("LQN21001.ini", "[Form Information]\r\nPaperSize=4\r\n[Form 4]\r\nTitle=shipped\r\n");
  WriteUsr("LQN21001.ini", "[Form Information]\r\nPaperSize=4\r\n[Form 4]\r\nTitle=user\r\n");
  auto plugin = MakePlugin([] {
    auto made = std::make_unique<TScriptedDetail>();
    made->Result = 4;
    return made;
  });
  OpenAndApply(*plugin, 1, 1, "");
  // Result 4 from the detail dialog restores the defaults, reloads page 1 from the shipped file
  // and reports the restore in a message.
  EXPECT_TRUE(plugin->ShowDetailSettings());
  EXPECT_EQ(ListLines(plugin->Pages(1).PageSettings), (std::vector<std::string>{"Title=shipped"}));
  ASSERT_FALSE(Shown().empty());
  EXPECT_EQ(Shown().back().text, "詳細設定のプロパティを、システムの初期状態に戻しました。");
}

}  // namespace
