// The seal service's showing side: choices shown in an image, the chooser
// run for a choice, and the register run with the plug-in object's flag;
// and one scripted run through every seal dialog, the files compared
// byte for byte after each step.
#include <gtest/gtest.h>

#include <filesystem>

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "lib/controls/ExtGrid2.h"
#include "lib/controls/SelGrid.h"
#include "lib/controls/MovEdit.h"
#include "lib/foundation/ExtString.h"
#include "prf/src/dialogs/AddEInkan.h"
#include "prf/src/dialogs/CodeChange.h"
#include "prf/src/dialogs/EInMain.h"
#include "prf/src/dialogs/EInkan.h"
#include "prf/src/dialogs/EInkanPrp.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/SealImage.h"
#include "prf/src/dialogs/SealPin.h"
#include "prf/src/dialogs/SealPreview.h"
#include "prf/src/dialogs/SealRegister.h"
#include "tests/prf/src/dialogs/seals/SealDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a plug-in object, a TEInkan service loaded through it, and a 111 × 64 image to
// show choices in.
class EInkanService : public SealDialogHost {
protected:
  void SetUp() override {
    SealDialogHost::SetUp();
    plugin_ = MakePlugin();
    TEInkanInformation none;
    service_ = std::make_unique<TEInkan>();  // its seal paths are the host folder's
    service_->LoadSeal(*plugin_, "system", none, " 印鑑欄 0", "1");  // remembers the plug-in object
    image_ = std::make_unique<TImage>();
    image_->resize(111, 64);
  }
  void TearDown() override {
    // Teardown runs in the reverse order of SetUp, so the service goes before the plug-in object
    // it remembers, and both go before the host folder.
    image_.reset();
    service_.reset();
    plugin_.reset();
    SealDialogHost::TearDown();
  }

  // Runs the register dialog with steps given the dialog.
  void RunRegister(std::vector<std::function<void(TfrmEInMain&)>> steps) {
    // The dialog is found in the first step, since it exists only once ShowRegister has opened it;
    // later steps reuse the pointer, which they capture by reference.
    TfrmEInMain* form = nullptr;
    std::vector<rig::Step> script;
    for (auto& step : steps)
      script.push_back([&form, step] {
        if (!form) form = dynamic_cast<TfrmEInMain*>(rig::ActiveModal());
        // A failed ASSERT returns from the lambda, so the step is skipped instead of dereferencing
        // a null pointer.
        ASSERT_NE(form, nullptr);
        step(*form);
      });
    rig::RunModal([&] { service_->ShowRegister(); }, std::move(script));
  }
  // Runs the chooser for seal with steps given the chooser; its result.
  void RunChooser(TEInkanInformation& seal, std::vector<std::function<void(TfrmEInkanPrp&)>> steps) {
    TfrmEInkanPrp* form = nullptr;
    std::vector<rig::Step> script;
    for (auto& step : steps)
      script.push_back([&form, step] {
        if (!form) form = dynamic_cast<TfrmEInkanPrp*>(rig::ActiveModal());
        ASSERT_NE(form, nullptr);
        step(*form);
      });
    // ChooseSeal writes the chooser's outcome back into seal and shows it in the image, as the
    // tests check afterwards.
    rig::RunModal([&] { service_->ChooseSeal(*image_, seal); }, std::move(script));
  }
  static void EnterPin(QLineEdit* edit, const QString& pin) {
    edit->setFocus();
    edit->clear();
    rig::Type(pin);
    rig::Key(Qt::Key_Return);
  }

  std::unique_ptr<TFramePlugin> plugin_;
  std::unique_ptr<TEInkan> service_;
  std::unique_ptr<TImage> image_;
};

TEST_F(EInkanService, ShowSealShowsTheSealOrNoiseAndWhitensAChoiceWithoutItsFile) {
  // The fields are, in order, Name, FileName relative to the host folder, PassCode and Suffix.
  TEInkanInformation seal{"承認", "EInkan\\SHONIN.INB", kApprovePin, " 印鑑欄 0"};
  service_->ShowSeal(*image_, seal);
  EXPECT_TRUE(ShowsSeal(image_.get()));
  EXPECT_EQ(seal.FileName, "EInkan\\SHONIN.INB");
  const QImage shown = image_->grab().toImage();
  // With a wrong PIN, the same seal shows differently, as noise.
  seal.PassCode = 2;
  service_->ShowSeal(*image_, seal);
  EXPECT_NE(image_->grab().toImage(), shown);

  // The three cases are a file that does not exist, a path that leaves the seal folder, and an
  // empty path; each gives a single-colour image and empties only FileName.
  for (const char* missing : {"EInkan\\NONE.INB", "EInkan\\..\\Yek\\x.INB", ""}) {
    TEInkanInformation gone{"承認", missing, kApprovePin, " 印鑑欄 0"};
    service_->ShowSeal(*image_, gone);
    EXPECT_EQ(ColoursShown(image_.get()), 1) << missing;
    EXPECT_EQ(gone.FileName, "");
    EXPECT_EQ(gone.Name, "承認");
    EXPECT_EQ(gone.PassCode, kApprovePin);
  }
}

