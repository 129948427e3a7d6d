// The PIN change dialog: OK only for a PIN typed twice alike.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

#include "prf/src/dialogs/CodeChange.h"
#include "prf/src/dialogs/SealPin.h"
#include "tests/support/UiRig.h"

namespace {

// The checks run as one step while the dialog is open; ShowModal returns only after the final OK
// click, so result and NewCode are checked after RunModal.
TEST(CodeChange, OkTakesAPinTypedTwiceAlikeAndAChangeOfTheFirstEmptiesTheSecond) {
  TfrmCodeChange form;
  int result = 0;
  rig::RunModal([&] { result = form.ShowModal(); },
                {[&] {
                   EXPECT_EQ(form.Caption(), "暗証番号変更");
                   EXPECT_EQ(form.size(), QSize(169, 99));
                   EXPECT_FALSE(form.btnOK->isEnabled());
                   form.edtSCode1->setFocus();
                   rig::Type(QStringLiteral("0042"));
                   rig::Key(Qt::Key_Tab);
                   // Tab moved the focus to the second edit, so this typing lands there; OK stays
                   // off because the two texts are compared, not their numbers.
                   rig::Type(QStringLiteral("042"));
                   EXPECT_FALSE(form.btnOK->isEnabled());  // the same number, another text
                   form.edtSCode2->clear();
                   rig::Type(QStringLiteral("0042"));
                   EXPECT_TRUE(form.btnOK->isEnabled());
                   rig::Grab(&form, "code-change");
                   form.edtSCode1->setFocus();
                   // Backspace turns the first edit's "0042" into "004"; any change to the first
                   // edit empties the second, so OK is off until both are typed alike again.
                   rig::Key(Qt::Key_Backspace);
                   EXPECT_EQ(form.edtSCode2->Text(), "");
                   EXPECT_FALSE(form.btnOK->isEnabled());
                   // Typing "2" makes the first edit "0042" again, and the second edit is filled
                   // to match, so the OK click returns 1 and NewCode becomes 42 with the leading
                   // zeros dropped.
                   rig::Type(QStringLiteral("2"));
                   form.edtSCode2->setFocus();
                   rig::Type(QStringLiteral("0042"));
                   rig::Click(form.btnOK);
                 }});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(form.NewCode, 42);
}

TEST(CodeChange, PinEditsTakeEightDigitsAndNothingElse) {
  TfrmCodeChange form;
  rig::RunModal([&] { form.ShowModal(); }, {[&] {
                  form.edtSCode1->setFocus();
                  // Only digits are kept, and the edit stops at eight: from "12a-3.4 5678901" the
                  // digits 1 to 8 are kept and "901" no longer fits.
                  rig::Type(QStringLiteral("12a-3.4 5678901"));
                  EXPECT_EQ(form.edtSCode1->Text(), "12345678");
                  EXPECT_EQ(form.edtSCode1->echoMode(), QLineEdit::Password);
                  EXPECT_FALSE(rig::TakesInputMethod(form.edtSCode1));
                  // Seeding the clipboard lets the check below show whether Ctrl+C or Ctrl+X wrote
                  // anything to it.
                  QApplication::clipboard()->setText(QStringLiteral("kept"));
                  form.edtSCode1->selectAll();
                  rig::Key(Qt::Key_C, Qt::ControlModifier);
                  rig::Grab(&form, "code-change-typed");
                  rig::Key(Qt::Key_X, Qt::ControlModifier);
                  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));  // no copy out
                  EXPECT_EQ(form.edtSCode1->Text(), "");  // a cut only deletes
                  // Escape ends the dialog so that RunModal returns; this test does not check the
                  // result.
                  rig::Key(Qt::Key_Escape);
                }});
}

}  // namespace
