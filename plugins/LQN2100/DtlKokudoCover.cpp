// The three " 表紙" tabs: the cover sheet's title, work-type selection,
// seal column and office lines (Hyoushi), the year, maker and seal column
// of the second cover sheet (Hyoushi2) and the address, orderer, circles
// and seal marks of the third (HyoushiMie).
//
// Keys ([Header Attribute] of the tab's form, store "system", unless named):
//   Hyoushi      "Textタイトル.Text", "Connect工種.Visible" (rgrSmk item 1),
//                written with the title's and the item table's switches;
//                [InkanFrame Attribute 0 0] "Visible" bound to chkHyoInkOn;
//                [Inkan Attribute] "Slash1" to "Slash3"; the office lines
//                only while the page's form section has
//                "出張所・監督官.Visible" on
//   Hyoushi2     the year, maker, seal-column date and titles, and the
//                fifteen switches of the seal column bound to chkInkOn
//   HyoushiMie   [OneKmk Attribute]: the two-line address, the orderer, the
//                six circles and the two seal marks; "Kmk発注者.Visible"
//                written off while an orderer is typed, as the typed one
//                takes the box of the project's office
// The work-type selection lives in WorkTypeMask and the cover sheet's name
// pairs only, in no settings file.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "lib/controls/CellSizeControl.h"
#include "lib/controls/Inkanran.h"
#include "lib/controls/MovCheckBox.h"
#include "lib/controls/MovEdit.h"
#include "lib/controls/RadioGroup.h"
#include "lib/controls/StringGrid.h"
#include "lib/drawing/UnDrawText.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "plugins/LQN2100/DtlKokudo.h"
#include "plugins/LQN2100/KokudoControls.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"
#include "prf/src/Tools_YekWin/YekData.h"
#include "prf/src/dialogs/SelGrid.h"

using namespace kokudo;

namespace {

constexpr const char* kSystem = "system";
constexpr const char* kHeader = "Header Attribute";
constexpr const char* kInkan = "Inkan Attribute";
constexpr const char* kOneKmk = "OneKmk Attribute";
// The separator that joins the two address lines of the third cover sheet into one stored value,
// and on which LoadHyoushiMie splits that value again.
constexpr const char* kLineBreak = "#13#10";
// The vertical gap, in pixels, that ShowOfficeGroup leaves between stacked groups; it equals the
// gaps of the design layout (71 to 77, 126 to 132, 304 to 310), so re-stacking never changes the
// column's total height.
constexpr int kGroupGap = 6;

// Makes a TMovCheckBox owned by parent, so Qt deletes it with the tab, and gives it the object
// name, the converted caption and the geometry.
TMovCheckBox* MovCheckBox(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* box = new TMovCheckBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setText(rtl::ui::ToQString(caption));
  box->setGeometry(place);
  return box;
}

// Unnamed caption label; adjustSize replaces the 90-pixel starting width with the text's own
// width.
void Text(QWidget* parent, const char* text, int x, int y) { Label(parent, "", text, {x, y, 90, 16})->adjustSize(); }

// Fifteen visibility keys of the second cover sheet's seal column, each bound to chkInkOn in
// LoadHyoushi2, so the one switch shows or hides every box, line and title of that column
// together.
constexpr const char* kSealColumnKeys[] = {
    "Box印鑑欄.Visible",          "Line印鑑欄縦線1.Visible",       "Line印鑑欄縦線2.Visible",
    "Line印鑑欄横線1.Visible",     "Line印鑑欄横線2.Visible",       "Text印鑑欄平成タイトル.Visible",
    "Text印鑑欄年タイトル.Visible", "Text印鑑欄月タイトル.Visible",  "Text印鑑欄日タイトル.Visible",
    "Text印鑑欄年データ.Visible",   "Text印鑑欄月データ.Visible",    "Text印鑑欄日データ.Visible",
    "Text印鑑欄タイトル1.Visible",  "Text印鑑欄タイトル2.Visible",   "Text印鑑欄タイトル3.Visible"};

// Pairs an edit, through a member pointer, with its key, so LoadHyoushi2 and SaveHyoushi2 walk one
// table and cannot fall out of step.
struct TTextKey {
  TMovEdit* TFrmKokudo::*Edit;
  const char* Key;
};
constexpr TTextKey kCover2Texts[] = {
    {&TFrmKokudo::edtHeisei, "Text年度.Text"},           {&TFrmKokudo::edtMaker, "Text作成者.Text"},
    {&TFrmKokudo::edtInkYear, "Text印鑑欄年データ.Text"}, {&TFrmKokudo::edtInkMonth, "Text印鑑欄月データ.Text"},
    {&TFrmKokudo::edtInkDay, "Text印鑑欄日データ.Text"},  {&TFrmKokudo::edtInk0, "Text印鑑欄タイトル1.Text"},
    {&TFrmKokudo::edtInk1, "Text印鑑欄タイトル2.Text"},   {&TFrmKokudo::edtInk2, "Text印鑑欄タイトル3.Text"},
};

// Index-aligned with kCircleKeys: chkMaru[i] gets caption i and key i, so both arrays need at
// least chkMaru.size() entries.
constexpr const char* kCircleCaptions[] = {"測定結果総括表", "測定結果一覧表", "出来形品質管理図表",
                                           "出来形品質管理図 (工程能力図)", "工度数表", "その他管理資料"};
constexpr const char* kCircleKeys[] = {"Ellipse.総括表.Visible",   "Ellipse.一覧表.Visible",
                                       "Ellipse.管理図表.Visible", "Ellipse.管理図.Visible",
                                       "Ellipse.工度数表.Visible", "Ellipse.その他管理資料.Visible"};

}  // namespace

