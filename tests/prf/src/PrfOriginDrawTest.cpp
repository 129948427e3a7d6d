/*
 * Tests the plug-in object's drawing side: how BeginPage binds a device and sets the
 * magnification, how DrawPage lays out a sheet, how DrawPageInto records a sheet into a page
 * drawing file, and how colours, marks, overlays and sketches are chosen from the common settings.
 * Most tests load settings first, then bind a recording device with BeginPage, draw, and unbind
 * with EndPage, which must clear every canvas pointer it set. The helpers read the written page
 * drawing file back, so the checks cover what reaches disk. The last fixture checks the shared
 * info notice, which has to be reset between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lib/drawing/DrawParts.h"
#include "lib/drawing/DrawPartsTools.h"
#include "lib/drawing/DrawTools.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Errors.h"
#include "prf/src/DGPrfInfoMessage.h"
#include "tests/prf/src/FramePlugin.h"

namespace {

using rtl::gfx::TDeviceContext;
using rtl::gfx::TRecordingDevice;

class PrfOriginDraw : public FrameHost {
protected:
  // The plug-in object with its settings loaded; page 1 prints on A4.
  std::unique_ptr<TFramePlugin> LoadedPlugin() {
    auto plugin = MakePlugin();
    plugin->LoadSettings();
    return plugin;
  }
  // The box of the first picture record of a page drawing file, in 0.1 mm.
  TDblRect PictureBox(const std::string& rel) const {
    // Scans for the first line that starts with 'P' and fills the rectangle, in field order, with
    // the numbers read at character offsets 2, 7, 12 and 17.
    rtl::TStringList lines;
    lines.SetText(host_.Read(rel));
    for (const std::string& line : lines)
      if (!line.empty() && line[0] == 'P')
        return {*RecReadNum(line, 2), *RecReadNum(line, 7), *RecReadNum(line, 12), *RecReadNum(line, 17)};
    // ADD_FAILURE records the failure but lets the test go on, so the empty rectangle makes the
    // size checks fail instead of crashing the test.
    ADD_FAILURE() << "no picture in " << rel;
    return {};
  }
  // The extent of the records of a page drawing file, in 0.1 mm.
  std::pair<TDblPoint, TDblPoint> RecordExtent(const std::string& rel) const {
    rtl::TStringList lines;
    lines.SetText(host_.Read(rel));
    TDrawParts holder;
    const int count = std::stoi(lines[3]);
    for (int i = 4; i < 4 + count; ++i) holder.Records.Add(lines[i]);
    // Both corners start at the origin before MeasureRecords is called on the gathered records.
    TDblPoint min{0, 0}, max{0, 0};
    holder.MeasureRecords(min, max);
    return {min, max};
  }
};

TEST_F(PrfOriginDraw, PrintingFitsTheFormPaperOntoThePrintPaperAndPreviewKeepsTheMagnification) {
  WriteUsr("LQN21001.ini", "[Form Information]\r\nPaperSize=4\r\nPaperOrgn=3\r\n");
  auto plugin = LoadedPlugin();
  TRecordingDevice printer(rtl::gfx::PrinterCaps(rtl::gfx::Paper::A4, false, 600));
  TDeviceContext dc(printer);

  // With a printer device the object prints, so the passed magnification of zero is not used. The
  // test expects the paper-fit zoom between PaperOrgn 3 and PaperSize 4 from the page file
  // instead.
  plugin->BeginPage(&dc, 0x301, 0);
  EXPECT_DOUBLE_EQ(plugin->Magnification, PaperFitZoom(3, 4));
  EXPECT_TRUE(plugin->IsPrinting());
  EXPECT_EQ(plugin->ScreenCanvas, &dc);
  // EndPage has to undo the binding: printing stops, and both the screen canvas and the draw
  // canvas's device go back to null.
  plugin->EndPage();
  EXPECT_FALSE(plugin->IsPrinting());
  EXPECT_EQ(plugin->ScreenCanvas, nullptr);
  EXPECT_EQ(plugin->DrawCanvas->Canvas, nullptr);

  // A call with a screen-style first argument keeps the passed magnification of 1.5 as it is.
  plugin->BeginPage(&dc, 1, 1.5);
  EXPECT_DOUBLE_EQ(plugin->Magnification, 1.5);
  EXPECT_FALSE(plugin->IsPrinting());
  plugin->EndPage();
}

TEST_F(PrfOriginDraw, ASheetTakesThePagesMagnifyOffsetsAndPrintAdjustment) {
  // The general file's "PaperAdjust 4" entry applies to paper size 4. Its 95 becomes a factor of
  // 0.95, and 2 and -3 become offsets in millimetres.
  WriteUsr("LQN21000.ini", "[Form Information]\r\nPaperAdjust 4=95 2 -3\r\n");
  WriteUsr("LQN21001.ini", "[Form Information]\r\nPaperSize=4\r\nMagnify=0.9\r\nHorzOfs=1\r\nVertOfs=2\r\n");
  auto plugin = LoadedPlugin();
  TRecordingDevice screen(rtl::gfx::ScreenCaps(4000, 4000, 600));
  TDeviceContext dc(screen);
  plugin->BeginPage(&dc, 1, 1.5);
  // CurrentPage is set to 0 so that the check below shows DrawPage itself makes page 1 current.
  plugin->CurrentPage = 0;
  plugin->DrawPage(1, 1);

  const TExCvDrawParts& canvas = *plugin->DrawCanvas;
  EXPECT_EQ(plugin->CurrentPage, 1);
  EXPECT_EQ(canvas.UnitKind, 1);
  // Worked zoom: Magnify 0.9 × adjustment 0.95 × passed 1.5 = 1.2825.
  EXPECT_DOUBLE_EQ(canvas.Zoom, 0.9 * 0.95 * 1.5);
  // A new sheet starts with no pen colour and a white brush.
  EXPECT_EQ(canvas.PenColor, kNoColor);
  EXPECT_EQ(canvas.BrushColor, 0xFFFFFF);
  TDblPoint origin;
  plugin->DrawCanvas->GetOrigin(origin);
  const double scale = 0.9 * 0.95;
  // Worked origin: the 2 mm adjustment is 2/25.4×10 ≈ 0.787 horizontal units. Added to HorzOfs 1
  // and divided by 0.855, that gives about 2.09. The tolerance is one device pixel.
  EXPECT_NEAR(origin.X, (1 + 2 / 25.4 * 10) / scale, 1 / canvas.ScaleX);
  // Vertically, -3 mm is -3/25.4×6 ≈ -0.709 units, and one more unit is taken off. Added to
  // VertOfs 2, that gives about 0.291, and 0.291/0.855 ≈ 0.341.
  EXPECT_NEAR(origin.Y, (2 + (-3 / 25.4 * 6 - 1)) / scale, 1 / canvas.ScaleY);
  plugin->EndPage();
}

TEST_F(PrfOriginDraw, TheMarginLimitBoxIsDrawnForSixPapersAndInTheFixedLayoutFrameForFour) {
  WriteUsr("LQN21000.ini", "[Form Information]\r\nIsDrawMarginLimitedBox=True\r\n");
  struct TCase {
    int Code;
    bool Drawn, DrawnInFixedLayout;
  };
  // Six codes draw the box in the attribute-driven frame (67, 76, 68, 3, 12, 4), and four of those
  // also draw it in the fixed layout (3 and 4 do not). Codes 9 and 2 never draw it.
  const TCase cases[] = {{67, true, true}, {76, true, true}, {68, true, true},  {3, true, false},
                         {12, true, true}, {4, true, false}, {9, false, false}, {2, false, false}};
  for (const TCase& c : cases) {
    const std::string code = std::to_string(c.Code);
    // The page file is rewritten for each code with a matching "[Form n]" section, so every paper
    // has a form section to draw from.
    WriteUsr("LQN21001.ini", "[Form Information]\r\nPaperSize=" + code + "\r\n[Form " + code + "]\r\n");
    for (const TPrfFrame frame : {TPrfFrame::AttributeDriven, TPrfFrame::FixedLayout}) {
      auto plugin = MakePlugin({}, {}, frame);
      plugin->LoadSettings();
      TRecordingDevice screen(rtl::gfx::ScreenCaps(4000, 4000, 96));
      TDeviceContext dc(screen);
      plugin->BeginPage(&dc, 1, 1);
      plugin->DrawPage(1, 1);
      plugin->EndPage();
      const bool fixed = frame == TPrfFrame::FixedLayout;
      // Any record at all on the device counts as drawn, so the empty sheet here records nothing
      // unless the box is drawn.
      EXPECT_EQ(!screen.Records().empty(), fixed ? c.DrawnInFixedLayout : c.Drawn) << c.Code << (fixed ? " fixed" : "");
    }
  }
}

TEST_F(PrfOriginDraw, RecordingBeforeAnyBeginPageDrawsThroughAReferenceDeviceAtMagnificationOne) {
  auto plugin = LoadedPlugin();
  double zoom = 0;
  bool exporting = false, bound = false;
  // The hook captures the canvas state while the sheet is being recorded, because afterwards that
  // state has to be reset.
  plugin->Page(1).OnDraw = [&] {
    zoom = plugin->DrawCanvas->Zoom;
    exporting = PageExportActive;
    bound = plugin->DrawCanvas->Canvas != nullptr && plugin->DrawCanvas->Recording;
    plugin->DrawCanvas->Line(0, 0, 10, 0);
  };
  // No BeginPage has been called, so DrawPageInto binds a reference device of its own at
  // magnification 1. It unbinds that device again when it is done.
  plugin->DrawPageInto(1, 1, "題", host_.Win() + "sheet.PWX");

  EXPECT_DOUBLE_EQ(zoom, 1);
  EXPECT_TRUE(exporting);
  EXPECT_TRUE(bound);
  EXPECT_FALSE(PageExportActive);
  EXPECT_FALSE(plugin->DrawCanvas->Recording);
  EXPECT_EQ(plugin->DrawCanvas->Canvas, nullptr);
  rtl::TStringList lines;
  lines.SetText(host_.Read("sheet.PWX"));
  ASSERT_GT(lines.Count(), 4);
  EXPECT_EQ(lines[0], "題");
  // The second header line of the written file is "4", and the title passed in is the first line.
  EXPECT_EQ(lines[1], "4");
  const auto [min, max] = RecordExtent("sheet.PWX");
  // The 10-unit line spans 254 tenths of a millimetre, so one horizontal unit is 2.54 mm, a tenth
  // of an inch.
  EXPECT_NEAR(max.X - min.X, 254, 0.5);
}

TEST_F(PrfOriginDraw, RecordingWhileBoundUsesTheHostsDeviceAndKeepsIt) {
  auto plugin = LoadedPlugin();
  TRecordingDevice screen(rtl::gfx::ScreenCaps(1000, 1000, 96));
  TDeviceContext dc(screen);
  plugin->BeginPage(&dc, 1, 2);
  const rtl::gfx::TDeviceContext* used = nullptr;
  double zoom = 0;
  plugin->Page(1).OnDraw = [&] {
    used = plugin->DrawCanvas->Canvas;
    zoom = plugin->DrawCanvas->Zoom;
  };
  // Once BeginPage has bound a device, recording draws on the host's device at its magnification
  // of 2 and leaves that device bound.
  plugin->DrawPageInto(1, 1, "", host_.Win() + "sheet.PWX");
  EXPECT_EQ(used, &dc);
  EXPECT_DOUBLE_EQ(zoom, 2);
  EXPECT_EQ(plugin->DrawCanvas->Canvas, &dc);
  plugin->EndPage();
}

TEST_F(PrfOriginDraw, AFailingSheetEndsTheRecordingAndLeavesNoFile) {
  auto plugin = LoadedPlugin();
  bool fail = true;
  plugin->Page(1).OnDraw = [&] {
    plugin->DrawCanvas->Line(0, 0, 10, 0);
    if (fail) throw rtl::ESettingsError("データ枠の高さは0より大きな値に設定して下さい。");
  };
  // The exception passes straight through DrawPageInto, but the export flag, the recording flag
  // and the canvas binding are all reset first, and no file is left behind.
  EXPECT_THROW(plugin->DrawPageInto(1, 1, "", host_.Win() + "sheet.PWX"), rtl::ESettingsError);
  EXPECT_FALSE(PageExportActive);
  EXPECT_FALSE(plugin->DrawCanvas->Recording);
  EXPECT_EQ(plugin->DrawCanvas->Canvas, nullptr);
  EXPECT_FALSE(std::filesystem::exists(host_ / "sheet.PWX"));

  // The second run shows that a failed recording does not block the next one.
  fail = false;
  plugin->DrawPageInto(1, 1, "", host_.Win() + "sheet.PWX");
  EXPECT_TRUE(std::filesystem::exists(host_ / "sheet.PWX"));
}

TEST_F(PrfOriginDraw, ItemColoursFollowTheColourSwitchesOfThePrintedItems) {
  struct TCase {
    std::string Settings;
    bool Monochrome;
    int32_t Item;
    int32_t Color;
  };
  // ItemColor takes a 1-based printed index: item 1 is printed item "3" (KC 3), and item 2 is "5"
  // (KC 5). Item 3 maps to "7", whose value "x" gives no colour. Item 4 maps to "8", which has no
  // KC key, and item 0 maps to nothing. KF=1 gives plain colours and KF=2 tinted ones, while KF=0,
  // a missing KF or monochrome give no colour.
  const TCase cases[] = {
      {"KF=1", false, 1, 0x0000FF},
      {"KF=1", false, 2, 0x00FF00},
      {"KF=2", false, 1, TintColor(0x0000FF, 1)},
      {"KF=0", false, 1, kNoColor},
      {"", false, 1, kNoColor},
      {"KF=1", true, 1, kNoColor},
      {"KF=1", false, 0, kNoColor},
      {"KF=1", false, 3, kNoColor},
      {"KF=1", false, 4, kNoColor},
  };
  for (const TCase& c : cases) {
    auto plugin = MakePlugin();
    TExtStringList& settings = plugin->CommonSettings();
    settings.SetText(c.Settings + "\nKC 3=$0000FF\nKC 5=$00FF00\nKC 7=x");
    plugin->Monochrome = c.Monochrome;
    for (const char* item : {"3", "5", "7", "8"}) plugin->PrintedItems.Add(item);
    EXPECT_EQ(plugin->ItemColor(c.Item), c.Color) << c.Settings << " item " << c.Item;
  }
}

TEST_F(PrfOriginDraw, ToleranceColoursFollowTheToleranceColourSwitches) {
  struct TCase {
    std::string Settings;
    bool Monochrome;
    int32_t Kind;
    int32_t Color;
  };
  // MC is the base colour. MS=1 or MS=-1 tints it, while MS=4 removes it. With KKJOpt=True, kinds
  // 3 and 6 take their own keys, kind 4 falls back to 0x00FF00 when its key is absent, and kind 7
  // uses MC. With KKJOpt=False, kind 1 ignores MCKik.
  const TCase cases[] = {
      {"MC=$102030", false, 1, 0x102030},
      {"MC=$102030\nMS=1", false, 1, TintColor(0x102030, 1)},
      {"MC=$102030\nMS=4", false, 1, kNoColor},
      {"MC=$102030", true, 1, kNoColor},
      {"", false, 1, kNoColor},
      {"MC=$102030\nKKJOpt=True\nMCSnk=$00AA00", false, 3, 0x00AA00},
      {"MC=$102030\nKKJOpt=True\nMCSnk=$00AA00\nMS=-1", false, 3, TintColor(0x00AA00, -1)},
      {"MC=$102030\nKKJOpt=True", false, 4, 0x00FF00},
      {"MC=$102030\nKKJOpt=True\nMCOpt3=$0000AA", false, 6, 0x0000AA},
      {"MC=$102030\nKKJOpt=True", false, 7, 0x102030},
      {"MC=$102030\nKKJOpt=False\nMCKik=$00AA00", false, 1, 0x102030},
  };
  for (const TCase& c : cases) {
    auto plugin = MakePlugin();
    plugin->CommonSettings().SetText(c.Settings);
    plugin->Monochrome = c.Monochrome;
    EXPECT_EQ(plugin->KikakuColor(c.Kind), c.Color) << c.Settings << " kind " << c.Kind;
  }
}

TEST_F(PrfOriginDraw, AnItemMarkTakesTheItemsStyleAndColour) {
  auto plugin = MakePlugin();
  plugin->CommonSettings().SetText("KF=1\nKC 3=$0000FF\nMK 3=21003012");
  plugin->PrintedItems.Add("3");
  // Printed index 1 is item "3", so the mark takes its code from MK 3 and its colour from KC 3,
  // and it draws on the object's own canvas.
  plugin->SetItemMark(1);
  EXPECT_EQ(plugin->MarkStyle->Code, "21003012");
  EXPECT_EQ(plugin->MarkStyle->SeriesColor, 0x0000FF);
  EXPECT_EQ(plugin->MarkStyle->Canvas, plugin->DrawCanvas.get());
}

TEST_F(PrfOriginDraw, SketchColoursAreListedForItemsOfTheData) {
  auto plugin = MakePlugin();
  plugin->OpenData(WriteDataSet("set.json", 2, 1));
  plugin->SaveDataSettings();
  plugin->CommonSettings().SetText("KF=1\nKC 1=$0000FF");
  // The data has two items, so item 3 adds no line. Item 1 adds its KC colour written as eight hex
  // digits.
  plugin->AddSketchColor(1);
  plugin->AddSketchColor(3);
  EXPECT_EQ(ListLines(plugin->SketchColors), (std::vector<std::string>{"S1=$000000FF"}));
}

TEST_F(PrfOriginDraw, AnEmptyOverlayIsReportedAndDrawsNothing) {
  auto plugin = LoadedPlugin();
  TRecordingDevice screen(rtl::gfx::ScreenCaps(1000, 1000, 96));
  TDeviceContext dc(screen);
  plugin->BeginPage(&dc, 1, 1);
  // An empty overlay returns false, shows a single error message and draws nothing.
  EXPECT_FALSE(plugin->DrawFormOverlay(rtl::TStringList()));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].kind, rtl::desktop::MsgKind::Error);
  EXPECT_EQ(Shown()[0].text, "フォーム情報ファイルが見つかりません。\r\nシステムを再インストールして下さい。");
  EXPECT_TRUE(screen.Records().empty());

  EXPECT_TRUE(plugin->DrawFormOverlay(rtl::TStringList{"LINE S(1,1) E(10,1)"}));
  EXPECT_FALSE(screen.Records().empty());
  plugin->EndPage();
}

TEST_F(PrfOriginDraw, TheSketchSizeStepShrinksTheBoxAboutItsCentre) {
  auto plugin = LoadedPlugin();
  host_.Write("Sets/sketch.png", "picture");
  // Horizontal units are tenths of an inch and vertical ones sixths, so 20 by 12 units make a
  // 2-inch square, which is 508 tenths of a millimetre per side.
  plugin->SketchRef->LoadFile(host_.Win() + "Sets\\sketch.png");
  // A box of 2 inches square.
  plugin->Page(1).OnDraw = [&] { plugin->DrawSketch(10, 10, 30, 22); };

  // Each call replaces the common settings and rewrites the same file before reading the picture
  // box back.
  const auto boxFor = [&](const std::string& settings) {
    plugin->CommonSettings().SetText(settings);
    plugin->DrawPageInto(1, 1, "", host_.Win() + "sheet.PWX");
    return PictureBox("sheet.PWX");
  };
  const TDblRect full = boxFor("RM=True\nRW=5");
  // RW=5 keeps the full size, while RW=2 scales both sides by 0.7 (508 → 355.6) and keeps the
  // centre fixed. With RM=False the step is ignored.
  const TDblRect shrunk = boxFor("RM=True\nRW=2");
  const TDblRect kept = boxFor("RM=False\nRW=2");
  EXPECT_NEAR(full.Right - full.Left, 508, 0.5);
  EXPECT_NEAR(full.Bottom - full.Top, 508, 0.5);
  EXPECT_NEAR(shrunk.Right - shrunk.Left, 508 * 0.7, 0.5);
  EXPECT_NEAR(shrunk.Bottom - shrunk.Top, 508 * 0.7, 0.5);
  EXPECT_NEAR(shrunk.Left + shrunk.Right, full.Left + full.Right, 0.5);
  EXPECT_NEAR(shrunk.Top + shrunk.Bottom, full.Top + full.Bottom, 0.5);
  EXPECT_NEAR(kept.Right - kept.Left, 508, 0.5);
}

TEST_F(PrfOriginDraw, ASketchSizeStepOutsideTheTableIsASettingsError) {
  auto plugin = LoadedPlugin();
  TRecordingDevice screen(rtl::gfx::ScreenCaps(1000, 1000, 96));
  TDeviceContext dc(screen);
  plugin->BeginPage(&dc, 1, 1);
  plugin->DrawPage(1, 1);
  // When RM=True, steps 6, -1 and 99 are not in the table and throw a settings error.
  for (const char* step : {"6", "-1", "99"}) {
    plugin->CommonSettings().SetText(std::string("RM=True\nRW=") + step);
    EXPECT_THROW(plugin->DrawSketch(0, 0, 10, 10), rtl::ESettingsError) << step;
  }
  // With RM=False even step 99 is accepted. The draw empties SketchColors and leaves the canvas
  // zoom as it was.
  plugin->CommonSettings().SetText("RM=False\nRW=99");
  plugin->SketchColors.Add("S1=$000000FF");
  const double zoom = plugin->DrawCanvas->Zoom;
  plugin->DrawSketch(0, 0, 10, 10);
  EXPECT_EQ(plugin->SketchColors.Count(), 0);
  EXPECT_DOUBLE_EQ(plugin->DrawCanvas->Zoom, zoom);
  plugin->EndPage();
}

TEST_F(PrfOriginDraw, ASheetOutsideBeginPageAndEndPageIsRefused) {
  auto plugin = LoadedPlugin();
  // Drawing page 1 with no bound device fails an assertion. Page 2 passes without one and still
  // becomes the current page.
  EXPECT_THROW(plugin->DrawPage(1, 1), rtl::EAssertionFailed);
  plugin->DrawPage(2, 1);
  EXPECT_EQ(plugin->CurrentPage, 2);
}

TEST_F(PrfOriginDraw, AnEmptyObjectDrawsAndWritesNothing) {
  rtl::TRegistry registry;
  ASSERT_TRUE(registry.OpenKey("Software\\Varlo\\" + rtl::HostExeName() + "\\Preview", true));
  registry.WriteString("PrfCode", "lqn2100");
  // Even with a code recorded in the registry, a default-constructed object is empty.
  TFramePlugin plugin;
  ASSERT_TRUE(plugin.IsEmpty());
  TRecordingDevice screen(rtl::gfx::ScreenCaps(1000, 1000, 96));
  TDeviceContext dc(screen);
  const std::string data = WriteDataSet("set.json", 1, 1);
  plugin.OpenData(data);
  plugin.SaveDataSettings();
  plugin.LoadSettings();
  plugin.BeginPage(&dc, 1, 1);
  plugin.DrawPage(1, 1);
  EXPECT_FALSE(plugin.IsPrinting());
  plugin.EndPage();
  // Every call on the empty object does nothing: the device gets no records, and no page file,
  // data settings file or user folder is created.
  plugin.DrawPageInto(1, 1, "", host_.Win() + "sheet.PWX");
  EXPECT_TRUE(screen.Records().empty());
  EXPECT_FALSE(std::filesystem::exists(host_ / "sheet.PWX"));
  EXPECT_FALSE(std::filesystem::exists(host_ / "Sets/set.INI"));
  EXPECT_FALSE(std::filesystem::exists(host_ / "Yek/Prf3/Usr"));
}

class PrfInfoNotice : public FrameHost {
protected:
  // The notice is one shared object, so each test starts with FirstTime set and TearDown puts back
  // a default object so that no state carries over to the next test.
  void SetUp() override {
    FrameHost::SetUp();
    PrfInfoMessage().FirstTime = true;
  }
  void TearDown() override {
    PrfInfoMessage() = TfrmPrfInfoMessage();
    FrameHost::TearDown();
  }
};

TEST_F(PrfInfoNotice, IsShownOnceAndNotAgainAfterItWasDeclined) {
  WriteUsr("LQN21000.ini", "[Pref Information]\r\nIsPrfInfoMessage=True\r\n");
  auto plugin = MakePlugin();
  // A Yes answer writes NotShowMessageFlg=True. The second call in the same run shows nothing, and
  // even with FirstTime reset the notice stays hidden.
  rtl::desktop::MessageService::Instance().PushAnswer(rtl::desktop::mrYes);
  ShowPrfInfoMessage(*plugin);
  ShowPrfInfoMessage(*plugin);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].caption, "許容範囲欄について");
  EXPECT_EQ(PrfInfoMessage().Plugin, plugin.get());
  EXPECT_NE(ReadUsr("LQN21000.ini").find("NotShowMessageFlg=True"), std::string::npos);

  PrfInfoMessage().FirstTime = true;
  ShowPrfInfoMessage(*plugin);
  EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(PrfInfoNotice, KeptOnItIsShownAgainAfterTheNextLoad) {
  WriteUsr("LQN21000.ini", "[Pref Information]\r\nIsPrfInfoMessage=True\r\n");
  auto plugin = MakePlugin();
  // A No answer writes NotShowMessageFlg=False, so the notice comes back once FirstTime is reset.
  rtl::desktop::MessageService::Instance().PushAnswer(rtl::desktop::mrNo);
  ShowPrfInfoMessage(*plugin);
  EXPECT_NE(ReadUsr("LQN21000.ini").find("NotShowMessageFlg=False"), std::string::npos);
  PrfInfoMessage().FirstTime = true;
  ShowPrfInfoMessage(*plugin);
  EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(PrfInfoNotice, UnansweredItLeavesTheSettingAsItWas) {
  const std::string settings = "[Pref Information]\r\nIsPrfInfoMessage=True\r\n";
  WriteUsr("LQN21000.ini", settings);
  auto plugin = MakePlugin();
  // No answer is queued, so the message goes unanswered and the settings file must stay exactly as
  // it was.
  ShowPrfInfoMessage(*plugin);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_FALSE(Shown()[0].answered);
  EXPECT_EQ(ReadUsr("LQN21000.ini"), settings);
  PrfInfoMessage().FirstTime = true;
  ShowPrfInfoMessage(*plugin);
  EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(PrfInfoNotice, IsNeverShownWhenTheSettingsDoNotAskForIt) {
  WriteUsr("LQN21000.ini", "[Pref Information]\r\nIsPrfInfoMessage=False\r\n");
  auto plugin = MakePlugin();
  // Even when nothing is shown, the notice still records which object asked.
  ShowPrfInfoMessage(*plugin);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(PrfInfoMessage().Plugin, plugin.get());
}

}  // namespace
