// The seal-column panel in a dialog of its own, over a page settings file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "lib/controls/ExtGrid2.h"
#include "lib/controls/MovCheckBox.h"
#include "lib/controls/MovEdit.h"
#include "lib/controls/RadioGroup.h"
#include "lib/foundation/ExtString.h"
#include "platform/ui/Form.h"
#include "prf/src/dialogs/EInMain.h"
#include "prf/src/dialogs/EInkan.h"
#include "prf/src/dialogs/FrmSetInk.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/SealPin.h"
#include "tests/prf/src/dialogs/seals/SealDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

// The settings of the seal column of page 1 with 承認 chosen for column 0.
const std::string kChosen = "[EInkan Attribute 印鑑欄 0]\r\nName=$承認\r\nFileName=EInkan\\SHONIN.INB\r\nPassCode=" +
                            TKstring::EncodeInt5(kApprovePin) + "\r\n";

// The panel is made lazily by the first Load, so later Load calls in the same test reuse it and
// run LoadSettings again over a rewritten file. The form owns it through the owner widget.
class FrmSetInk : public SealDialogHost {
protected:
  void SetUp() override {
    SealDialogHost::SetUp();
    plugin_ = MakePlugin();
    service_ = std::make_unique<TEInkan>();
    form_ = std::make_unique<rtl::ui::TForm>();
    owner_ = new QWidget(form_.get());
    auto* layout = new QVBoxLayout(form_.get());
    // With zero margins the owner fills the form, and the panel's measured widths and positions
    // are not offset by the layout.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(owner_);
  }
  void TearDown() override {
    // form_.reset() deletes the panel through its Qt parents, so the pointer is cleared rather
    // than freed here.
    panel_ = nullptr;
    form_.reset();
    service_.reset();
    plugin_.reset();
    SealDialogHost::TearDown();
  }

  // The panel loaded from the section's lines (and the seal choices).
  TFrmSetInk& Load(const std::string& lines, const std::string& more = kChosen) {
    // Each call rewrites the whole file: the form block, the section header, the given lines, then
    // more. The lines must therefore end in "\r\n", or more would run onto their last line.
    WriteUsr("LQN21001.ini", "[Form Information]\r\nPaperSize=4\r\n[Inkan Attribute]\r\n" + lines + more);
    if (!panel_) {
      panel_ = new TFrmSetInk(owner_);
      panel_->EInkan = service_.get();
    }
    panel_->LoadSettings(*plugin_, "system", "1");
    return *panel_;
  }
  // Shows the test dialog and runs the steps in it; Escape ends it, active
  // again after any dialog a step opened.
  void Run(std::vector<rig::Step> steps) {
    steps.push_back([] {
      rig::ActiveModal();
      rig::Key(Qt::Key_Escape);
    });
    rig::RunModal([&] { form_->ShowModal(); }, std::move(steps));
  }
  // The section is taken from its header up to and including the "\r\n" before the next "["
  // header. Load always writes a section after it (kChosen or the given more), so that next header
  // is there to find.
  std::string Section() const {
    const std::string file = ReadUsr("LQN21001.ini");
    const size_t start = file.find("[Inkan Attribute]\r\n");
    return file.substr(start, file.find("\r\n[", start + 1) + 2 - start);
  }

  std::unique_ptr<TFramePlugin> plugin_;
  std::unique_ptr<TEInkan> service_;
  std::unique_ptr<rtl::ui::TForm> form_;
  QWidget* owner_ = nullptr;
  TFrmSetInk* panel_ = nullptr;
};

TEST_F(FrmSetInk, TitleLinesFollowEdtVisibleAndThePictureTakesTheThirdLine) {
  // Each case gives the section lines, whether the second and third title lines show, the column
  // panel's height, the top of the third line, and the picture's top and height.
  const struct {
    const char* lines;
    bool second, third;
    int height, thirdTop, imageTop, imageHeight;
  } cases[] = {
      {"", true, false, 125, 80, 57, 68},
      {"EdtVisible=0\r\n", false, false, 80, 50, 35, 45},
      {"EdtVisible=1\r\n", true, false, 125, 80, 57, 68},
      {"EdtVisible=3\r\n", true, true, 125, 80, 57, 68},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    TFrmSetInk& panel = Load(std::string(c.lines) + "InkNum=4\r\nEInkVisible=True\r\n");
    // Edit 3 * n + k is line k of column n.
    for (int n = 0; n < TFrmSetInk::kColumns; ++n) {
      EXPECT_FALSE(panel.edtInk[3 * n]->isHidden());
      EXPECT_EQ(!panel.edtInk[3 * n + 1]->isHidden(), c.second);
      EXPECT_EQ(!panel.edtInk[3 * n + 2]->isHidden(), c.third);
      EXPECT_EQ(panel.pnlInk[n]->height(), c.height);
      EXPECT_EQ(panel.edtInk[3 * n + 2]->y(), c.thirdTop);
      EXPECT_EQ(panel.imgEInk[n]->geometry(), QRect(0, c.imageTop, panel.pnlInk[n]->width(), c.imageHeight));
    }
    // Turning electronic seals on hides the third line of every column, because the picture takes
    // its place. Turning them off brings that line back only where EdtVisible shows it.
    panel.chkEInkan->setChecked(true);
    for (int n = 0; n < TFrmSetInk::kColumns; ++n) EXPECT_TRUE(panel.edtInk[3 * n + 2]->isHidden());
    panel.chkEInkan->setChecked(false);
    EXPECT_EQ(!panel.edtInk[2]->isHidden(), c.third);
  }
}