// Builds all three cover tabs and wires their events; the first tab's design positions (21, 77,
// 132, 310) are the ones ShowOfficeCheck restores when the office switch is shown.
void TFrmKokudo::CreateCoverTabs() {
  QWidget* t = tbsHyoushi;
  gbxTtl = GroupBox(t, "gbxTtl", " タイトル ", {8, 21, 300, 50});
  edtTitle = MovEdit(gbxTtl, "edtTitle", 40, {10, 20, 280, 22});
  rgrSmk = RadioGroup(t, "rgrSmk", " 「種目」欄に印刷するデータ ", {"工種・種別", "測定項目・記号"}, 2, {8, 77, 300, 49});
  // The seal boxes with their titles above them; the switch on the group's
  // edge. Made before the printed items below them, so that Tab takes the
  // top row first.
  gbxHyoInk = GroupBox(t, "gbxHyoInk", "   ", {316, 21, 236, 105});
  // Sits on the group's top edge in place of a caption; its filled background paints over the
  // frame line behind it.
  chkHyoInkOn = CheckBox(gbxHyoInk, "chkHyoInkOn", "印鑑欄を印刷する", {8, 0, 130, 18});
  chkHyoInkOn->setAutoFillBackground(true);
  pnlHyoInk = Panel(gbxHyoInk, "pnlHyoInk", {4, 16, 228, 86});
  const std::vector<std::vector<const char*>> titles = {{"主  任", "監督員"}, {"監督員"}, {"現  場", "監督員"}};
  for (int i = 0; i < 3; ++i) {
    // Seal columns start at x 8, 82 and 156; one- or two-line titles go 13 pixels apart above
    // boxes at y 26.
    const int x = 8 + 74 * i;
    for (size_t line = 0; line < titles[static_cast<size_t>(i)].size(); ++line)
      Text(pnlHyoInk, titles[static_cast<size_t>(i)][line], x + 14, static_cast<int>(line) * 13);
    const std::string name = "Inkanran" + std::to_string(i + 1);
    Inkanran[static_cast<size_t>(i)] = SealBox(pnlHyoInk, name.c_str(), {x, 26, 59, 30});
  }

  // Wraps the work-type group so UpdateCoverTitleControls can enable or disable the grid and both
  // buttons as one.
  pnlSmk = Panel(t, "pnlSmk", {8, 132, 544, 172});
  QGroupBox* gbxKsh = GroupBox(pnlSmk, "gbxKsh", " 印刷種目 ", {0, 0, 544, 172});
  grdKshSel = new TStringGrid(gbxKsh);
  grdKshSel->setObjectName("grdKshSel");
  grdKshSel->setGeometry(8, 18, 446, 146);
  // One header row over three columns; FillWorkTypeGrid later sets one row per work-type pair.
  grdKshSel->SetColCount(3);
  grdKshSel->SetFixedCols(0);
  grdKshSel->SetRowCount(2);
  grdKshSel->SetFixedRows(1);
  grdKshSel->SetOptions(grdKshSel->Options() + goRowSelect);
  cscKshSel = new TCellSizeControl(this);
  cscKshSel->SetStringGrid(grdKshSel);
  // Column widths in characters, applied with the header captions by Loaded.
  cscKshSel->SetEachColChars({"8", "25", "25"});
  cscKshSel->SetFixedColStrings({"印 刷", "管 理 工 種", "管 理 種 別"});
  cscKshSel->Loaded();
  bbtKshAll = new QPushButton(rtl::ui::ToQString(kReleaseAllCaption), gbxKsh);
  bbtKshAll->setObjectName("bbtKshAll");
  bbtKshAll->setGeometry(458, 18, 80, 25);
  bbtKshSelect = new QPushButton(rtl::ui::ToQString("印刷切替"), gbxKsh);
  bbtKshSelect->setObjectName("bbtKshSelect");
  bbtKshSelect->setGeometry(458, 50, 80, 25);

  gbxSytKan = GroupBox(t, "gbxSytKan", " 出張所・監督官 ", {8, 310, 544, 71});
  chkSyutVisible = MovCheckBox(gbxSytKan, "chkSyutVisible", "「出張所」欄を印刷する", {12, 18, 240, 20});
  chkSyut = MovCheckBox(gbxSytKan, "chkSyut", "出張所に２重線を引く", {12, 40, 240, 20});
  chkKan = MovCheckBox(gbxSytKan, "chkKan", "監督官に２重線を引く", {280, 40, 240, 20});
  // While the office group is off, each resize re-centres the column; while it is on,
  // ShowOfficeCheck has fixed the positions and they stay put.
  tbsHyoushi->OnResize = [this] {
    if (!OfficeGroupOn) ShowOfficeGroup(false);
  };

  QWidget* t2 = tbsHyoushi2;
  QGroupBox* gbxNendo = GroupBox(t2, "gbxNendo", " 年度 ", {8, 8, 160, 52});
  Text(gbxNendo, "令和", 12, 24);
  edtHeisei = NumberEdit(gbxNendo, "edtHeisei", 48, 20);
  Text(gbxNendo, "年度", 82, 24);
  QGroupBox* gbxMaker = GroupBox(t2, "gbxMaker", " 作成者 ", {176, 8, 200, 52});
  edtMaker = MovEdit(gbxMaker, "edtMaker", 16, {12, 20, 176, 22});
  QGroupBox* gbxInk = GroupBox(t2, "gbxInk", "   ", {8, 72, 368, 124});
  chkInkOn = CheckBox(gbxInk, "chkInkOn", "印鑑欄の印刷を行う", {8, 0, 150, 18});
  chkInkOn->setAutoFillBackground(true);
  chkInkOn->setChecked(true);
  Text(gbxInk, "令和", 12, 28);
  edtInkYear = NumberEdit(gbxInk, "edtInkYear", 48, 24);
  Text(gbxInk, "年", 80, 28);
  edtInkMonth = NumberEdit(gbxInk, "edtInkMonth", 98, 24);
  Text(gbxInk, "月", 130, 28);
  edtInkDay = NumberEdit(gbxInk, "edtInkDay", 148, 24);
  Text(gbxInk, "日", 180, 28);
  edtInk0 = MovEdit(gbxInk, "edtInk0", 10, {12, 56, 100, 22});
  edtInk1 = MovEdit(gbxInk, "edtInk1", 10, {122, 56, 100, 22});
  edtInk2 = MovEdit(gbxInk, "edtInk2", 10, {232, 56, 100, 22});
  Label(gbxInk, "lblInkNote", "※印鑑欄に印刷する日付及びタイトルを設定します。", {12, 92, 350, 16});

  QWidget* t3 = tbsHyoushiMie;
  Text(t3, "請負者(住所)", 8, 14);
  edtAddress1 = MovEdit(t3, "edtAddress1", 50, {100, 10, 380, 22});
  edtAddress2 = MovEdit(t3, "edtAddress2", 50, {100, 34, 380, 22});
  Address = {edtAddress1, edtAddress2, kLineBreak};
  Text(t3, "発注者名", 8, 70);
  edtName = MovEdit(t3, "edtName", 30, {100, 66, 240, 22});
  QGroupBox* gbxMaru = GroupBox(t3, "gbxMaru", " 丸を印刷する添付資料名 ", {8, 100, 472, 170});
  // Each box is made unnamed and then named chk1 to chk6 in order.
  for (size_t i = 0; i < chkMaru.size(); ++i) {
    const std::string name = "chk" + std::to_string(i + 1);
    chkMaru[i] = CheckBox(gbxMaru, "", kCircleCaptions[i], {16, 22 + 24 * static_cast<int>(i), 440, 20});
    chkMaru[i]->setObjectName(QString::fromStdString(name));
  }
  chkSeal = CheckBox(t3, "chkSeal", " ｢請負者(氏名)｣ ｢現場代理人氏名｣欄に“印”を印刷する", {8, 280, 472, 20});
  chkSeal->setChecked(true);

  // The title switch, the two seal switches and the office switch each refresh the controls that
  // depend on them; the grid's row 0 and column 0 draw in the fixed style.
  rgrSmk->OnClick = [this](QWidget*) { UpdateCoverTitleControls(); };
  rtl::ui::Events(chkHyoInkOn).OnClick = [this](QWidget*) { UpdateCoverSealControls(); };
  rtl::ui::Events(chkSyutVisible).OnClick = [this](QWidget*) { UpdateOfficeControls(); };
  rtl::ui::Events(chkInkOn).OnClick = [this](QWidget*) { UpdateCover2SealControls(); };
  grdKshSel->OnDrawCell = [this](QWidget*, int column, int row, const rtl::gfx::Rect& rect, TGridDrawState state) {
    SelGridDrawCell(grdKshSel, column, row == 0 || column == 0, rtl::ui::clWindow, state, rect, row);
  };
  rtl::ui::Events(grdKshSel).OnKeyPress = [this](QWidget*, std::string& key) {
    SelGridKeyPress(grdKshSel, bbtKshAll, key);
  };
  rtl::ui::Events(grdKshSel).OnDblClick = [this](QWidget*) { SelGridToggleSelection(grdKshSel, bbtKshAll); };
  rtl::ui::Events(bbtKshSelect).OnClick = [this](QWidget*) { SelGridToggleSelection(grdKshSel, bbtKshAll); };
  rtl::ui::Events(bbtKshAll).OnClick = [this](QWidget*) { SelGridToggleAll(grdKshSel, bbtKshAll); };
}

