// The detail-dialog layer with the tab "フォント/色・線種設定" (the font
// panel), a control-to-key binder and two events around the modal run.
//
// Its run, around the base's modal run: the binder's Load, the font panel's
// LoadSettings and the before-show event; then, whatever the result, the
// after-show event, and after OK (1) the binder's Save and the font panel's
// SaveSettings. Event handlers run in the order they subscribed.
#pragma once

#include <functional>
#include <memory>

#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/dialogs/ConnectIniToForm.h"
#include "prf/src/dialogs/DtlDialog.h"
#include "prf/src/dialogs/FrmSetAllFont.h"

// Makes the binder a dialog owns.
using TBinderClass = std::function<std::unique_ptr<TConnectIniToForm>()>;
std::unique_ptr<TConnectIniToForm> MakeBinder();

class TSemiDtlDialog : public TDtlDialog {
public:
  // A handler of the before-show or after-show event.
  using TShowEvent = TEventList<TPrfOrigin&>::THandler;

  // The form "SemiDtlDialog": the inherited components, the tab tbsFontCL
  // with the panel that fontPanelClass makes on it, and the binder.
  explicit TSemiDtlDialog(QWidget* parent = nullptr, const TFontPanelClass& fontPanelClass = MakeFrmSetAllFont,
                          const TBinderClass& binderClass = MakeBinder);

  int Execute(TPrfOrigin& plugin) override;

  void AddBeforeShow(TShowEvent handler) { beforeShow_.Add(std::move(handler)); }
  void FireBeforeShow(TPrfOrigin& plugin) { beforeShow_.Announce(plugin); }
  void FireAfterShow(TPrfOrigin& plugin) { afterShow_.Announce(plugin); }

  // Where derived dialogs add their bindings.
  TConnectIniToForm& Binder() { return *binder_; }
  TFontPanel& FontPanel() { return *fontPanel_; }

  QWidget* tbsFontCL;

protected:
  // The events; derived dialogs subscribe here.
  TEventList<TPrfOrigin&> afterShow_;
  TEventList<TPrfOrigin&> beforeShow_;

private:
  std::unique_ptr<TConnectIniToForm> binder_;
  std::unique_ptr<TFontPanel> fontPanel_;
};
