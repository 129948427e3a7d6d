/*
 * Lays out the line-and-mark editor, keeps one TMarkInfo in step with seven value controls, and
 * paints a preview of it. Execute fills the controls from the code with ready_ off, so any change
 * events raised while filling return early in MarkChange. It then turns ready_ on and calls
 * MarkChange once to push the controls into the mark and repaint. After that, every control edit
 * goes through MarkChange, and the paint box callback draws the mark through canvas_. The window
 * position is restored on show and saved on hide through ExRg.
 */
#include "prf/src/dialogs/SetMarkDlg.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "lib/controls/ExtCombobox.h"
#include "lib/foundation/Tools.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/ui/Color.h"
#include "platform/ui/Events.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Text.h"
#include "prf/src/SettingsFiles.h"
#include "prf/src/dialogs/WindowPos.h"

namespace gfx = rtl::gfx;
using rtl::ui::ToQString;

namespace {

constexpr int kPreviewWidth = 165;
constexpr int kPreviewHeight = 45;

QLabel* Label(const char* caption, QWidget* parent) { return new QLabel(ToQString(caption), parent); }

QComboBox* ColourList(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  for (const char* item : {"黒", "白", "項目色", "（なし）"}) combo->addItem(ToQString(item));
  return combo;
}

TBitmapCombo* StyleCombo(TBitmapStyle style, QWidget* parent) {
  auto* combo = new TBitmapCombo(parent);
  combo->SetBitmapStyle(style);
  return combo;
}

}  // namespace

