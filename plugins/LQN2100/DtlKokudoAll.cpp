// The tabs "全体設定①" and "全体設定②": the form number printed on each
// form, the title kind of the forms, the inspection-value and
// difference-2 columns, blank cells and the summary data.
//
// Keys (S SoukatsuHyo, I IchiranHyo, K KanrizuHyo, C KouteiNouryokuzu;
// SKmk n the section "Column Attribute SKmk n"):
//   the form-number boxes  [Header Attribute] "Text様式.Text" of each form
//                          (cmbHyoushi: Hyoushi, and HyoushiMie after it);
//                          the lists from "YosiItem" of the forms' pages
//   rgrDH        per data: "Textサブタイトル1.Visible" of the highest of
//                Hyoushi, K, C; written as the subtitle and strike-line
//                switches of Hyoushi, K, C and HyoushiMie
//   chkKensa     SKmk 2 "Visible" of S, I, K   bound
//   edtNull      "NullMoji" of SKmk 0-3 of S, 0-4 of I, 0-3 of K   bound
//   edtKensa     SKmk 2 "Name" of the highest of S, I, K, up to its first
//                "#13#10" (the rest kept); written to S, I, K
//   edtSa2       SKmk 4 "Name" of I, split the same way; written to I
//   chkSa2Pri    SKmk 3 "Sa2Priority" of I, K   bound
//   chkSoukatsu  [Soukatsu Attribute] "Is設計値強制表示" of S, K   bound
//   chkSa2       SKmk 4 "Visible" of I   bound, then written (below)
//   chkSa        SKmk 3 "SaZeroPlusMinus" of the highest of S, I, K;
//                written to SKmk 3 of S, I, K and SKmk 4 of I
//   rgrSoukatsuAbs, rgrCalMethod  [Soukatsu Attribute] "Is絶対値",
//                "CalMethod" of the highest of S, K; written to S, K
//                (rgrCalMethod only while shown)
//   rbtNull0-2   "NullMode" of SKmk 0 of the highest of S, I, K; written to
//                the thirteen sections of edtNull
// Last after OK: SKmk 4 "Visible" of I is whether the difference from the
// inspection value prints (chkKensa and chkSa2 on, chkSa2Pri off), and the
// two line widths of SKmk 3 of I are 1 then, else 2.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "lib/controls/FocusMoves.h"
#include "lib/controls/MovCombo.h"
#include "lib/controls/RadioGroup.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Events.h"
#include "plugins/LQN2100/DtlKokudo.h"
#include "plugins/LQN2100/KokudoControls.h"
#include "plugins/LQN2100/SetFormItemFromIni.h"
#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"

using namespace kokudo;