TEST_F(FrmSetInk, TheCountShowsTheRightmostColumnsAndTheWidthsFollowMaxLength) {
  // With InkNum=1 only the rightmost column, 3, shows, and its seal comes from the section "印鑑欄
  // 3".
  TFrmSetInk& panel = Load("InkNum=1\r\nEInkVisible=True\r\nEInkOn=True\r\nInkanTitle3=$\"検査員\", \"\", \"\"\r\n",
                           "[EInkan Attribute 印鑑欄 3]\r\nName=$測定\r\nFileName=EInkan\\測定.INB\r\nPassCode=" +
                               TKstring::EncodeInt5(kMeasurePin) + "\r\n");
  Run({[&] {
    EXPECT_TRUE(panel.pnlInk[3]->isVisible());
    for (int n = 0; n < 3; ++n) EXPECT_FALSE(panel.pnlInk[n]->isVisible()) << n;
    // With no MaxLength the length is 14, so an edit is 6 * 14 + 3 = 87 wide and a panel 107. Each
    // panel overlaps the one before by 2 pixels: a panel at x = 0 ends at 106, and the next starts
    // at 105.
    EXPECT_EQ(panel.edtInk[0]->width(), 6 * 14 + 3);
    EXPECT_EQ(panel.pnlInk[0]->width(), 6 * 14 + 3 + 20);
    EXPECT_EQ(panel.pnlInk[1]->x(), panel.pnlInk[0]->geometry().right() + 1 - 2);
    EXPECT_EQ(panel.gbxInkan->width(), 442);
    EXPECT_FALSE(panel.rgrInkSiz->isVisible());
    EXPECT_TRUE(ShowsSeal(panel.imgEInk[3]));
    rig::Grab(form_.get(), "seal-column-one");
  }});
}

TEST_F(FrmSetInk, MaxLength10WithTheSizeChoiceGivesOneColumnCaptionedSize) {
  // A MaxLength of 10 leaves room for the size choice in one column with the short caption. At 11
  // it takes two columns with the long caption.
  TFrmSetInk& panel = Load("MaxLength=10\r\nSizeVisible=True\r\nSize=1\r\n");
  EXPECT_FALSE(panel.rgrInkSiz->isHidden());
  EXPECT_EQ(panel.rgrInkSiz->Columns(), 1);
  EXPECT_EQ(panel.rgrInkSiz->Caption(), " 大きさ ");
  EXPECT_EQ(panel.rgrInkSiz->ItemIndex(), 1);
  EXPECT_EQ(panel.edtInk[0]->MaxLength(), 10);
  // The size choice takes the group's width minus the count box and 34 pixels.
  EXPECT_EQ(panel.rgrInkSiz->width(), panel.gbxInkan->width() - panel.gbxInkNum->width() - 34);
  Load("MaxLength=11\r\nSizeVisible=True\r\n");
  EXPECT_EQ(panel.rgrInkSiz->Columns(), 2);
  EXPECT_EQ(panel.rgrInkSiz->Caption(), " 印鑑欄の大きさ ");
  // Zero, negative and oversized lengths all fall back to 14.
  for (const char* hostile : {"MaxLength=0\r\n", "MaxLength=100000\r\n", "MaxLength=-5\r\n"}) {
    Load(hostile);
    EXPECT_EQ(panel.edtInk[0]->MaxLength(), 14) << hostile;
  }
}

