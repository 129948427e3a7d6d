// LQN2000's detail-settings dialog: the seal columns and the measurer's
// seal, the form numbers, the inspection-value and difference columns, blank
// cells, tolerance printing and signs, the request forms' texts and stamp
// boxes, the cover, the measurement list, the charts and the free lines, with
// the rules that enable the controls and the checks of dates, hours and the
// free value. TLQN2000Org is the form and its rules; TLQN2000 moves the
// controls to and from the settings.
#pragma once

#include <array>
#include <string>

#include "prf/src/dialogs/DtlDialog.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class TInkanran;
class TMovCheckBox;
class TMovComboBox;
class TMovEdit;
class TPrfDll;
class TFrmSetFont;
class TRadioGroup;

namespace lqn2000 {
class TEInkan;
class TFrmSetEInk;
class TFrmSetInk;
class TFrmSetLine;
}  // namespace lqn2000

class TLQN2000Org : public TDtlDialog {
public:
  explicit TLQN2000Org(QWidget* parent = nullptr);
  ~TLQN2000Org() override;

  // Loads every control, applies the enabling rules, runs the dialog and
  // after OK saves every control.
  int Execute(TPrfOrigin& plugin) override;

  virtual void LoadControls() = 0;
  virtual void SaveControls() = 0;
  // After the user confirmed the restore of the shipped settings.
  virtual void ResetDataSettings() = 0;
  // chkStsIn and chkStsEInk follow chkSts; the picker takes clicks when
  // both chkSts and chkStsEInk are checked, which is the result.
  virtual bool UpdateSealControls();

  void UpdateKensaControls();
  void UpdateKikakuControls();
  void UpdateAbsControls();
  void UpdateDInkControls();
  void UpdateHyoInkControls();
  void UpdateSmkControls();
  void UpdateNinControls();
  void UpdateKKJOControls();
  // OnExit of edtNin: a value in -999.999 to 999.999 is kept (and names an
  // empty caption), anything else is refused with a message and the focus
  // back on the edit on its tab. Either way the edit then shows the value
  // last kept, selected whole after a refusal. False when refused.
  bool CheckNinValue();
  void ShowNinValue();

  double NinValue = 0;  // the last accepted free value

  lqn2000::TEInkan* EInkan;
  lqn2000::TFrmSetInk* FrmSetInk;
  lqn2000::TFrmSetLine* FrmSetLine;
  lqn2000::TFrmSetEInk* FrmSetEInk;
  TFrmSetFont* FrmSetFont;

  // "印鑑欄②"
  TMovCheckBox *chkSts, *chkStsIn, *chkStsEInk;
  QGroupBox* gbxSts;
  QWidget* pnlSetStsEInk;
  // "全体設定①": the form numbers of pages 3 to 8, then 1 and 2
  TMovComboBox *cmbHyosi, *cmbSokatsu, *cmbIchiran, *cmbKanrizu, *cmbNoryoku, *cmbDosu, *cmbKakunin,
      *cmbTachiai;
  // "全体設定②"
  TMovCheckBox *chkKensa, *chkSa2, *chkSa2Pri, *chkSa, *chkSoukatsu;
  QWidget *pnlKensa, *pnlSa2;
  TMovEdit *edtKensa, *edtSa2;
  QRadioButton *rbtBlank0, *rbtBlank1, *rbtBlank2;
  TMovEdit* edtBlank;
  TRadioGroup* rgrDH;
  // "許容範囲①"
  QRadioButton *rbtKik, *rbtKij, *rbtKKJ;
  TMovEdit *edtKik, *edtKij;
  TRadioGroup* rgrCalKKJ;
  TMovCheckBox *chkAllJkn, *chkKikPrint, *chkAbs, *chkKara;
  // "許容範囲②"
  TRadioGroup *rgrUpFugo, *rgrDownFugo, *rgrUDZeroFugo;
  QRadioButton *rbtKKJBlank0, *rbtKKJBlank1, *rbtKKJBlank2;
  TMovEdit* edtKKJBlank;
  // "確認・立会願"
  TInkanran *iknSyuninK, *iknKantoku, *iknGenba, *iknSyuninG, *iknGijutu;
  QWidget* pnlDInk;
  TMovCheckBox* chkDInk;
  std::array<TMovEdit*, 10> edtHyoTtl;
  TMovEdit *edtYear, *edtMonth, *edtDay, *edtPlace, *edtPlace2, *edtSiryou, *edtSiryou2;
  TMovEdit *edtKibMon, *edtKibDay, *edtKibHour, *edtKakunin, *edtJisMon, *edtJisDay, *edtJisHour;
  TMovEdit *edtKiji, *edtKiji2;
  // " 表紙"
  QWidget* pnlSmk;
  TStringGrid* grdKshSel;
  QPushButton *bbtKshAll, *bbtKshSelect;
  TRadioGroup* rgrSmk;
  TMovEdit* edtTitle;
  TMovCheckBox* chkHyoInkOn;
  QWidget* pnlHyoInk;
  std::array<TInkanran*, 3> Inkanran;
  TMovCheckBox *chkSyut, *chkKan;
  // "測定結果一覧表"
  QSlider *tbrKmkWid, *tbrGyoHei;
  TMovCheckBox* chkKojOn;
  // "管理図／度数表"
  TMovCheckBox *chkKmkCol, *chkSktBiko, *chkKmkKKJ, *chkAveLine, *chkHstKKJ, *chkVDosu;
  // "任意線"
  QWidget* pnlSetLine;
  QGroupBox* gbxKKJO;
  TMovCheckBox* chkKKJO;
  QWidget* pnlKKJO;
  std::array<TMovEdit*, 10> edtKKJO;
  TMovCheckBox* chkNin;
  QWidget* pnlNin;
  TMovEdit *edtNin, *edtNinMj;

  QWidget *tbsFont, *tbsSetInk, *tbsSetInk2, *tbsAll1, *tbsAll2, *tbsKKJ1, *tbsKKJ2, *tbsKakunin, *tbsHyosi, *tbsIchiran,
      *tbsKanrizu, *tbsSetLine;

protected:
  // The inherited question; after a confirmed restore, ResetDataSettings.
  void bbtDefaultClick() override;
  // The free value in use is checked first (a value loaded as stored may
  // lie outside the range): a refused one keeps the dialog open on its edit.
  void bbtOkClick() override;
  TPrfDll& Dll() const;
  // The seal-column page's load, save and restore (kept here: its panel's
  // key table shares its name with the layout model's).
  void LoadSealColumn();
  void SaveSealColumn();
  void ResetSealColumn();

private:
  void CreateSealTabs();
  void CreateAllTabs();
  void CreateToleranceTabs();
  void CreateRequestTab();
  void CreateCoverTab();
  void CreateListAndChartTabs();
  void CreateLineTab();
  void ConnectRules();
  void edtHourEnter(TMovEdit* edit);
  void edtHourExit(TMovEdit* edit);

  std::string hourText_;  // the hour edit's text when it was entered
};
