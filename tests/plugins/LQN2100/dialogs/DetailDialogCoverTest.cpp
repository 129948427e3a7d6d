// The cover-sheet tabs of the detail dialog through the loaded plug-in: the
// office lines, the work-type selection as the cover sheet prints it, the
// seal column's switch of the second cover, the address of the third, and
// each tab as it is drawn.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "lib/controls/StringGrid.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Encoding.h"
#include "tests/plugins/LQN2100/dialogs/KokudoDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

constexpr const char* kHeader = "Header Attribute";
constexpr const char* kOneKmk = "OneKmk Attribute";

class KokudoCoverTab : public KokudoDialogHost {
protected:
  void SetUp() override {
    KokudoDialogHost::SetUp();
    UsePages({"Hyoushi", "Hyoushi2", "HyoushiMie"});
  }
  // The texts the cover sheet (page 1) prints on its first sheet.
  std::vector<std::string> CoverTexts() {
    rtl::gfx::DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = 96;
    caps.horzRes = caps.physicalWidth = 794;
    caps.vertRes = caps.physicalHeight = 1123;
    caps.technology = rtl::gfx::Technology::RasterPrinter;
    rtl::gfx::TRecordingDevice device(caps);
    rtl::gfx::TDeviceContext dc(device);
    {
      const LibraryCaches exempt;
      plugin_->BeginPage(&dc, 1, 0);
      plugin_->DrawPage(1, 0);
      plugin_->EndPage();
    }
    std::vector<std::string> texts;
    for (const rtl::gfx::Record& record : device.Records())
      if (record.kind == rtl::gfx::RecordKind::Text) texts.push_back(record.run.text);
    return texts;
  }
};

TStringGrid* Grid(QWidget& dialog) {
  return dynamic_cast<TStringGrid*>(KokudoDialogHost::Find<QWidget>(dialog, "grdKshSel"));
}

std::string Marks(QWidget& dialog) {
  std::string marks;
  TStringGrid* grid = Grid(dialog);
  for (int row = 1; row < grid->RowCount(); ++row) marks += grid->Cells(0, row) == "○" ? '*' : '-';
  return marks;
}

bool Contains(const std::vector<std::string>& texts, const char* text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The office group of the cover sheet: shown only while the page's form
// section has it on, and then written as its boxes say.
TEST_F(KokudoCoverTab, TheOfficeLinesFollowTheirSwitches) {
  struct Case {
    const char* officeOn;
    const char* syutVisible;
    bool office, syut, kan;  // the boxes as the user leaves them
    // After OK: Text出張所, Kmk出張所, Kmk監督官, Kmk監督官1, Line監督官横線1
    std::vector<const char*> written;
  };
  const char* keys[] = {"Text出張所.Visible", "Kmk出張所.Visible", "Kmk監督官.Visible", "Kmk監督官1.Visible",
                        "Line監督官横線1.Visible"};
  const Case cases[] = {
      {"False", "True", true, true, true, {"-", "-", "-", "-", "-"}},
      {"True", "True", false, false, true, {"False", "False", "False", "False", "True"}},
      {"True", "True", true, true, false, {"True", "False", "True", "False", "False"}},
      {"True", "False", false, true, false, {"-", "False", "True", "-", "False"}},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.officeOn) + c.syutVisible + std::to_string(c.office));
    SetValue(PageFile(1), "Form 67", "出張所・監督官.Visible", c.officeOn);
    SetValue(PageFile(1), "Form 67", "SyutVisible", c.syutVisible);
    for (const char* key : keys) SetValue(PageFile(1), kHeader, key, "-");
    plugin_->LoadSettings();
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsHyoushi");
            const bool on = std::string(c.officeOn) == "True";
            EXPECT_EQ(Find<QWidget>(dialog, "gbxSytKan")->isVisible(), on);
            if (!on) {
              rig::Grab(&dialog, "detail-tbsHyoushi-without-office");
              return;
            }
            auto* office = Find<QCheckBox>(dialog, "chkSyutVisible");
            auto* syut = Find<QCheckBox>(dialog, "chkSyut");
            EXPECT_EQ(office->isVisible(), std::string(c.syutVisible) == "True");
            if (office->isVisible() && office->isChecked() != c.office) Tick(office);
            if (office->isVisible() && !c.office) {
              EXPECT_FALSE(syut->isEnabled());
              EXPECT_FALSE(syut->isChecked());
            }
            if (syut->isEnabled() && syut->isChecked() != c.syut) Tick(syut);
            auto* kan = Find<QCheckBox>(dialog, "chkKan");
            if (kan->isChecked() != c.kan) Tick(kan);
          },
          Press("bbtOk")});
    for (size_t i = 0; i < std::size(keys); ++i)
      EXPECT_EQ(Value(PageFile(1), kHeader, keys[i]), c.written[i]) << keys[i];
  }
}

