// The seal register dialog over the sample seal folder.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "lib/controls/ExtGrid2.h"
#include "lib/controls/SelGrid.h"
#include "lib/foundation/ExtString.h"
#include "prf/src/dialogs/EInMain.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/SealPin.h"
#include "tests/prf/src/dialogs/seals/SealDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

// The fixture adds two helpers to SealDialogHost, from which the tests take host_, Dat, Register,
// Answer, Shown, LastBox and ColoursShown.
class EInMain : public SealDialogHost {
protected:
  // Types the PIN into the PIN edit and confirms it with Enter.
  static void EnterPin(TfrmEInMain& form, const QString& pin) {
    // The edit is focused and cleared first, so the new PIN replaces earlier text instead of being
    // appended; Return is needed because typing alone does not confirm a PIN.
    form.edtSCode->setFocus();
    form.edtSCode->clear();
    rig::Type(pin);
    rig::Key(Qt::Key_Return);
  }
  // The PIN change and delete buttons must always be enabled together; the delete button's state
  // is returned so each test asserts one value for both.
  static bool GuardOpen(const TfrmEInMain& form) {
    EXPECT_EQ(form.btnCodeChange->isEnabled(), form.btnDelete->isEnabled());
    return form.btnDelete->isEnabled();
  }
};

TEST_F(EInMain, AnEmptyRegisterShowsOneDisabledRowAndOnlyAddAndClose) {
  // Removing the whole seal folder gives this test an empty register.
  std::filesystem::remove_all(host_.path() / "EInkan");
  const TDAT dat = Dat();
  TfrmEInMain form(dat);
  rig::RunModal([&] { form.ShowModal(); },
                {[&] {
                   // The grid has a header row plus one placeholder row.
                   EXPECT_EQ(form.grdName->RowCount(), 2);
                   EXPECT_EQ(form.grdName->Cells(1, 1), "（印鑑がありません）");
                   EXPECT_EQ(form.grdName->Cells(0, 1), std::string(1, '\0'));  // the disabled mark alone
                   // Mark 0 is used on the placeholder; with seals listed, the cursor row carries
                   // mark 2 and the other rows mark 1, as the next test shows.
                   EXPECT_EQ(form.SLG->GetRowMark(1), 0);
                   EXPECT_FALSE(form.grdName->isEnabled());
                   EXPECT_FALSE(form.edtSCode->isEnabled());
                   EXPECT_TRUE(form.btnAdd->isEnabled());
                   EXPECT_TRUE(form.btnClose->isEnabled());
                   EXPECT_FALSE(GuardOpen(form));
                   rig::Grab(&form, "register-empty");
                   rig::Click(form.btnClose);
                 }});
  EXPECT_EQ(Register(), "");  // written on close, the seal folder made
}

TEST_F(EInMain, ThePinOpensPinChangeAndDeleteOnlyOnceConfirmedWithEnter) {
  const TDAT dat = Dat();
  TfrmEInMain form(dat);
  rig::RunModal([&] { form.ShowModal(); },
                {[&] {
                   EXPECT_EQ(form.Caption(), "印鑑管理");
                   EXPECT_EQ(form.size(), QSize(332, 336));
                   EXPECT_EQ(form.grdName->Cells(1, 1), "測定");
                   EXPECT_EQ(form.grdName->Cells(1, 3), "承認");
                   EXPECT_EQ(form.SLG->GetRowMark(1), 2);
                   EXPECT_TRUE(form.edtSCode->hasFocus());
                   EXPECT_FALSE(GuardOpen(form));
                   rig::Grab(&form, "register-before-pin");
                   form.edtSCode->setFocus();
                   rig::Type(QStringLiteral("1"));
                   EXPECT_FALSE(GuardOpen(form));  // typed, not confirmed
                   rig::Key(Qt::Key_Return);
                   EXPECT_TRUE(GuardOpen(form));
                   EXPECT_EQ(form.ModalResult(), 0);  // Enter closes nothing
                   rig::Grab(&form, "register-after-pin");
                 },
                 [&] {
                   // The cursor move is a step of its own, so the checks on the new row run in the
                   // following step.
                   form.grdName->setFocus();
                   rig::Key(Qt::Key_Down);
                 },
                 [&] {
                   EXPECT_EQ(form.grdName->Row(), 2);
                   EXPECT_EQ(form.SLG->GetRowMark(2), 2);
                   EXPECT_EQ(form.SLG->GetRowMark(1), 1);
                   // Moving to another seal empties the PIN edit and closes the guard.
                   EXPECT_EQ(form.edtSCode->Text(), "");
                   EXPECT_FALSE(GuardOpen(form));
                   EnterPin(form, QStringLiteral("1"));  // 測定's PIN, not 確認's
                   EXPECT_FALSE(GuardOpen(form));
                   // Row 2 opens with "00000096" because its PIN is compared as the number 96, so
                   // leading zeros do not matter here, unlike in the PIN change dialog.
                   EnterPin(form, QStringLiteral("00000096"));
                   EXPECT_TRUE(GuardOpen(form));
                   rig::Key(Qt::Key_Escape);
                 }});
}

