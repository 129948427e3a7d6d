/*
 * Builds the PIN change form and keeps OK enabled only while both PIN fields hold the same
 * non-empty text. OK's click turns the first field into NewCode with PinOf, and its modal result 1
 * then ends the run.
 */
#include "prf/src/dialogs/CodeChange.h"

#include <QLabel>
#include <QPushButton>

#include "lib/controls/FormControl.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/SealPin.h"

using rtl::ui::ToQString;

TfrmCodeChange::TfrmCodeChange(QWidget* parent)
    : rtl::ui::TForm(parent),
      edtSCode1(new TPinEdit(this)),
      edtSCode2(new TPinEdit(this)),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnCancel(new QPushButton(ToQString("ｷｬﾝｾﾙ"), this)) {
  SetName("frmCodeChange");
  SetCaption("暗証番号変更");
  resize(169, 99);
  FormControl = new TFormControl(this);

  // Results 1 and 2 let the caller tell OK from Cancel.
  rtl::ui::SetModalResult(btnOK, 1);
  rtl::ui::SetModalResult(btnCancel, 2);
  btnOK->setDefault(true);
  // Both fields start empty, so OK starts disabled until edtSCode2Change finds a match.
  btnOK->setEnabled(false);

  auto* label1 = new QLabel(ToQString("暗証番号"), this);
  auto* label2 = new QLabel(ToQString("暗証番号確認用"), this);
  label1->setGeometry(6, 11, 88, 18);
  label2->setGeometry(6, 38, 88, 18);
  edtSCode1->setGeometry(94, 8, 69, 22);
  edtSCode2->setGeometry(94, 35, 69, 22);
  btnOK->setGeometry(8, 66, 74, 26);
  btnCancel->setGeometry(88, 66, 74, 26);

  rtl::ui::Events(edtSCode1).OnChange = [this](QWidget*) { edtSCode1Change(); };
  rtl::ui::Events(edtSCode2).OnChange = [this](QWidget*) { edtSCode2Change(); };
  rtl::ui::Events(btnOK).OnClick = [this](QWidget*) { btnOKClick(); };
  FormControl->Loaded();
}

void TfrmCodeChange::edtSCode1Change() {
  // The confirmation must be typed again after any edit of the first PIN. The direct call updates
  // OK whether or not clear raises a change event.
  edtSCode2->clear();
  edtSCode2Change();
}

void TfrmCodeChange::edtSCode2Change() {
  // For example, "1234" and "1234" enable OK, while "1234" and "123" or two empty fields leave it
  // disabled.
  btnOK->setEnabled(!edtSCode1->Text().empty() && edtSCode1->Text() == edtSCode2->Text());
}

void TfrmCodeChange::btnOKClick() { NewCode = PinOf(edtSCode1->Text()); }
