// The seal-column tabs of the detail dialog through the loaded plug-in: the
// measurer's and the chief engineer's columns of the tables' header, and
// the seal column with the register and the seal chooser it opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "lib/controls/ExtGrid2.h"
#include "lib/controls/MovCheckBox.h"
#include "prf/src/dialogs/CodeChange.h"
#include "prf/src/dialogs/EInMain.h"
#include "prf/src/dialogs/EInkanPrp.h"
#include "prf/src/dialogs/FrmSetInk.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/SealPin.h"
#include "tests/plugins/LQN2100/dialogs/KokudoDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

// Section name of the header keys the tests read from page files.
constexpr const char* kHeader = "Header Attribute";
// The five table forms. The loops over n from 1 to 5 go through their page files in this order.
const std::vector<std::string> kTables = {"SoukatsuHyo", "IchiranHyo", "KanrizuHyo", "KouteiNouryokuzu", "DosuHyo"};

// The title of a window that opened modally while action ran, "" for none;
// the window is closed with Escape.
std::string ModalOpenedBy(const std::function<void()>& action) {
  // Remembered so that the dialog already open is not taken for a new window.
  QWidget* before = QApplication::activeModalWidget();
  std::string title;
  QTimer poll;
  poll.setInterval(5);
  // The poll runs from the event loop of the modal window, reaching it while action() is still
  // inside. Only the first new visible modal is reported; Escape closes it so action returns. If
  // nothing opens, the title stays "".
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == before || !modal->isVisible()) return;
    poll.stop();
    title = modal->windowTitle().toStdString();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  // Started before action so the timer is running once the modal's event loop takes over.
  poll.start();
  action();
  return title;
}

// The pictures of a seal panel, left to right.
std::vector<TImage*> Pictures(QWidget& panel) {
  // Only visible TImage children count, at any depth, so hidden pictures do not shift the indexes.
  std::vector<TImage*> pictures;
  for (QWidget* child : panel.findChildren<QWidget*>())
    if (auto* picture = dynamic_cast<TImage*>(child); picture && picture->isVisible()) pictures.push_back(picture);
  // Sorted by x in panel coordinates, because findChildren order need not follow the layout; index
  // 0 is the leftmost.
  std::sort(pictures.begin(), pictures.end(),
            [&](QWidget* a, QWidget* b) { return a->mapTo(&panel, QPoint()).x() < b->mapTo(&panel, QPoint()).x(); });
  return pictures;
}

class Seals : public KokudoDialogHost {
protected:
  // Open has already loaded the settings, so the three values written afterwards only take effect
  // through LoadSettings.
  void OpenTables(bool chiefColumn) {
    UsePages(kTables);
    Open();
    SetValue("LQN21000.ini", "Form Information", "現場代理人・主任技術者.Visible", chiefColumn ? "True" : "False");
    SetValue("LQN21000.ini", "Inkan Attribute", "EInkVisible", "True");
    SetValue("LQN21000.ini", "Inkan Attribute", "EInkOn", "True");
    plugin_->LoadSettings();
  }
  // A header key of page n's shipped page file.
  std::string Shipped(int n, const char* key) const {
    return TExtIniFile(host_.Win() + "Yek\\Prf3\\Sys\\" + PageFile(n)).ReadString(kHeader, key, "<none>");
  }
  // Sets a box to a state by clicking it.
  static void SetBox(QWidget& dialog, const char* name, bool checked) {
    // Clicks only when the state differs, so the box's handlers run as they would for a user. The
    // expectation catches a box that will not take the state, e.g. when disabled.
    auto* box = Find<QCheckBox>(dialog, name);
    if (box->isChecked() != checked) Tick(box);
    EXPECT_EQ(box->isChecked(), checked) << name;
  }
  static QWidget* MeasurerPicture(QWidget& dialog) {
    // The leftmost visible picture of the measurer panel; at() throws if there is none.
    return Pictures(*Find<QWidget>(dialog, "pnlSetStsEInk")).at(0);
  }
};

