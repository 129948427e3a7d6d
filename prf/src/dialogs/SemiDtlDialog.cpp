/*
 * Builds the detail dialog with an added font/colour tab, and wraps the base modal run with the
 * binder, the font panel and the two show events.
 */
#include "prf/src/dialogs/SemiDtlDialog.h"

#include <QTabWidget>

#include "platform/ui/Text.h"

std::unique_ptr<TConnectIniToForm> MakeBinder() { return std::make_unique<TConnectIniToForm>(); }

TSemiDtlDialog::TSemiDtlDialog(QWidget* parent, const TFontPanelClass& fontPanelClass,
                               const TBinderClass& binderClass)
    : TDtlDialog(parent), tbsFontCL(new QWidget), binder_(binderClass()) {
  SetName("SemiDtlDialog");
  tbsFontCL->setObjectName("tbsFontCL");
  PageControl->addTab(tbsFontCL, rtl::ui::ToQString("フォント/色・線種設定"));
  fontPanel_ = fontPanelClass(tbsFontCL);
}

int TSemiDtlDialog::Execute(TPrfOrigin& plugin) {
  binder_->Load(plugin);
  fontPanel_->LoadSettings(plugin);
  FireBeforeShow(plugin);
  const int result = TDtlDialog::Execute(plugin);
  FireAfterShow(plugin);
  // Only result 1 (OK) writes the binder and the font panel back; any other result leaves the
  // plug-in as it was loaded.
  if (result == 1) {
    binder_->Save(plugin);
    fontPanel_->SaveSettings(plugin);
  }
  return result;
}
