// The seal register dialog "印鑑管理": lists the registered seals, previews
// the selected one with a typed PIN, and adds seals, changes a seal's PIN
// and deletes seals. The PIN guards the PIN change and the delete: they are
// open only once the selected seal's PIN has been typed and confirmed with
// Enter. Seal files are written and deleted at once; the register file is
// written whenever the dialog hides.
#pragma once

#include "prf/src/dialogs/SealListForm.h"

class QPushButton;

class TfrmEInMain : public TSealListForm {
public:
  // Reads the register of dat (made for one modal run, freed after it).
  explicit TfrmEInMain(const TDAT& dat, QWidget* parent = nullptr);

  QPushButton* btnAdd;         // "新 規 登 録"
  QPushButton* btnCodeChange;  // "暗証番号変更"
  QPushButton* btnDelete;      // "削　　 　除"
  QPushButton* btnClose;       // "閉じる", also Escape

protected:
  void hideEvent(QHideEvent* event) override;

private:
  void RefreshGrid();
  // The selection changed: the PIN edit emptied, the seal shown with PIN 0.
  void SLGChange() override;
  // Enter in the PIN edit shows the selected seal with the typed PIN.
  void edtSCodeKeyPress(std::string& key);
  // Loads the selected seal with pin, previews it and checks the PIN, also
  // when the seal cannot be read.
  void ShowSelected(int32_t pin);
  // The PIN change and delete buttons and the size group open only when the
  // typed PIN is the selected seal's.
  void CheckPin();
  void btnAddClick();
  void btnCodeChangeClick();
  void btnDeleteClick();
  void updSizeExit();
  void FormHide();

  std::string SealPathOf(const std::string& line) const override;
};
