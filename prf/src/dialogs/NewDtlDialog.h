// The detail-dialog layer with a common attribute and a form attribute of
// the layout model (made empty, never loaded from a file here) and four
// events that hand them to their subscribers: before the run the load
// events (common, then form), after a run that ended with OK (1) or with
// the restore of the defaults (4) the save events (common, then form).
#pragma once

#include "prf/src/Attribute/Custom/CommonPrfAttribute.h"
#include "prf/src/Attribute/PrfAttribute.h"
#include "prf/src/dialogs/SemiDtlDialog.h"

class TNewDtlDialog : public TSemiDtlDialog {
public:
  // The form "NewDtlDialog"; its events, then its two attributes.
  explicit TNewDtlDialog(QWidget* parent = nullptr, const TFontPanelClass& fontPanelClass = MakeFrmSetAllFont,
                         const TBinderClass& binderClass = MakeBinder);

  int Execute(TPrfOrigin& plugin) override;

  void FireLoadCommonAttribute(TCommonPrfAttribute& attribute) { loadCommonAttribute_.Announce(attribute); }
  void FireSaveCommonAttribute(TCommonPrfAttribute& attribute) { saveCommonAttribute_.Announce(attribute); }
  void FireLoadPrfAttribute(TPrfAttribute& attribute) { loadPrfAttribute_.Announce(attribute); }
  void FireSavePrfAttribute(TPrfAttribute& attribute) { savePrfAttribute_.Announce(attribute); }

protected:
  // The events; derived dialogs subscribe here.
  TEventList<TCommonPrfAttribute&> loadCommonAttribute_;
  TEventList<TCommonPrfAttribute&> saveCommonAttribute_;
  TEventList<TPrfAttribute&> loadPrfAttribute_;
  TEventList<TPrfAttribute&> savePrfAttribute_;

  TCommonPrfAttribute commonAttribute_;
  TPrfAttribute prfAttribute_;
};