// Centres the tab's column vertically. Example with a 400-pixel tab and the design layout: on,
// gbxSytKan ends at 381, the span from gbxTtl (y 21) is 360, top = 20; off, pnlSmk ends at 304,
// the span is 283, top = 58. The span is measured before anything moves, which works only because
// every later group is stacked kGroupGap below the one above.
void TFrmKokudo::ShowOfficeGroup(bool on) {
  gbxSytKan->setVisible(on);
  const int bottom = on ? gbxSytKan->geometry().bottom() + 1 : pnlSmk->geometry().bottom() + 1;
  const int top = (tbsHyoushi->height() - (bottom - gbxTtl->y())) / 2;
  gbxTtl->move(gbxTtl->x(), top);
  gbxHyoInk->move(gbxHyoInk->x(), top);
  rgrSmk->move(rgrSmk->x(), gbxTtl->y() + gbxTtl->height() + kGroupGap);
  pnlSmk->move(pnlSmk->x(), rgrSmk->y() + rgrSmk->height() + kGroupGap);
  gbxSytKan->move(gbxSytKan->x(), pnlSmk->y() + pnlSmk->height() + kGroupGap);
}

// Overrides the centring: with the page's "SyutVisible" on, the design positions and a 71-pixel
// group; with it off, every group 10 pixels lower, the group 50 high and both double-line boxes
// raised to y 21 into the hidden switch's row.
void TFrmKokudo::ShowOfficeCheck() {
  const auto* page = Prf->FindPage(rtl::StrToIntDef(Page(fmHyoushi), -1));
  const bool shown = page && page->PageSettings.ReadBool("SyutVisible", false);
  chkSyutVisible->setVisible(shown);
  const auto top = [shown](QWidget* control, int whenShown, int whenHidden) {
    control->move(control->x(), shown ? whenShown : whenHidden);
  };
  top(gbxTtl, 21, 31);
  top(gbxHyoInk, 21, 31);
  top(rgrSmk, 77, 87);
  top(pnlSmk, 132, 142);
  top(gbxSytKan, 310, 320);
  gbxSytKan->resize(gbxSytKan->width(), shown ? 71 : 50);
  top(chkSyut, 40, 21);
  top(chkKan, 40, 21);
}