TEST_F(Seals, WithoutTheChiefColumnTheMeasurerStandsAloneAndNoChiefKeyIsWritten) {
  OpenTables(false);
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsInkan2");
          EXPECT_FALSE(Find<QWidget>(dialog, "rgrShunin")->isVisible());
          EXPECT_FALSE(Find<QWidget>(dialog, "pnlBaseShunin")->isVisible());
          QWidget* tab = Find<QWidget>(dialog, "tbsInkan2");
          // With the chief group hidden, the measurer group must be centred in the tab within one
          // pixel on both axes.
          const QRect group = Find<QWidget>(dialog, "pnlBaseSts")->geometry();
          EXPECT_LE(std::abs(group.center().x() - tab->rect().center().x()), 1);
          EXPECT_LE(std::abs(group.center().y() - tab->rect().center().y()), 1);
          rig::Grab(&dialog, "detail-seal-columns-measurer-only");
          SetBox(dialog, "chkSts", false);
        },
        Press("bbtOk")});
  // Page 1 keeps its measurer's Kmk key True even with the measurer off, while pages 2 to 5 hide
  // the measurer's line, mark and seal frame.
  EXPECT_EQ(Value(PageFile(1), kHeader, "Kmk測定者.Visible"), "True") << "the summary's measurer is not bound";
  for (int n = 2; n <= 5; ++n) {
    EXPECT_EQ(Value(PageFile(n), kHeader, "Line測定者.Visible"), "False") << n;
    EXPECT_EQ(Value(PageFile(n), kHeader, "MaruIn測定者.Visible"), "False") << n;
    EXPECT_EQ(Value(PageFile(n), "EInkanFrame Attribute 0", "Visible"), "False") << n;
  }
  // Every chief key must equal the shipped page file's value while the chief column is hidden.
  for (int n = 1; n <= 5; ++n)
    for (const char* key : {"Text主任技術者.Visible", "Kmk主任技術者2.Visible", "Text主任技術者.Text"})
      EXPECT_EQ(Value(PageFile(n), kHeader, key), Shipped(n, key)) << n << " " << key;
}

// The chief engineer's column prints at position 1 while the measurer
// prints, else at position 2, in all five tables.
TEST_F(Seals, TheChiefColumnTakesPositionOneBesideTheMeasurerElseTwo) {
  struct Case {
    bool measurer, chief, mark, seal;
  };
  // Fields in order: measurer, chief, mark, seal.
  const Case cases[] = {
      {true, true, true, true},
      {false, true, true, false},
      {true, true, false, true},
      {false, false, false, false},
  };
  OpenTables(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.measurer) + std::to_string(c.chief) + std::to_string(c.mark) +
                 std::to_string(c.seal));
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsInkan2");
            // Each main box is turned on first so its mark and seal boxes can be set, and only
            // then turned to the case's value.
            SetBox(dialog, "chkShunin", true);
            SetBox(dialog, "chkShuninIn", c.mark);
            SetBox(dialog, "chkShuninEInk", c.seal);
            SetBox(dialog, "chkShunin", c.chief);
            SetBox(dialog, "chkSts", true);
            SetBox(dialog, "chkStsIn", true);
            SetBox(dialog, "chkStsEInk", true);
            SetBox(dialog, "chkSts", c.measurer);
          },
          Press("bbtOk")});
    // Formats an expected flag the way the files store it.
    const auto b = [](bool v) { return std::string(v ? "True" : "False"); };
    for (int n = 1; n <= 5; ++n) {
      // Position 1 uses the unsuffixed keys and position 2 the "2" keys. Example, case {false,
      // true, true, false}: position 1 is all False; position 2 has its Text, Line, Kmk and MaruIn
      // keys True, and seal frame 2 False.
      for (const auto& [suffix, at] : {std::pair{"", c.measurer}, std::pair{"2", !c.measurer}}) {
        const std::string chief = std::string("主任技術者") + suffix;
        for (const char* kind : {"Text", "Line", "Kmk"})
          EXPECT_EQ(Value(PageFile(n), kHeader, kind + chief + ".Visible"), b(at && c.chief)) << n << kind << chief;
        EXPECT_EQ(Value(PageFile(n), kHeader, "MaruIn" + chief + ".Visible"), b(at && c.chief && c.mark)) << n;
        // Seal frame 1 belongs to position 1 and frame 2 to position 2; frame 0 is the measurer's,
        // checked below.
        EXPECT_EQ(Value(PageFile(n), std::string("EInkanFrame Attribute ") + (*suffix ? "2" : "1"), "Visible"),
                  b(at && c.chief && c.seal))
            << n << chief;
      }
    }
    // On page 1 only, the measurer's Kmk, MaruIn and seal frame follow the measurer switch.
    EXPECT_EQ(Value(PageFile(1), kHeader, "Kmk測定者.Visible"), b(c.measurer));
    EXPECT_EQ(Value(PageFile(1), kHeader, "MaruIn測定者.Visible"), b(c.measurer));
    EXPECT_EQ(Value(PageFile(1), "EInkanFrame Attribute 0", "Visible"), b(c.measurer));
  }
}

