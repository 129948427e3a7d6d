// The detail-settings dialog of LQN2100 "詳細設定": for every form page the
// plug-in offers, the settings of its page settings file (store "system",
// page n), of the per-data settings file (store "ksh") and of the plug-in
// settings file (store "system", page "0").
//
// A form is known by its form identifier ([Form Information] "FormID" of
// its page). A tab shows when one of the forms it serves is present; a
// setting shared by several forms shows the value of the present form with
// the highest page number (HighestPage) and OK writes it to every present
// form of its group. Reads and writes for an absent form go to page "-1",
// which the stores skip.
//
// Each run rebuilds the form pages and the bindings: the visible tabs read
// their keys into their controls or bind them to the binder, the layers
// load the bindings, the rules run before the dialog shows
// (UpdateAllControls), and after OK the binder saves and then the visible
// tabs write the keys they do not bind, so a written key wins over a bound
// one. Each tab has its own construction, load and save, in the units named
// after the tabs.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "platform/rtl/StringList.h"
#include "prf/src/dialogs/NewDtlDialog.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class TCellSizeControl;
class TInkanran;
class TMovCheckBox;
class TMovEdit;
class TStringGrid;
class QLabel;
class QRadioButton;
class QSlider;
class TEInkan;
class TFrmSetEInk;
class TFrmSetInk;
class TFrmSetKKJ;
class TFrmSetLCmt;
class TFrmSetLine;
class TMovCheckBox;
class TMovComboBox;
class TRadioGroup;

namespace rtl::ui {
class TEdit;
}

// The eleven forms the dialog knows, in the order of FormPages.
enum TKokudoForm : int {
  fmKakuninNegai,
  fmTachiaiNegai,
  fmTachiaiNegai2,
  fmHyoushi,
  fmHyoushi2,
  fmHyoushiMie,
  fmSoukatsuHyo,
  fmIchiranHyo,
  fmKanrizuHyo,
  fmKouteiNouryokuzu,
  fmDosuHyo,
  kKokudoFormCount
};
// The form identifier of each form.
extern const std::array<const char*, kKokudoFormCount> kKokudoFormIds;

// "現場代理人" (item 0 of rgrShunin) and "主任技術者" (item 1).
extern const std::array<const char*, 2> ChiefEngineerTexts;

// A tab sheet that tells its owner when its size changes.
class TTabSheet : public QWidget {
public:
  using QWidget::QWidget;
  std::function<void()> OnResize;

protected:
  void resizeEvent(QResizeEvent* event) override;
};

class TFrmKokudo : public TNewDtlDialog {
public:
  // The form "FrmKokudo" with its tabs after the page-selection tab, the
  // seal service, the embedded panels and the pickers.
  explicit TFrmKokudo(QWidget* parent = nullptr);
  ~TFrmKokudo() override;

  // The run for the plug-in object: 1 after OK, 2 after cancel, 4 after the
  // restore was confirmed.
  int Execute(TPrfOrigin& plugin) override;

  // Whether any of the forms has a page.
  bool AnyFormPresent(std::initializer_list<std::string_view> identifiers) const;
  // The highest of the page numbers as decimal text; "-1" when all are -1.
  static std::string HighestPage(const std::vector<std::string>& pages);

  // The rules of every tab, then the tolerance kinds counted; before show.
  void UpdateAllControls();
  virtual void UpdateSealControls();
  void UpdateToleranceControls();
  void ChangeChkEnabled(int count);
  void UpdateInspectionControls();
  void rbtNullClick();
  void UpdateCalMethodControl();
  void ShowFormNumberRows();
  void ArrangeFormNumberRows();
  void ShowCalMethod();
  void ShowChiefEngineerColumn(bool visible);
  // Fills the box's list from the "YosiItem" of the page's form section;
  // nothing for a page that is not above 0.
  void FillFormNumberItems(TPrfOrigin& plugin, TMovComboBox* box, const std::string& page);
  void tbsInkan2Enter();

  // The page of each form ("-1" when absent), in the order of TKokudoForm.
  std::array<std::string, kKokudoFormCount> FormPages;
  // Entry 0 empty, entry n the form identifier of page n.
  rtl::TStringList FormIds;
  TPrfOrigin* Prf = nullptr;
  bool ChiefColumnOn = false;
  bool OfficeGroupOn = false;
  double FreeValue = 0;
  // "Grp.InputValue" of the highest chart's page as stored (none when
  // missing) and the number edtNin showed for it: OK writes that text back
  // unchanged while the edit holds that number, which it shows rounded.
  std::optional<std::string> StoredFreeValue;
  double LoadedFreeValue = 0;
  // The column names' parts from their first "#13#10" on.
  std::string KensaNameTail, Sa2NameTail;