// A host folder copied or moved since the seal was chosen: the choice names
// the seal file of the old host folder, and the file of that name in this
// one's seal folder shows, for the chooser too; the choice keeps its file
// as stored, so that an OK stores it unchanged.
TEST_F(EInkanService, ASealChosenInAnotherHostFolderShowsByItsName) {
  const std::string old = "\\gone\\host\\EInkan\\SHONIN.INB";
  TEInkanInformation seal{"承認", old, kApprovePin, " 印鑑欄 0"};
  service_->ShowSeal(*image_, seal);
  EXPECT_TRUE(ShowsSeal(image_.get()));
  EXPECT_EQ(seal.FileName, old);
  RunChooser(seal, {[](TfrmEInkanPrp& form) {
               EXPECT_TRUE(form.btnClear->isEnabled()) << "the choice is kept";
               // The chooser finds the file by its name in this host's seal folder, while
               // seal.FileName keeps the old path.
               EXPECT_EQ(form.FileName, ExistingSealFile("EInkan\\SHONIN.INB"));
               rig::Click(form.btnCancel);
             }});
  EXPECT_EQ(seal.FileName, old);
}

TEST_F(EInkanService, ClearEmptiesTheChoiceAndWhitensTheImageAndCancelLeavesBoth) {
  TEInkanInformation seal{"承認", "EInkan\\SHONIN.INB", kApprovePin, " 印鑑欄 0"};
  service_->ShowSeal(*image_, seal);
  const QImage shown = image_->grab().toImage();
  RunChooser(seal, {[](TfrmEInkanPrp& form) {
               EXPECT_FALSE(form.gbxSize->isVisibleTo(&form));
               EXPECT_TRUE(form.btnClear->isEnabled());
               rig::Click(form.btnCancel);
             }});
  EXPECT_EQ(seal.Name, "承認");
  EXPECT_EQ(seal.PassCode, kApprovePin);
  EXPECT_EQ(image_->grab().toImage(), shown);

  // Clear empties Name, FileName and PassCode but keeps Suffix, and whitens the image.
  RunChooser(seal, {[](TfrmEInkanPrp& form) { rig::Click(form.btnClear); }});
  EXPECT_EQ(seal.Name, "");
  EXPECT_EQ(seal.FileName, "");
  EXPECT_EQ(seal.PassCode, 0);
  EXPECT_EQ(seal.Suffix, " 印鑑欄 0");
  EXPECT_EQ(ColoursShown(image_.get()), 1);

  RunChooser(seal, {[](TfrmEInkanPrp& form) {
               EXPECT_FALSE(form.btnClear->isEnabled());  // nothing to clear
               // With nothing chosen, the cursor starts on row 1.
               EXPECT_EQ(form.grdName->Row(), 1);
               rig::Click(form.btnCancel);
             }});
}

TEST_F(EInkanService, AChoiceWhoseFileIsGoneStartsEmpty) {
  TEInkanInformation seal{"承認", "EInkan\\GONE.INB", kApprovePin, " 印鑑欄 0"};
  // The missing file is not listed as an extra row, unlike an unregistered file that exists, and
  // the choice comes back emptied.
  RunChooser(seal, {[](TfrmEInkanPrp& form) {
               EXPECT_EQ(form.edtSCode->Text(), "");
               EXPECT_EQ(form.grdName->RowCount(), 4);
               rig::Click(form.btnCancel);
             }});
  EXPECT_EQ(seal.Name, "");
  EXPECT_EQ(seal.PassCode, 0);
}