// A PIN that does not open the selected seal is said beside the noise it
// shows; typing again, another seal or the right PIN take the line away.
TEST_F(EInMain, AWrongPinIsSaidBesideThePicture) {
  const TDAT dat = Dat();
  TfrmEInMain form(dat);
  rig::RunModal([&] { form.ShowModal(); },
                {[&] {
                   EXPECT_FALSE(form.lblPinMismatch->isVisible()) << "nothing typed yet";
                   // "2" is not the first seal's PIN (that is "1"), so the label shows once Return
                   // confirms it.
                   EnterPin(form, QStringLiteral("2"));
                   EXPECT_TRUE(form.lblPinMismatch->isVisible());
                   EXPECT_EQ(form.lblPinMismatch->text(), QString::fromUtf8(u8"暗証番号が違います。"));
                   rig::Grab(&form, "register-wrong-pin");
                   // The edit now holds "23"; typing hides the label at once, and only Return
                   // shows it again.
                   rig::Type(QStringLiteral("3"));
                   EXPECT_FALSE(form.lblPinMismatch->isVisible()) << "typing";
                   rig::Key(Qt::Key_Return);
                   EXPECT_TRUE(form.lblPinMismatch->isVisible());
                   EnterPin(form, QStringLiteral("1"));
                   EXPECT_FALSE(form.lblPinMismatch->isVisible()) << "the seal's own PIN";
                   // A wrong PIN is left confirmed before the move, so the next step proves that
                   // the move alone hides the label.
                   EnterPin(form, QStringLiteral("2"));
                 },
                 [&] {
                   form.grdName->setFocus();
                   rig::Key(Qt::Key_Down);
                 },
                 [&] {
                   EXPECT_FALSE(form.lblPinMismatch->isVisible()) << "another seal";
                   rig::Key(Qt::Key_Escape);
                 }});
}

TEST_F(EInMain, DeletingTheFirstOfThreeSelectsTheNewFirstRowAndTheLastLeavesThePlaceholder) {
  const TDAT dat = Dat();
  TfrmEInMain form(dat);
  rig::RunModal([&] { form.ShowModal(); },
                {[&] {
                   EnterPin(form, QStringLiteral("1"));
                   // Answer queues the reply to the confirmation box ahead of the click; 2
                   // cancels, and the list keeps all three entries, each three strings long (name,
                   // file, number), so 3 × 3 = 9.
                   Answer(2);
                   rig::Click(form.btnDelete);
                   EXPECT_EQ(form.List().Count(), 9);  // cancelled
                   Answer(1);
                   // After a confirmed delete, the cursor stays on row 1, which now holds the
                   // former second seal; the guard closes because the PIN belonged to the deleted
                   // seal.
                   rig::Click(form.btnDelete);
                   EXPECT_EQ(Shown().back().kind, rtl::desktop::MsgKind::Confirmation);
                   EXPECT_EQ(form.grdName->RowCount(), 3);
                   EXPECT_EQ(form.grdName->Row(), 1);
                   EXPECT_EQ(form.grdName->Cells(1, 1), "確認");
                   EXPECT_EQ(form.SLG->GetRowMark(1), 2);
                   EXPECT_FALSE(GuardOpen(form));
                   // The remaining two seals are deleted the same way, each opened with its own
                   // PIN.
                   EnterPin(form, QStringLiteral("96"));
                   Answer(1);
                   rig::Click(form.btnDelete);
                   EnterPin(form, QStringLiteral("58132134"));
                   Answer(1);
                   rig::Click(form.btnDelete);
                   EXPECT_EQ(form.grdName->RowCount(), 2);
                   EXPECT_EQ(form.grdName->Cells(1, 1), "（印鑑がありません）");
                   EXPECT_EQ(form.SLG->GetRowMark(1), 0);
                   EXPECT_FALSE(form.grdName->isEnabled());
                   EXPECT_FALSE(form.edtSCode->isEnabled());
                   EXPECT_FALSE(GuardOpen(form));
                   rig::Click(form.btnClose);
                 }});
  EXPECT_EQ(Register(), "");
  // Deleting a seal also removes its seal file from the folder.
  for (const char* file : {"KAKUNIN.INB", "SHONIN.INB"}) EXPECT_FALSE(std::filesystem::exists(host_.path() / "EInkan" / file));
}