TEST_F(FrmSetInk, ATitleWithDoubleQuotesSurvivesASaveAndALoad) {
  // Inside a quoted title a quote is written twice: "監""督" reads as 監"督, and a typed "係" is saved
  // as """係""".
  TFrmSetInk& panel = Load("InkanTitle1=$\"監\"\"督\", \"\", \"\"\r\n");
  EXPECT_EQ(panel.edtInk[3]->Text(), "監\"督");
  panel.edtInk[4]->SetText("\"係\"");
  panel.edtInk[5]->SetText("表");
  panel.SaveSettings("system", "1");
  EXPECT_NE(Section().find("InkanTitle1=$\"監\"\"督\", \"\"\"係\"\"\", \"表\"\r\n"), std::string::npos);
  // The edit is cleared first, so the values checked after LoadSettings can only have come from
  // the file.
  panel.edtInk[3]->clear();
  panel.LoadSettings(*plugin_, "system", "1");
  EXPECT_EQ(panel.edtInk[3]->Text(), "監\"督");
  EXPECT_EQ(panel.edtInk[4]->Text(), "\"係\"");
  EXPECT_EQ(panel.edtInk[5]->Text(), "表");
}

// Everything the panel does not edit is written back as it was read.
TEST_F(FrmSetInk, PrintingOffKeepsTheValuesAndSavesOnlyWhatThePanelEdits) {
  // Future=$何か is a key the panel does not edit, and it must come back unchanged in its place.
  const std::string lines =
      "InkOnVisible=True\r\nInkOn=True\r\nInkNum=2\r\nEdtVisible=1\r\nMaxLength=14\r\nSizeVisible=False\r\n"
      "Size=0\r\nInkanTitle0=$\"a\", \"b\", \"\"\r\nInkanTitle1=$\"\", \"\", \"\"\r\nInkanTitle2=$\"\", \"\", \"\"\r\n"
      "InkanTitle3=$\"\", \"\", \"\"\r\nEInkVisible=True\r\nEInkOn=True\r\nConnectMode=False\r\nFuture=$何か\r\n";
  TFrmSetInk& panel = Load(lines);
  Run({[&] {
    // Turning printing off disables the count, the title edits, the pictures, the seal check box
    // and the register button. The values stay as they were loaded.
    rig::Click(panel.chkPrnInk);
    EXPECT_FALSE(panel.chkPrnInk->isChecked());
    for (QWidget* control : std::initializer_list<QWidget*>{panel.tbrInkCnt, panel.edtInk[6], panel.imgEInk[3],
                                                            panel.chkEInkan, panel.btnEInkan})
      EXPECT_FALSE(control->isEnabled());
    EXPECT_EQ(panel.edtInk[0]->Text(), "a");
    EXPECT_EQ(panel.tbrInkCnt->value(), 2);
    EXPECT_TRUE(panel.chkEInkan->isChecked());
  }});
  panel.SaveSettings("system", "1");
  std::string expected = "[Inkan Attribute]\r\n" + lines;
  // find returns the first "InkOn=True" (10 characters), which is the InkOn line. "InkOnVisible"
  // does not match, and "EInkOn=True" only comes later.
  expected.replace(expected.find("InkOn=True"), 10, "InkOn=False");
  EXPECT_EQ(Section(), expected);
}

TEST_F(FrmSetInk, APictureClickedWhileElectronicSealsAreOffDoesNothing) {
  // With EInkOn=False the picture is disabled, so the click opens no chooser, the picture shows
  // one colour (white), and the stored choice 承認 stays.
  TFrmSetInk& panel = Load("InkNum=4\r\nEInkVisible=True\r\nEInkOn=False\r\n");
  Run({[&] {
    EXPECT_FALSE(panel.imgEInk[0]->isEnabled());
    rig::Click(panel.imgEInk[0]);
    EXPECT_EQ(QApplication::activeModalWidget(), form_.get());  // no chooser
    EXPECT_EQ(ColoursShown(panel.imgEInk[0]), 1);
    EXPECT_EQ(panel.Seals[0].Name, "承認");
  }});
}