TEST_F(Seals, TheChiefColumnsTitleIsTheSiteAgentOrTheChiefEngineer) {
  struct Case {
    const char* stored;  // nullptr: missing
    int shown;
  };
  // "$主任技術者" and a missing key show item 1; "$現場代理人" and "$主任" show item 0.
  const Case cases[] = {{"$主任技術者", 1}, {"$現場代理人", 0}, {"$主任", 0}, {nullptr, 1}};
  OpenTables(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "missing");
    for (int n = 1; n <= 5; ++n) {
      // Written straight into each user page file before Show, so the dialog reads the value when
      // it opens.
      TExtIniFile page(host_.Win() + "Yek\\Prf3\\Usr\\" + PageFile(n));
      if (c.stored)
        page.WriteString(kHeader, "Text主任技術者.Text", c.stored);
      else
        page.DeleteKey(kHeader, "Text主任技術者.Text");
    }
    Show({[&](QWidget& dialog) {
            ShowTab(dialog, "tbsInkan2");
            EXPECT_EQ(ItemOf(dialog, "rgrShunin"), c.shown);
            // Choosing item 0 must write "$現場代理人" to both positions' Text and KmkIndexName keys in
            // every table, whatever the stored value was.
            ChooseItem(dialog, "rgrShunin", 0);
          },
          Press("bbtOk")});
    for (int n = 1; n <= 5; ++n)
      for (const char* key : {"Text主任技術者.Text", "Text主任技術者2.Text", "Kmk主任技術者.KmkIndexName",
                              "Kmk主任技術者2.KmkIndexName"})
        EXPECT_EQ(Value(PageFile(n), kHeader, key), "$現場代理人") << n << " " << key;
  }
}

TEST_F(Seals, TheMeasurersSwitchRulesItsMarkItsSealAndItsPicker) {
  OpenTables(true);
  Show({[](QWidget& dialog) {
          ShowTab(dialog, "tbsInkan2");
          rig::Grab(&dialog, "detail-seal-columns");
          SetBox(dialog, "chkSts", true);
          SetBox(dialog, "chkStsIn", true);
          SetBox(dialog, "chkStsEInk", true);
          // With the measurer and its seal on, clicking its picture opens a modal window with this
          // title.
          EXPECT_EQ(ModalOpenedBy([&] { rig::Click(MeasurerPicture(dialog)); }), Utf8(u8"簡易電子認証"));
          // Turning the measurer off clears and disables both sub-boxes, and the picture then
          // opens nothing.
          SetBox(dialog, "chkSts", false);
          for (const char* box : {"chkStsIn", "chkStsEInk"}) {
            EXPECT_FALSE(Find<QCheckBox>(dialog, box)->isChecked()) << box;
            EXPECT_FALSE(Find<QCheckBox>(dialog, box)->isEnabled()) << box;
          }
          EXPECT_EQ(ModalOpenedBy([&] { rig::Click(MeasurerPicture(dialog)); }), "");
          // Turning the measurer back on does not re-tick its seal box, so the picture stays
          // inert.
          SetBox(dialog, "chkSts", true);
          EXPECT_EQ(ModalOpenedBy([&] { rig::Click(MeasurerPicture(dialog)); }), "") << "its seal is off";
        },
        Press("bbtCancel")});
}

// A seal chosen for a column of the seal column is stored only by OK.
TEST_F(Seals, ASealChosenForAColumnIsStoredOnlyAfterOk) {
  OpenTables(false);
  // Read once, before both runs; Cancel runs first, so this is compared with its result.
  const std::string before = ReadUsr("LQN21000.ini");
  for (const char* end : {"bbtCancel", "bbtOk"}) {
    SCOPED_TRACE(end);
    const bool changed = Show({[](QWidget& dialog) {
                                 ShowTab(dialog, "tbsInkan");
                                 std::vector<TImage*> columns = Pictures(*Find<QWidget>(dialog, "FrmSetInk"));
                                 // The seal column has four visible pictures. The leftmost is
                                 // chosen; after OK it is stored as Name "$承認" with a FileName
                                 // containing SHONIN.INB.
                                 ASSERT_EQ(columns.size(), 4u);
                                 ChooseApproval(columns[0]);
                               },
                               [](QWidget& dialog) { rig::Grab(&dialog, "detail-seal-column-chosen"); },
                               Press(end)});
    // Cancel reports no change and leaves the plug-in file byte for byte; OK reports a change.
    EXPECT_EQ(changed, std::string(end) == "bbtOk");
    if (std::string(end) == "bbtCancel") {
      EXPECT_EQ(ReadUsr("LQN21000.ini"), before);
    }
  }
  EXPECT_EQ(Value("LQN21000.ini", "EInkan Attribute 印鑑欄 0", "Name"), "$承認");
  EXPECT_NE(Value("LQN21000.ini", "EInkan Attribute 印鑑欄 0", "FileName").find("SHONIN.INB"), std::string::npos);
  // A column whose choice no one made holds none.
  EXPECT_EQ(Value("LQN21000.ini", "EInkan Attribute 印鑑欄 1", "Name"), "<none>");
}

