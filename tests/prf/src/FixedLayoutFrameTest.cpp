// The frame as the fixed-layout plug-in runs on it: where it differs from the
// attribute-driven plug-in's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtIniFiles.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "tests/prf/src/FramePlugin.h"

namespace {

namespace fs = std::filesystem;
using rtl::gfx::TDeviceContext;
using rtl::gfx::TRecordingDevice;

class FixedLayoutFrame : public FrameHost {
protected:
  // Every plug-in in these tests is of the fixed-layout kind.
  std::unique_ptr<TFramePlugin> MakeFixed(const TDtlOriginClass& detail = {}, const TComOriginClass& common = {}) {
    return MakePlugin(detail, common, TPrfFrame::FixedLayout);
  }
};

TEST_F(FixedLayoutFrame, ASheetTakesThePrintAdjustmentButNotThePagesMagnifyAndOffsets) {
  WriteUsr("LQN21000.ini", "[Form Information]\r\nPaperAdjust 4=95 2 -3\r\n");
  WriteUsr("LQN21001.ini",
           "[Form Information]\r\nPaperSize=4\r\nMagnify=0.9\r\nHorzOfs=1\r\nVertOfs=2\r\n[Form 4]\r\n");
  auto plugin = MakeFixed();
  plugin->LoadSettings();
  TRecordingDevice screen(rtl::gfx::ScreenCaps(4000, 4000, 600));
  TDeviceContext dc(screen);
  plugin->BeginPage(&dc, 1, 1.5);
  plugin->DrawPage(1, 1);

  const TExCvDrawParts& canvas = *plugin->DrawCanvas;
  // The paper-4 adjustment of 95 % is multiplied by the 1.5 passed to BeginPage; the page's
  // Magnify of 0.9 plays no part.
  EXPECT_DOUBLE_EQ(canvas.Zoom, 0.95 * 1.5);
  TDblPoint origin;
  plugin->DrawCanvas->GetOrigin(origin);
  // The 2 mm horizontal offset, in columns (10 per inch), is divided by the zoom; HorzOfs=1 is not
  // added. The tolerance is one device pixel.
  EXPECT_NEAR(origin.X, 2 / 25.4 * 10 / 0.95, 1 / canvas.ScaleX);
  // The -3 mm vertical offset in lines (6 per inch), with a one-line shift, is likewise divided by
  // the zoom; VertOfs is not added.
  EXPECT_NEAR(origin.Y, (-3 / 25.4 * 6 - 1) / 0.95, 1 / canvas.ScaleY);
  plugin->EndPage();
}

TEST_F(FixedLayoutFrame, FreeLineColoursFollowTheTwoToleranceKinds) {
  const std::string settings = "MC=$102030\nKKJOpt=True\nMCKik=$000001\nMCKij=$000002\nMCSnk=$000003\n"
                               "MCOpt1=$000004\nMCOpt2=$000005\nMCOpt3=$000006";
  // Kind 0 and kind 6 take MC, kinds 1 and 2 take MCKik and MCKij, and kinds 3 to 5 take MCOpt1 to
  // MCOpt3; MCSnk is not picked by any kind here.
  const std::pair<int32_t, int32_t> cases[] = {{0, 0x102030}, {1, 0x000001}, {2, 0x000002}, {3, 0x000004},
                                               {4, 0x000005}, {5, 0x000006}, {6, 0x102030}};
  auto plugin = MakeFixed();
  plugin->CommonSettings().SetText(settings);
  for (const auto& [kind, color] : cases) EXPECT_EQ(plugin->KikakuColor(kind), color) << kind;
  plugin->CommonSettings().SetText("MC=$102030\nKKJOpt=True");
  // Without MCOpt3, kind 5 falls back to 0x00FF00 and not to MC.
  EXPECT_EQ(plugin->KikakuColor(5), 0x00FF00);
}

TEST_F(FixedLayoutFrame, TitleTextsTakeTheirListedColourAndPen) {
  struct TCase {
    std::string Text;
    bool Monochrome;
    int32_t Color, Width, Dash;
  };
  const TCase cases[] = {
      {"規格値", false, 0x0000FF, 2, kDashDash},
      {"規格値", true, 0, 2, kDashDash},
      {"任意線１", false, kNoColor, 1, kDashSolid},  // no colour, width 0 and a dash: a solid pen of width 1
      {"測点名", false, 0x00FF00, 3, kDashSolid},    // a dash beyond the table
      {"平均値", false, 0, 1, kDashSolid},           // not listed
  };
  for (const TCase& c : cases) {
    auto plugin = MakeFixed();
    // TX n names a title, TC n its colour, LW n its pen width and LS n its line style; title 2 has
    // no colour.
    WriteUsr("LQN21000.ini", "[Common Setting]\r\nTNm=3\r\nTX 1=規格値\r\nTX 2=任意線１\r\nTX 3=測点名\r\n"
                             "TC 1=$0000FF\r\nLW 1=2\r\nLS 1=1\r\nLW 2=0\r\nLS 2=2\r\n"
                             "TC 3=$00FF00\r\nLW 3=3\r\nLS 3=9\r\n");
    plugin->LoadSettings();
    plugin->Monochrome = c.Monochrome;
    EXPECT_EQ(plugin->TitleColor(c.Text), c.Color) << c.Text;
    // The pen is set on the draw canvas, which is then checked for colour, width and dash.
    plugin->SetTitlePen(c.Text);
    const TExCvDrawParts& canvas = *plugin->DrawCanvas;
    EXPECT_EQ(canvas.PenColor, c.Color) << c.Text;
    EXPECT_EQ(canvas.PenWidth, c.Width) << c.Text;
    EXPECT_EQ(canvas.DashMask, c.Dash) << c.Text;
  }
}

TEST_F(FixedLayoutFrame, PointsAreSelectedByOneKeyAndNoScalesAreKept) {
  auto plugin = MakeFixed();
  // There are 600 points, with SktSel selecting all but the first (599). KmkSel=10 prints item 1
  // only.
  OpenAndApply(*plugin, 2, 600, "KmkSel=10\r\nSktSel=0" + std::string(599, '1') + "\r\nSktSel0=1\r\nSktSel1=\r\n");
  EXPECT_EQ(plugin->PointCount(), 599);
  EXPECT_EQ(ListLines(plugin->PrintedItems), (std::vector<std::string>{"1"}));
  const TExtIniFile ini = SetIni();
  // SktSel and SktSel0 are written back as read.
  EXPECT_EQ(ini.ReadString("Common Setting", "SktSel", ""), "0" + std::string(599, '1'));
  EXPECT_EQ(ini.ReadString("Common Setting", "SktSel0", ""), "1");
  // No scale or design-over item key is written to the set file.
  for (const char* key : {"GrpSclMode", "GrpSclInt_0", "GrpSclDiv", "SekkeiOverKmkSel"})
    EXPECT_FALSE(ini.ValueExists("Common Setting", key)) << key;
  // No scale modes are kept.
  EXPECT_EQ(plugin->ComLists().PrintedGrpSclMode.Count(), 0);
}

TEST_F(FixedLayoutFrame, TheDesignOverWordGoesWithTheToleranceTextMarks) {
  auto plugin = MakeFixed();
  OpenAndApply(*plugin, 3, 1, "SekOvrKmkSel=011\r\nSekkeiOverKmkSel=100\r\n");
  WriteUsr("LQN21000.ini", "[Common Setting]\r\nSekOvr=True\r\nKikakuMoji=True\r\n");
  plugin->LoadSettings();
  // SekOvrKmkSel=011 selects items 2 and 3. SekkeiOverKmkSel is not used.
  EXPECT_FALSE(plugin->UsesSekOvrText(1));
  EXPECT_TRUE(plugin->UsesSekOvrText(2));
  // With both flags set, item 2 takes the design-over text and not the tolerance text.
  EXPECT_FALSE(plugin->UsesKikakuMoji(2));
  plugin->SetSekOvrMoji("以上");
  EXPECT_EQ(plugin->SekOvrMoji(), "以上");
  // The word is stored in the common settings under SekOvrMoji.
  EXPECT_EQ(plugin->CommonSettings().GetValue("SekOvrMoji"), "以上");
}

TEST_F(FixedLayoutFrame, LoadingReadsNoToleranceTypeNorMeasuredSeries) {
  WriteUsr("LQN21000.ini",
           "[Common Setting]\r\nMT=True\r\nTNm=1\r\nTX 1=設計値\r\n[Kikaku Attribute]\r\nValueKikaku=x\r\n"
           "[Data Info]\r\nJisNo=3\r\n[Form Information]\r\nSetGridFont=True\r\nGridFontVisible=True\r\n"
           "SetAllFont=True\r\nFontTitleText=ＭＳ ゴシック\r\n");
  auto plugin = MakeFixed();
  // Loading these keys does not throw.
  EXPECT_NO_THROW(plugin->LoadSettings());
  // MT=True makes the plug-in monochrome.
  EXPECT_TRUE(plugin->Monochrome);
  EXPECT_EQ(ListLines(plugin->TitleTexts), (std::vector<std::string>{"設計値"}));
  // The title font comes from FontTitleText.
  EXPECT_EQ(plugin->TitleFontName, "ＭＳ ゴシック");
  // ValueKikaku=x does not make the tolerance a percentage.
  EXPECT_FALSE(plugin->IsKikakuPercent());
  // JisNo=3 does not change the single measured series.
  EXPECT_EQ(plugin->MeasuredSeriesCount, 1);
}

TEST_F(FixedLayoutFrame, PagesReadNoFreeTexts) {
  WriteUsr("LQN21000.ini", "[FreeText Attribute]\r\nA=plugin\r\n");
  WriteUsr("LQN21001.ini", "[Form Information]\r\nPaperSize=4\r\n[Form 4]\r\n[FreeText Attribute]\r\nB=page\r\n");
  auto plugin = MakeFixed();
  plugin->LoadSettings();
  // Neither the plug-in's nor the page's free text reaches the page.
  EXPECT_EQ(plugin->Page(1).FreeText.Texts().Count(), 0);
}

TEST_F(FixedLayoutFrame, CreationRunsNoMigrationScriptAndListsNoRelatedDataSets) {
  host_.Write("Yek/Prf3/Def/LQN2100.ini", "[SameValueIni]\r\n1.Form Information.PaperSize=9\r\n");
  WriteSys("LQN21001.ini", "[Form Information]\r\nPaperSize=4\r\n[KshTable Attribute]\r\nVisible=True\r\n");
  auto plugin = MakeFixed();
  // The migration script is still on disk after creation.
  EXPECT_TRUE(fs::exists(host_ / "Yek/Prf3/Def/LQN2100.ini"));
  // The page's paper code comes from the shipped file, since there is no user file.
  EXPECT_EQ(plugin->GetPaperCode(1), 4);
  // A visible KshTable attribute adds no related data sets.
  EXPECT_EQ(plugin->RelatedDataSets.Count(), 0);
}

TEST_F(FixedLayoutFrame, TemplatesKnowNoInHouseStandardValues) {
  auto plugin = MakeFixed();
  OpenAndApply(*plugin, 1, 1, "");
  // With one item and one point, [Snk_Min] stays as it is; the output only adds a "1" after
  // [Kmk_Max].
  EXPECT_EQ(ListLines(plugin->ExpandTemplate(rtl::TStringList{"[Snk_Min]", "1", "[Kmk_Max]"})),
            (std::vector<std::string>{"[Snk_Min]", "1", "[Kmk_Max]", "1"}));
}

TEST_F(FixedLayoutFrame, WithoutDialogsTheSettingsOperationsSayThereAreNoSettings) {
  auto plugin = MakeFixed();
  // With no dialogs, both calls return false and show one information message each.
  EXPECT_FALSE(plugin->ShowCommonSettings());
  EXPECT_FALSE(plugin->ShowDetailSettings());
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[0].kind, rtl::desktop::MsgKind::Information);
  EXPECT_EQ(Shown()[0].text, "「試験帳票」には、共通設定項目はありません。");
  EXPECT_EQ(Shown()[1].text, "「試験帳票」には、詳細設定項目はありません。");
}

