// The seal chooser over the sample seal folder.
#include <gtest/gtest.h>

#include <filesystem>

#include <QLabel>
#include <QPushButton>

#include "lib/controls/ExtGrid2.h"
#include "lib/controls/SelGrid.h"
#include "prf/src/dialogs/EInkanPrp.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/SealPin.h"
#include "tests/prf/src/dialogs/seals/SealDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

// Run hands the script to RunModal and returns the ShowModal result, so tests can check the end
// code of the dialog.
class EInkanPrp : public SealDialogHost {
protected:
  int Run(TfrmEInkanPrp& form, std::vector<rig::Step> steps) {
    int result = 0;
    rig::RunModal([&] { result = form.ShowModal(); }, std::move(steps));
    return result;
  }
};

TEST_F(EInkanPrp, AnEmptyRegisterShowsThePlaceholderAndNoOk) {
  // Removing only the register file keeps the seal files but leaves nothing to list.
  std::filesystem::remove(host_.path() / "EInkan/EInkan.EIL");
  TfrmEInkanPrp form(Dat());
  Run(form, {[&] {
               EXPECT_EQ(form.grdName->Cells(1, 1), "印鑑がありません。");
               EXPECT_FALSE(form.grdName->isEnabled());
               EXPECT_FALSE(form.btnOK->isEnabled());
               EXPECT_EQ(ColoursShown(form.ImgEInkanPrv), 1);
               rig::Grab(&form, "chooser-empty");
               rig::Click(form.btnCancel);
             }});
}

TEST_F(EInkanPrp, TheGivenChoiceIsSelectedWithItsPinAndAChangeOfSeatEmptiesThePin) {
  TfrmEInkanPrp form(Dat());
  // Name, FileName and PassCode set before ShowModal are the given choice; the dialog selects the
  // matching row and fills the PIN edit from PassCode.
  form.Name = "承認";
  form.FileName = SealPath("SHONIN.INB");
  form.PassCode = kApprovePin;
  Run(form, {[&] {
               EXPECT_EQ(form.Caption(), "簡易電子認証");
               EXPECT_EQ(form.grdName->RowCount(), 4);
               EXPECT_EQ(form.grdName->Row(), 3);
               EXPECT_EQ(form.SLG->GetRowMark(3), 2);
               EXPECT_EQ(form.edtSCode->Text(), "58132134");
               EXPECT_TRUE(form.btnOK->isEnabled());
               EXPECT_TRUE(ShowsSeal(form.ImgEInkanPrv));
               rig::Grab(&form, "chooser");
               form.grdName->setFocus();
               // Moving up to row 2 empties the PIN edit, so that row's preview starts as noise.
               rig::Key(Qt::Key_Up);
             },
             [&] {
               EXPECT_EQ(form.grdName->Row(), 2);
               EXPECT_EQ(form.edtSCode->Text(), "");
               const QImage noise = form.ImgEInkanPrv->grab().toImage();
               form.edtSCode->setFocus();
               rig::Type(QStringLiteral("96"));
               // Return confirms the typed PIN; the dialog stays open and the preview changes from
               // the noise to the seal.
               rig::Key(Qt::Key_Return);
               EXPECT_TRUE(form.isVisible());
               EXPECT_NE(form.ImgEInkanPrv->grab().toImage(), noise);
               rig::Click(form.btnOK);
             }});
  // OK replaces all three choice fields with row 2's name, full seal path and PIN.
  EXPECT_EQ(form.Name, "確認");
  EXPECT_EQ(form.FileName, SealPath("KAKUNIN.INB"));
  EXPECT_EQ(form.PassCode, kConfirmPin);
}