namespace {

constexpr const char* kSystem = "system";
constexpr const char* kKsh = "ksh";
constexpr const char* kHeader = "Header Attribute";
constexpr const char* kOneKmk = "OneKmk Attribute";
constexpr const char* kSoukatsu = "Soukatsu Attribute";
constexpr const char* kFormNumberKey = "Text様式.Text";
constexpr const char* kLineBreak = "#13#10";

std::string Column(int n) { return "Column Attribute SKmk " + std::to_string(n); }

// The form-number rows: box, label, form.
struct TFormNumberRow {
  TMovComboBox* TFrmKokudo::*Box;
  const char* BoxName;
  const char* LabelName;
  const char* Label;
  TKokudoForm Form;
};
constexpr TFormNumberRow kFormNumberRows[] = {
    {&TFrmKokudo::cmbKakuninNegai, "cmbKakuninNegai", "lblKakuninNegai", "確認願", fmKakuninNegai},
    {&TFrmKokudo::cmbTachiaiNegai, "cmbTachiaiNegai", "lblTachiaiNegai", "立会願", fmTachiaiNegai},
    {&TFrmKokudo::cmbTachiaiNegai2, "cmbTachiaiNegai2", "lblTachiaiNegai2", "立会願（２）", fmTachiaiNegai2},
    {&TFrmKokudo::cmbHyoushi, "cmbHyoushi", "lblHyoushi", "表紙", fmHyoushi},
    {&TFrmKokudo::cmbHyoushi2, "cmbHyoushi2", "lblHyoushi2", "表紙", fmHyoushi2},
    {&TFrmKokudo::cmbSoukatsuHyo, "cmbSoukatsuHyo", "lblSoukatsuHyo", "測定結果総括表", fmSoukatsuHyo},
    {&TFrmKokudo::cmbIchiranHyo, "cmbIchiranHyo", "lblIchiranHyo", "測定結果一覧表", fmIchiranHyo},
    {&TFrmKokudo::cmbKanrizuHyo, "cmbKanrizuHyo", "lblKanrizuHyo", "管理図表", fmKanrizuHyo},
    {&TFrmKokudo::cmbKouteiNouryokuzu, "cmbKouteiNouryokuzu", "lblKouteiNouryokuzu", "管理図（工程能力図）",
     fmKouteiNouryokuzu},
    {&TFrmKokudo::cmbDosuHyo, "cmbDosuHyo", "lblDosuHyo", "度数表", fmDosuHyo},
};

// The part of a column name before its first "#13#10" goes into the edit,
// the rest, from the "#13#10" on, into tail. A name without one goes whole
// into the edit.
void SplitColumnName(const std::string& name, rtl::ui::TEdit& edit, std::string& tail) {
  const size_t at = name.find(kLineBreak);
  edit.SetText(name.substr(0, at));
  tail = at == std::string::npos ? std::string() : name.substr(at);
}

}  // namespace

std::array<TMovComboBox*, 10> TFrmKokudo::FormNumberBoxes() const {
  std::array<TMovComboBox*, 10> boxes{};
  for (size_t i = 0; i < boxes.size(); ++i) boxes[i] = this->*kFormNumberRows[i].Box;
  return boxes;
}

