// What the seal register dialog and the seal chooser share (client area
// 332 x 336, fixed): the preview of the selected seal, the PIN edit, the
// size group and the name grid with its selection column, over a list of
// seals three lines each (display name, seal file, height in 0.1 mm).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lib/drawing/Graphics.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Form.h"
#include "prf/src/dialogs/SealFolders.h"

class QFrame;
class QGroupBox;
class QLabel;
class TCellSizeControl;
class TExtGrid2;
class TFormControl;
class TImage;
class TPinEdit;
class TSelGrid;
class TUpDownEdit;

class TSealListForm : public rtl::ui::TForm {
public:
  // Keeps the client size fixed and the window position in the registry.
  TFormControl* FormControl = nullptr;
  QFrame* pnlPrv;
  TImage* ImgEInkanPrv;  // 140 x 140
  QLabel* lblSCode;
  TPinEdit* edtSCode;
  // "暗証番号が違います。" under the preview while it shows the noise of a
  // PIN typed for the selected seal that does not open it.
  QLabel* lblPinMismatch;
  QGroupBox* gbxSize;
  QLabel* lblSize;
  TUpDownEdit* updSize;  // 1 to 1000, step 1, no decimals, default 100
  QLabel* lblSizeUnit;
  TExtGrid2* grdName;
  TSelGrid* SLG;  // single selection, graphic markers, row numbers
  TCellSizeControl* CSC;  // the name grid's columns of 6 and 20 characters

  // The seals' lines as the form holds them.
  const rtl::TStringList& List() const { return list_; }

protected:
  TSealListForm(const TDAT& dat, QWidget* parent);

  // One grid row per seal of the list, or, for an empty list, one disabled
  // row with the placeholder; row 1 selected and marked (disabled when the
  // list is empty).
  void RefreshGrid(const std::string& placeholder);
  // Makes a data row the only selected one, marked 2 (or 0, disabled), and
  // reports the change once.
  void SelectRow(int row, uint8_t mark);
  // The selection changed.
  virtual void SLGChange() = 0;
  // The number of seals, and the selected seal (from 0; -1 for none).
  int SealCountShown() const;
  int SelectedSeal() const;

  // The picture of the selected seal opened with the code of pin, and the
  // size edit set to its height. A picture or height that cannot be read
  // leaves the preview empty, then raises its error.
  void LoadSelected(int32_t pin);
  // The preview: white, and the picture kept to its aspect within 10 pixels
  // of the edges; with it the line that says a typed PIN does not match.
  void Preview();
  // Puts the focus in the PIN edit when it can take it, except while a key
  // on the list is handled: the arrows walk the list as long as it has the
  // focus.
  void FocusPin();

  // The full path of the seal file of a list line (a file line).
  virtual std::string SealPathOf(const std::string& line) const = 0;

  const TDAT dat_;
  rtl::TStringList list_;
  std::shared_ptr<TGraphic> picture_;
};
