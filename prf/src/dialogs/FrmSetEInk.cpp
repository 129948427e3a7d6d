/*
 * Paints a white box over the whole panel through pbxEInk, framed when Framed is set, and lays the
 * transparent seal picture Margin pixels inside it. PlaceImage runs at construction, show and
 * resize to keep both layers in line. Loading, saving, refreshing and choosing all go through the
 * TEInkan service in EInkan. LoadSeal and SaveSeal assert that the service is set, while a click
 * and RefreshImage do nothing without it.
 */
#include "prf/src/dialogs/FrmSetEInk.h"

#include "platform/gfx/DeviceContext.h"
#include "platform/ui/Application.h"
#include "platform/ui/Events.h"
#include "platform/rtl/Errors.h"
#include "prf/src/dialogs/EInkan.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/PanelTools.h"

TFrmSetEInk::TFrmSetEInk(QWidget* owner)
    : QWidget(rtl::ui::CheckedParent(owner)), pbxEInk(new rtl::ui::TPaintBox(this)), imgEInk(new TImage(this)) {
  setObjectName(QStringLiteral("FrmSetEInk"));
  resize(115, 68);
  PlaceImage();
  FillOwner(*this);
  // The picture is transparent, so the white box painted beneath it shows around the seal.
  imgEInk->SetTransparent(true);
  pbxEInk->OnPaint = [this](QWidget*, rtl::gfx::TDeviceContext& dc) {
    PaintWhiteBox(dc, {0, 0, pbxEInk->width(), pbxEInk->height()}, Framed);
  };
  rtl::ui::Events(imgEInk).OnClick = [this](QWidget*) { imgEInkClick(); };
}

QSize TFrmSetEInk::sizeHint() const { return {115, 68}; }

void TFrmSetEInk::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  PlaceImage();
}

void TFrmSetEInk::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceImage();
}

void TFrmSetEInk::PlaceImage() {
  pbxEInk->setGeometry(rect());
  // Example: at 115 x 68 with Margin 2 the picture is 111 x 64, placed at (2, 2).
  imgEInk->setGeometry(Margin, Margin, pbxEInk->width() - 2 * Margin, pbxEInk->height() - 2 * Margin);
}

void TFrmSetEInk::imgEInkClick() {
  // A click asks the chooser only when Choosable is set and a service exists; the chooser works on
  // Seal and imgEInk directly.
  if (Choosable && EInkan) EInkan->ChooseSeal(*imgEInk, Seal);
}

void TFrmSetEInk::LoadSeal(TPrfOrigin& plugin, std::string_view store, const std::string& suffix,
                           std::string_view page) {
  ClearDialogFocus(*this);
  rtl::Assert(EInkan != nullptr, "A seal panel is loaded only with the dialog's seal service");
  // The choice is read into Seal first and then drawn, so the picture always shows the choice just
  // read.
  EInkan->LoadSeal(plugin, store, Seal, suffix, page);
  EInkan->ShowSeal(*imgEInk, Seal);
}

void TFrmSetEInk::SaveSeal(std::string_view store, std::string_view page, const std::string& suffix) {
  rtl::Assert(EInkan != nullptr, "A seal panel is saved only with the dialog's seal service");
  EInkan->SaveSeal(store, page, Seal, suffix);
}

void TFrmSetEInk::RefreshImage() {
  if (EInkan) EInkan->ShowSeal(*imgEInk, Seal);
}