void TFrmKokudo::CreateAllTabs() {
  gbxYosi = GroupBox(tbsAll, "gbxYosi", " 様式番号 ", {8, 6, 330, 400});
  for (size_t i = 0; i < std::size(kFormNumberRows); ++i) {
    const TFormNumberRow& row = kFormNumberRows[i];
    lblYosi[i] = Label(gbxYosi, row.LabelName, row.Label, {16, 0, 150, 16});
    auto* box = new TMovComboBox(gbxYosi);
    box->setObjectName(row.BoxName);
    box->SetStyle(TComboBoxStyle::csDropDown);
    box->SetMaxLength(20);
    box->setGeometry(170, 0, 148, 22);
    this->*row.Box = box;
  }
  // Enter and Down go down the boxes, Up goes back up; the second cover
  // sheet's box stands beside the first's.
  const std::pair<TMovComboBox*, TMovComboBox*> downs[] = {
      {cmbKakuninNegai, cmbTachiaiNegai}, {cmbTachiaiNegai, cmbTachiaiNegai2}, {cmbTachiaiNegai2, cmbHyoushi},
      {cmbHyoushi, cmbSoukatsuHyo},       {cmbHyoushi2, cmbSoukatsuHyo},       {cmbSoukatsuHyo, cmbIchiranHyo},
      {cmbIchiranHyo, cmbKanrizuHyo},     {cmbKanrizuHyo, cmbKouteiNouryokuzu}, {cmbKouteiNouryokuzu, cmbDosuHyo}};
  for (auto [from, to] : downs) from->ExitByEnter = from->ExitByDown = to;
  const std::pair<TMovComboBox*, TMovComboBox*> ups[] = {
      {cmbTachiaiNegai, cmbKakuninNegai}, {cmbHyoushi, cmbTachiaiNegai},         {cmbHyoushi2, cmbTachiaiNegai},
      {cmbSoukatsuHyo, cmbHyoushi},       {cmbIchiranHyo, cmbSoukatsuHyo},       {cmbKanrizuHyo, cmbIchiranHyo},
      {cmbKouteiNouryokuzu, cmbKanrizuHyo}, {cmbDosuHyo, cmbKouteiNouryokuzu}};
  for (auto [from, to] : ups) from->ExitByUp = to;
  rgrDH = RadioGroup(tbsAll, "rgrDH", " タイトル ", {"出来形", "品質"}, 2, {346, 6, 198, 50});
  rgrDH->SetItemIndex(0);

  gbxKensa = GroupBox(tbsAll2, "gbxKensa", "", {8, 14, 262, 46});
  pnlKensa = Panel(gbxKensa, "pnlKensa", {8, 16, 246, 26});
  Label(pnlKensa, "lblKensa", "タイトル：", {0, 5, 70, 16});
  edtKensa = Edit(pnlKensa, "edtKensa", 6, {72, 2, 100, 22});
  gbxSa2 = GroupBox(tbsAll2, "gbxSa2", "", {282, 14, 262, 46});
  pnlSa2 = Panel(gbxSa2, "pnlSa2", {8, 16, 246, 26});
  Label(pnlSa2, "lblSa2", "タイトル：", {0, 5, 70, 16});
  edtSa2 = Edit(pnlSa2, "edtSa2", 12, {72, 2, 140, 22});
  // The two switches stand on their groups' top edges.
  chkKensa = CheckBox(tbsAll2, "chkKensa", "「検査値」欄を印刷する", {16, 12, 180, 18});
  chkSa2 = CheckBox(tbsAll2, "chkSa2", "「検査値との差」欄を印刷する", {290, 12, 210, 18});
  for (QCheckBox* box : {chkKensa, chkSa2}) box->setAutoFillBackground(true);
  // Each note is narrower than its text, so that its blanks break it into
  // two lines.
  zzzlblKensa = Label(tbsAll2, "zzzlblKensa", "※この設定は測定結果総括表,測定結果    一覧表,管理図表に反映されます。",
                      {8, 65, 220, 32}, true);
  zzzlblSa22 = Label(tbsAll2, "zzzlblSa22", "※この設定は測定結果一覧表に反映さ    れます。", {282, 65, 220, 32}, true);
  gbxSa2Pri = GroupBox(tbsAll2, "gbxSa2Pri", "「差」欄の印刷方法 ", {8, 101, 536, 48});
  chkSa2Pri = CheckBox(gbxSa2Pri, "chkSa2Pri", "検査値との差（差２）を優先する", {16, 20, 400, 20});
  zzzlblSa2Pri = Label(tbsAll2, "zzzlblSa2Pri", "※この設定は測定結果一覧表,管理図表に反映されます。", {8, 152, 536, 16});
  gbxNull = GroupBox(tbsAll2, "gbxNull", " 設計値・実測値・検査値・差が空欄の時の印刷 ", {8, 176, 536, 56});
  rbtNull0 = RadioButton(gbxNull, "rbtNull0", "なし", {16, 24, 80, 20});
  rbtNull1 = RadioButton(gbxNull, "rbtNull1", "横線", {100, 24, 80, 20});
  rbtNull2 = RadioButton(gbxNull, "rbtNull2", "任意文字", {184, 24, 90, 20});
  edtNull = Edit(gbxNull, "edtNull", 8, {280, 22, 100, 22});
  rgrSoukatsuAbs = RadioGroup(tbsAll2, "rgrSoukatsuAbs", " 差欄の最大値・最小値の印刷方法(総括データ) ",
                              {"通常の値", "絶対値"}, 2, {8, 238, 536, 50});
  chkSoukatsu = CheckBox(tbsAll2, "chkSoukatsu", "設計値が異なる場合でも、設計値・実測値の総括データを印刷する",
                         {8, 296, 536, 20});
  rgrCalMethod = RadioGroup(tbsAll2, "rgrCalMethod", " ",
                            {"設計値・実測値・差のそれぞれの結果を印刷する",
                             "設計値・実測値のそれぞれの結果から、差を計算し印刷する"},
                            1, {8, 318, 536, 52});
  rgrCalMethod->SetItemIndex(0);
  chkSa = CheckBox(tbsAll2, "chkSa", "差が０の時“±”を印刷する", {8, 372, 536, 20});

  for (QCheckBox* box : {chkKensa, chkSa2, chkSa2Pri})
    rtl::ui::Events(box).OnClick = [this](QWidget*) { UpdateInspectionControls(); };
  for (QRadioButton* button : {rbtNull0, rbtNull1, rbtNull2})
    rtl::ui::Events(button).OnClick = [this](QWidget*) { rbtNullClick(); };
  rtl::ui::Events(chkSoukatsu).OnClick = [this](QWidget*) { UpdateCalMethodControl(); };
}

