// The seal column, the seal choices and the page header of LQN2000's pages
// 4 to 8, drawn on the recording device.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtString.h"
#include "platform/gfx/Recording.h"
#include "plugins/LQN2000/LQN20004.h"
#include "plugins/LQN2000/SealChoice.h"
#include "plugins/LQN2000/UNDrawInk.h"
#include "prf/src/Attribute/SealService.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"

namespace {

using rtl::gfx::Record;
using rtl::gfx::RecordKind;

// One seal drawing as the recording service saw it: the seal's suffix and the rectangle it was
// given, so tests can check both which seal landed and where.
struct TSealCall {
  std::string Suffix;
  double Left, Top, Right, Bottom;
};

// A seal service that records which seals are prepared and where they are drawn.
class TRecordingSeals : public TSealService {
public:
  // The service holds references to the fixture's vectors, so those vectors must outlive it;
  // SealColumn owns both and removes the service in TearDown before they go.
  TRecordingSeals(std::vector<std::string>& made, std::vector<TSealCall>& drawn) : made_(made), drawn_(drawn) {}
  // Nothing is prepared; only the suffix is appended, in call order, so a test can check which
  // seals were made and in what sequence.
  void MakeSealMetafile(const TEInkanInformation& seal) override { made_.push_back(seal.Suffix); }
  void DrawSealMetafile(TPrfOrigin&, const TEInkanInformation& seal, double left, double top, double right,
                        double bottom) override {
    // Each draw call appends one entry in call order, so drawn_[0] is the first seal the column or
    // header drew.
    drawn_.push_back({seal.Suffix, left, top, right, bottom});
  }

private:
  std::vector<std::string>& made_;
  std::vector<TSealCall>& drawn_;
};

// Each test gets a fresh recording service. Plug-ins opened through OpenPlugin report every seal
// they prepare into made_ and every seal they draw into drawn_.
class SealColumn : public PluginObjectHost {
protected:
  void SetUp() override {
    PluginObjectHost::SetUp();
    // The service is installed before any plug-in is opened because opening already prepares
    // seals, as the electronic-seal test counts in made_.
    SetSealService(std::make_unique<TRecordingSeals>(made_, drawn_));
  }
  void TearDown() override {
    // The service is cleared before the base teardown, so it is not left pointing at made_ and
    // drawn_ once the fixture is gone.
    SetSealService(nullptr);
    PluginObjectHost::TearDown();
  }

  // The plug-in on the sample data with the plug-in settings file's
  // [Form Information] and [Inkan Setting] lines and more sections.
  std::unique_ptr<TPrfDll> OpenPlugin(const std::string& formInfo, const std::string& inkan,
                                      const std::string& more = "") {
    // The settings are written before the plug-in is made, so Open reads these sections. inkan
    // must end in "\r\n", so that a section header in more starts on its own line.
    WriteUsr("LQN20000.ini", "[Form Information]\r\n" + formInfo + "[Inkan Setting]\r\n" + inkan + more);
    auto plugin = MakePlugin();
    Open(*plugin, DataFolder() + "earthwork.json");
    return plugin;
  }

  // values are the column's right edge and top, matching Frame's x and y; {30, 5} is the position
  // every test uses. The plug-in's parsed SealColumn settings decide everything else.
  static std::vector<Record> DrawColumn(TPrfDll& plugin, std::vector<double> values) {
    return Draw(plugin, [&] { DrawSealColumn(plugin, plugin.SealColumn, values, {}); });
  }

  // The frame of a column of n boxes: its outline, the title row's line and
  // the box separators.
  static std::vector<Record> Frame(TPrfDll& plugin, double x, double y, double bottom, double w, double titleH,
                                   int n) {
    // These are the expected records, made with the same canvas calls: a thick outline from x -
    // n*w to x, a thin line under the title row, then n-1 separators. With x=30, w=6 and n=3, the
    // outline spans 12 to 30 and the separators stand at 24 and 18.
    return Draw(plugin, [&] {
      TExtCanvas& canvas = *plugin.DrawCanvas;
      canvas.SetPen(0, 3, kDashSolid, 4);
      canvas.SetBrush(kNoColor, 1);
      canvas.Rectangle(x - n * w, y, x, bottom);
      canvas.SetPen(0, 1, kDashSolid, 4);
      canvas.Line(x - n * w, y + titleH, x, y + titleH);
      for (int i = 1; i < n; ++i) canvas.Line(x - i * w, y, x - i * w, bottom);
    });
  }