TEST_F(EInkanPrp, ASealNoLongerRegisteredIsListedAtTheEndAndPreselected) {
  // A copy of a seal file that is not registered, given as the choice, is appended as a fifth row:
  // the header, three registered seals, then this one.
  std::filesystem::copy_file(host_.path() / "EInkan/KAKUNIN.INB", host_.path() / "EInkan/OLD.INB");
  TfrmEInkanPrp form(Dat());
  form.Name = "承認";  // the registered 承認 is another picture
  form.FileName = SealPath("OLD.INB");
  form.PassCode = kConfirmPin;
  const int result = Run(form, {[&] {
                                  ASSERT_EQ(form.grdName->RowCount(), 5);
                                  EXPECT_EQ(form.grdName->Cells(1, 4), "承認");
                                  EXPECT_EQ(form.grdName->Row(), 4);
                                  EXPECT_EQ(form.SLG->GetRowMark(4), 2);
                                  rig::Click(form.btnOK);
                                }});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(form.FileName, SealPath("OLD.INB"));
  // Listing that choice writes nothing to the register, which still equals the sample file.
  EXPECT_EQ(Register(), TempFolder::ReadFile(std::filesystem::path(LQN_SAMPLES_DIR) / "EInkan/EInkan.EIL"));
}

TEST_F(EInkanPrp, OkRefusesAPinThatDoesNotOpenTheChosenSeal) {
  TfrmEInkanPrp form(Dat());
  form.Name = "承認";
  form.FileName = SealPath("SHONIN.INB");
  form.PassCode = kApprovePin;
  const int result = Run(form, {[&] {
                                  form.edtSCode->clear();
                                  form.edtSCode->setFocus();
                                  rig::Type(QStringLiteral("2"));
                                  // The reply is queued for the information box that the refused
                                  // OK raises.
                                  Answer(1);
                                  rig::Click(form.btnOK);
                                },
                                [&] {
                                  EXPECT_TRUE(form.isVisible());
                                  ASSERT_EQ(Shown().size(), 1u);
                                  EXPECT_EQ(LastBox(), "暗証番号が違います。");
                                  EXPECT_EQ(Shown()[0].kind, rtl::desktop::MsgKind::Information);
                                  EXPECT_EQ(QApplication::focusWidget(), form.edtSCode);
                                  // The refused OK leaves PassCode at its given value and keeps
                                  // the dialog open with the focus on the PIN edit.
                                  EXPECT_EQ(form.PassCode, kApprovePin);
                                  form.edtSCode->clear();
                                  rig::Type(QStringLiteral("58132134"));
                                  rig::Click(form.btnOK);
                                }});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(form.PassCode, kApprovePin);
  // The accepted OK raises no box, so the count is still the one box from the refusal.
  EXPECT_EQ(Shown().size(), 1u);
}

// A given or typed PIN that does not open the chosen seal is said beside
// the noise it shows.
TEST_F(EInkanPrp, AWrongPinIsSaidBesideThePicture) {
  TfrmEInkanPrp form(Dat());
  form.Name = "承認";
  form.FileName = SealPath("SHONIN.INB");
  // Adding one to the right PIN makes the given PIN wrong, so the label shows as soon as the
  // dialog opens.
  form.PassCode = kApprovePin + 1;
  Run(form, {[&] {
    EXPECT_TRUE(form.lblPinMismatch->isVisible()) << "the given PIN";
    rig::Grab(&form, "chooser-wrong-pin");
    form.edtSCode->clear();
    // Clearing the edit hides the label even before anything is typed.
    EXPECT_FALSE(form.lblPinMismatch->isVisible());
    form.edtSCode->setFocus();
    rig::Type(QStringLiteral("58132134"));
    rig::Key(Qt::Key_Return);
    EXPECT_FALSE(form.lblPinMismatch->isVisible()) << "the seal's own PIN";
    rig::Click(form.btnCancel);
  }});
}

TEST_F(EInkanPrp, ClearEndsWithFour) {
  TfrmEInkanPrp form(Dat());
  // Clear ends the dialog with 4, apart from OK's 1.
  EXPECT_EQ(Run(form, {[&] { rig::Click(form.btnClear); }}), 4);
}

}  // namespace
