// The seal chooser "簡易電子認証": picks the seal and PIN of one seal choice
// among the registered seals, with a preview of what will print. OK takes
// a PIN only when it opens the chosen seal's file.
#pragma once

#include <cstdint>
#include <string>

#include "prf/src/dialogs/SealListForm.h"

class QPushButton;

class TfrmEInkanPrp : public TSealListForm {
public:
  // Reads the register of dat, each file line made the full path of its
  // file (made for one modal run, freed after it).
  explicit TfrmEInkanPrp(const TDAT& dat, QWidget* parent = nullptr);

  // The choice: set before the run, read back after OK (FileName the full
  // path of the seal file).
  std::string Name;
  std::string FileName;
  int32_t PassCode = 0;

  QPushButton* btnOK;      // result 1
  QPushButton* btnCancel;  // "ｷｬﾝｾﾙ"
  QPushButton* btnClear;   // "クリア", result 4

private:
  // The given choice selected, appended for this run when the register does
  // not hold its seal; the given PIN shown.
  void FormShow();
  void RefreshGrid();
  void SLGChange() override;
  void edtSCodeKeyPress(std::string& key);
  // Loads the selected seal with pin and previews it.
  void ShowSelected(int32_t pin);
  void btnOKClick();

  std::string SealPathOf(const std::string& line) const override { return line; }

  bool shown_ = false;
};