// The related data sets of the open data: all selected at first; a set
// unmarked stays so in the next run and leaves the cover sheet's list;
// the restore selects every set again.
TEST_F(KokudoCoverTab, TheWorkTypeSelectionLastsAndTheRestoreSelectsAll) {
  Open();
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsHyoushi");
          EXPECT_EQ(Marks(dialog), "***");
          Grid(dialog)->SetRow(2);
          rig::Click(Find<QPushButton>(dialog, "bbtKshSelect"));
          EXPECT_EQ(Marks(dialog), "*-*");
        },
        Press("bbtOk")});
  const std::vector<std::string> texts = CoverTexts();
  EXPECT_TRUE(Contains(texts, "盛土工"));
  EXPECT_TRUE(Contains(texts, "表層工"));
  EXPECT_FALSE(Contains(texts, "下層路盤工"));
  Show({[](QWidget& dialog) { EXPECT_EQ(Marks(dialog), "*-*"); }, Press("bbtCancel")});

  rig::RunModal([&] { plugin_->ShowDetailSettings(); },
                {[&] {
                   rig::MessageBoxAnswer yes(QStringLiteral("はい"));
                   rig::Click(Find<QPushButton>(*rig::ActiveModal(), "bbtDefault"));
                 },
                 [&] {
                   auto* box = qobject_cast<QMessageBox*>(rig::ActiveModal());
                   ASSERT_NE(box, nullptr);
                   rig::Click(box->buttons().at(0));
                 }});
  EXPECT_TRUE(Contains(CoverTexts(), "下層路盤工"));
  Show({[](QWidget& dialog) { EXPECT_EQ(Marks(dialog), "***"); }, Press("bbtCancel")});
}

TEST_F(KokudoCoverTab, TheSealColumnSwitchOfTheSecondCoverDisablesItsSixEdits) {
  Open();
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsHyoushi2");
          auto* on = Find<QCheckBox>(dialog, "chkInkOn");
          ASSERT_TRUE(on->isChecked());
          const auto disabled = [&dialog] {
            std::vector<std::string> names;
            for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
              if (!edit->isEnabled()) names.push_back(edit->objectName().toStdString());
            std::sort(names.begin(), names.end());
            return names;
          };
          const std::vector<std::string> before = disabled();
          Tick(on);
          const std::vector<std::string> after = disabled();
          std::vector<std::string> newly;
          std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(newly));
          const std::vector<std::string> six = {"edtInk0",   "edtInk1",     "edtInk2",
                                                "edtInkDay", "edtInkMonth", "edtInkYear"};
          EXPECT_EQ(newly, six);
          EXPECT_EQ(after.size(), before.size() + six.size());
          Tick(on);
          for (const std::string& name : six) EXPECT_TRUE(Find<QLineEdit>(dialog, name.c_str())->isEnabled()) << name;
        },
        Press("bbtCancel")});
}