TEST_F(FrmSetInk, ElectronicSealsShowInTheColumnsAndGoWhiteWhenTurnedOff) {
  const std::string title = "$\"監督員\", \"\", \"\"\r\n";
  TFrmSetInk& panel = Load("InkNum=3\r\nEInkVisible=True\r\nEInkOn=True\r\nConnectMode=True\r\nInkanTitle1=" + title +
                               "InkanTitle2=$\"主任\", \"技術者\", \"\"\r\nInkanTitle3=$\"現場\", \"代理人\", \"\"\r\n",
                           kChosen + "[EInkan Attribute 印鑑欄 2]\r\nName=$確認\r\nFileName=EInkan\\KAKUNIN.INB\r\n"
                                     "PassCode=" + TKstring::EncodeInt5(kConfirmPin) + "\r\n");
  // With InkNum=3, columns 1 to 3 show, and column 2 draws the 確認 seal from its own section.
  // Clicking the check box twice turns the seal white and then shows it again.
  Run({[&] {
         EXPECT_TRUE(panel.lblInk2Ttl->isVisible());
         EXPECT_TRUE(panel.imgEInk[2]->isEnabled());
         EXPECT_TRUE(ShowsSeal(panel.imgEInk[2]));
         rig::Grab(form_.get(), "seal-column-three");
         rig::Click(panel.chkEInkan);
         EXPECT_FALSE(ShowsSeal(panel.imgEInk[2]));
         rig::Click(panel.chkEInkan);
         EXPECT_TRUE(ShowsSeal(panel.imgEInk[2]));
         // Raising the count to 4 shows column 0, which draws the 承認 seal from kChosen. This is
         // checked in the next step, after the change has been processed.
         panel.tbrInkCnt->setValue(4);
       },
       [&] {
         EXPECT_TRUE(panel.pnlInk[0]->isVisible());
         EXPECT_TRUE(ShowsSeal(panel.imgEInk[0]));
         rig::Grab(form_.get(), "seal-column-four");
       }});
}

// Where Left, Down and Enter lead from the title lines: to shown lines of
// shown columns only.
TEST_F(FrmSetInk, FocusLinksLeadOnlyToShownLines) {
  // With InkNum=3 and EdtVisible=1, columns 1 to 3 show their first two lines; the cases give the
  // expected Left, Down and Enter targets.
  TFrmSetInk& panel = Load("InkNum=3\r\nEdtVisible=1\r\n");
  const auto edit = [&](int column, int line) -> QWidget* { return panel.edtInk[3 * column + line]; };
  const struct {
    int column, line;
    QWidget *left, *down, *enter;
  } cases[] = {
      {1, 0, nullptr, edit(1, 1), edit(1, 1)},       // column 0 is hidden
      {2, 1, edit(1, 1), nullptr, edit(2, 2)},       // the third line is hidden
      {3, 0, edit(2, 0), edit(3, 1), edit(3, 1)},
      {3, 1, edit(2, 1), nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "/" + std::to_string(c.line));
    TMovEdit* from = panel.edtInk[3 * c.column + c.line];
    EXPECT_EQ(from->ExitByLeft, c.left);
    EXPECT_EQ(from->ExitByDown, c.down);
    EXPECT_EQ(from->ExitByEnter, c.enter);
  }
  Load("InkNum=4\r\nEdtVisible=0\r\n");
  EXPECT_EQ(panel.edtInk[0]->ExitByDown, nullptr);
  EXPECT_EQ(panel.edtInk[9]->ExitByEnter, nullptr);
  Load("InkNum=4\r\nEdtVisible=2\r\n");
  EXPECT_EQ(panel.edtInk[0]->ExitByDown, panel.edtInk[2]);
  EXPECT_EQ(panel.edtInk[9]->ExitByEnter, panel.edtInk[11]);
}

// A seal deleted in the register shows white at once, its choice without a file.
TEST_F(FrmSetInk, TheRegisterButtonShowsTheSealsAgainAfterwards) {
  // Ctrl+End moves the register list to its last row, 承認. Its PIN 58132134 is typed and confirmed,
  // and the seal is deleted before the register closes.
  TFrmSetInk& panel = Load("InkNum=4\r\nEInkVisible=True\r\nEInkOn=True\r\n");
  Run({[&] {
    EXPECT_TRUE(ShowsSeal(panel.imgEInk[0]));
    rig::RunModal([&] { rig::Click(panel.btnEInkan); },
                  {[] {
                     auto& form = dynamic_cast<TfrmEInMain&>(*rig::ActiveModal());
                     form.grdName->setFocus();
                     rig::Key(Qt::Key_End, Qt::ControlModifier);
                   },
                   [] {
                     auto& form = dynamic_cast<TfrmEInMain&>(*rig::ActiveModal());
                     EXPECT_EQ(form.grdName->Cells(1, form.grdName->Row()), "承認");
                     form.edtSCode->setFocus();
                     rig::Type(QStringLiteral("58132134"));
                     rig::Key(Qt::Key_Return);
                     // The answer is queued before the click, so the box that btnDelete raises is
                     // answered OK without being shown.
                     Answer(1);
                     rig::Click(form.btnDelete);
                     rig::Click(form.btnClose);
                   }});
    // The deleted seal shows white at once: the choice keeps its name but loses its file.
    EXPECT_EQ(ColoursShown(panel.imgEInk[0]), 1);
    EXPECT_EQ(panel.Seals[0].FileName, "");
    EXPECT_EQ(panel.Seals[0].Name, "承認");
  }});
}

}  // namespace
