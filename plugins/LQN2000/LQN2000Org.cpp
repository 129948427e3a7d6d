/*
 * Builds the detail dialog entirely in code. Each Create method adds its tabs to PageControl in
 * the order they show, places controls at fixed pixel positions and keeps them in members that the
 * load, save and rule methods use. ConnectRules runs last in the constructor, once every control
 * exists. It wires the enable rules, the free-value range check, the date and hour checks, and the
 * drawing and selection of the work-type grid. Execute binds the plug-in, loads the controls, runs
 * every rule once, records the free value, shows the dialog and saves only on result 1. One
 * electronic-seal object is created with the dialog and shared by both seal frames.
 */
#include "plugins/LQN2000/LQN2000Org.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include <algorithm>
#include <vector>

#include "lib/controls/BlankWrapLabel.h"
#include "lib/controls/FocusMoves.h"
#include "lib/controls/Inkanran.h"
#include "lib/controls/MovCheckBox.h"
#include "lib/controls/MovCombo.h"
#include "lib/controls/MovEdit.h"
#include "lib/controls/RadioGroup.h"
#include "lib/controls/StringGrid.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/QZMessages.h"
#include "platform/desktop/MessageBox.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "plugins/LQN2000/EInkan.h"
#include "plugins/LQN2000/FrmSetFont.h"
#include "plugins/LQN2000/FrmSetInk.h"
#include "plugins/LQN2000/FrmSetLine.h"
#include "plugins/LQN2000/LQN20000.h"
#include "prf/src/PrtParts/YekDrawTools.h"
#include "prf/src/dialogs/DateChecker.h"
#include "prf/src/dialogs/SelGrid.h"

namespace {

using rtl::ui::ToQString;

// Largest magnitude of the free value in either sign; CheckNinValue accepts the ends themselves.
constexpr double kNinLimit = 999.999;

QWidget* AddTab(QTabWidget* tabs, const char* name, const char* caption) {
  auto* sheet = new QWidget;
  sheet->setObjectName(QString::fromLatin1(name));
  tabs->addTab(sheet, ToQString(caption));
  return sheet;
}

QGroupBox* Group(QWidget* parent, const char* caption, QRect rect) {
  auto* group = new QGroupBox(ToQString(caption), parent);
  group->setGeometry(rect);
  return group;
}

QWidget* Panel(QWidget* parent, QRect rect) {
  auto* panel = new QWidget(parent);
  panel->setGeometry(rect);
  return panel;
}

QLabel* Label(QWidget* parent, const char* caption, int x, int y) {
  auto* label = new QLabel(ToQString(caption), parent);
  label->move(x, y);
  // The label takes its text's size, so callers can use its geometry to place what follows;
  // CreateLineTab lines up its edits on the labels' right edges.
  label->adjustSize();
  return label;
}

// A note that breaks into lines at its blanks within its width, as tall as
// its lines.
QLabel* Note(QWidget* parent, const char* text, int x, int y, int width) {
  auto* label = new TBlankWrapLabel(ToQString(text), parent);
  // The height follows the wrapped lines, so CreateAllTabs stacks each next note under the
  // previous one's bottom.
  label->setGeometry(x, y, width, label->heightForWidth(width));
  return label;
}

TMovCheckBox* Check(QWidget* parent, const char* name, const char* caption, QRect rect) {
  auto* box = new TMovCheckBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setText(ToQString(caption));
  box->setGeometry(rect);
  return box;
}

// A track bar from minimum to maximum that moves by one step at a time, on
// a click in its groove as on a key.
QSlider* TrackBar(QWidget* parent, const char* name, int minimum, int maximum, QRect rect) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(minimum, maximum);
  bar->setPageStep(1);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setGeometry(rect);
  return bar;
}

TMovEdit* Edit(QWidget* parent, const char* name, int maxLength, QRect rect) {
  auto* edit = new TMovEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->SetMaxLength(maxLength);
  edit->setGeometry(rect);
  edit->DefaultMove = true;
  return edit;
}

// A two-character number edit of the request dates and hours.
TMovEdit* DateEdit(QWidget* parent, const char* name, int x, int y) {
  TMovEdit* edit = Edit(parent, name, 2, {x, y, 28, 22});
  // Two characters, numeric keys only, with the input method closed.
  edit->KeyMask = TKeyMask::mkNumeric;
  edit->SetImeMode(rtl::ui::TImeMode::imClose);
  return edit;
}