// The earthwork data set's own settings turn electronic seals on and choose
// 承認 for the first column, beneath the plug-in file: the seal column shows
// them as the tables print them, and OK without a change leaves them to that
// layer (in the plug-in file they would hold for every data set), while a
// change goes into the plug-in file.
TEST_F(Seals, TheSealColumnShowsTheDataSetsOwnChoiceAndOkLeavesItThere) {
  UsePages(kTables);
  // Opens with the earthwork data set, whose own settings hold the seal choices checked below.
  Open("earthwork.json");
  const auto seals = [](QWidget& dialog) {
    ShowTab(dialog, "tbsInkan");
    auto* panel = dynamic_cast<TFrmSetInk*>(Find<QWidget>(dialog, "FrmSetInk"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->chkEInkan->isChecked());
    EXPECT_EQ(panel->Seals[0].Name, "承認");
    EXPECT_EQ(panel->Seals[1].Name, "");
    const QImage picture = panel->imgEInk[0]->grab().toImage();
    // A drawn seal shows as a centre pixel that is not white.
    EXPECT_NE(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::white)) << "no seal shown";
  };
  Show({seals, Press("bbtOk")});
  // OK without a change writes neither EInkOn nor column 0's FileName to the plug-in file.
  EXPECT_EQ(Value("LQN21000.ini", "Inkan Attribute", "EInkOn"), "<none>");
  EXPECT_EQ(Value("LQN21000.ini", "EInkan Attribute 印鑑欄 0", "FileName"), "<none>");
  Show({seals, [](QWidget& dialog) {
          auto* panel = dynamic_cast<TFrmSetInk*>(Find<QWidget>(dialog, "FrmSetInk"));
          // chkEInkan starts checked (asserted by seals), so this turns it off. EInkOn becomes
          // "False" in the plug-in file, while column 0's FileName still stays out.
          Tick(panel->chkEInkan);
        },
        Press("bbtOk")});
  EXPECT_EQ(Value("LQN21000.ini", "Inkan Attribute", "EInkOn"), "False");
  EXPECT_EQ(Value("LQN21000.ini", "EInkan Attribute 印鑑欄 0", "FileName"), "<none>");
}

// The register is written while the dialog is open: a changed PIN makes
// even a cancelled dialog report changed settings.
TEST_F(Seals, APinChangedInTheRegisterMakesCancelReportAChange) {
  OpenTables(false);
  // The measurer's seal file; changing the PIN must change its bytes.
  const std::filesystem::path sealFile = host_.path() / "EInkan" / std::u8string(u8"測定.INB");
  const std::string seal = TempFolder::ReadFile(sealFile);
  ASSERT_FALSE(seal.empty());
  const bool changed = Show({[](QWidget& dialog) {
                               ShowTab(dialog, "tbsInkan");
                               QPushButton* registerButton = nullptr;
                               // Found by its label; if several buttons match, the last one wins.
                               for (QPushButton* button : Find<QWidget>(dialog, "FrmSetInk")->findChildren<QPushButton*>())
                                 if (button->text() == QStringLiteral("印鑑登録")) registerButton = button;
                               ASSERT_NE(registerButton, nullptr);
                               // Two steps: the first drives the register window, including its
                               // own nested modal; the second closes it.
                               rig::RunModal(
                                   [&] { rig::Click(registerButton); },
                                   {[] {
                                      auto* form = dynamic_cast<TfrmEInMain*>(rig::ActiveModal());
                                      ASSERT_NE(form, nullptr);
                                      EXPECT_EQ(form->windowTitle().toStdString(), Utf8(u8"印鑑管理"));
                                      // After "1" and Return, the change button must be enabled
                                      // before it is pressed.
                                      form->edtSCode->setFocus();
                                      rig::Type(QStringLiteral("1"));
                                      rig::Key(Qt::Key_Return);
                                      ASSERT_TRUE(form->btnCodeChange->isEnabled());
                                      rig::RunModal([&] { rig::Click(form->btnCodeChange); },
                                                    {[] {
                                                       auto* change = dynamic_cast<TfrmCodeChange*>(rig::ActiveModal());
                                                       ASSERT_NE(change, nullptr);
                                                       change->edtSCode1->setFocus();
                                                       // The new PIN is typed into both fields, then
                                                       // confirmed with btnOK.
                                                       rig::Type(QStringLiteral("2222"));
                                                       change->edtSCode2->setFocus();
                                                       rig::Type(QStringLiteral("2222"));
                                                       rig::Click(change->btnOK);
                                                     }});
                                    },
                                    [] { rig::Click(dynamic_cast<TfrmEInMain*>(rig::ActiveModal())->btnClose); }});
                             },
                             Press("bbtCancel")});
  // The dialog was cancelled, yet Show reports a change, because the register had already
  // rewritten the seal file.
  EXPECT_TRUE(changed);
  EXPECT_NE(TempFolder::ReadFile(sealFile), seal);
}

}  // namespace