  TTabSheet* tbsKikaku;
  TTabSheet* tbsKikaku2;
  TTabSheet* tbsAll;
  TTabSheet* tbsAll2;
  TTabSheet* tbsInkan;
  TTabSheet* tbsInkan2;
  TTabSheet* tbsKakunin;
  TTabSheet* tbsTachiai2;
  TTabSheet* tbsHyoushi;
  TTabSheet* tbsHyoushi2;
  TTabSheet* tbsHyoushiMie;
  TTabSheet* tbsSoukatsuHyo;
  TTabSheet* tbsIchiranHyo;
  TTabSheet* tbsKanrizuHyo;
  TTabSheet* tbsGraphHist;
  TTabSheet* tbsNini;
  TTabSheet* tbsFukidashi;

  // 許容範囲①
  QWidget* pnlSetKKJ;
  TRadioGroup* rgrCalKKJ;
  TRadioGroup* rgrKikakuValue;
  QGroupBox* gbxAllJkn;
  QCheckBox* chkAllJkn;
  QCheckBox* chkKikPrint;
  // 許容範囲②
  QGroupBox* gbxAbs;
  QCheckBox* chkAbs;
  QCheckBox* chkKara;
  TRadioGroup* rgrUpFugo;
  TRadioGroup* rgrDownFugo;
  QGroupBox* gbxKKJNull;
  QRadioButton* rbtKKJNull0;
  QRadioButton* rbtKKJNull1;
  QLabel* lblKKJNull;
  // 全体設定①: the form-number boxes and their labels in the order of
  // TKokudoForm (cmbHyoushi serves Hyoushi and HyoushiMie).
  QGroupBox* gbxYosi;
  TMovComboBox* cmbKakuninNegai;
  TMovComboBox* cmbTachiaiNegai;
  TMovComboBox* cmbTachiaiNegai2;
  TMovComboBox* cmbHyoushi;
  TMovComboBox* cmbHyoushi2;
  TMovComboBox* cmbSoukatsuHyo;
  TMovComboBox* cmbIchiranHyo;
  TMovComboBox* cmbKanrizuHyo;
  TMovComboBox* cmbKouteiNouryokuzu;
  TMovComboBox* cmbDosuHyo;
  std::array<QLabel*, 10> lblYosi{};
  TRadioGroup* rgrDH;
  // 全体設定②
  QCheckBox* chkKensa;
  QGroupBox* gbxKensa;
  QWidget* pnlKensa;
  rtl::ui::TEdit* edtKensa;
  QCheckBox* chkSa2;
  QGroupBox* gbxSa2;
  QWidget* pnlSa2;
  rtl::ui::TEdit* edtSa2;
  QLabel* zzzlblKensa;
  QLabel* zzzlblSa22;
  QGroupBox* gbxSa2Pri;
  QCheckBox* chkSa2Pri;
  QLabel* zzzlblSa2Pri;
  QGroupBox* gbxNull;
  QRadioButton* rbtNull0;
  QRadioButton* rbtNull1;
  QRadioButton* rbtNull2;
  rtl::ui::TEdit* edtNull;
  TRadioGroup* rgrSoukatsuAbs;
  QCheckBox* chkSoukatsu;
  TRadioGroup* rgrCalMethod;
  QCheckBox* chkSa;
  // 印鑑欄①
  QWidget* pnlSetInk;
  // 印鑑欄②
  TRadioGroup* rgrShunin;
  QWidget* pnlBaseShunin;
  QGroupBox* gbxShunin;
  QCheckBox* chkShunin;
  QCheckBox* chkShuninIn;
  QCheckBox* chkShuninEInk;
  QWidget* pnlSetShuninEInk;
  QWidget* pnlBaseSts;
  QGroupBox* gbxSts;
  QCheckBox* chkSts;
  QCheckBox* chkStsIn;
  QCheckBox* chkStsEInk;
  QWidget* pnlSetStsEInk;
  // 確認・立会願, 立会願(２) and the three " 表紙" tabs.
  //
  // Two edits showing one stored two-line text. A pair no one edited gives
  // back the text as read, byte for byte. An edited one joins its two lines
  // with the separator; a text read without the separator, whose second
  // line stays empty, is its first line alone.
  struct TTextPair {
    TTextPair(TMovEdit* first = nullptr, TMovEdit* second = nullptr, const char* separator = "#$D#$A")
        : First(first), Second(second), Separator(separator) {}
    TMovEdit* First;
    TMovEdit* Second;
    const char* Separator;
    // Split at the first separator; a text without one shows whole in First.
    void Load(const std::string& value);
    // Shows the two lines of the text read (always joined when edited).
    void Show(const std::string& read, const std::string& first, const std::string& second);
    std::string Text() const;

