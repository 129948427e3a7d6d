// The notice about the tolerance columns, shown at most once per library
// load after the first sheet drawn, unless the plug-in settings say not to.
// With a screen it is a modeless window that keeps its place; without one
// (a batch print) it goes through the message service, which opens nothing.
#pragma once

#include <QPointer>
#include <QWidget>

class TPrfOrigin;

class TfrmPrfInfoMessage {
public:
  TfrmPrfInfoMessage() = default;
  // The window goes with the notice.
  ~TfrmPrfInfoMessage();
  TfrmPrfInfoMessage(TfrmPrfInfoMessage&& other) noexcept;
  TfrmPrfInfoMessage& operator=(TfrmPrfInfoMessage&& other) noexcept;

  // Shows the notice for the plug-in object when its settings ask for it
  // and the notice has not been shown since the library loaded.
  void Show(TPrfOrigin& plugin);

  // The notice's window while it is open.
  QWidget* Window() const { return window_; }

  TPrfOrigin* Plugin = nullptr;  // the plug-in object the notice reports to
  bool FirstTime = true;         // nothing shown since the library loaded

private:
  void CloseWindow();

  QPointer<QWidget> window_;
};

// The library's one notice.
TfrmPrfInfoMessage& PrfInfoMessage();

void ShowPrfInfoMessage(TPrfOrigin& plugin);