// The office switch is hidden first and only ShowOfficeCheck can show it again, so the isHidden
// test further down loads it only when the page allows it.
void TFrmKokudo::LoadHyoushi() {
  const std::string& page = Page(fmHyoushi);
  const auto* form = Prf->FindPage(rtl::StrToIntDef(page, -1));
  OfficeGroupOn = form && form->PageSettings.ReadBool("出張所・監督官.Visible", false);
  ShowOfficeGroup(OfficeGroupOn);
  chkSyutVisible->hide();
  if (OfficeGroupOn) ShowOfficeCheck();
  if (OfficeGroupOn) {
    // Each double-line box is bound to both lines of its double line.
    Bind(chkSyut, {fmHyoushi}, kHeader, "Line出張所横線1.Visible");
    Bind(chkSyut, {fmHyoushi}, kHeader, "Line出張所横線2.Visible");
    Bind(chkKan, {fmHyoushi}, kHeader, "Line監督官横線1.Visible");
    Bind(chkKan, {fmHyoushi}, kHeader, "Line監督官横線2.Visible");
  }
  if (!chkSyutVisible->isHidden())
    chkSyutVisible->setChecked(ReadIniBool(*Prf, kSystem, page, true, "Text出張所.Visible", kHeader));

  Bind(chkHyoInkOn, {fmHyoushi}, "InkanFrame Attribute 0 0", "Visible");
  for (size_t i = 0; i < Inkanran.size(); ++i)
    Inkanran[i]->SetChecked(ReadIniBool(*Prf, kSystem, page, false, "Slash" + std::to_string(i + 1), kInkan));
  edtTitle->SetText(ReadIniString(*Prf, kSystem, page, "", "Textタイトル.Text", kHeader));
  // A stored true for "Connect工種.Visible" selects item 1 (measured items); false or absent selects
  // item 0.
  rgrSmk->SetItemIndex(ReadIniBool(*Prf, kSystem, page, false, "Connect工種.Visible", kHeader) ? 1 : 0);
  FillWorkTypeGrid();
}

