/*
 * Stands in for a detail dialog, making the real one with dialogClass_ on the first Dialog() call
 * and keeping it; Execute and Window therefore create it, while ClearActiveControl acts only once
 * it exists.
 */
#include "prf/src/dialogs/DeferredDtlDialog.h"

#include <utility>

TDeferredDtlDialog::TDeferredDtlDialog(TDtlOriginClass dialogClass) : dialogClass_(std::move(dialogClass)) {}

TDeferredDtlDialog::~TDeferredDtlDialog() = default;

TDtlOrigin& TDeferredDtlDialog::Dialog() {
  if (!dialog_) dialog_ = dialogClass_();
  // Name is copied on every call, so a change made after creation still reaches the dialog.
  dialog_->Name = Name;
  return *dialog_;
}

int TDeferredDtlDialog::Execute(TPrfOrigin& plugin) { return Dialog().Execute(plugin); }

void TDeferredDtlDialog::ClearActiveControl() {
  if (dialog_) dialog_->ClearActiveControl();
}

rtl::desktop::FormWindow* TDeferredDtlDialog::Window() { return Dialog().Window(); }
