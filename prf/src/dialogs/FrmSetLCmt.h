// The line-comment panel of the LQN2100 detail dialog (tab "吹き出し"): the
// callout texts the control chart shows at the lower and upper lines of each
// tolerance kind ([Kikaku Fukidashi Attribute] "Text0" to "Text5") and of
// each free line ([Nini Fukidashi Attribute]), with one switch for all.
// Texts are stored behind a "$"; both sections are read whole and written
// back whole.
#pragma once

#include <array>

#include <QWidget>

#include "lib/foundation/ExtStringList.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class TMovEdit;
class TPrfOrigin;

class TFrmSetLCmt : public QWidget {
public:
  // Fills parent.
  explicit TFrmSetLCmt(QWidget* parent);

  // Keeps the plug-in object and shows both sections.
  void LoadSettings(TPrfOrigin& plugin);
  // "Visible" and the six texts into each section, each section written
  // whole; nothing before a load.
  void SaveSettings();
  // The texts can be edited exactly while the switch is enabled and on.
  void UpdateEnabling();
  // Labels 0 to 5: the host's kind titles with "下限" and "上限".
  void SetCaptions();

  QCheckBox* chkLCmt;
  QGroupBox* gbxLCmt;
  QWidget* pnlLCmt;
  // 0 to 5: kinds 1 to 3, lower then upper; 6 to 11: 任意線１ to 任意線３.
  std::array<QLabel*, 12> lblLCmt{};
  std::array<TMovEdit*, 12> edtLCmt{};

protected:
  void showEvent(QShowEvent* event) override;

private:
  TPrfOrigin* plugin_ = nullptr;
  // [Kikaku Fukidashi Attribute] (edits 0 to 5) and [Nini Fukidashi
  // Attribute] (edits 6 to 11) as read.
  std::array<TExtStringList, 2> sections_;
};