void TFrmKokudo::ShowFormNumberRows() {
  for (size_t i = 0; i < std::size(kFormNumberRows); ++i) {
    const TFormNumberRow& row = kFormNumberRows[i];
    bool present = Page(row.Form) != "-1";
    if (row.Form == fmHyoushi) present = present || Page(fmHyoushiMie) != "-1";
    (this->*row.Box)->setVisible(present);
    lblYosi[i]->setVisible(present);
  }
}

void TFrmKokudo::ArrangeFormNumberRows() {
  int shown = 0;
  for (TMovComboBox* box : FormNumberBoxes()) shown += box->isHidden() ? 0 : 1;
  if (shown == 0) return;
  const int pitch = (gbxYosi->height() - 40) / shown;
  int k = 0;
  for (size_t i = 0; i < std::size(kFormNumberRows); ++i) {
    TMovComboBox* box = this->*kFormNumberRows[i].Box;
    if (box->isHidden()) continue;
    box->move(box->x(), 10 + pitch / 2 + k * pitch);
    lblYosi[i]->move(lblYosi[i]->x(), box->y() + 5);
    ++k;
  }
}

void TFrmKokudo::FillFormNumberItems(TPrfOrigin& plugin, TMovComboBox* box, const std::string& page) {
  const int n = std::stoi(page);
  if (n > 0) SetFormItemFromIni(plugin, n, "YosiItem", *box);
}

void TFrmKokudo::LoadAll() {
  ShowFormNumberRows();
  ArrangeFormNumberRows();
  for (const TFormNumberRow& row : kFormNumberRows)
    (this->*row.Box)->SetText(ReadIniString(*Prf, kSystem, Page(row.Form), "", kFormNumberKey, kHeader));
  if (Page(fmHyoushiMie) != "-1")
    cmbHyoushi->SetText(ReadIniString(*Prf, kSystem, Page(fmHyoushiMie), "", kFormNumberKey, kHeader));
  for (const TFormNumberRow& row : kFormNumberRows) FillFormNumberItems(*Prf, this->*row.Box, Page(row.Form));
  if (Page(fmHyoushiMie) != "-1") FillFormNumberItems(*Prf, cmbHyoushi, Page(fmHyoushiMie));

  const bool quality = ReadIniBool(*Prf, kKsh, Max({fmHyoushi, fmKanrizuHyo, fmKouteiNouryokuzu}), false,
                                   "Textサブタイトル1.Visible", kHeader);
  rgrDH->SetItemIndex(quality ? 1 : 0);
}