QRadioButton* Radio(QWidget* parent, const char* name, const char* caption, QRect rect) {
  auto* button = new QRadioButton(ToQString(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(rect);
  return button;
}

TRadioGroup* RadioGroup(QWidget* parent, const char* name, const char* caption,
                        const std::vector<std::string>& items, int columns, QRect rect) {
  auto* group = new TRadioGroup(parent);
  group->setObjectName(QString::fromLatin1(name));
  group->SetCaption(caption);
  group->SetColumns(columns);
  group->SetItems(items);
  group->setGeometry(rect);
  return group;
}

TMovComboBox* FormNumberBox(QWidget* parent, const char* name, const char* caption, int y) {
  // The caption sits 3 pixels below the box's top, with captions at x 24 and boxes at x 200 in one
  // column.
  Label(parent, caption, 24, y + 3);
  auto* box = new TMovComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  // The drop-down style leaves the box editable, so a form number that is not in the list can be
  // typed, up to 20 characters.
  box->SetStyle(TComboBoxStyle::csDropDown);
  box->SetMaxLength(20);
  box->setGeometry(200, y, 220, 22);
  return box;
}

// A seal-column box at the size of a box of the printed column.
TInkanran* StampBox(QWidget* parent, const char* name, QRect place) {
  auto* box = new TInkanran(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->SetColor(rtl::ui::clBlack);
  box->setGeometry(place);
  return box;
}

void Chain(const std::vector<TMovComboBox*>& boxes) {
  // Each box's Enter and Down go to the next box and its Up to the previous one; the first box has
  // no Up target and the last has no Enter or Down target.
  for (size_t i = 0; i + 1 < boxes.size(); ++i) {
    boxes[i]->ExitByEnter = boxes[i + 1];
    boxes[i]->ExitByDown = boxes[i + 1];
    boxes[i + 1]->ExitByUp = boxes[i];
  }
}

void EnablePanel(QWidget* panel, bool enabled) {
  panel->setEnabled(enabled);
  // The panel's state is copied to its children, so the edits and boxes inside follow the panel.
  CopyEnabledToChildren(panel);
}

void ShowInformation(const std::string& text) {
  rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Information, "", text, rtl::desktop::mbOK);
}

}  // namespace

// EInkan is created in the initializer, before CreateSealTabs hands its pointer to both seal
// frames.
TLQN2000Org::TLQN2000Org(QWidget* parent) : TDtlDialog(parent), EInkan(new lqn2000::TEInkan) {
  SetName("LQN2000Org");
  SetClientSize(532, 440);
  PageControl->SetMultiLine(true);
  // Tabs show in the order these calls add them. ConnectRules must come last, because its handlers
  // refer to controls that all the calls above create.
  CreateSealTabs();
  CreateAllTabs();
  CreateToleranceTabs();
  CreateRequestTab();
  CreateCoverTab();
  CreateListAndChartTabs();
  CreateLineTab();
  ConnectRules();
}

// The dialog owns EInkan; the two seal frames hold only the pointer.
TLQN2000Org::~TLQN2000Org() { delete EInkan; }

// Plugin must be a TPrfDll, set by Execute; the cast is not checked.
TPrfDll& TLQN2000Org::Dll() const { return static_cast<TPrfDll&>(*Plugin); }

void TLQN2000Org::LoadSealColumn() { FrmSetInk->LoadSettings(*Plugin); }

void TLQN2000Org::SaveSealColumn() { FrmSetInk->SaveSettings(); }

void TLQN2000Org::ResetSealColumn() { FrmSetInk->ResetToDefaults(); }

void TLQN2000Org::CreateSealTabs() {
  tbsFont = AddTab(PageControl, "tbsFont", "フォント設定");
  FrmSetFont = new TFrmSetFont(tbsFont);
  FrmSetFont->SetNameColumnChars(18);

  tbsSetInk = AddTab(PageControl, "tbsSetInk", "印鑑欄①");
  QWidget* pnlSetInk = Panel(tbsSetInk, {4, 4, 452, 323});
  FrmSetInk = new lqn2000::TFrmSetInk(pnlSetInk);
  FrmSetInk->EInkan = EInkan;

  tbsSetInk2 = AddTab(PageControl, "tbsSetInk2", "印鑑欄②");
  // The group's caption is only blanks, and the check box sits on the tab over the frame's top
  // edge, so it reads as the group's title. chkDInk, chkHyoInkOn, chkKKJO and chkNin are laid out
  // the same way.
  gbxSts = Group(tbsSetInk2, "   ", {8, 8, 300, 170});
  chkSts = Check(tbsSetInk2, "chkSts", "「測定者」欄を印刷する", {18, 6, 200, 20});
  chkStsIn = Check(gbxSts, "chkStsIn", "「測定者」欄に“印”を印刷する", {16, 24, 260, 20});
  chkStsEInk = Check(gbxSts, "chkStsEInk", "電子印鑑を印刷する ", {16, 50, 200, 20});
  pnlSetStsEInk = Panel(gbxSts, {32, 76, 115, 68});
  FrmSetEInk = new lqn2000::TFrmSetEInk(pnlSetStsEInk);
  FrmSetEInk->EInkan = EInkan;
  FrmSetEInk->Framed = false;
}

void TLQN2000Org::CreateAllTabs() {
  tbsAll1 = AddTab(PageControl, "tbsAll1", "全体設定①");
  QGroupBox* gbxYosi = Group(tbsAll1, " 様式番号 ", {8, 8, 440, 250});
  // Boxes are 28 pixels apart, starting at y 24.
  cmbHyosi = FormNumberBox(gbxYosi, "cmbHyosi", "表紙", 24);
  cmbSokatsu = FormNumberBox(gbxYosi, "cmbSokatsu", "測定結果総括表", 52);
  cmbIchiran = FormNumberBox(gbxYosi, "cmbIchiran", "測定結果一覧表", 80);
  cmbKanrizu = FormNumberBox(gbxYosi, "cmbKanrizu", "管理図表", 108);
  cmbNoryoku = FormNumberBox(gbxYosi, "cmbNoryoku", "管理図（工程能力図）", 136);
  cmbDosu = FormNumberBox(gbxYosi, "cmbDosu", "度数表", 164);
  cmbKakunin = FormNumberBox(gbxYosi, "cmbKakunin", "確認願", 192);
  cmbTachiai = FormNumberBox(gbxYosi, "cmbTachiai", "立会願", 220);
  // Enter and Down start at the two request boxes at the bottom of the group, go on to the cover
  // box at the top and end at cmbDosu. This follows the page numbers 1 to 8 that LoadPageKeys
  // gives these boxes.
  Chain({cmbKakunin, cmbTachiai, cmbHyosi, cmbSokatsu, cmbIchiran, cmbKanrizu, cmbNoryoku, cmbDosu});

  tbsAll2 = AddTab(PageControl, "tbsAll2", "全体設定②");
  chkKensa = Check(tbsAll2, "chkKensa", "「検査値」欄を印刷する", {8, 4, 250, 20});
  pnlKensa = Panel(tbsAll2, {24, 24, 230, 26});
  Label(pnlKensa, "タイトル：", 0, 4);
  edtKensa = Edit(pnlKensa, "edtKensa", 6, {72, 1, 120, 22});
  chkSa2 = Check(tbsAll2, "chkSa2", "「検査値との差」欄を印刷する", {264, 4, 250, 20});
  pnlSa2 = Panel(tbsAll2, {280, 24, 230, 26});
  Label(pnlSa2, "タイトル：", 0, 4);
  edtSa2 = Edit(pnlSa2, "edtSa2", 12, {72, 1, 150, 22});
  QGroupBox* gbxSa = Group(tbsAll2, "「差」欄の印刷方法 ", {8, 54, 508, 48});
  chkSa2Pri = Check(gbxSa, "chkSa2Pri", "検査値との差（差２）を優先する", {12, 20, 300, 20});
  chkSa = Check(tbsAll2, "chkSa", "差がゼロの時“±＊＊＊”と印刷する", {8, 106, 500, 20});
  chkSoukatsu = Check(tbsAll2, "chkSoukatsu", "設計値が異なる場合でも、設計値・実測値の総括データを印刷する",
                      {8, 128, 508, 20});
  QGroupBox* gbxBlank = Group(tbsAll2, " 設計値・実測値・検査値・差が空欄の時の印刷 ", {8, 152, 508, 50});
  rbtBlank0 = Radio(gbxBlank, "rbtBlank0", "なし", {12, 22, 60, 20});
  rbtBlank1 = Radio(gbxBlank, "rbtBlank1", "横線", {84, 22, 60, 20});
  rbtBlank2 = Radio(gbxBlank, "rbtBlank2", "任意文字", {156, 22, 90, 20});
  edtBlank = Edit(gbxBlank, "edtBlank", 8, {250, 20, 100, 22});
  // The chosen item is stored as "DHTitle".
  rgrDH = RadioGroup(tbsAll2, "rgrDH", " タイトル ", {"出来形", "品質"}, 2, {8, 204, 220, 54});
  // The first and the last note are narrower than their texts, so that
  // their blanks break them into two lines.
  const QLabel* note =
      Note(tbsAll2, "※この設定は測定結果総括表,測定結果    一覧表,管理図表に反映されます。", 8, 266, 220);
  // Each note starts 4 pixels below the previous note's bottom.
  note = Note(tbsAll2, "※この設定は測定結果一覧表,管理図表に反映されます。", 8, note->geometry().bottom() + 4, 508);
  Note(tbsAll2, "※この設定は測定結果一覧表に反映さ    れます。", 8, note->geometry().bottom() + 4, 220);
}

void TLQN2000Org::CreateToleranceTabs() {
  tbsKKJ1 = AddTab(PageControl, "tbsKKJ1", "許容範囲①");
  QGroupBox* gbxKik = Group(tbsKKJ1, " 印刷する許容範囲 及び タイトルの設定 ", {8, 4, 508, 104});
  // rbtKik, rbtKij and rbtKKJ are stored as KikKij 1, 2 and 3.
  rbtKik = Radio(gbxKik, "rbtKik", "規  格  値", {12, 20, 160, 20});
  rbtKij = Radio(gbxKik, "rbtKij", "管理基準値", {12, 46, 160, 20});
  rbtKKJ = Radio(gbxKik, "rbtKKJ", "規格値・管理基準値", {12, 72, 180, 20});
  Label(gbxKik, "規格値タイトル：", 200, 24);
  edtKik = Edit(gbxKik, "edtKik", 16, {320, 20, 170, 22});
  Label(gbxKik, "基準値タイトル：", 200, 54);
  edtKij = Edit(gbxKik, "edtKij", 16, {320, 50, 170, 22});
  // While chkAllJkn is checked, UpdateKikakuControls disables this group and sets it to its second
  // item.
  rgrCalKKJ = RadioGroup(tbsKKJ1, "rgrCalKKJ", " 設計値から計算される許容範囲の印刷 ",
                         {"計算された値を印刷", "比率（％）を印刷"}, 2, {8, 112, 508, 54});
  chkAllJkn = Check(tbsKKJ1, "chkAllJkn", "全ての条件の許容範囲を印刷する", {8, 174, 500, 20});
  chkKikPrint = Check(tbsKKJ1, "chkKikPrint", "条件の異なった許容範囲の括弧印刷", {8, 198, 500, 20});
  chkAbs = Check(tbsKKJ1, "chkAbs", "上･下限の絶対値が同じ値の時“±＊＊＊”と印刷する", {8, 222, 500, 20});
  chkKara = Check(tbsKKJ1, "chkKara", "上･下限のどちらかが入力されている時“～”を印刷する", {8, 246, 500, 20});

  tbsKKJ2 = AddTab(PageControl, "tbsKKJ2", "許容範囲②");
  // One list serves all three groups, so the stored UpFugo, DwFugo and UDFugo indexes mean the
  // same sign in each.
  const std::vector<std::string> signs{"符号なし", "－", "＋", "±"};
  rgrUpFugo = RadioGroup(tbsKKJ2, "rgrUpFugo", " 上限値がゼロの時の符号 ", signs, 4, {8, 4, 508, 54});
  rgrDownFugo = RadioGroup(tbsKKJ2, "rgrDownFugo", " 下限値がゼロの時の符号 ", signs, 4, {8, 62, 508, 54});
  rgrUDZeroFugo =
      RadioGroup(tbsKKJ2, "rgrUDZeroFugo", " 上・下限が共にゼロの時の符号 ", signs, 4, {8, 120, 508, 54});
  QGroupBox* gbxKKJBlank = Group(tbsKKJ2, " 許容範囲が空欄の時の印刷 ", {8, 178, 508, 50});
  rbtKKJBlank0 = Radio(gbxKKJBlank, "rbtKKJBlank0", "なし", {12, 22, 60, 20});
  rbtKKJBlank1 = Radio(gbxKKJBlank, "rbtKKJBlank1", "横線", {84, 22, 60, 20});
  rbtKKJBlank2 = Radio(gbxKKJBlank, "rbtKKJBlank2", "任意文字", {156, 22, 90, 20});
  edtKKJBlank = Edit(gbxKKJBlank, "edtKKJBlank", 16, {250, 20, 170, 22});
  Label(tbsKKJ2, "※「横線」の設定はデータ枠のみ反映します。", 8, 236);
}

void TLQN2000Org::CreateRequestTab() {
  tbsKakunin = AddTab(PageControl, "tbsKakunin", "確認・立会願");
  QWidget* t = tbsKakunin;
  // The stamp boxes along the top, each with its two title lines above it.
  iknSyuninK = StampBox(t, "iknSyuninK", {8, 52, 59, 29});
  iknKantoku = StampBox(t, "iknKantoku", {76, 52, 59, 29});
  iknGenba = StampBox(t, "iknGenba", {144, 52, 59, 29});
  QGroupBox* gbxDInk = Group(t, "   ", {214, 2, 150, 114});
  chkDInk = Check(t, "chkDInk", "印鑑欄を印刷する", {222, 0, 136, 20});
  pnlDInk = Panel(gbxDInk, {40, 20, 70, 90});
  iknGijutu = StampBox(pnlDInk, "iknGijutu", {2, 30, 59, 29});
  iknSyuninG = StampBox(t, "iknSyuninG", {372, 52, 59, 29});
  // titleX[3] is never used: box 3's titles go into pnlDInk at x 2.
  const int titleX[5] = {8, 76, 144, 0, 372};
  for (int box = 0; box < 5; ++box)
    for (int line = 0; line < 2; ++line) {
      const int i = 2 * box + line;
      const std::string name = "edtHyoTtl_" + std::to_string(i);
      QWidget* parent = box == 3 ? pnlDInk : t;
      const int x = box == 3 ? 2 : titleX[box];
      const int y = (box == 3 ? 0 : 20) + 15 * line;
      edtHyoTtl[static_cast<size_t>(i)] = Edit(parent, name.c_str(), 8, {x, y, 65, 16});
    }
  Label(t, "令和", 8, 124);
  // ConnectRules joins this year edit with the month and day edits and kReiwaYearOffset.
  edtYear = DateEdit(t, "edtYear", 40, 120);
  Label(t, "年", 70, 124);
  edtMonth = DateEdit(t, "edtMonth", 86, 120);
  Label(t, "月", 116, 124);
  edtDay = DateEdit(t, "edtDay", 132, 120);
  Label(t, "日", 162, 124);
  Label(t, "場所", 8, 152);
  // 56 characters, matching the 56 bytes ProjectPlace puts in the first place line.
  edtPlace = Edit(t, "edtPlace", 56, {60, 148, 440, 22});
  edtPlace2 = Edit(t, "edtPlace2", 56, {60, 172, 440, 22});
  Label(t, "資料", 8, 202);
  edtSiryou = Edit(t, "edtSiryou", 56, {60, 198, 440, 22});
  edtSiryou2 = Edit(t, "edtSiryou2", 56, {60, 222, 440, 22});
  Label(t, "希望  日時", 8, 252);
  edtKibMon = DateEdit(t, "edtKibMon", 80, 248);
  Label(t, "月", 110, 252);
  edtKibDay = DateEdit(t, "edtKibDay", 126, 248);
  Label(t, "日", 156, 252);
  edtKibHour = DateEdit(t, "edtKibHour", 172, 248);
  Label(t, "時", 202, 252);
  Label(t, "確認立会員", 230, 252);
  edtKakunin = Edit(t, "edtKakunin", 28, {310, 248, 190, 22});
  Label(t, "実施  日時", 8, 280);
  edtJisMon = DateEdit(t, "edtJisMon", 80, 276);
  Label(t, "月", 110, 280);
  edtJisDay = DateEdit(t, "edtJisDay", 126, 276);
  Label(t, "日", 156, 280);
  edtJisHour = DateEdit(t, "edtJisHour", 172, 276);
  Label(t, "時", 202, 280);
  Label(t, "記      事", 8, 308);
  edtKiji = Edit(t, "edtKiji", 28, {80, 304, 220, 22});
  edtKiji2 = Edit(t, "edtKiji2", 28, {80, 328, 220, 22});
}

void TLQN2000Org::CreateCoverTab() {
  tbsHyosi = AddTab(PageControl, "tbsHyosi", " 表紙");
  QGroupBox* gbxKsh = Group(tbsHyosi, " 印刷種目 ", {8, 4, 508, 150});
  pnlSmk = Panel(gbxKsh, {4, 16, 500, 130});
  grdKshSel = new TStringGrid(pnlSmk);
  grdKshSel->setObjectName("grdKshSel");
  grdKshSel->setGeometry(2, 2, 416, 124);
  grdKshSel->SetColCount(3);
  grdKshSel->SetFixedCols(0);
  // The fixed header row plus one data row, the least that FillKshGrid keeps.
  grdKshSel->SetRowCount(2);
  grdKshSel->SetFixedRows(1);
  const int charWidth = 7;
  // Column widths are counted in 7-pixel characters: 56, 175 and 175 pixels.
  grdKshSel->SetColWidths(0, 8 * charWidth);
  grdKshSel->SetColWidths(1, 25 * charWidth);
  grdKshSel->SetColWidths(2, 25 * charWidth);
  // Row select highlights whole rows, which the grid's toggle and key handlers act on.
  grdKshSel->SetOptions(grdKshSel->Options() + goRowSelect);
  grdKshSel->SetCells(0, 0, "印 刷");
  grdKshSel->SetCells(1, 0, "管 理 工 種");
  grdKshSel->SetCells(2, 0, "管 理 種 別");
  bbtKshAll = new QPushButton(ToQString(" 全 解 除"), pnlSmk);
  bbtKshAll->setObjectName("bbtKshAll");
  bbtKshAll->setGeometry(422, 4, 76, 25);
  bbtKshSelect = new QPushButton(ToQString("印刷切替"), pnlSmk);
  bbtKshSelect->setObjectName("bbtKshSelect");
  bbtKshSelect->setGeometry(422, 36, 76, 25);
  rgrSmk = RadioGroup(tbsHyosi, "rgrSmk", " 「種目」欄に印刷するデータ ", {"工種・種別", "測定項目・記号"}, 2,
                      {8, 156, 508, 54});
  QGroupBox* gbxTitle = Group(tbsHyosi, " タイトル ", {8, 212, 508, 48});
  edtTitle = Edit(gbxTitle, "edtTitle", 40, {12, 18, 320, 22});
  QGroupBox* gbxHyoInk = Group(tbsHyosi, "   ", {8, 266, 250, 84});
  chkHyoInkOn = Check(tbsHyosi, "chkHyoInkOn", "印鑑欄を印刷する", {18, 264, 150, 20});
  pnlHyoInk = Panel(gbxHyoInk, {4, 18, 242, 62});
  // The five titles over the three boxes, as the cover prints them; the
  // boxes of the size the seal column has on the form.
  const char* names[3] = {"Inkanran1", "Inkanran2", "Inkanran3"};
  // Per box: two, one and two title lines, drawn 13 pixels apart.
  const std::vector<std::vector<const char*>> titles = {{"主  任", "監督員"}, {"監督員"}, {"現  場", "監督員"}};
  for (int i = 0; i < 3; ++i) {
    for (size_t line = 0; line < titles[static_cast<size_t>(i)].size(); ++line)
      Label(pnlHyoInk, titles[static_cast<size_t>(i)][line], 14 + 78 * i, 13 * static_cast<int>(line));
    // Boxes are 78 pixels apart, each with its titles 10 pixels right of its left edge.
    Inkanran[static_cast<size_t>(i)] = StampBox(pnlHyoInk, names[i], {4 + 78 * i, 28, 59, 30});
  }
  QGroupBox* gbxSyut = Group(tbsHyosi, " 出張所・監督官 ", {266, 266, 250, 74});
  chkSyut = Check(gbxSyut, "chkSyut", "出張所に２重線を引く", {12, 20, 230, 20});
  chkKan = Check(gbxSyut, "chkKan", "監督官に２重線を引く", {12, 44, 230, 20});
}

void TLQN2000Org::CreateListAndChartTabs() {
  tbsIchiran = AddTab(PageControl, "tbsIchiran", "測定結果一覧表");
  QGroupBox* gbxKmkWid = Group(tbsIchiran, " 項目数の設定 ", {8, 4, 300, 70});
  // Range 1 to 8, with captions placed under positions 1, 5 and 8.
  tbrKmkWid = TrackBar(gbxKmkWid, "tbrKmkWid", 1, 8, {12, 18, 276, 26});
  Label(gbxKmkWid, "１項目", 8, 48);
  Label(gbxKmkWid, "５項目", 160, 48);
  Label(gbxKmkWid, "８項目", 250, 48);
  QGroupBox* gbxGyoHei = Group(tbsIchiran, " 行間隔の設定 ", {8, 80, 300, 70});
  // Range 1 to 3, running from wide to narrow as the captions say.
  tbrGyoHei = TrackBar(gbxGyoHei, "tbrGyoHei", 1, 3, {12, 18, 276, 26});
  Label(gbxGyoHei, "広い", 8, 48);
  Label(gbxGyoHei, "狭い", 256, 48);
  chkKojOn = Check(tbsIchiran, "chkKojOn", "「工事名」欄を印刷する", {8, 160, 300, 20});

  tbsKanrizu = AddTab(PageControl, "tbsKanrizu", "管理図／度数表");
  QGroupBox* gbxKanrizu = Group(tbsKanrizu, " 管理図 ", {8, 4, 508, 100});
  chkKmkCol = Check(gbxKanrizu, "chkKmkCol", "項目名欄の塗り潰しを行う", {12, 20, 480, 20});
  chkSktBiko = Check(gbxKanrizu, "chkSktBiko", "測点名の下段に測点毎の備考を印刷する", {12, 44, 480, 20});
  chkKmkKKJ = Check(gbxKanrizu, "chkKmkKKJ", "項目名欄に許容範囲を印刷する", {12, 68, 480, 20});
  chkAveLine = Check(tbsKanrizu, "chkAveLine", "差の平均値線を描画する", {8, 112, 500, 20});
  chkHstKKJ = Check(tbsKanrizu, "chkHstKKJ", "度数表に許容範囲線を描画する", {8, 136, 500, 20});
  chkVDosu = Check(tbsKanrizu, "chkVDosu", "棒グラフの上に度数（回）を描画する", {8, 160, 500, 20});
}

void TLQN2000Org::CreateLineTab() {
  tbsSetLine = AddTab(PageControl, "tbsSetLine", "任意線");
  // The free-line panel as wide as its rows of boxes need; the callout
  // texts take the rest, their edits right of the widest caption.
  pnlSetLine = Panel(tbsSetLine, {2, 8, 338, 262});
  FrmSetLine = new lqn2000::TFrmSetLine(pnlSetLine);
  gbxKKJO = Group(tbsSetLine, "   ", {342, 8, 180, 260});
  chkKKJO = Check(tbsSetLine, "chkKKJO", "許容範囲線・任意線の吹き出し", {346, 4, 176, 20});
  // The width follows the caption's size hint instead of the 176 given above; the height stays 20.
  chkKKJO->resize(chkKKJO->sizeHint().width(), 20);
  pnlKKJO = Panel(gbxKKJO, {4, 22, 172, 232});
  const char* captions[10] = {"上限規格値",   "下限規格値",   "上限基準値",   "下限基準値",   "任意線１上限",
                              "任意線１下限", "任意線２上限", "任意線２下限", "任意線３上限", "任意線３下限"};
  int captionsRight = 0;
  for (int i = 0; i < 10; ++i)
    captionsRight = std::max(captionsRight, Label(pnlKKJO, captions[i], 4, 4 + 23 * i)->geometry().right());
  // Edits start 5 pixels right of the widest caption and end 4 pixels inside the 172-pixel panel.
  // Example: captions ending at 75 give left 80 and width 88.
  const int left = captionsRight + 5;
  for (int i = 0; i < 10; ++i) {
    const std::string name = "edtKKJO" + std::to_string(i + 1);
    edtKKJO[static_cast<size_t>(i)] = Edit(pnlKKJO, name.c_str(), 16, {left, 1 + 23 * i, 172 - 4 - left, 21});
  }
  // The same Enter, Down and Up linking as Chain, applied to the callout edits.
  for (size_t i = 0; i + 1 < edtKKJO.size(); ++i) {
    edtKKJO[i]->ExitByEnter = edtKKJO[i + 1];
    edtKKJO[i]->ExitByDown = edtKKJO[i + 1];
    edtKKJO[i + 1]->ExitByUp = edtKKJO[i];
  }
  QGroupBox* gbxNin = Group(tbsSetLine, "   ", {8, 292, 292, 68});
  chkNin = Check(tbsSetLine, "chkNin", "任意の線を描画する", {18, 288, 200, 20});
  pnlNin = Panel(gbxNin, {4, 16, 284, 50});
  Label(pnlNin, "  値  ", 4, 4);
  // Eight characters hold "-999.999", the widest value the range allows.
  edtNin = Edit(pnlNin, "edtNin", 8, {60, 1, 100, 22});
  edtNin->KeyMask = TKeyMask::mkExtNumeric;
  edtNin->SetImeMode(rtl::ui::TImeMode::imDisable);
  Label(pnlNin, "文  字", 4, 29);
  edtNinMj = Edit(pnlNin, "edtNinMj", 16, {60, 25, 180, 22});
  gbxNin->setObjectName("gbxNin");
}

void TLQN2000Org::ConnectRules() {
  using rtl::ui::Events;
  Events(chkSts).OnClick = [this](QWidget*) { UpdateSealControls(); };
  Events(chkStsEInk).OnClick = [this](QWidget*) { UpdateSealControls(); };
  // The electronic-seal image is redrawn each time the second seal tab is entered.
  Events(tbsSetInk2).OnEnter = [this](QWidget*) { FrmSetEInk->RefreshImage(); };
  for (QWidget* box : {static_cast<QWidget*>(chkKensa), static_cast<QWidget*>(chkSa2),
                       static_cast<QWidget*>(chkSa2Pri)})
    Events(box).OnClick = [this](QWidget*) { UpdateKensaControls(); };
  for (QRadioButton* button : {rbtBlank0, rbtBlank1, rbtBlank2})
    Events(button).OnClick = [this](QWidget*) { edtBlank->setEnabled(rbtBlank2->isChecked()); };
  for (QRadioButton* button : {rbtKKJBlank0, rbtKKJBlank1, rbtKKJBlank2})
    Events(button).OnClick = [this](QWidget*) { edtKKJBlank->setEnabled(rbtKKJBlank2->isChecked()); };
  for (QWidget* control : {static_cast<QWidget*>(chkAllJkn), static_cast<QWidget*>(rbtKik),
                           static_cast<QWidget*>(rbtKij), static_cast<QWidget*>(rbtKKJ)})
    Events(control).OnClick = [this](QWidget*) { UpdateKikakuControls(); };
  Events(chkAbs).OnClick = [this](QWidget*) { UpdateAbsControls(); };
  Events(chkDInk).OnClick = [this](QWidget*) { UpdateDInkControls(); };
  Events(chkHyoInkOn).OnClick = [this](QWidget*) { UpdateHyoInkControls(); };
  rgrSmk->OnClick = [this](QWidget*) { UpdateSmkControls(); };
  Events(chkNin).OnClick = [this](QWidget*) { UpdateNinControls(); };
  Events(chkKKJO).OnClick = [this](QWidget*) { UpdateKKJOControls(); };
  // The free value is checked when the edit loses focus, and again by bbtOkClick.
  Events(edtNin).OnExit = [this](QWidget*) { CheckNinValue(); };

  // The request and done dates have no year edit (nullptr) and an offset of 0.
  ConnectDateGroup({edtYear, edtMonth, edtDay, kReiwaYearOffset});
  ConnectDateGroup({nullptr, edtKibMon, edtKibDay, 0});
  ConnectDateGroup({nullptr, edtJisMon, edtJisDay, 0});
  for (TMovEdit* hour : {edtKibHour, edtJisHour}) {
    // Entering an hour edit records its text, and leaving it checks the hour against that text.
    Events(hour).OnEnter = [this, hour](QWidget*) { edtHourEnter(hour); };
    Events(hour).OnExit = [this, hour](QWidget*) { edtHourExit(hour); };
  }

  grdKshSel->OnDrawCell = [this](QWidget*, int column, int row, const rtl::gfx::Rect& rect, TGridDrawState state) {
    // The header row and the mark column are drawn as fixed cells.
    SelGridDrawCell(grdKshSel, column, row == 0 || column == 0, rtl::ui::clWindow, state, rect, row);
  };
  Events(grdKshSel).OnKeyPress = [this](QWidget*, std::string& key) { SelGridKeyPress(grdKshSel, bbtKshAll, key); };
  Events(grdKshSel).OnDblClick = [this](QWidget*) { SelGridToggleSelection(grdKshSel, bbtKshAll); };
  Events(bbtKshSelect).OnClick = [this](QWidget*) { SelGridToggleSelection(grdKshSel, bbtKshAll); };
  Events(bbtKshAll).OnClick = [this](QWidget*) { SelGridToggleAll(grdKshSel, bbtKshAll); };
}

int TLQN2000Org::Execute(TPrfOrigin& plugin) {
  // Plugin is set first, because everything LoadControls calls reads it.
  Plugin = &plugin;
  LoadControls();
  // Each rule runs once after the load, so the enabled states follow the loaded values before the
  // dialog shows.
  UpdateSealControls();
  UpdateKensaControls();
  UpdateKikakuControls();
  UpdateAbsControls();
  UpdateHyoInkControls();
  UpdateDInkControls();
  UpdateSmkControls();
  UpdateNinControls();
  UpdateKKJOControls();
  // CheckNinValue compares against this baseline, so it must be taken after the load.
  NinValue = TKstring::StrToFloatEx(edtNin->Text());
  const int result = TDtlDialog::Execute(plugin);
  // Settings are saved only on result 1; any other result leaves every store as the load found it.
  if (result == 1) SaveControls();
  return result;
}

void TLQN2000Org::bbtOkClick() {
  // The check runs only while edtNin is enabled, that is while chkNin is checked. A refused value
  // sets modal result 0 and skips the base OK handling.
  if (edtNin->isEnabled() && !CheckNinValue()) {
    SetModalResult(0);
    return;
  }
  TDtlDialog::bbtOkClick();
}

void TLQN2000Org::bbtDefaultClick() {
  TDtlDialog::bbtDefaultClick();
  // ResetDataSettings runs only when the base handling leaves modal result 4.
  if (ModalResult() == 4) ResetDataSettings();
}

bool TLQN2000Org::UpdateSealControls() {
  const bool on = chkSts->isChecked();
  chkStsIn->setEnabled(on);
  chkStsEInk->setEnabled(on);
  // The electronic seal is choosable only when both chkSts and chkStsEInk are checked; the caller
  // gets this result back.
  FrmSetEInk->Choosable = on && chkStsEInk->isChecked();
  return FrmSetEInk->Choosable;
}

void TLQN2000Org::UpdateKensaControls() {
  const bool kensa = chkKensa->isChecked();
  EnablePanel(pnlKensa, kensa);
  chkSa2Pri->setEnabled(kensa);
  // Example: with chkSa2Pri checked, chkSa2 and its title panel are disabled even if chkSa2 stays
  // checked; with chkKensa off, all of them are disabled.
  chkSa2->setEnabled(kensa && !chkSa2Pri->isChecked());
  EnablePanel(pnlSa2, chkSa2->isChecked() && chkSa2->isEnabled());
}

void TLQN2000Org::UpdateKikakuControls() {
  // rbtKKJ unchecks and disables chkAllJkn and chkKikPrint; rbtKik and rbtKij enable them again,
  // but leave them unchecked.
  const bool both = rbtKKJ->isChecked();
  for (TMovCheckBox* box : {chkAllJkn, chkKikPrint}) {
    box->setEnabled(!both);
    if (both) box->setChecked(false);  // chkAllJkn's click runs this rule again
  }
  // A checked chkAllJkn disables the group and forces its second item, which SaveFormKeys then
  // stores as CalKKJ 1.
  rgrCalKKJ->setEnabled(!chkAllJkn->isChecked());
  if (!rgrCalKKJ->isEnabled()) rgrCalKKJ->SetItemIndex(1);
}

void TLQN2000Org::UpdateAbsControls() { rgrUDZeroFugo->setEnabled(chkAbs->isChecked()); }

void TLQN2000Org::UpdateDInkControls() { EnablePanel(pnlDInk, chkDInk->isChecked()); }

void TLQN2000Org::UpdateHyoInkControls() { EnablePanel(pnlHyoInk, chkHyoInkOn->isChecked()); }

void TLQN2000Org::UpdateSmkControls() {
  // Item 0 enables the title edit and the grid panel; item 1 disables both.
  const bool workTypes = rgrSmk->ItemIndex() == 0;
  edtTitle->setEnabled(workTypes);
  EnablePanel(pnlSmk, workTypes);
}

void TLQN2000Org::UpdateNinControls() { EnablePanel(pnlNin, chkNin->isChecked()); }

void TLQN2000Org::UpdateKKJOControls() { EnablePanel(pnlKKJO, chkKKJO->isChecked()); }

// Shows NinValue, the last accepted value, formatted "%8.3f".
void TLQN2000Org::ShowNinValue() { edtNin->SetText(FormatSignedValue("%8.3f", NinValue)); }

bool TLQN2000Org::CheckNinValue() {
  const double x = TKstring::StrToFloatEx(edtNin->Text());
  // The range includes its ends: 999.999 is accepted and 1000 is refused.
  const bool accepted = x >= -kNinLimit && x <= kNinLimit;
  if (accepted) {
    // A changed value with a blank caption fills edtNinMj with the value as FormatSignedDifference
    // writes it; a caption already typed is left as it is.
    if (x != NinValue && rtl::Trim(edtNinMj->Text()).empty()) {
      const std::string text = FormatSignedValue("%8.3f", x);
      edtNinMj->SetText(rtl::Trim(FormatSignedDifference(text, text, 0)));
    }
    // NinValue changes only here, so a refused value leaves the previous one in place.
    NinValue = x;
  } else {
    ShowInformation("任意値は「" + FormatSignedValue("%8.3f", -kNinLimit) + " ～ " +
                        FormatSignedValue("%8.3f", kNinLimit) + "」\rの範囲内の数値を入力して下さい");
  }
  // In both cases the edit is rewritten from NinValue: an accepted value is reformatted, and a
  // refused one is replaced by the last accepted value.
  ShowNinValue();
  if (!accepted) {
    // Back on the value shown instead, selected whole as an edit entered
    // from a refusal is, so that typing replaces it: once the focus move
    // that ran this check is over, as leaving an edit clears its selection.
    PageControl->setCurrentWidget(tbsSetLine);
    edtNin->setFocus();
    QMetaObject::invokeMethod(edtNin, &QLineEdit::selectAll, Qt::QueuedConnection);
  }
  return accepted;
}

void TLQN2000Org::edtHourEnter(TMovEdit* edit) {
  const std::string text = edit->Text();
  // A leading blank is dropped and only the next character is kept, so " 9" becomes "9".
  if (!text.empty() && text[0] == ' ') edit->SetText(text.substr(1, 1));
  // hourText_ is what a refused hour is put back to on exit.
  hourText_ = edit->Text();
}

void TLQN2000Org::edtHourExit(TMovEdit* edit) {
  const std::string text = rtl::Trim(edit->Text());
  // An empty hour is accepted as it stands.
  if (text.empty()) return;
  const int hour = TKstring::StrToIntEx(text);
  // Hours 1 to 24 pass. "0" or "25" shows message 0, puts back the text from entry and returns the
  // focus to the edit.
  if (hour >= 1 && hour <= 24) return;
  ShowStdMessage(0);
  edit->SetText(hourText_);
  edit->setFocus();
}