TSetMarkDlg::TSetMarkDlg(QWidget* parent)
    : rtl::ui::TForm(parent),
      PaintBox(new rtl::ui::TPaintBox(this)),
      Bevel(new QFrame(this)),
      bcmbLineWidth(StyleCombo(TBitmapStyle::bsLineWidth, this)),
      bcmbLineStyle(StyleCombo(TBitmapStyle::bsLineStyle, this)),
      bcmbMarkType(StyleCombo(TBitmapStyle::bsMarkType, this)),
      tbrMarkSize(new QSlider(Qt::Horizontal, this)),
      cmbMarkLine(ColourList(this)),
      cmbMarkInner(ColourList(this)),
      cmbMarkOuter(ColourList(this)),
      OKBtn(new QPushButton("OK", this)),
      CancelBtn(new QPushButton(ToQString("ｷｬﾝｾﾙ"), this)),
      HelpBtn(new QPushButton(ToQString("ﾍﾙﾌﾟ(&H)"), this)) {
  SetName("SetMarkDlg");
  SetCaption("線とマークの設定");

  Bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  auto* bevelLayout = new QHBoxLayout(Bevel);
  bevelLayout->setContentsMargins(3, 3, 3, 3);
  bevelLayout->addWidget(PaintBox);
  PaintBox->setFixedSize(kPreviewWidth, kPreviewHeight);
  // The preview is painted only through this callback; the update() in MarkChange schedules it.
  PaintBox->OnPaint = [this](QWidget*, gfx::TDeviceContext& dc) { PaintPreview(dc); };

  // The range 0 to 4 matches the marker size digit, with one step per page key and a tick at each
  // step.
  tbrMarkSize->setRange(0, 4);
  tbrMarkSize->setPageStep(1);
  tbrMarkSize->setTickPosition(QSlider::TicksBelow);
  tbrMarkSize->setTickInterval(1);

  // Modal results 1 and 2; Execute treats only 1 as OK.
  rtl::ui::SetModalResult(OKBtn, 1);
  rtl::ui::SetModalResult(CancelBtn, 2);
  OKBtn->setDefault(true);
  HelpBtn->hide();

  auto* grid = new QGridLayout(this);
  // The form is fixed to the size of its contents, so the window cannot be resized by the user.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  // The preview spans rows 0-1 and columns 0-1, beside the line width and line style rows. The
  // button column starts at row 2 and spans five rows.
  grid->addWidget(Bevel, 0, 0, 2, 2);
  grid->addWidget(Label("線幅", this), 0, 2);
  grid->addWidget(bcmbLineWidth, 0, 3);
  grid->addWidget(Label("線種", this), 1, 2);
  grid->addWidget(bcmbLineStyle, 1, 3);
  grid->addWidget(Label("ﾏｰｸ", this), 2, 0);
  grid->addWidget(bcmbMarkType, 2, 1);
  grid->addWidget(Label("マークの大きさ：", this), 3, 0);
  grid->addWidget(tbrMarkSize, 3, 1);
  grid->addWidget(Label("線とﾏｰｸの色", this), 4, 0);
  grid->addWidget(cmbMarkLine, 4, 1);
  grid->addWidget(Label("ﾏｰｸ内側の色", this), 5, 0);
  grid->addWidget(cmbMarkInner, 5, 1);
  grid->addWidget(Label("縁 ど り 色", this), 6, 0);
  grid->addWidget(cmbMarkOuter, 6, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(HelpBtn);
  buttons->addStretch();
  grid->addLayout(buttons, 2, 3, 5, 1);

  // All seven value controls share one change handler, so any single edit rewrites every field of
  // the mark from the controls.
  for (QWidget* control : {static_cast<QWidget*>(bcmbLineWidth), static_cast<QWidget*>(bcmbLineStyle),
                           static_cast<QWidget*>(bcmbMarkType), static_cast<QWidget*>(tbrMarkSize),
                           static_cast<QWidget*>(cmbMarkLine), static_cast<QWidget*>(cmbMarkInner),
                           static_cast<QWidget*>(cmbMarkOuter)})
    rtl::ui::Events(control).OnChange = [this](QWidget*) { MarkChange(); };
  OnShow = [this](QWidget*) { FormShow(); };

  canvas_.LoadMarkerFile(prf_files::PathOf(prf_files::kMarkers, ExeFolder()));
  mark_.SizeFactor = 32.0;
}

bool TSetMarkDlg::Execute(std::string& code, int32_t seriesColor) {
  // ready_ stays off while the controls are set, so this filling leaves mark_ as Prepare made it.
  ready_ = false;
  mark_.Prepare(canvas_, code, seriesColor);
  // The width combo is zero-based: a code width of 1 selects index 0.
  bcmbLineWidth->setCurrentIndex(mark_.LineWidth() - 1);
  bcmbLineStyle->setCurrentIndex(mark_.LineStyle());
  bcmbMarkType->setCurrentIndex(mark_.MarkerNo());
  tbrMarkSize->setValue(mark_.MarkerSize());
  cmbMarkLine->setCurrentIndex(mark_.MainColorSel());
  cmbMarkInner->setCurrentIndex(mark_.SubColorSel());
  cmbMarkOuter->setCurrentIndex(mark_.HaloColorSel());
  ready_ = true;
  // This explicit call is needed because the handlers were idle while filling. It loads mark_ from
  // the controls and requests the first repaint.
  MarkChange();
  if (ShowModal() != 1) return false;
  // MarkChange stored the preview width 2 x index + 1, so the code's width is set back to index +
  // 1 here. For example, index 2 previews 5 pixels but saves 3.
  mark_.SetLineWidth(bcmbLineWidth->currentIndex() + 1);
  code = mark_.Code;
  return true;
}

void TSetMarkDlg::FormShow() { RestoreWindowPos(ExRg, *this, Name()); }

void TSetMarkDlg::FormHide() { SaveWindowPos(ExRg, *this, Name()); }

// Saving here catches each way the dialog is hidden: OK, cancel or closing the window.
void TSetMarkDlg::hideEvent(QHideEvent* event) {
  rtl::ui::TForm::hideEvent(event);
  FormHide();
}

void TSetMarkDlg::MarkChange() {
  if (!ready_) return;
  mark_.SetLineWidth(2 * bcmbLineWidth->currentIndex() + 1)
      .SetLineStyle(bcmbLineStyle->currentIndex())
      .SetMarkerNo(bcmbMarkType->currentIndex())
      .SetMarkerSize(tbrMarkSize->value())
      .SetMainColorSel(cmbMarkLine->currentIndex())
      .SetSubColorSel(cmbMarkInner->currentIndex())
      .SetHaloColorSel(cmbMarkOuter->currentIndex());
  PaintBox->update();
}

void TSetMarkDlg::PaintPreview(gfx::TDeviceContext& dc) {
  // Paints nothing until Execute has filled mark_, such as when the form repaints early.
  if (!ready_) return;
  const int width = PaintBox->width();
  const int height = PaintBox->height();
  // Clears the box with a pen and brush both in the window colour, so no border shows.
  const gfx::Color window = rtl::ui::ColorToRGB(rtl::ui::clWindow);
  dc.SelectPen({window, 0, gfx::PenStyle::Solid});
  dc.SelectBrush({window, gfx::BrushStyle::Solid});
  dc.Rectangle({0, 0, width, height});

  canvas_.BeginDraw(dc);
  // Draws the grid: five horizontal lines at y = 2, 12, ..., 42 and seventeen vertical lines at x
  // = 2, 12, ..., 162, all inside the 165 by 45 box.
  canvas_.SetPen(0xC0C0C0, 1, kDashSolid, 4);
  for (int i = 0; i < 5; ++i) canvas_.Line(0, 2 + 10 * i, width, 2 + 10 * i);
  for (int i = 0; i < 17; ++i) canvas_.Line(2 + 10 * i, 0, 2 + 10 * i, height);
  // Drawn after the grid, so the sample lies on top of it.
  mark_.DrawSample(4, 0, width - 5, height);
  canvas_.EndDraw();
}