void TFrmKokudo::SaveAll() {
  for (const TFormNumberRow& row : kFormNumberRows)
    WriteIniString(*Prf, kSystem, Page(row.Form), (this->*row.Box)->Text(), kFormNumberKey, kHeader);
  WriteIniString(*Prf, kSystem, Page(fmHyoushiMie), cmbHyoushi->Text(), kFormNumberKey, kHeader);

  const bool t0 = rgrDH->ItemIndex() == 0, t1 = rgrDH->ItemIndex() == 1;
  for (TKokudoForm form : {fmHyoushi, fmKanrizuHyo, fmKouteiNouryokuzu}) {
    WriteIniBool(*Prf, kKsh, Page(form), t0, "Textサブタイトル0.Visible", kHeader);
    WriteIniBool(*Prf, kKsh, Page(form), t1, "Textサブタイトル1.Visible", kHeader);
  }
  const std::string& mie = Page(fmHyoushiMie);
  for (const char* key : {"Text.サブタイトル0.Visible", "Line.取り消し図表01.Visible", "Line.取り消し図表02.Visible",
                          "Line.取り消し図01.Visible", "Line.取り消し図02.Visible"})
    WriteIniBool(*Prf, kKsh, mie, t0, key, kOneKmk);
  for (const char* key : {"Text.サブタイトル1.Visible", "Line.取り消し図表11.Visible", "Line.取り消し図表12.Visible",
                          "Line.取り消し図11.Visible", "Line.取り消し図12.Visible"})
    WriteIniBool(*Prf, kKsh, mie, t1, key, kOneKmk);
}

void TFrmKokudo::ShowCalMethod() {
  const bool shown = ReadIniBool(*Prf, kSystem, "0", false, "rgrCalMethod", "Form Information");
  rgrCalMethod->setVisible(shown);
  const auto top = [shown](QWidget* control, int whenShown, int whenHidden) {
    control->move(control->x(), shown ? whenShown : whenHidden);
  };
  for (QWidget* control : {static_cast<QWidget*>(chkKensa), static_cast<QWidget*>(chkSa2)}) top(control, 12, 26);
  for (QWidget* control : {gbxKensa, gbxSa2}) top(control, 14, 28);
  for (QWidget* control : {zzzlblKensa, zzzlblSa22}) top(control, 65, 79);
  top(gbxSa2Pri, 101, 119);
  top(zzzlblSa2Pri, 152, 170);
  top(gbxNull, 176, 200);
  top(rgrSoukatsuAbs, 238, 268);
  top(chkSoukatsu, 296, 329);
  top(chkSa, 372, 358);
}

void TFrmKokudo::LoadAll2() {
  ShowCalMethod();
  const std::initializer_list<TKokudoForm> tables{fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo};
  Bind(chkKensa, tables, Column(2), "Visible");
  for (auto [form, columns] : {std::pair{fmSoukatsuHyo, 4}, std::pair{fmIchiranHyo, 5}, std::pair{fmKanrizuHyo, 4}})
    for (int n = 0; n < columns; ++n) Bind(edtNull, {form}, Column(n), "NullMoji");
  SplitColumnName(ReadIniString(*Prf, kSystem, Max(tables), "", "Name", Column(2)), *edtKensa, KensaNameTail);
  SplitColumnName(ReadIniString(*Prf, kSystem, Page(fmIchiranHyo), "", "Name", Column(4)), *edtSa2, Sa2NameTail);
  Bind(chkSa2Pri, {fmIchiranHyo, fmKanrizuHyo}, Column(3), "Sa2Priority");
  Bind(chkSoukatsu, {fmSoukatsuHyo, fmKanrizuHyo}, kSoukatsu, "Is設計値強制表示");
  Bind(chkSa2, {fmIchiranHyo}, Column(4), "Visible");
  chkSa->setChecked(ReadIniSaZeroPlusMinus(*Prf, kSystem, Max(tables), stNone, "SaZeroPlusMinus", Column(3)) ==
                    stAddZeroOnly);
  const std::string summaries = Max({fmSoukatsuHyo, fmKanrizuHyo});
  rgrSoukatsuAbs->SetItemIndex(ReadIniBool(*Prf, kSystem, summaries, false, "Is絶対値", kSoukatsu) ? 1 : 0);
  if (!rgrCalMethod->isHidden()) {
    const int method = ReadIniCalMethod(*Prf, kSystem, summaries, cmNormal, "CalMethod", kSoukatsu);
    rgrCalMethod->SetItemIndex(method < 0 ? cmSaMatch : method);
  }
  const int null = ReadIniNullMode(*Prf, kSystem, Max(tables), nmNone, "NullMode", Column(0));
  SetRadioChecked(rbtNull0, null == nmNone);
  SetRadioChecked(rbtNull1, null == nmLine);
  SetRadioChecked(rbtNull2, null == nmString);
  rbtNullClick();
}

