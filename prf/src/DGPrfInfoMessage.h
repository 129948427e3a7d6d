// The notice about the tolerance columns, shown at most once per library
// load after the first sheet drawn, unless the plug-in settings say not to.
#pragma once

class TPrfOrigin;

class TfrmPrfInfoMessage {
public:
  // Shows the notice for the plug-in object when its settings ask for it
  // and the notice has not been shown since the library loaded.
  void Show(TPrfOrigin& plugin);

  TPrfOrigin* Plugin = nullptr;  // the plug-in object the notice reports to
  bool FirstTime = true;         // nothing shown since the library loaded
};

// The library's one notice.
TfrmPrfInfoMessage& PrfInfoMessage();

void ShowPrfInfoMessage(TPrfOrigin& plugin);