// A detail dialog that restores the shipped settings.
class TRestoringDetail : public TDtlOrigin {
public:
  // Returns 4, the result this test relies on to take the restore path.
  int Execute(TPrfOrigin&) override { return 4; }
  void ClearActiveControl() override {}
};

TEST_F(FixedLayoutFrame, RestoringTheDetailSettingsTakesTheShippedFormsAlone) {
  WriteSys("LQN21000.ini",
           "[Pref Information]\r\nName=出荷\r\n[Form Information]\r\nSelection=True\r\nX=shipped\r\n"
           "[Grp Line]\r\nKikOn=True\r\n");
  WriteUsr("LQN21000.ini",
           "[Pref Information]\r\nName=利用者\r\n[Form Information]\r\nX=user\r\n[Grp Line]\r\nKikOn=False\r\n");
  WriteSys("LQN21001.ini",
           "[Form Information]\r\nPaperSize=4\r\nVisible=True\r\n[Form 4]\r\nTitle=shipped\r\n"
           "[Title Text]\r\nT=shipped\r\n[Other]\r\nO=shipped\r\n");
  WriteUsr("LQN21001.ini",
           "[Form Information]\r\nPaperSize=4\r\nVisible=False\r\n[Form 4]\r\nTitle=user\r\n[Other]\r\nO=user\r\n");
  auto plugin = MakeFixed([] { return std::make_unique<TRestoringDetail>(); });
  OpenAndApply(*plugin, 1, 1, "");
  WriteSetFile("set.INI", "[Common Setting]\r\nKmkSel=1\r\n[LQN21001 Title Text]\r\nT=data\r\n");
  plugin->LoadSettings();

  EXPECT_TRUE(plugin->ShowDetailSettings());
  // The page settings become the shipped [Form 4] section alone.
  EXPECT_EQ(ListLines(plugin->Pages(1).PageSettings), (std::vector<std::string>{"Title=shipped"}));
  const TExtIniFile page = UsrIni("LQN21001.ini");
  // In the page file, Form Information and Title Text take the shipped values, while Other keeps
  // the user's.
  EXPECT_EQ(page.ReadString("Form Information", "Visible", ""), "True");
  EXPECT_EQ(page.ReadString("Title Text", "T", ""), "shipped");
  EXPECT_EQ(page.ReadString("Other", "O", ""), "user");
  const TExtIniFile settings = UsrIni("LQN21000.ini");
  // In the settings file, Form Information is replaced by the shipped section, adding Selection.
  // Grp Line keeps the user's value.
  EXPECT_EQ(settings.ReadString("Form Information", "X", ""), "shipped");
  EXPECT_EQ(settings.ReadString("Form Information", "Selection", ""), "True");
  EXPECT_EQ(settings.ReadString("Grp Line", "KikOn", ""), "False");
  // The set file's per-page title text is left alone.
  EXPECT_EQ(SetIni().ReadString("LQN21001 Title Text", "T", ""), "data");
  ASSERT_FALSE(Shown().empty());
  EXPECT_EQ(Shown().back().text, "詳細設定のプロパティを、システムの初期状態に戻しました。");
}