// An entry whose seal file is gone is said when it is selected; the PIN
// confirmed for the seal selected before opens nothing for it.
TEST_F(EInMain, AnEntryWithoutItsFileIsSaidAndLeavesTheGuardClosed) {
  // A fourth entry, in the register's three-line form, names a file that does not exist.
  host_.Write("EInkan/EInkan.EIL", Register() + "欠番\r\nGONE.INB\r\n100\r\n");
  const TDAT dat = Dat();
  TfrmEInMain form(dat);
  rig::RunModal([&] { form.ShowModal(); },
                {[&] {
                   EnterPin(form, QStringLiteral("1"));
                   EXPECT_TRUE(GuardOpen(form));
                   form.grdName->setFocus();
                   // The reply is queued before the move because selecting the entry raises an
                   // error box.
                   Answer(1);
                   // Ctrl+End jumps to the last row, the appended entry, which is row 4.
                   rig::Key(Qt::Key_End, Qt::ControlModifier);
                 },
                 [&] {
                   EXPECT_EQ(form.grdName->Row(), 4);
                   ASSERT_FALSE(Shown().empty());
                   EXPECT_EQ(Shown().back().kind, rtl::desktop::MsgKind::Error);
                   EXPECT_NE(LastBox().find("GONE.INB"), std::string::npos);
                   EXPECT_EQ(LastBox().find(TKstring::EncodeInt5(0)), std::string::npos);  // no code bytes
                   // The PIN confirmed for row 1 opens nothing for the new row, and the preview
                   // falls back to a single colour.
                   EXPECT_FALSE(GuardOpen(form));
                   EXPECT_EQ(ColoursShown(form.ImgEInkanPrv), 1);
                   rig::Key(Qt::Key_Escape);
                 }});
}

}  // namespace

// Tab from the PIN reaches the seal list, which frames its cursor row while
// it has the focus; the rest of the list looks as before.
TEST_F(EInMain, TabFromThePinFocusesTheSealListWithItsCursorRowFramed) {
  const TDAT dat = Dat();
  TfrmEInMain form(dat);
  rig::RunModal([&] { form.ShowModal(); },
                {[&] {
                   ASSERT_TRUE(form.edtSCode->hasFocus());
                   // The grid viewport is captured before Tab so that it can be compared with the
                   // later capture pixel by pixel.
                   const QImage before = form.grdName->viewport()->grab().toImage();
                   rig::Key(Qt::Key_Tab);
                   ASSERT_EQ(QApplication::focusWidget(), form.grdName);
                   const QImage after = form.grdName->viewport()->grab().toImage();
                   rig::Grab(&form, "register-tab-after-pin");
                   ASSERT_EQ(before.size(), after.size());
                   QRect changed;
                   // The loop grows changed to the bounding box of every pixel that differs
                   // between the two captures.
                   for (int y = 0; y < after.height(); ++y)
                     for (int x = 0; x < after.width(); ++x)
                       if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
                   EXPECT_FALSE(changed.isEmpty());
                   EXPECT_LE(changed.height(), form.grdName->RowHeights(1));  // the cursor row alone
                   rig::Key(Qt::Key_Escape);
                 }});
}
