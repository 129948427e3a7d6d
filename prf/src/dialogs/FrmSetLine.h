// The free-line panel of the detail dialogs (tab "任意線"): the free lines
// 任意線１ to 任意線３ the control charts draw at a percentage of the
// tolerance band, each a lower and an upper line switched on or off with its
// percentage; the tolerance kinds they are drawn for; whether their labels
// show the percentage or the computed value, with or without sign; and
// whether a virtual free line is drawn where only one limit exists.
//
// The panel keeps the whole settings section as read, so that keys it does
// not show are written back unchanged, and writes it only on SaveSettings.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <QWidget>

#include "lib/foundation/ExtStringList.h"

class QGroupBox;
class QLabel;
class TMovCheckBox;
class TPrfOrigin;
class TRadioGroup;
class TUpDownEdit;

// Where a plug-in keeps its free-line settings in its plug-in settings file.
struct TFreeLineKeys {
  std::string Section;
  std::vector<std::string> KindKeys;  // the switch of each kind box shown, kind 1 first
  bool IndexedKeys = false;           // "DnFlg 0" rather than "DnFlg0"
};

class TFrmSetLine : public QWidget {
public:
  // The panel of [Nini Attribute] with three kind boxes captioned by the
  // host's kind titles; fills parent.
  explicit TFrmSetLine(QWidget* parent);

  // Keeps the plug-in object, reads the section and shows it.
  virtual void LoadSettings(TPrfOrigin& plugin);
  // Writes the shown keys into the kept section, then the whole section
  // into the plug-in settings file; nothing before a load.
  void SaveSettings();
  // The line boxes with a kind; each edit with a kind and its line; the
  // display mode and the virtual-line option with a kind and a line; the
  // sign option with those and the percentage display.
  void UpdateEnabling();
  // The kind boxes show when "KKJVisible" is on; else spacers keep the
  // line rows centred.
  void ApplyKKJVisible();
  // The kind boxes captioned with the host's kind titles.
  virtual void SetKikakuCaptions();

  QWidget* pnlTop;
  QGroupBox* gbxKKJ;
  TMovCheckBox* chkKik;
  TMovCheckBox* chkKij;
  TMovCheckBox* chkSnk;
  QWidget* pnlCliTop;
  QGroupBox* gbxLine;
  // Index 0 to 2: 任意線１ to 任意線３.
  std::array<TMovCheckBox*, 3> chkDnLine{}, chkUpLine{};
  std::array<TUpDownEdit*, 3> udeDnLine{}, udeUpLine{};
  TRadioGroup* rgrCalMode;  // 0 "％を表示", 1 "計算値を表示"
  TMovCheckBox* chkHugou;
  TMovCheckBox* chkKasou;
  QWidget* pnlCliBtm;

protected:
  TFrmSetLine(QWidget* parent, TFreeLineKeys keys);

  // The kind boxes the panel shows, kind 1 first.
  std::vector<TMovCheckBox*> KindBoxes() const;
  // The key of a line setting: "DnFlg", "UpFlg", "DnData" or "UpData" and
  // the line's index.
  std::string LineKey(const char* name, int index) const;

  void showEvent(QShowEvent* event) override;

  TPrfOrigin* plugin_ = nullptr;
  TExtStringList section_;  // the section as read, written back whole

private:
  const TFreeLineKeys keys_;
};