TEST_F(EInkanService, TheChangedFlagIsSetByANewPinOrADeleteNeverByAnAppendedSealAndStaysSet) {
  // A 30 × 30 bitmap gives the add dialog a file to list.
  host_.Write("seal.bmp", FramedBmp(30, 30));
  RunRegister({[](TfrmEInMain& form) {
                 EXPECT_FALSE(form.gbxSize->isVisibleTo(&form));
                 rig::RunModal([&] { rig::Click(form.btnAdd); },
                               {[] {
                                 auto& add = dynamic_cast<TfrmAddEInkan&>(*rig::ActiveModal());
                                 // A file, a name and two equal PINs are what enable OK in the add
                                 // dialog.
                                 add.FLB->setCurrentRow(0);
                                 add.edtName->SetText("検査");
                                 add.edtSCode1->SetText("5");
                                 add.edtSCode2->SetText("5");
                                 EXPECT_TRUE(add.btnOK->isEnabled());
                                 rig::Click(add.btnOK);
                               }});
               },
               [](TfrmEInMain& form) {
                 // The new seal is appended as row 4 and selected.
                 EXPECT_EQ(form.grdName->Row(), 4);
                 rig::Click(form.btnClose);
               }});
  // Adding a seal does not set the flag.
  EXPECT_FALSE(plugin_->SealRegisterChanged);

  RunRegister({[](TfrmEInMain&) { rig::Key(Qt::Key_Escape); }});
  EXPECT_FALSE(plugin_->SealRegisterChanged);

  RunRegister({[](TfrmEInMain& form) {
                 EnterPin(form.edtSCode, QStringLiteral("1"));
                 Answer(1);
                 rig::Click(form.btnDelete);
                 // The delete sets the flag, and a later run that changes nothing does not reset
                 // it.
                 rig::Click(form.btnClose);
               }});
  EXPECT_TRUE(plugin_->SealRegisterChanged);
  RunRegister({[](TfrmEInMain& form) { rig::Click(form.btnClose); }});
  EXPECT_TRUE(plugin_->SealRegisterChanged);

  // The flag is reset by hand so that the PIN change alone is tested.
  plugin_->SealRegisterChanged = false;
  RunRegister({[](TfrmEInMain& form) {
                 EnterPin(form.edtSCode, QStringLiteral("96"));
                 rig::RunModal([&] { rig::Click(form.btnCodeChange); },
                               {[] {
                                 auto& change = dynamic_cast<TfrmCodeChange&>(*rig::ActiveModal());
                                 change.edtSCode1->SetText("97");
                                 change.edtSCode2->SetText("97");
                                 rig::Click(change.btnOK);
                               }});
                 rig::Click(form.btnClose);
               }});
  EXPECT_TRUE(plugin_->SealRegisterChanged);
}