void TFrmKokudo::SaveHyoushi() {
  const std::string& page = Page(fmHyoushi);
  // Item 0 shows the typed title; item 1 instead shows the item table's frame and "Connect工種". The
  // title text itself is written either way.
  const bool items = rgrSmk->ItemIndex() == 1;
  WriteIniString(*Prf, kSystem, page, edtTitle->Text(), "Textタイトル.Text", kHeader);
  WriteIniBool(*Prf, kSystem, page, rgrSmk->ItemIndex() == 0, "Textタイトル.Visible", kHeader);
  WriteIniBool(*Prf, kSystem, page, items, "Visible", "SKmkTableFrame Attribute 0 0");
  WriteIniBool(*Prf, kSystem, page, items, "Connect工種.Visible", kHeader);

  // Later writes overwrite earlier ones, so order matters. Example: office column on, chkKan
  // checked, chkSyut clear: the five keys become true, "Kmk監督官1" false, then the chkKan step turns
  // "Kmk監督官" off, leaving only "Kmk出張所" on.
  const auto write = [&](const char* key, bool value) { WriteIniBool(*Prf, kSystem, page, value, key, kHeader); };
  if (!chkSyutVisible->isHidden()) {
    const bool office = chkSyutVisible->isChecked();
    for (const char* key : {"Text出張所.Visible", "Line出張所.Visible", "Line監督官.Visible", "Kmk監督官.Visible",
                            "Kmk出張所.Visible"})
      write(key, office);
    write("Kmk監督官1.Visible", !office);
    if (chkKan->isChecked()) {
      write("Kmk監督官1.Visible", false);
      write("Kmk監督官.Visible", false);
    }
    if (chkSyut->isChecked()) write("Kmk出張所.Visible", false);
  } else if (OfficeGroupOn) {
    write("Kmk出張所.Visible", !chkSyut->isChecked());
    write("Kmk監督官.Visible", !chkKan->isChecked());
  }
  for (size_t i = 0; i < Inkanran.size(); ++i)
    WriteIniBool(*Prf, kSystem, page, Inkanran[i]->Checked(), "Slash" + std::to_string(i + 1), kInkan);
  // false keeps the user's marks: only marked rows enter the mask and the cover's name pairs.
  ApplyWorkTypeSelection(false);
}

