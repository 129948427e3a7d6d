// The add dialog over a host folder holding bitmap files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

#include "lib/controls/FolderViewLT.h"
#include "lib/controls/MovEdit.h"
#include "prf/src/dialogs/AddEInkan.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/SealPin.h"
#include "prf/src/dialogs/SealRegister.h"
#include "tests/prf/src/dialogs/seals/SealDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

// The information text shown when a file name loses a character it may not hold; the cases below
// compare it as a whole.
const std::string kRefusedMessage = "ファイル名には次の文字は使えません。\r\n\r\n\\ / : , ; * ? \" < > | ";

class AddEInkan : public SealDialogHost {
protected:
  // The base SetUp runs first, and then every test starts with a 60×40 seal.bmp in the host
  // folder.
  void SetUp() override {
    SealDialogHost::SetUp();
    host_.Write("seal.bmp", FramedBmp(60, 40));
  }

  // Runs the dialog over the register's lines with the steps.
  int Run(TfrmAddEInkan& form, std::vector<rig::Step> steps) {
    // ShowModal returns 1 after OK; result stays 0 if ShowModal never returns.
    int result = 0;
    rig::RunModal([&] { result = form.ShowModal(); }, std::move(steps));
    return result;
  }
  // Chooses the list's file of that name.
  static void Choose(TfrmAddEInkan& form, const char* name) {
    // The match is exact on the shown text, so "seal.bmp" does not match "SEAL.BMP"; ASSERT ends
    // only Choose, not the calling step.
    const QList<QListWidgetItem*> items = form.FLB->findItems(rtl::ui::ToQString(name), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name;
    form.FLB->setCurrentItem(items.front());
  }
  // Fills the fields for a seal of that name and file name, PIN 7.
  static void Fill(TfrmAddEInkan& form, const std::string& name, const std::string& fileName) {
    // The name and file name are set directly, and both PIN fields get the same 7 so OK can open.
    form.edtName->SetText(name);
    form.edtFileName->SetText(fileName);
    form.edtSCode1->SetText("7");
    form.edtSCode2->SetText("7");
  }
  // The register parsed from Dat() is the list each form is built over.
  rtl::TStringList Loaded() const {
    rtl::TStringList list;
    LoadRegister(Dat(), list);
    return list;
  }
};

// B.BMP is listed for its upper-case extension, while note.txt and the folder folder.bmp are left
// out; nothing is chosen at first, so the name field and OK stay disabled until a file is picked,
// which fills the file name with its stem.
TEST_F(AddEInkan, TheListShowsTheFoldersBitmapsWithoutRegardToCaseAndNoticesAnEmptyFolder) {
  host_.Write("B.BMP", FramedBmp(2, 2));
  host_.Write("note.txt");
  host_.MakeDir("folder.bmp");
  host_.MakeDir("empty");
  const rtl::TStringList list = Loaded();
  TfrmAddEInkan form(Dat(), list);
  Run(form, {[&] {
               EXPECT_EQ(form.Caption(), "新規登録");
               EXPECT_EQ(form.size(), QSize(386, 526));
               EXPECT_EQ(form.FVLT->GetPath(), Dat().HostFolder);
               ASSERT_EQ(form.FLB->count(), 2);
               EXPECT_EQ(form.FLB->item(0)->text(), QStringLiteral("B.BMP"));
               EXPECT_EQ(form.FLB->item(1)->text(), QStringLiteral("seal.bmp"));
               EXPECT_TRUE(form.FLB->selectedItems().isEmpty());
               EXPECT_FALSE(form.lblNoFile->isVisibleTo(&form));
               EXPECT_FALSE(form.edtName->isEnabled());
               EXPECT_FALSE(form.btnOK->isEnabled());
               Choose(form, "seal.bmp");
               EXPECT_TRUE(form.edtName->isEnabled());
               EXPECT_EQ(form.edtFileName->Text(), "seal");
               rig::Grab(&form, "add-seal-list");
               // A folder with no bitmap empties the list, shows the notice, and disables and
               // clears the fields the chosen file had filled.
               form.FVLT->SetPath(Dat().HostFolder + "empty\\");
               EXPECT_EQ(form.Folder(), Dat().HostFolder + "empty\\");
               EXPECT_EQ(form.FLB->count(), 0);
               EXPECT_TRUE(form.lblNoFile->isVisibleTo(&form));
               EXPECT_FALSE(form.edtName->isEnabled());
               EXPECT_EQ(form.edtFileName->Text(), "");
               rig::Grab(&form, "add-seal-notice");
               rig::Key(Qt::Key_Escape);
             }});
}

// The folder tree opens with the host folder chosen and in view, though
// many folders listed in the background stand before it.
TEST_F(AddEInkan, TheTreeOpensWithTheHostFolderInView) {
  // HOME holds the forty folders d100 to d139 and zz, so zz's parent has 41 rows; the wait checks
  // that all of them have been listed and zz is still inside the viewport.
  TempFolder home;
  for (int i = 0; i < 40; ++i) home.MakeDir("d" + std::to_string(100 + i));
  home.Write("zz/seal.bmp", FramedBmp(60, 40));
  // HOME is saved so the end of the test can put it back for later tests.
  const char* homeBefore = std::getenv("HOME");
  const std::string before = homeBefore ? homeBefore : "";
  setenv("HOME", home.Linux().c_str(), 1);
  const TDAT dat(home.Win() + "zz\\");
  const rtl::TStringList list = Loaded();
  TfrmAddEInkan form(dat, list);
  Run(form, {[&] {
               EXPECT_EQ(form.FVLT->GetPath(), dat.HostFolder);
               const QPersistentModelIndex chosen = form.FVLT->currentIndex();
               // qWaitFor polls while processing events, so folders listed in the background can
               // arrive before the check gives up.
               EXPECT_TRUE(QTest::qWaitFor([&] {
                 return form.FVLT->model()->rowCount(chosen.parent()) == 41 &&
                        form.FVLT->viewport()->rect().contains(form.FVLT->visualRect(chosen));
               }));
               rig::Grab(&form, "add-seal-tree-in-view");
               rig::Key(Qt::Key_Escape);
             }});
  setenv("HOME", before.c_str(), 1);
}

// The tree as a person meets it, with the host folder deep below "/" and
// holding the folders a host folder holds: it opens on the host folder, in
// view, and every name shows whole, the tree scrolling sideways for them.
TEST_F(AddEInkan, TheTreeShowsTheHostFolderDeepBelowTheRootWithWholeNames) {
  // The host folder sits four levels below the temporary root and holds four subfolders, so
  // expanding it should list exactly four rows.
  const std::string below = "Programs/Measurement Forms/Version 3/host";
  for (const char* folder : {"Common Files/Bin", "Menu", "Yek/Prf3/Usr", "YEK/TEMPORARY"})
    host_.MakeDir(below + "/" + folder);
  host_.Write(below + "/seal.bmp", FramedBmp(60, 40));
  const TDAT dat(host_.Win() + "Programs\\Measurement Forms\\Version 3\\host\\");
  const rtl::TStringList list = Loaded();
  TfrmAddEInkan form(dat, list);
  Run(form, {[&] {
               TFolderViewLT& tree = *form.FVLT;
               EXPECT_EQ(tree.GetPath(), dat.HostFolder);
               const QPersistentModelIndex chosen = tree.currentIndex();
               tree.expand(chosen);
               // The width comes from the font metrics of the whole name, not from visualRect, so
               // a name cut off by the column still fails the check.
               const auto whole = [&](const QModelIndex& node) {
                 const QRect text = tree.visualRect(node);
                 const int width = tree.fontMetrics().horizontalAdvance(node.data().toString());
                 return tree.viewport()->rect().contains(QRect(text.topLeft(), QSize(width, text.height())));
               };
               EXPECT_TRUE(QTest::qWaitFor([&] { return tree.model()->rowCount(chosen) == 4 && whole(chosen); }))
                   << "the host folder in view";
               rig::Grab(&form, "add-seal-tree-deep");
               rig::Key(Qt::Key_Escape);
             }});
}

// Both PIN fields must match: typing 3 after 0012 in the first clears the second and disables OK
// again, and clearing the file name disables it too. The PIN 00123 is returned as the number 123.
TEST_F(AddEInkan, OkOpensOnlyWithANameAFileNameAndThePinTypedTwice) {
  const rtl::TStringList list = Loaded();
  TfrmAddEInkan form(Dat(), list);
  const int result = Run(form, {[&] {
                                  Choose(form, "seal.bmp");
                                  form.edtName->setFocus();
                                  rig::Commit(QStringLiteral("検査"));
                                  form.edtSCode1->setFocus();
                                  rig::Type(QStringLiteral("0012"));
                                  EXPECT_FALSE(form.btnOK->isEnabled());
                                  form.edtSCode2->setFocus();
                                  rig::Type(QStringLiteral("0012"));
                                  EXPECT_TRUE(form.btnOK->isEnabled());
                                  form.edtSCode1->setFocus();
                                  rig::Type(QStringLiteral("3"));
                                  EXPECT_EQ(form.edtSCode2->Text(), "");
                                  EXPECT_FALSE(form.btnOK->isEnabled());
                                  form.edtSCode2->setFocus();
                                  rig::Type(QStringLiteral("00123"));
                                  form.edtFileName->clear();
                                  EXPECT_FALSE(form.btnOK->isEnabled());
                                  form.edtFileName->SetText("kensa");
                                  rig::Click(form.btnOK);
                                }});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(form.Name, "検査");
  EXPECT_EQ(form.FileName, "kensa");
  EXPECT_EQ(form.PIN, 123);
  EXPECT_EQ(form.Size, 100);
  EXPECT_EQ(form.BitmapPath, Dat().HostFolder + "seal.bmp");
}

// Each pasted character a file name may not hold, tabs and line breaks included, is dropped while
// the rest is kept; each paste that drops something opens one box, and the cursor ends after the
// text.
TEST_F(AddEInkan, PastedFileNamesKeepOnlyWhatAFileNameMayHold) {
  const struct {
    const char16_t* pasted;
    const char* kept;
    bool said;
  } cases[] = {
      {u"..\\x", "..x", true}, {u"a/b", "ab", true},    {u"a:b", "ab", true},
      {u"a\r\nb", "ab", true}, {u"表", "表", false},    {u"ソ", "ソ", false},
      {u"a\tb|c", "abc", true},
  };
  const rtl::TStringList list = Loaded();
  TfrmAddEInkan form(Dat(), list);
  Run(form, {[&] {
               Choose(form, "seal.bmp");
               for (const auto& c : cases) {
                 SCOPED_TRACE(c.kept);
                 form.edtFileName->clear();
                 // The count taken before the paste makes the check count only the box this paste
                 // opened.
                 const size_t shown = Shown().size();
                 Answer(1);
                 QApplication::clipboard()->setText(QString::fromUtf16(c.pasted));
                 form.edtFileName->setFocus();
                 rig::Key(Qt::Key_V, Qt::ControlModifier);
                 EXPECT_EQ(form.edtFileName->Text(), c.kept);
                 EXPECT_EQ(form.edtFileName->cursorPosition(), form.edtFileName->text().size());
                 EXPECT_EQ(Shown().size(), shown + (c.said ? 1 : 0));
                 if (c.said) {
                   EXPECT_EQ(LastBox(), kRefusedMessage);
                 }
                 rtl::desktop::MessageService::Instance().Reset();
               }
               rig::Key(Qt::Key_Escape);
             }});
}

// The colon is refused as it is typed with one information box, and typing goes on afterwards.
TEST_F(AddEInkan, ATypedColonIsSaidOnceAndLeavesTheNameWithoutIt) {
  const rtl::TStringList list = Loaded();
  TfrmAddEInkan form(Dat(), list);
  Run(form, {[&] {
               Choose(form, "seal.bmp");
               form.edtFileName->clear();
               form.edtFileName->setFocus();
               Answer(1);
               rig::Type(QStringLiteral("ab:"));
               EXPECT_EQ(form.edtFileName->Text(), "ab");
               ASSERT_EQ(Shown().size(), 1u);
               EXPECT_EQ(Shown()[0].kind, rtl::desktop::MsgKind::Information);
               EXPECT_EQ(LastBox(), kRefusedMessage);
               rig::Type(QStringLiteral("c"));
               EXPECT_EQ(form.edtFileName->Text(), "abc");
               rig::Key(Qt::Key_Escape);
             }});
}

// The name takes a committed input-method string whole, and a pasted line break is dropped,
// joining the two lines.
TEST_F(AddEInkan, TheNameTakesTheInputMethodWholeAndNoLineBreak) {
  const rtl::TStringList list = Loaded();
  TfrmAddEInkan form(Dat(), list);
  Run(form, {[&] {
               Choose(form, "seal.bmp");
               form.edtName->setFocus();
               EXPECT_TRUE(rig::TakesInputMethod(form.edtName));
               rig::Commit(QStringLiteral("承認"));
               EXPECT_EQ(form.edtName->Text(), "承認");
               QApplication::clipboard()->setText(QStringLiteral("係\r\n長"));
               rig::Key(Qt::Key_V, Qt::ControlModifier);
               EXPECT_EQ(form.edtName->Text(), "承認係長");
               rig::Key(Qt::Key_Escape);
             }});
}

// 500 pixels each way is taken without a box; 501 in width alone is refused, and the choice and
// the fields are cleared.
TEST_F(AddEInkan, BitmapsUpTo500PixelsEachWayAreTaken) {
  host_.Write("a500.bmp", FramedBmp(500, 500));
  host_.Write("b501.bmp", FramedBmp(501, 10));
  const rtl::TStringList list = Loaded();
  TfrmAddEInkan form(Dat(), list);
  Run(form, {[&] {
               Choose(form, "a500.bmp");
               EXPECT_TRUE(Shown().empty());
               EXPECT_EQ(form.edtFileName->Text(), "a500");
               EXPECT_TRUE(form.edtName->isEnabled());
               Answer(1);
               Choose(form, "b501.bmp");
               EXPECT_EQ(LastBox(), "印鑑として登録できるBMPのサイズは縦横500ピクセルまでです。");
               EXPECT_EQ(Shown().back().kind, rtl::desktop::MsgKind::Information);
               EXPECT_TRUE(form.FLB->selectedItems().isEmpty());
               EXPECT_FALSE(form.edtName->isEnabled());
               EXPECT_EQ(form.edtFileName->Text(), "");
               rig::Key(Qt::Key_Escape);
             }});
}

TEST_F(AddEInkan, ARegisteredNameOrFileNameKeepsTheDialogOpenWithTheFocusOnIt) {
  // The register holds one seal: name Abe, file abe.INB, size 100.
  host_.Write("EInkan/EInkan.EIL", "Abe\r\nabe.INB\r\n100\r\n");
  const struct {
    const char* name;
    const char* fileName;
    const char* message;
    bool nameFocused;
  } cases[] = {
      {"Abe", "new", "同一の氏名で既に登録されています。\n\r該当項目を変更して登録してください。", true},
      {"Bea", "ABE", "同一のファイル名で既に登録されています。\n\r該当項目を変更して登録してください。", false},
      {"Abe", "Abe",
       "同一の氏名で既に登録されています。\n\r同一のファイル名で既に登録されています。\n\r"
       "該当項目を変更して登録してください。",
       true},
  };
  const rtl::TStringList list = Loaded();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TfrmAddEInkan form(Dat(), list);
    Run(form, {[&] {
                 Choose(form, "seal.bmp");
                 Fill(form, c.name, c.fileName);
                 Answer(1);
                 rig::Click(form.btnOK);
               },
               [&] {
                 // The second step runs after the box, and finds the dialog still open.
                 EXPECT_TRUE(form.isVisible());
                 EXPECT_EQ(LastBox(), c.message);
                 EXPECT_EQ(Shown().back().kind, rtl::desktop::MsgKind::Information);
                 EXPECT_EQ(QApplication::focusWidget(),
                           c.nameFocused ? static_cast<QWidget*>(form.edtName) : form.edtFileName);
                 rig::Key(Qt::Key_Escape);
               }});
    // The recorded boxes are cleared so the last run's check that none was shown counts only its
    // own.
    rtl::desktop::MessageService::Instance().Reset();
  }
  TfrmAddEInkan form(Dat(), list);
  const int result = Run(form, {[&] {
                                  Choose(form, "seal.bmp");
                                  // ABE differs from Abe only in letter case, and the name check
                                  // lets it through where the file-name check would not.
                                  Fill(form, "ABE", "abe2");
                                  rig::Click(form.btnOK);
                                }});
  EXPECT_EQ(result, 1);  // a display name differing only in letter case
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
