// The panel of the tab "フォント/色・線種設定" of the detail dialogs: the
// font, colour and line panel with the choice of one font name for every
// print item of every page ("フォント名を一括設定する"). Its switches live in
// the plug-in's [Form Information] list: "GridFontVisible", "SetGridFont",
// "FontTitleText", "AllFontVisible" and "SetAllFont".
#pragma once

#include <memory>
#include <string>

#include "prf/src/dialogs/FontPanel.h"
#include "prf/src/dialogs/FrmSetFCL2.h"

class QGroupBox;
class TMovCheckBox;
class TMovComboBox;

class TFrmSetAllFont : public TFrmSetFCL2, public TFontPanel {
public:
  // Fills parent; the font list holds the names the overlay offers.
  explicit TFrmSetAllFont(QWidget* parent);

  // Column 3 is not entered while one font name is set for all.
  bool CanEditCell(int ACol, int ARow) const override;
  // The inherited load, then the five switches; with "SetGridFont" every
  // line of every page takes the chosen font.
  void LoadSettings(TPrfOrigin& plugin) override;
  // The inherited save, then "SetGridFont", "FontTitleText" (as read while
  // no font is chosen) and "SetAllFont".
  void SaveSettings(TPrfOrigin& plugin) override;
  QWidget* Widget() override { return this; }

  // Every line of every listed page takes the chosen font name; nothing
  // while no font is chosen.
  void ApplyFontToAll();

  QWidget* pnlFTop;
  TMovCheckBox* chkGridFont;
  QGroupBox* gbxAllFont;
  QWidget* pnlAllFont;
  TMovComboBox* cbxFontTxt;
  TMovCheckBox* chkAllFont;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void chkGridFontClick();
  void cbxFontTxtChange();
  void chkAllFontClick();
  void cbxFonDropDown();
  // The group and the panel above the grid, sized for the font list and
  // for chkAllFont shown or not.
  void ArrangeTop();

  std::string fontTitleText_;  // "FontTitleText" as read
};

// The font panel of the detail dialogs' font tab.
std::unique_ptr<TFontPanel> MakeFrmSetAllFont(QWidget* tab);