  private:
    bool joined_ = true;
    std::string read_, first_, second_;
  };
  void UpdateRequestSealControls();
  void UpdateCoverTitleControls();
  void UpdateCoverSealControls();
  void UpdateOfficeControls();
  void UpdateCover2SealControls();
  void ShowOfficeGroup(bool on);
  void ShowOfficeCheck();
  // The grid of the cover sheet's related data sets, marked from
  // WorkTypeMask; the mask and the cover sheet's name pairs from the grid
  // (every row selected with reset).
  void FillWorkTypeGrid();
  void ApplyWorkTypeSelection(bool reset);
  void edtHourEnter(TMovEdit* edit);
  void edtHourExit(TMovEdit* edit);
  void bbtDefaultClick() override;
  // While the free line is on, its value is checked first (Enter on the
  // default button leaves no edit, and a value loaded as stored may lie
  // outside the range): a refused one keeps the dialog open on its edit.
  void bbtOkClick() override;

  // "*" selected, "-" not, per related data set; kept for the library's life.
  std::string WorkTypeMask;
  std::string HourBefore;
  // 確認・立会願
  std::array<TMovEdit*, 10> edtHyoTtl{};
  TInkanran *iknSyuninK, *iknKantoku, *iknGenba, *iknGijutu, *iknSyuninG;
  QCheckBox* chkDInk;
  QWidget* pnlDInk;
  TMovEdit *edtYear, *edtMonth, *edtDay, *edtPlace, *edtPlace2, *edtSiryou, *edtSiryou2;
  TMovEdit *edtKibMon, *edtKibDay, *edtKibHour, *edtKakunin, *edtJisMon, *edtJisDay, *edtJisHour, *edtKiji, *edtKiji2;
  // The five seal-column titles, then place, materials and notes.
  std::array<TTextPair, 8> RequestPairs;
  // 立会願(２): the three seal-column titles' first lines edtHyoTtl2_0 to
  // _2 and their second lines edtHyoTtl2_3 to _5.
  std::array<TMovEdit*, 6> edtHyoTtl2{};
  std::array<TTextPair, 3> Tachiai2Titles;
  TInkanran *iknSyuninK2, *iknKantoku2, *iknGenba2;
  TMovEdit *edtYear2, *edtMonth2, *edtDay2, *edtKou, *edtKasyo, *edtTMon, *edtTDay, *edtTHour;
  TMovEdit *edtSon1, *edtSon2, *edtSon3;
  // 表紙 (Hyoushi)
  QGroupBox* gbxTtl;
  TMovEdit* edtTitle;
  TRadioGroup* rgrSmk;
  QWidget* pnlSmk;
  TStringGrid* grdKshSel;
  TCellSizeControl* cscKshSel;
  QPushButton *bbtKshAll, *bbtKshSelect;
  QGroupBox* gbxHyoInk;
  QWidget* pnlHyoInk;
  std::array<TInkanran*, 3> Inkanran{};
  QCheckBox* chkHyoInkOn;
  QGroupBox* gbxSytKan;
  TMovCheckBox *chkSyutVisible, *chkSyut, *chkKan;
  // 表紙 (Hyoushi2)
  TMovEdit *edtHeisei, *edtMaker, *edtInkYear, *edtInkMonth, *edtInkDay, *edtInk0, *edtInk1, *edtInk2;
  QCheckBox* chkInkOn;
  // 表紙 (HyoushiMie)
  TMovEdit *edtAddress1, *edtAddress2, *edtName;
  TTextPair Address;
  std::array<QCheckBox*, 6> chkMaru{};
  QCheckBox* chkSeal;
  void CreateRequestTabs();
  void CreateCoverTabs();
  void LoadKakunin();
  void SaveKakunin();
  void LoadTachiai2();
  void SaveTachiai2();
  void LoadHyoushi();
  void SaveHyoushi();
  void LoadHyoushi2();
  void SaveHyoushi2();
  void LoadHyoushiMie();
  void SaveHyoushiMie();

  // 任意線, 吹き出し
  QWidget* pnlSetLine;
  QWidget* pnlSetLCmt;