// The contractor's address: a blank put in front, split at every "#13#10"
// with empty pieces dropped, the blank taken off the first piece. OK stores
// the address as read while no one edited it, else the two lines joined.
TEST_F(KokudoCoverTab, TheAddressSplitsIntoItsTwoLinesAndJoinsAgain) {
  struct Case {
    const char* stored;
    const char* first;
    const char* second;
    const char* typed;  // into the second line; none: left alone
    const char* written;
  };
  const Case cases[] = {
      {"$東山県#13#10西川市", "東山県", "西川市", nullptr, "$東山県#13#10西川市"},
      {"$#13#10西川市", "", "西川市", nullptr, "$#13#10西川市"},
      {"$東山県", "東山県", "", nullptr, "$東山県"},
      {"$", "", "", nullptr, "$"},
      {"$東山県#13#10#13#10西川市#13#10北町", "東山県", "西川市", nullptr, "$東山県#13#10#13#10西川市#13#10北町"},
      {"$東山県#13#10#13#10西川市#13#10北町", "東山県", "西川市", "北町", "$東山県#13#10北町"},
      {"$東山県", "東山県", "", "", "$東山県"},
      {"$東山県", "東山県", "", "北町", "$東山県#13#10北町"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SetValue(PageFile(3), kOneKmk, "Text2.手入力住所.Text", c.stored);
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsHyoushiMie");
            EXPECT_EQ(Find<QLineEdit>(dialog, "edtAddress1")->text().toStdString(), rtl::Cp932ToUtf8(c.first));
            EXPECT_EQ(Find<QLineEdit>(dialog, "edtAddress2")->text().toStdString(), rtl::Cp932ToUtf8(c.second));
            if (c.typed)
              Find<QLineEdit>(dialog, "edtAddress2")->setText(QString::fromStdString(rtl::Cp932ToUtf8(c.typed)));
          },
          Press("bbtOk")});
    EXPECT_EQ(Value(PageFile(3), kOneKmk, "Text2.手入力住所.Text"), c.written);
  }
}

// The cover sheet's switches: the item table instead of the work types
// disables the title and the selection, the seal column's switch its boxes.
TEST_F(KokudoCoverTab, TheTitleAndSealSwitchesEnableTheirControls) {
  Open();
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsHyoushi");
          const char* selection[] = {"edtTitle", "grdKshSel", "bbtKshAll", "bbtKshSelect"};
          for (const char* name : selection) EXPECT_TRUE(Find<QWidget>(dialog, name)->isEnabled()) << name;
          ChooseItem(dialog, "rgrSmk", 1);
          for (const char* name : selection) EXPECT_FALSE(Find<QWidget>(dialog, name)->isEnabled()) << name;
          ChooseItem(dialog, "rgrSmk", 0);
          for (const char* name : selection) EXPECT_TRUE(Find<QWidget>(dialog, name)->isEnabled()) << name;
          auto* seal = Find<QCheckBox>(dialog, "chkHyoInkOn");
          const bool on = seal->isChecked();
          Tick(seal);
          for (const char* name : {"Inkanran1", "Inkanran2", "Inkanran3"})
            EXPECT_EQ(Find<QWidget>(dialog, name)->isEnabled(), !on) << name;
        },
        Press("bbtCancel")});
}

// With the seal column off its boxes are grey: a click strikes none out,
// neither on screen nor in the page file. Each box is as wide and low as a
// box of the printed column.
TEST_F(KokudoCoverTab, GreySealBoxesTakeNoClick) {
  Open();
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsHyoushi");
          auto* seal = Find<QCheckBox>(dialog, "chkHyoInkOn");
          ASSERT_TRUE(seal->isChecked());
          Tick(seal);
          for (const char* name : {"Inkanran1", "Inkanran2", "Inkanran3"}) {
            auto* box = Find<QWidget>(dialog, name);
            EXPECT_EQ(box->size(), QSize(59, 30)) << name;
            const QImage before = box->grab().toImage();
            rig::Click(box);
            EXPECT_EQ(box->grab().toImage(), before) << name;
          }
          rig::Grab(&dialog, "detail-tbsHyoushi-seal-off");
        },
        Press("bbtOk")});
  for (const char* key : {"Slash1", "Slash2", "Slash3"}) EXPECT_EQ(Value(PageFile(1), "Inkan Attribute", key), "False");
}

TEST_F(KokudoCoverTab, EveryCoverTabAsItIsDrawn) {
  Open();
  Show({[](QWidget& dialog) {
          for (const char* tab : {"tbsHyoushi", "tbsHyoushi2", "tbsHyoushiMie"}) {
            ShowTab(dialog, tab);
            rig::Grab(&dialog, std::string("detail-") + tab);
          }
        },
        Press("bbtCancel")});
}

}  // namespace
