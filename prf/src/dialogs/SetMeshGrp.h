// The band colour panel of the common-settings dialog: instead of one fill
// colour for every tolerance band of the control chart, each band gets its
// own colour, switched on and off separately: the band of each tolerance
// kind and the bands between the free lines 任意線１ to 任意線３. The panel
// is a plain widget placed in the dialog's graph tab; its keys live in the
// plug-in object's [Common Setting] list.
//
// Keys (colours written "$%8.8x", flags "True"/"False"):
//   MS                 tbrMeshColor2, 0 to 4 (shared with the dialog's shade)
//   MCKik MCKij MCSnk  the tolerance bands' colours, $00FF00 when missing
//   MCOpt1 .. MCOpt3   the free-line bands' colours
//   MC<band>Flg        the bands switched on, kBandFlagWhenMissing when
//                      missing, as the charts read them
//   MC                 written only: the colour of the first tolerance band on
// The fixed-layout plug-in's panel has no in-house standard value band
// (chkSnk, MCSnk) and never writes MC.
#pragma once

#include <vector>

#include <QWidget>

#include "prf/src/dialogs/FreeLineState.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QSlider;
class TColorCombo;
class TExtStringList;
class TPrfOrigin;

// The attribute-driven plug-in's free lines: [Nini Attribute] "DnFlg<i>" and
// "UpFlg<i>", "DnData<i>", "NiniKikaku0" to "NiniKikaku2", read as the charts read them.
TFreeLineState ReadNiniFreeLines(TPrfOrigin& plugin);

// The bands of the panel: with or without the in-house standard value's.
enum class TBandSet { WithInHouse, WithoutInHouse };

class TFrmSetMeshGrp : public QWidget {
public:
  // Fills its parent. Throws ESettingsError without a QApplication.
  TFrmSetMeshGrp(QWidget* parent, TBandSet bands, TFreeLineReader freeLines);

  // Loads the shade, the colours and the flags from the plug-in object's
  // [Common Setting] list and the free lines from its settings, then
  // captions the boxes.
  void LoadSettings(TPrfOrigin& plugin);
  // Writes MS, the colours, the flags and (with a tolerance band on and the
  // in-house standard value's band in the set) MC into settings.
  void SaveSettings(TExtStringList& settings) const;
  // A free-line box is enabled when its line is on, free-line bands exist,
  // a tolerance band is on and monochrome is off; a colour box when its
  // check box is checked and enabled. The tolerance boxes stay as they are.
  void UpdateEnabling(bool monochrome);
  // The boxes name the range of their band: from the free line's lower
  // percentage to the next free line that is on.
  void UpdateCaptions();

  QWidget* pnlBase;
  QGroupBox* gbxKKJOpt;
  QWidget* pnlColorBase;
  QCheckBox* chkKik;
  QCheckBox* chkkij;
  QCheckBox* chkSnk;  // null without the in-house standard value
  QCheckBox* chkOpt1;
  QCheckBox* chkOpt2;
  QCheckBox* chkOpt3;
  TColorCombo* ccbKikColor;
  TColorCombo* ccbKijColor;
  TColorCombo* ccbSnkColor;  // null without the in-house standard value
  TColorCombo* ccbOpt1Color;
  TColorCombo* ccbOpt2Color;
  TColorCombo* ccbOpt3Color;
  QSlider* tbrMeshColor2;

protected:
  // Any of the six boxes clicked.
  void chkKikClick();

  void resizeEvent(QResizeEvent* event) override;

private:
  struct TBand {
    const char* key;
    QCheckBox* box;
    TColorCombo* color;
  };
  // The bands in key order: the tolerance kinds, then the free lines.
  std::vector<TBand> Bands() const;
  bool ToleranceBandChosen() const;

  const TBandSet bands_;
  const TFreeLineReader freeLines_;
  TFreeLineState lines_;
};