  // 総括表, 一覧表, 管理図表, 管理図/度数表, 任意線: the controls and rules.
  QSlider* tbrSoukatsuFrameCount;
  QSlider* tbrKmkWid;
  QSlider* tbrGyoHei;
  TMovCheckBox* chkKojOn;
  TRadioGroup* rgrPriorityData;
  QSlider* tbrKanrizuhyouSktCount;
  QCheckBox* chkKanrizuhyouRkz;
  QGroupBox* gbxGraph;
  QWidget* pnlBaseOnlyKoutei;
  QCheckBox* chkKmkCol;
  QCheckBox* chkKmkKKJ;
  QWidget* pnlBaseGraph;
  QCheckBox* chkSktBiko;
  QCheckBox* chkKKJChange;
  QCheckBox* chkAveLine;
  TMovCheckBox* chkVDosu;
  QLabel* zzzlblHist;
  QWidget* pnlBaseSktCount;
  QSlider* tbrSktCount;
  QCheckBox* chkNin;
  QWidget* pnlNin;
  rtl::ui::TEdit* edtNin;
  rtl::ui::TEdit* edtNinMj;
  // Without the capability chart the tab is the control chart's and the
  // histogram's only: its caption, the group's title, the chart's own
  // switches and the point count go, and the rest moves up.
  void ShowProcessCapabilityOptions(bool present);
  // pnlNin and its edits follow chkNin.
  void UpdateFreeLineControls();
  // Leaving edtNin: a number in range becomes FreeValue (and names an empty
  // caption with its signed digits); anything else, letters included, is
  // refused with a message and the focus back on the edit. Either way the
  // edit then shows FreeValue, selected whole after a refusal. False when
  // refused.
  bool CheckFreeValue();
  void ShowFreeValue();
  // The free value to store: the stored text while edtNin holds the number
  // it showed at the load, else the number in edtNin written "%g".
  std::string FreeValueText() const;

  // The embedded panels and the pickers, on their panels above.
  TFrmSetKKJ* FrmSetKKJ = nullptr;
  TFrmSetLCmt* FrmSetLCmt = nullptr;
  TFrmSetLine* FrmSetLine = nullptr;
  TFrmSetInk* FrmSetInk = nullptr;
  TFrmSetEInk* FrmSetStsEInk = nullptr;
  TFrmSetEInk* FrmSetShuninEInk = nullptr;

private:
  // A tab: its sheet, caption, the forms it serves, and what it reads or
  // binds before the run and writes after OK (none where it has no keys).
  struct TTab {
    TTabSheet* TFrmKokudo::*Sheet;
    const char* Name;
    const char* Caption;
    std::vector<TKokudoForm> Forms;
    void (TFrmKokudo::*Load)();
    void (TFrmKokudo::*Save)();
  };
  static const std::vector<TTab>& Tabs();

  void CreateTabs();
  void CreateKikakuTabs();
  void CreateAllTabs();
  void CreateInkanTabs();
  void CreateTableAndChartTabs();

  void LoadKikaku();
  void SaveKikaku();
  // "KikakuValue" as the tables read it (kvNormal when absent), -1 for a
  // name of no kind: the radio group offers no item for kvNormal, so a
  // group whose choice no one changed since the load leaves a kvNormal as
  // it is stored.
  int kikakuValueRead_ = -1;
  bool kikakuValueChosen_ = false;
  void LoadKikaku2();
  void SaveKikaku2();
  void LoadAll();
  void SaveAll();
  void LoadAll2();
  void SaveAll2();
  void LoadInkan();
  void SaveInkan();
  void LoadInkan2();
  void SaveInkan2();

  // The page of a form; the highest page of present forms.
  const std::string& Page(TKokudoForm form) const { return FormPages[form]; }
  std::string Max(std::initializer_list<TKokudoForm> forms) const;
  // Binds control to the key of each form's page file, in the given order.
  void Bind(QWidget* control, std::initializer_list<TKokudoForm> forms, std::string_view section,
            std::string_view key);
  // The form-number boxes in the order of TKokudoForm, cmbHyoushi standing
  // for Hyoushi and HyoushiMie; the form each box writes first.
  std::array<TMovComboBox*, 10> FormNumberBoxes() const;
  // Places the measurer's group in the middle of its tab while the chief
  // engineer's column is not shown.
  void PlaceSealGroups();

  void LoadSoukatsuHyo();
  void SaveSoukatsuHyo();
  void LoadIchiranHyo();
  void SaveIchiranHyo();
  void LoadKanrizuHyo();
  void SaveKanrizuHyo();
  void LoadGraphHist();
  void SaveGraphHist();
  void LoadNini();
  void SaveNini();
  void LoadFukidashi();
  void SaveFukidashi();

  std::unique_ptr<TEInkan> EInkan;
  bool beforeShowAdded_ = false;
};
