// The e-seal picker in a dialog of its own, over a page settings file.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QVBoxLayout>

#include "lib/controls/ExtGrid2.h"
#include "lib/foundation/ExtString.h"
#include "platform/ui/Form.h"
#include "platform/ui/OwnerDraw.h"
#include "prf/src/dialogs/EInkan.h"
#include "prf/src/dialogs/EInkanPrp.h"
#include "prf/src/dialogs/FrmSetEInk.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/SealPin.h"
#include "tests/prf/src/dialogs/seals/SealDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

// The fixture writes a settings file with one seal section whose stored code is that of
// kMeasurePin, then builds the form, an owner widget laid out inside it, and the picker on that
// owner. The picker gets the service before LoadSeal reads the seal. The section title ends in "
// 測定者", space included, which is the same text that LoadSeal and SaveSeal are given.
class FrmSetEInk : public SealDialogHost {
protected:
  void SetUp() override {
    SealDialogHost::SetUp();
    WriteUsr("LQN21001.ini", "[Form Information]\r\nPaperSize=4\r\n[EInkan Attribute 測定者]\r\nName=$測定\r\n"
                             "FileName=EInkan\\測定.INB\r\nPassCode=" + TKstring::EncodeInt5(kMeasurePin) + "\r\n");
    plugin_ = MakePlugin();
    service_ = std::make_unique<TEInkan>();
    form_ = std::make_unique<rtl::ui::TForm>();
    // The form is the Qt parent of the owner and the owner is the parent of the picker, so
    // destroying the form also destroys the picker that picker_ points to.
    auto* owner = new QWidget(form_.get());
    auto* layout = new QVBoxLayout(form_.get());
    layout->addWidget(owner);
    picker_ = new TFrmSetEInk(owner);
    picker_->EInkan = service_.get();
    picker_->LoadSeal(*plugin_, "system", " 測定者", "1");
  }
  void TearDown() override {
    // The form goes first, so the picker is destroyed while the service and the plug-in it uses
    // still exist.
    form_.reset();
    service_.reset();
    plugin_.reset();
    SealDialogHost::TearDown();
  }
  void Run(std::vector<rig::Step> steps) {
    // Run always appends this step, so the modal loop that ShowModal enters ends once the given
    // steps have run.
    steps.push_back([this] { form_->Close(); });  // nothing on the form takes the focus
    rig::RunModal([&] { form_->ShowModal(); }, std::move(steps));
  }
  // The colour of the paint box's top-left pixel.
  QRgb Corner() const { return picker_->pbxEInk->grab().toImage().pixel(0, 0); }

  std::unique_ptr<TFramePlugin> plugin_;
  std::unique_ptr<TEInkan> service_;
  std::unique_ptr<rtl::ui::TForm> form_;
  TFrmSetEInk* picker_ = nullptr;
};

TEST_F(FrmSetEInk, ThePickerShowsItsChoiceFramedAndAClickChoosesAnother) {
  Run({[&] {
         // The picture sits 2 pixels inside the picker on every side: a 100 x 60 picker gives
         // QRect(2, 2, 96, 56).
         EXPECT_EQ(picker_->imgEInk->geometry(), QRect(2, 2, picker_->width() - 4, picker_->height() - 4));
         EXPECT_TRUE(ShowsSeal(picker_->imgEInk));
         // The black corner is the frame drawn while Framed is set; after Framed is cleared and
         // the box repaints, the same pixel reads white.
         EXPECT_EQ(Corner(), qRgb(0, 0, 0));
         rig::Grab(form_.get(), "seal-picker");
         picker_->Framed = false;
         picker_->pbxEInk->update();
         EXPECT_EQ(Corner(), qRgb(255, 255, 255));
         // The click opens the chooser as a nested modal dialog. The first step sees the current
         // seal on row 1 with its PIN "1" and moves down a row; the second types 96 (kConfirmPin)
         // and confirms, which makes 確認 the choice.
         rig::RunModal([&] { rig::Click(picker_->imgEInk); },
                       {[] {
                         auto& chooser = dynamic_cast<TfrmEInkanPrp&>(*rig::ActiveModal());
                         EXPECT_EQ(chooser.grdName->Row(), 1);
                         EXPECT_EQ(chooser.edtSCode->Text(), "1");
                         chooser.grdName->setFocus();
                         rig::Key(Qt::Key_Down);
                       },
                        [] {
                          auto& chooser = dynamic_cast<TfrmEInkanPrp&>(*rig::ActiveModal());
                          chooser.edtSCode->setFocus();
                          rig::Type(QStringLiteral("96"));
                          rig::Click(chooser.btnOK);
                        }});
       }});
  EXPECT_EQ(picker_->Seal.Name, "確認");
  EXPECT_EQ(picker_->Seal.PassCode, kConfirmPin);
  // The choice is saved and then read back through the service into a fresh record. SealPath turns
  // the UTF-8 file name into the CP932 path under the seal folder.
  picker_->SaveSeal("system", "1", " 測定者");
  TEInkanInformation stored;
  service_->LoadSeal(*plugin_, "system", stored, " 測定者", "1");
  EXPECT_EQ(stored.Name, "確認");
  EXPECT_EQ(stored.FileName, SealPath("KAKUNIN.INB"));
  EXPECT_EQ(stored.PassCode, kConfirmPin);
}

TEST_F(FrmSetEInk, APickerThatIsNotChoosableOpensNothing) {
  // Choosable is cleared before the form is shown, so the click finds the form still the active
  // modal widget and the loaded seal 測定 stays.
  picker_->Choosable = false;
  Run({[&] {
    rig::Click(picker_->imgEInk);
    EXPECT_EQ(QApplication::activeModalWidget(), form_.get());
  }});
  EXPECT_EQ(picker_->Seal.Name, "測定");
}

}  // namespace