// A seal registered from a bitmap, opened with its PIN, given a new PIN,
// chosen and deleted; the register and the seal file after each step are
// the bytes the seal core writes for that state.
TEST_F(EInkanService, OneSealThroughEveryDialogLeavesTheFilesItsStepsMake) {
  host_.Write("seal.bmp", FramedBmp(60, 40));
  TSealBitmap bitmap;
  bitmap.LoadFromFile(Dat().HostFolder + "seal.bmp");
  TempFolder elsewhere;
  // The expected bytes come from writing the same bitmap with WriteSealImage into another folder,
  // so sealFileOf(pin) is the file the seal core makes for that PIN.
  const TDAT expected(elsewhere.Win());
  const auto sealFileOf = [&](int32_t pin) {
    WriteSealImage(expected, "KENSA.INB", pin, bitmap);
    return elsewhere.Read("EInkan/KENSA.INB");
  };
  // A seal opens for a PIN when the code given to OpenSealPicture equals the code stored in the
  // file.
  const auto opens = [&](int32_t pin) {
    const std::unique_ptr<TGraphic> picture = OpenSealPicture(pin, SealPath("KENSA.INB"));
    const auto& seal = static_cast<const TGraphicINB&>(*picture);
    return seal.GivenCode() == seal.StoredCode();
  };
  const std::string sample = Register();
  // The expected register is the sample plus one three-line entry: name, file name and number.
  const std::string withNew = sample + "検査\r\nKENSA.INB\r\n100\r\n";

  RunRegister({[&](TfrmEInMain& form) {
                 rig::RunModal([&] { rig::Click(form.btnAdd); },
                               {[] {
                                 auto& add = dynamic_cast<TfrmAddEInkan&>(*rig::ActiveModal());
                                 add.FLB->setCurrentRow(0);
                                 add.edtName->setFocus();
                                 rig::Commit(QStringLiteral("検査"));
                                 add.edtFileName->setFocus();
                                 // Selecting all the text first makes "KENSA" replace the file
                                 // name the add dialog proposes.
                                 add.edtFileName->selectAll();
                                 rig::Type(QStringLiteral("KENSA"));
                                 add.edtSCode1->setFocus();
                                 rig::Type(QStringLiteral("1234"));
                                 add.edtSCode2->setFocus();
                                 rig::Type(QStringLiteral("1234"));
                                 rig::Click(add.btnOK);
                               }});
                 rig::ActiveModal();  // the register dialog active again
                 EXPECT_EQ(SealFile("KENSA.INB"), sealFileOf(1234));
                 EXPECT_EQ(Register(), sample);  // the register is written as the dialog closes
                 EXPECT_EQ(form.grdName->Row(), 4);
                 EXPECT_EQ(form.SLG->GetRowMark(4), 2);
                 EXPECT_FALSE(form.btnDelete->isEnabled());
                 EnterPin(form.edtSCode, QStringLiteral("1234"));
                 EXPECT_TRUE(form.btnDelete->isEnabled());
                 EXPECT_TRUE(ShowsSeal(form.ImgEInkanPrv));
                 rig::RunModal([&] { rig::Click(form.btnCodeChange); },
                               {[] {
                                 auto& change = dynamic_cast<TfrmCodeChange&>(*rig::ActiveModal());
                                 change.edtSCode1->setFocus();
                                 rig::Type(QStringLiteral("5678"));
                                 change.edtSCode2->setFocus();
                                 rig::Type(QStringLiteral("5678"));
                                 rig::Click(change.btnOK);
                               }});
                 rig::ActiveModal();
                 // After the PIN change, the file equals one written afresh with 5678, only the
                 // new PIN opens it, and the bitmap read back is unchanged.
                 EXPECT_EQ(SealFile("KENSA.INB"), sealFileOf(5678));
                 EXPECT_TRUE(opens(5678));
                 EXPECT_FALSE(opens(1234));
                 TSealBitmap read;
                 ReadSealImage(Dat(), "KENSA.INB", read);
                 EXPECT_EQ(read.Bytes(), bitmap.Bytes());
                 // A PIN change empties the PIN edit, turns the preview to noise and closes the
                 // guard until the new PIN is confirmed.
                 EXPECT_EQ(form.edtSCode->Text(), "");
                 EXPECT_TRUE(ShowsNoise(form.ImgEInkanPrv));
                 EXPECT_FALSE(form.btnDelete->isEnabled());
                 EnterPin(form.edtSCode, QStringLiteral("5678"));
                 EXPECT_TRUE(form.btnDelete->isEnabled());
                 rig::Click(form.btnClose);
               }});
  EXPECT_EQ(Register(), withNew);
  EXPECT_EQ(SealFile("KENSA.INB"), sealFileOf(5678));

  TEInkanInformation seal{"", "", 0, " 印鑑欄 0"};
  RunChooser(seal, {[](TfrmEInkanPrp& form) {
                      form.grdName->setFocus();
                      // The jump to the last row is a step of its own; the next step finds the new
                      // seal at row 4.
                      rig::Key(Qt::Key_End, Qt::ControlModifier);
                    },
                    [](TfrmEInkanPrp& form) {
                      EXPECT_EQ(form.grdName->Row(), 4);
                      form.edtSCode->setFocus();
                      rig::Type(QStringLiteral("5678"));
                      rig::Click(form.btnOK);
                    }});
  EXPECT_EQ(seal.Name, "検査");
  // The chooser stores the full seal path, not the relative form used in the other tests.
  EXPECT_EQ(seal.FileName, SealPath("KENSA.INB"));
  EXPECT_EQ(seal.PassCode, 5678);
  EXPECT_TRUE(ShowsSeal(image_.get()));
  EXPECT_EQ(Register(), withNew);
  EXPECT_EQ(SealFile("KENSA.INB"), sealFileOf(5678));

  RunRegister({[](TfrmEInMain& form) {
                 form.grdName->setFocus();
                 rig::Key(Qt::Key_End, Qt::ControlModifier);
               },
               [](TfrmEInMain& form) {
                 EnterPin(form.edtSCode, QStringLiteral("5678"));
                 Answer(1);
                 rig::Click(form.btnDelete);
                 // The confirmation text is compared exactly, including its "\n\r" line break.
                 EXPECT_EQ(LastBox(), "選択されている印鑑を削除します。\n\rよろしいですか?");
                 // After the last row is deleted, the cursor moves up to row 3.
                 EXPECT_EQ(form.grdName->Row(), 3);
                 rig::Click(form.btnClose);
               }});
  // The seal file is deleted, and the register written on close is the sample again.
  EXPECT_FALSE(fs::exists(host_.path() / "EInkan/KENSA.INB"));
  EXPECT_EQ(Register(), sample);
}

}  // namespace
