// The panel of the tab "フォント/色・線種設定" of the detail dialogs: fonts,
// colours and line kinds per print item of every form page. The dialog
// layer makes it on the tab through a panel class, loads it with the
// plug-in object before the dialog shows and saves it after OK.
#pragma once

#include <functional>
#include <memory>

class QWidget;
class TPrfOrigin;

class TFontPanel {
public:
  virtual ~TFontPanel() = default;

  // The panel's widget, a child of the tab it was made on.
  virtual QWidget* Widget() = 0;
  // Reads the settings of every page into the panel.
  virtual void LoadSettings(TPrfOrigin& plugin) = 0;
  // Writes the panel's edits into the settings files.
  virtual void SaveSettings(TPrfOrigin& plugin) = 0;
};

// Makes the panel on a tab sheet (its parent), filling it.
using TFontPanelClass = std::function<std::unique_ptr<TFontPanel>(QWidget* tab)>;