  // This keeps the first n records, or all of them if there are fewer, so the frame can be
  // compared without the texts drawn after it and without reading past a short recording.
  static std::vector<Record> Head(const std::vector<Record>& records, size_t n) {
    return {records.begin(), records.begin() + static_cast<std::ptrdiff_t>(std::min(n, records.size()))};
  }

  std::vector<std::string> made_;
  std::vector<TSealCall> drawn_;
};

const std::string kBoxTexts = "Ttl0=$'A', '', 'a'\r\nTtl1=$'B', '', 'b'\r\nTtl2=$'C', '', 'c'\r\nTtl3=$'D', '', 'd'\r\n";

// The defaults give three boxes 6 wide, a title row 2 high and a bottom at 9, four lines below the
// top at 5.
TEST_F(SealColumn, AnEmptySectionGivesThreeBoxesOfWidthSixInAColumnFourLinesHigh) {
  auto plugin = OpenPlugin("", "");
  const TSealColumnSettings& s = plugin->SealColumn;
  EXPECT_TRUE(s.InkOn);
  EXPECT_EQ(s.Num, 3);
  EXPECT_TRUE(s.TitleLine2);
  EXPECT_TRUE(s.BodyText);
  EXPECT_EQ(DrawColumn(*plugin, {30, 5}), Frame(*plugin, 30, 5, 9, 6, 2, 3));
}

TEST_F(SealColumn, EdtVisibleShowsTitleLineTwoAndTheBodyTextBitByBit) {
  struct TCase {
    std::string Inkan;
    bool TitleLine2, BodyText;
  };
  const TCase cases[] = {
      {"EdtVisible=1\r\n", true, false},
      {"EdtVisible=2\r\n", false, true},
      {"EdtVisible=3\r\nEInkOn=True\r\n", true, false},
      {"EInkOn=True\r\n", true, false},
  };
  for (const TCase& c : cases) {
    auto plugin = OpenPlugin("", c.Inkan);
    EXPECT_EQ(plugin->SealColumn.TitleLine2, c.TitleLine2) << c.Inkan;
    EXPECT_EQ(plugin->SealColumn.BodyText, c.BodyText) << c.Inkan;
  }
  auto plugin = OpenPlugin("", "EdtVisible=2\r\n");
  EXPECT_EQ(Head(DrawColumn(*plugin, {30, 5}), 5), Frame(*plugin, 30, 5, 9, 6, 1, 3));
}

TEST_F(SealColumn, ElectronicSealsHideTheBodyTextAndFillTheBodies) {
  auto plugin = OpenPlugin("", "EdtVisible=3\r\nEInkOn=True\r\nNum=2\r\n" + kBoxTexts);
  // The header's seals first, once for each page with the header, as the
  // pages load before the seal column.
  ASSERT_GE(made_.size(), 6u);
  // The header's seals come as a SokInk0/SokInk1 pair for each page with a header. The last four
  // are Def0 to Def3, one for each box text, even though Num=2.
  ASSERT_EQ(made_.size() % 2, 0u);
  for (size_t i = 0; i + 4 < made_.size(); i += 2)
    EXPECT_EQ(std::vector<std::string>(made_.begin() + i, made_.begin() + i + 2),
              (std::vector<std::string>{"SokInk0", "SokInk1"}));
  EXPECT_EQ(std::vector<std::string>(made_.end() - 4, made_.end()),
            (std::vector<std::string>{"Def0", "Def1", "Def2", "Def3"}));
  // drawn_ is cleared here, so only the column's own seal draws are counted.
  drawn_.clear();
  // Only the title texts are drawn, rightmost box first; the body text is hidden by the electronic
  // seals.
  EXPECT_EQ(Texts(DrawColumn(*plugin, {30, 5})), (std::vector<std::string>{"D", "C"}));
  ASSERT_EQ(drawn_.size(), 2u);
  EXPECT_EQ(drawn_[0].Suffix, "Def3");
  // Def3 fills the body of the rightmost box: left 30-6=24, top 5+2=7 below the title row, right
  // 30 and bottom 9.
  EXPECT_EQ(drawn_[0].Left, 24);
  EXPECT_EQ(drawn_[0].Top, 7);
  EXPECT_EQ(drawn_[0].Right, 30);
  EXPECT_EQ(drawn_[0].Bottom, 9);
  EXPECT_EQ(drawn_[1].Suffix, "Def2");
  // Def2 is drawn in the next box to the left, 6 further over: 18.
  EXPECT_EQ(drawn_[1].Left, 18);
}

TEST_F(SealColumn, NumChoosesTheBoxesFromTheRightAndIsClampedIntoOneToFour) {
  struct TCase {
    int Num;
    std::vector<std::string> Texts;
  };
  // Num 0 and -2 are clamped up to one box, and 7 is clamped down to four.
  const TCase cases[] = {
      {1, {"D"}}, {4, {"D", "C", "B", "A"}}, {0, {"D"}}, {7, {"D", "C", "B", "A"}}, {-2, {"D"}},
  };
  for (const TCase& c : cases) {
    auto plugin = OpenPlugin("", "EdtVisible=1\r\nNum=" + std::to_string(c.Num) + "\r\n" + kBoxTexts);
    const int n = static_cast<int>(c.Texts.size());
    const std::vector<Record> records = DrawColumn(*plugin, {30, 5});
    EXPECT_EQ(Texts(records), c.Texts) << c.Num;
    // A frame of n boxes is n+1 records; for n=1 that is the outline and the title line, with no
    // separators.
    EXPECT_EQ(Head(records, static_cast<size_t>(n + 1)), Frame(*plugin, 30, 5, 9, 6, 2, n)) << c.Num;
  }
}

TEST_F(SealColumn, BoxTextsAreQuotedTextsForTheTitleLinesAndTheBody) {
  // A doubled single quote inside single quotes reads as one quote.
  auto plugin = OpenPlugin("", "Num=1\r\nTtl3=$'it''s', '', ''\r\n");
  EXPECT_EQ(Texts(DrawColumn(*plugin, {30, 5})), (std::vector<std::string>{"it's"}));
  // Double-quoted texts are accepted beside single-quoted ones.
  plugin = OpenPlugin("", "Num=1\r\nTtl3=$\"one\", 'two', \"body\"\r\n");
  EXPECT_EQ(plugin->SealColumn.Texts[3], (std::array<std::string, 3>{"one", "two", "body"}));
  // Line 1 below line 0, then the body.
  EXPECT_EQ(Texts(DrawColumn(*plugin, {30, 5})), (std::vector<std::string>{"two", "one", "body"}));
}

TEST_F(SealColumn, TheSizeAdjustmentMakesTheColumnTallerAndItsTitleRowShorter) {
  // With SizVisible set, Siz=2 lowers the bottom from 9 to 11 and shortens the title row from 2 to
  // 1.
  auto plugin = OpenPlugin("", "SizVisible=True\r\nSiz=2\r\n");
  EXPECT_EQ(Head(DrawColumn(*plugin, {30, 5}), 4), Frame(*plugin, 30, 5, 11, 6, 1, 3));
  // With SizVisible off, Siz is ignored and the default frame is drawn.
  plugin = OpenPlugin("", "SizVisible=False\r\nSiz=2\r\n");
  EXPECT_EQ(Head(DrawColumn(*plugin, {30, 5}), 4), Frame(*plugin, 30, 5, 9, 6, 2, 3));
  // An adjustment beyond the title row leaves none: its line lies on the top.
  plugin = OpenPlugin("", "SizVisible=True\r\nSiz=6\r\n");
  EXPECT_EQ(Head(DrawColumn(*plugin, {30, 5}), 4), Frame(*plugin, 30, 5, 15, 6, 0, 3));
}

// Keys are "E" plus the number padded to two characters ("E 1", "E12"). The pass code is decoded
// from EncodeInt5, and the suffix is the prefix plus the number.
TEST_F(SealColumn, ASealChoiceIsReadByNameAndNumberFromThePluginSettings) {
  // The file is created inside the host's EInkan folder, so its path is kept; entry 0 points
  // elsewhere and reads back as empty.
  host_.Write("EInkan/a.inb", "x");
  const std::string file = host_.Win() + "EInkan\\a.inb";
  auto plugin = OpenPlugin("", "", "[EInkan_SokInk]\r\nE 1_Name=$山田\r\nE 1_FileName=" + file +
                                       "\r\nE 1_PassCode=" + TKstring::EncodeInt5(1234) +
                                       "\r\nE12_Name=$川上\r\nE 0_FileName=" + host_.Win() + "Other\\b.inb\r\n");
  const TEInkanInformation seal = LoadSealChoice(*plugin, "SokInk", 1);
  EXPECT_EQ(seal.Name, "山田");
  EXPECT_EQ(seal.FileName, file);
  EXPECT_EQ(seal.PassCode, 1234);
  EXPECT_EQ(seal.Suffix, "SokInk1");
  EXPECT_EQ(LoadSealChoice(*plugin, "SokInk", 12).Name, "川上");
  EXPECT_EQ(LoadSealChoice(*plugin, "SokInk", 0).FileName, "");  // outside the seal register's folder
  // A choice with no entries gives an empty name and a pass code of 0.
  const TEInkanInformation none = LoadSealChoice(*plugin, "Def", 2);
  EXPECT_EQ(none.Name, "");
  EXPECT_EQ(none.PassCode, 0);
}

// The page header, on the summary table's page.
class PageHeader : public SealColumn {
protected:
  // The page file of page 4 with these [Form 67] lines.
  std::unique_ptr<TPrfDll> OpenPage(const std::string& formInfo, const std::string& form,
                                    const std::string& inkan = "InkOn=False\r\n") {
    // PaperSize=67 selects the [Form 67] section. The Title Text lines give the header fields
    // their fonts.
    WriteUsr("LQN20004.ini", "[Form Information]\r\nName=x\r\nPaperSize=67\r\n[Form 67]\r\n" + form +
                                 "[Title Text]\r\n工事名１=7 14 11 0 ＭＳ 明朝\r\n工事名２=7 14 11 0 ＭＳ 明朝\r\n"
                                 "工種名=7 14 11 0 ＭＳ 明朝\r\n種別名=7 14 11 0 ＭＳ 明朝\r\n"
                                 "代理人又は技術者=7 12 10 1 ＭＳ 明朝\r\n測定者=7 12 10 1 ＭＳ 明朝\r\n");
    // The default inkan line turns the seal column off, so the header is drawn without it.
    return OpenPlugin(formInfo, inkan);
  }
  // The cast relies on page 4 being a TLQN2000Ttl.
  static TLQN2000Ttl& Page(TPrfDll& plugin) { return static_cast<TLQN2000Ttl&>(plugin.Pages(4)); }
  static std::vector<Record> DrawHeader(TPrfDll& plugin) {
    return Draw(plugin, [&] { Page(plugin).DrawSheet(0); });
  }
  static const Record* FindText(const std::vector<Record>& records, const std::string& text) {
    // This returns the first text record whose text matches exactly, or null if there is none.
    for (const Record& r : records)
      if (r.kind == RecordKind::Text && r.run.text == text) return &r;
    return nullptr;
  }
};

TEST_F(PageHeader, TheMeasurerBoxNeedsAWidth) {
  // Sts alone is not enough: without StsPos.W the measurer box is neither flagged for printing nor
  // drawn.
  auto plugin = OpenPage("Sts=True\r\n", "StsPos.X=100\r\nStsPos.Y=8\r\n");
  EXPECT_FALSE(Page(*plugin).PrintsSts());
  EXPECT_EQ(FindText(DrawHeader(*plugin), "測  定  者"), nullptr);
  plugin = OpenPage("Sts=True\r\n", "StsPos.X=100\r\nStsPos.Y=8\r\nStsPos.W=14\r\n");
  EXPECT_TRUE(Page(*plugin).PrintsSts());
  const std::vector<Record> records = DrawHeader(*plugin);
  EXPECT_NE(FindText(records, "測  定  者"), nullptr);
  EXPECT_NE(FindText(records, Page(*plugin).Sts.Text), nullptr);
}

TEST_F(PageHeader, AnEmptySecondConstructionNameLeavesTheFirstOnTheLine) {
  auto plugin = OpenPage("KojOn=True\r\n", "KojPos.X=24\r\nKojPos.Y=4\r\nKojPos.W=34\r\n");
  TLQN2000Ttl& page = Page(*plugin);
  page.Kou1.Text = "first";
  page.Kou2.Text = "second";
  const std::vector<Record> both = DrawHeader(*plugin);
  page.Kou2.Text = "";
  const std::vector<Record> one = DrawHeader(*plugin);
  const Record* first = FindText(both, "first");
  const Record* second = FindText(both, "second");
  const Record* alone = FindText(one, "first");
  ASSERT_TRUE(first && second && alone);
  // When Kou2 is empty, Kou1 moves down to the line Kou2 would use, and no empty text is drawn.
  EXPECT_EQ(alone->run.origin.y, second->run.origin.y);
  EXPECT_LT(first->run.origin.y, second->run.origin.y);
  EXPECT_EQ(FindText(one, ""), nullptr);
}

TEST_F(PageHeader, TheAgentBoxIsTheSiteAgentsOrTheChiefEngineersByDSFlg) {
  const std::string form = "DaiPos.X=100\r\nDaiPos.Y=6\r\nDaiPos.W=14\r\n";
  // DSFlg=1 selects the chief engineer's (SHUNIN) name and label. Without DSFlg the site agent's
  // (GENDAI) name and label are used, and Dai=False leaves the text empty and unprinted.
  auto plugin = OpenPage("Dai=True\r\nDSFlg=1\r\n", form);
  const std::string chief = plugin->KojDat().GetValue("(SHUNIN)");
  EXPECT_EQ(Page(*plugin).Dai.Text, chief);
  std::vector<Record> records = DrawHeader(*plugin);
  EXPECT_NE(FindText(records, "主任技術者"), nullptr);
  EXPECT_EQ(FindText(records, "現場代理人"), nullptr);
  plugin = OpenPage("Dai=True\r\n", form);
  EXPECT_EQ(Page(*plugin).Dai.Text, plugin->KojDat().GetValue("(GENDAI)"));
  EXPECT_NE(FindText(DrawHeader(*plugin), "現場代理人"), nullptr);
  plugin = OpenPage("Dai=False\r\n", form);
  EXPECT_EQ(Page(*plugin).Dai.Text, "");
  EXPECT_FALSE(Page(*plugin).PrintsDai());
}

TEST_F(PageHeader, EachSealColumnSizeHasItsOwnTop) {
  const std::string form = "Ink_Right=159\r\nInk_Top 0=5\r\nInk_Top 1=4\r\n";
  // Siz picks the Ink_Top line: 1 gives 4 and the default gives 5. Siz=2 has no line, so the top
  // is 0, while Ink_Right applies whatever the size.
  EXPECT_EQ(Page(*OpenPage("", form, "Siz=1\r\n")).InkTop, 4);
  EXPECT_EQ(Page(*OpenPage("", form, "")).InkTop, 5);
  EXPECT_EQ(Page(*OpenPage("", form, "Siz=2\r\n")).InkTop, 0);
  EXPECT_EQ(Page(*OpenPage("", form, "Siz=1\r\n")).InkRight, 159);
}

TEST_F(PageHeader, TheMarkAndTheMeasurersSealShareThePlaceRightOfTheName) {
  struct TCase {
    std::string FormInfo;
    bool Mark;
    double SealY;  // the line the seal is placed on
  };
  // StsInCr moves the seal from 8 - 0.06 up to the line itself. StsIn only decides whether the "印"
  // mark is drawn.
  const TCase cases[] = {
      {"StsIn=True\r\n", true, 8 - 0.06},
      {"StsIn=True\r\nStsInCr=True\r\n", true, 8},
      {"StsIn=False\r\n", false, 8 - 0.06},
  };
  for (const TCase& c : cases) {
    auto plugin = OpenPage("Sts=True\r\nStsEInk=True\r\n" + c.FormInfo, "StsPos.X=100\r\nStsPos.Y=8\r\nStsPos.W=14\r\n");
    drawn_.clear();
    const std::vector<Record> records = DrawHeader(*plugin);
    EXPECT_EQ(FindText(records, "印") != nullptr, c.Mark) << c.FormInfo;
    ASSERT_EQ(drawn_.size(), 1u) << c.FormInfo;
    EXPECT_EQ(drawn_[0].Suffix, "SokInk1");
    // The seal sits right of the name box: 100 + 14 + 1 = 115. It spans 114 to 118 across, and
    // from 1.5 above to 0.5 below its line.
    const double xm = 100 + 14 + 1;
    EXPECT_EQ(drawn_[0].Left, xm - 1) << c.FormInfo;
    EXPECT_EQ(drawn_[0].Right, xm + 3) << c.FormInfo;
    EXPECT_DOUBLE_EQ(drawn_[0].Top, c.SealY - 1.5) << c.FormInfo;
    EXPECT_DOUBLE_EQ(drawn_[0].Bottom, c.SealY + 0.5) << c.FormInfo;
  }
}

}  // namespace
