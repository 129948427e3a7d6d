// The detail dialog as a plug-in object holds it from its creation on: a
// cheap object that makes the dialog itself, with its window and controls,
// the first time the dialog is needed. A plug-in loaded where there is no
// QApplication (a batch print) so makes no widget, and asking it for the
// dialog there is the foundation's settings error.
#pragma once

#include <memory>

#include "prf/src/PrfOrigin.h"

class TDeferredDtlDialog : public TDtlOrigin {
public:
  explicit TDeferredDtlDialog(TDtlOriginClass dialogClass);
  ~TDeferredDtlDialog() override;

  int Execute(TPrfOrigin& plugin) override;
  void ClearActiveControl() override;
  rtl::desktop::FormWindow* Window() override;

  // The dialog, made on first use; its Name is this object's.
  TDtlOrigin& Dialog();

private:
  TDtlOriginClass dialogClass_;
  std::unique_ptr<TDtlOrigin> dialog_;
};