void TFrmKokudo::SaveAll2() {
  const std::initializer_list<TKokudoForm> tables{fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo};
  for (TKokudoForm form : tables)
    WriteIniString(*Prf, kSystem, Page(form), edtKensa->Text() + KensaNameTail, "Name", Column(2));
  WriteIniString(*Prf, kSystem, Page(fmIchiranHyo), edtSa2->Text() + Sa2NameTail, "Name", Column(4));
  const int sa = chkSa->isChecked() ? stAddZeroOnly : stNone;
  WriteIniSaZeroPlusMinus(*Prf, kSystem, Page(fmSoukatsuHyo), sa, "SaZeroPlusMinus", Column(3));
  WriteIniSaZeroPlusMinus(*Prf, kSystem, Page(fmIchiranHyo), sa, "SaZeroPlusMinus", Column(3));
  WriteIniSaZeroPlusMinus(*Prf, kSystem, Page(fmIchiranHyo), sa, "SaZeroPlusMinus", Column(4));
  WriteIniSaZeroPlusMinus(*Prf, kSystem, Page(fmKanrizuHyo), sa, "SaZeroPlusMinus", Column(3));
  for (TKokudoForm form : {fmSoukatsuHyo, fmKanrizuHyo}) {
    WriteIniBool(*Prf, kSystem, Page(form), rgrSoukatsuAbs->ItemIndex() == 1, "Is絶対値", kSoukatsu);
    if (!rgrCalMethod->isHidden())
      WriteIniCalMethod(*Prf, kSystem, Page(form), rgrCalMethod->ItemIndex(), "CalMethod", kSoukatsu);
  }
  const int null = rbtNull1->isChecked() ? nmLine : rbtNull2->isChecked() ? nmString : nmNone;
  for (auto [form, columns] : {std::pair{fmSoukatsuHyo, 4}, std::pair{fmIchiranHyo, 5}, std::pair{fmKanrizuHyo, 4}})
    for (int n = 0; n < columns; ++n) WriteIniNullMode(*Prf, kSystem, Page(form), null, "NullMode", Column(n));

  const bool difference = chkKensa->isChecked() && chkSa2->isChecked() && !chkSa2Pri->isChecked();
  WriteIniBool(*Prf, kSystem, Page(fmIchiranHyo), difference, "Visible", Column(4));
  for (const char* key : {"TateLineWidth", "TitleTateLineWidth"})
    WriteIniInteger(*Prf, kSystem, Page(fmIchiranHyo), difference ? 1 : 2, key, Column(3));
}

void TFrmKokudo::UpdateInspectionControls() {
  const bool inspection = chkKensa->isChecked();
  pnlKensa->setEnabled(inspection);
  CopyEnabledToChildren(pnlKensa);
  chkSa2Pri->setEnabled(inspection);
  if (!inspection) chkSa2Pri->setChecked(false);
  const bool difference = chkKensa->isChecked() && !chkSa2Pri->isChecked();
  if (!difference) chkSa2->setChecked(false);
  chkSa2->setEnabled(difference);
  pnlSa2->setEnabled(chkSa2->isChecked() && chkSa2->isEnabled());
  CopyEnabledToChildren(pnlSa2);
}

void TFrmKokudo::rbtNullClick() { edtNull->setEnabled(rbtNull2->isChecked()); }

void TFrmKokudo::UpdateCalMethodControl() {
  if (!rgrCalMethod->isHidden()) rgrCalMethod->setEnabled(chkSoukatsu->isChecked());
}