void TFrmKokudo::FillWorkTypeGrid() {
  TYekData data;
  const TWorkTypePairs pairs = CollectRelatedWorkTypes(data);
  const int count = static_cast<int>(pairs.size());
  // An empty mask marks every pair selected. A mask shorter than the row count leaves the extra
  // rows unselected; with mask "*-" and three pairs, only row 1 is marked.
  if (WorkTypeMask.empty()) WorkTypeMask.assign(pairs.size(), '*');
  grdKshSel->SetRowCount(count + 1);
  // With no pairs the grid keeps only its header row, and SetFixedRows is not called again.
  if (count > 0) grdKshSel->SetFixedRows(1);
  for (int row = 1; row <= count; ++row) {
    const bool selected = static_cast<size_t>(row) <= WorkTypeMask.size() && WorkTypeMask[row - 1] == '*';
    grdKshSel->SetCells(0, row, selected ? kSelMarkOn : kSelMarkOff);
    grdKshSel->SetCells(1, row, pairs[row - 1].first);
    grdKshSel->SetCells(2, row, pairs[row - 1].second);
  }
}

void TFrmKokudo::ApplyWorkTypeSelection(bool reset) {
  // A page of "-1" means no cover page; the mask and grid are left untouched.
  if (Page(fmHyoushi) == "-1") return;
  auto* cover = dynamic_cast<THyoushiForm*>(Prf->FindPage(rtl::StrToIntDef(Page(fmHyoushi), -1)));
  WorkTypeMask.clear();
  TWorkTypePairs pairs;
  // Rebuilds the mask from scratch, one character per grid row: reset counts every row as
  // selected. If the page is not a THyoushiForm, the mask is still rebuilt but no pairs are handed
  // over.
  for (int row = 1; row < grdKshSel->RowCount(); ++row) {
    if (!reset && grdKshSel->Cells(0, row) != kSelMarkOn) {
      WorkTypeMask += '-';
      continue;
    }
    WorkTypeMask += '*';
    pairs.emplace_back(grdKshSel->Cells(1, row), grdKshSel->Cells(2, row));
  }
  if (cover) cover->NamePairs = std::move(pairs);
  SelGridUpdateAllButton(grdKshSel, bbtKshAll);
}

