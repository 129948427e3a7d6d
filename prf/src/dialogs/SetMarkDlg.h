// The line-and-mark dialog "線とマークの設定": edits one chart line-and-mark
// code (see TMarkInfo) with a preview drawn as the charts draw it, with the
// marker file of the host folder.
//
// The code's digits and the controls:
//   1    line width        bcmbLineWidth index + 1 (the preview draws
//                          2 x index + 1 pixels: 1, 3 and 5)
//   2    line style        bcmbLineStyle index
//   3-4  marker number     bcmbMarkType index
//   5    marker size       tbrMarkSize (0 to 4; 8 pixels a step)
//   6-8  colour selectors  cmbMarkLine, cmbMarkInner, cmbMarkOuter index
//                          (0 black, 1 white, 2 the series colour, 3 none)
#pragma once

#include <cstdint>
#include <string>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/Mark.h"
#include "lib/foundation/ExtRegistry.h"
#include "platform/ui/Form.h"

class QComboBox;
class QFrame;
class QPushButton;
class QSlider;
class TBitmapCombo;

namespace rtl::ui {
class TPaintBox;
}

class TSetMarkDlg : public rtl::ui::TForm {
public:
  // The caller makes the dialog for one editing and frees it after.
  explicit TSetMarkDlg(QWidget* parent = nullptr);

  // Shows the dialog for the code (an empty or malformed code edits the
  // default "10003012") drawn in the series colour: true and the new code
  // after OK, false and the code unchanged after cancel.
  bool Execute(std::string& code, int32_t seriesColor);

  rtl::ui::TPaintBox* PaintBox;  // the preview
  QFrame* Bevel;
  TBitmapCombo* bcmbLineWidth;
  TBitmapCombo* bcmbLineStyle;
  TBitmapCombo* bcmbMarkType;
  QSlider* tbrMarkSize;
  QComboBox* cmbMarkLine;
  QComboBox* cmbMarkInner;
  QComboBox* cmbMarkOuter;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;  // hidden
  TExtRegistry ExRg;     // the window position

protected:
  void FormShow();
  void FormHide();
  // Puts the controls into the mark info and redraws the preview; idle
  // until Execute has filled the controls.
  void MarkChange();
  // The preview: the window colour, light grey lines every 10 pixels and
  // the sample line and marker across the box.
  void PaintPreview(rtl::gfx::TDeviceContext& dc);

  void hideEvent(QHideEvent* event) override;

private:
  TExtCanvas canvas_;
  TMarkInfo mark_;
  bool ready_ = false;
};
