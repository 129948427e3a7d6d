// The PIN change dialog "暗証番号変更": a new PIN typed twice.
#pragma once

#include <cstdint>

#include "platform/ui/Form.h"

class QPushButton;
class TFormControl;
class TPinEdit;

class TfrmCodeChange : public rtl::ui::TForm {
public:
  // Made for one modal run and freed after it.
  explicit TfrmCodeChange(QWidget* parent = nullptr);

  // The new PIN, set by OK.
  int32_t NewCode = 0;

  // Keeps the client size fixed and the window position in the registry.
  TFormControl* FormControl = nullptr;
  TPinEdit* edtSCode1;
  TPinEdit* edtSCode2;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  // A change of the first PIN empties the second.
  void edtSCode1Change();
  // OK only when both PINs are equal and not empty.
  void edtSCode2Change();
  void btnOKClick();
};
