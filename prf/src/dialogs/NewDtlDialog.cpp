/*
 * Runs the base dialog between the load events and, when the result is 1 or 4, the save events,
 * all on the dialog's own two attributes.
 */
#include "prf/src/dialogs/NewDtlDialog.h"

TNewDtlDialog::TNewDtlDialog(QWidget* parent, const TFontPanelClass& fontPanelClass, const TBinderClass& binderClass)
    : TSemiDtlDialog(parent, fontPanelClass, binderClass) {
  SetName("NewDtlDialog");
}

int TNewDtlDialog::Execute(TPrfOrigin& plugin) {
  FireLoadCommonAttribute(commonAttribute_);
  FireLoadPrfAttribute(prfAttribute_);
  const int result = TSemiDtlDialog::Execute(plugin);
  if (result == 1 || result == 4) {
    FireSaveCommonAttribute(commonAttribute_);
    FireSavePrfAttribute(prfAttribute_);
  }
  return result;
}