// A common dialog that restores the shipped settings.
class TRestoringCommon : public TComOrigin {
public:
  void SetDataLists(const rtl::TStringList&) override {}
  // Returns 4, as the detail dialog does, to take the restore path.
  int ShowModal() override { return 4; }
  void ClearActiveControl() override {}
};

TEST_F(FixedLayoutFrame, RestoringTheCommonSettingsSelectsEveryItemAndPointAndMark) {
  WriteSys("LQN21000.ini", "[Common Setting]\r\nKF=2\r\n");
  auto plugin = MakeFixed({}, [] { return std::make_unique<TRestoringCommon>(); });
  OpenAndApply(*plugin, 3, 2, "KmkSel=100\r\nSktSel=10\r\nSekOvrKmkSel=000\r\n");
  EXPECT_TRUE(plugin->ShowCommonSettings());
  // KF takes the shipped value.
  EXPECT_EQ(plugin->CommonSettings().GetValue("KF"), "2");
  EXPECT_EQ(ListLines(plugin->PrintedItems), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(ListLines(plugin->SekOvrItems), (std::vector<std::string>{"1", "2", "3"}));
  const TExtIniFile ini = SetIni();
  // Every item, point and design-over mark is selected, written as strings of 1s as long as the 3
  // items and 2 points.
  EXPECT_EQ(ini.ReadString("Common Setting", "KmkSel", ""), "111");
  EXPECT_EQ(ini.ReadString("Common Setting", "SktSel", ""), "11");
  EXPECT_EQ(ini.ReadString("Common Setting", "SekOvrKmkSel", ""), "111");
  // As with loading, no scale mode is written.
  EXPECT_FALSE(ini.ValueExists("Common Setting", "GrpSclMode"));
}

TEST_F(FixedLayoutFrame, TheObjectWorksWithAHostDataLibraryOfThreeFunctions) {
  // The host functions are reset, and the data-only library is copied into Common Files/Bin before
  // either object is made.
  ResetYekHostFunctions();
  fs::create_directories(host_ / "Common Files/Bin");
  fs::copy_file(YEKDLL_DATA_ONLY, host_ / "Common Files/Bin/YekDll.so");
  TFramePlugin attributeDriven;
  EXPECT_EQ(attributeDriven.ItemCount(), 0);
  TFramePlugin fixedLayout({}, {}, TPrfFrame::FixedLayout);
  // The attribute-driven object reports no items, while the fixed-layout one reports 7. Its
  // tolerance title is empty.
  EXPECT_EQ(fixedLayout.ItemCount(), 7);
  EXPECT_EQ(fixedLayout.GetKikakuTitle(1), "");
}

}  // namespace