void TFrmKokudo::bbtDefaultClick() {
  TNewDtlDialog::bbtDefaultClick();
  // Only when the base handler leaves result 4; this rewrites the mask and pairs alone, and the
  // grid's marks stay as drawn.
  if (ModalResult() == 4) ApplyWorkTypeSelection(true);
}

void TFrmKokudo::LoadHyoushi2() {
  const std::string& page = Page(fmHyoushi2);
  for (const TTextKey& text : kCover2Texts)
    (this->*text.Edit)->SetText(ReadIniString(*Prf, kSystem, page, "", text.Key, kHeader));
  // Only the texts are written by SaveHyoushi2; these fifteen keys go through Bind alone.
  for (const char* key : kSealColumnKeys) Bind(chkInkOn, {fmHyoushi2}, kHeader, key);
}

void TFrmKokudo::SaveHyoushi2() {
  const std::string& page = Page(fmHyoushi2);
  for (const TTextKey& text : kCover2Texts)
    WriteIniString(*Prf, kSystem, page, (this->*text.Edit)->Text(), text.Key, kHeader);
}

void TFrmKokudo::LoadHyoushiMie() {
  const std::string& page = Page(fmHyoushiMie);
  const std::string address = ReadIniString(*Prf, kSystem, page, "", "Text2.手入力住所.Text", kOneKmk);
  std::vector<std::string> lines;
  // The space put in front is removed from the first piece again by substr(1). Example: stored
  // "A#13#10B" gives " A" and "B", shown as "A" and "B"; a value with no separator fills only the
  // first line.
  SplitText(" " + address, kLineBreak, lines);
  Address.Show(address, lines.empty() ? std::string() : lines[0].substr(1), lines.size() < 2 ? std::string() : lines[1]);
  Bind(edtName, {fmHyoushiMie}, kOneKmk, "Text.手入力発注者.Text");
  for (size_t i = 0; i < chkMaru.size(); ++i) Bind(chkMaru[i], {fmHyoushiMie}, kOneKmk, kCircleKeys[i]);
  Bind(chkSeal, {fmHyoushiMie}, kOneKmk, "Text.請負者印.Visible");
  Bind(chkSeal, {fmHyoushiMie}, kOneKmk, "Text.代理人印.Visible");
}

void TFrmKokudo::SaveHyoushiMie() {
  const std::string& page = Page(fmHyoushiMie);
  WriteIniString(*Prf, kSystem, page, Address.Text(), "Text2.手入力住所.Text", kOneKmk);
  // Written to the header section, not OneKmk: the project office's orderer box prints only while
  // the typed orderer is empty or only spaces.
  WriteIniBool(*Prf, kSystem, page, rtl::Trim(edtName->Text()).empty(), "Kmk発注者.Visible", kHeader);
}

void TFrmKokudo::UpdateCoverTitleControls() {
  // The title edit and the work-type panel are both live only for item 0; CopyEnabledToChildren
  // passes the panel's state down to its children.
  edtTitle->setEnabled(rgrSmk->ItemIndex() == 0);
  pnlSmk->setEnabled(edtTitle->isEnabled());
  CopyEnabledToChildren(pnlSmk);
}

void TFrmKokudo::UpdateCoverSealControls() {
  pnlHyoInk->setEnabled(chkHyoInkOn->isChecked());
  CopyEnabledToChildren(pnlHyoInk);
}

void TFrmKokudo::UpdateOfficeControls() {
  // Does nothing while the page hides the office switch; otherwise clearing the switch also
  // disables and clears chkSyut, while chkKan stays as it is.
  if (chkSyutVisible->isHidden()) return;
  chkSyut->setEnabled(chkSyutVisible->isChecked());
  if (!chkSyutVisible->isChecked()) chkSyut->setChecked(false);
}

void TFrmKokudo::UpdateCover2SealControls() {
  // All six date and title edits follow the second cover's seal switch.
  for (TMovEdit* edit : {edtInkYear, edtInkMonth, edtInkDay, edtInk0, edtInk1, edtInk2})
    edit->setEnabled(chkInkOn->isChecked());
}
