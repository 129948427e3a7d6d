/*
 * Moves the detail dialog's settings between its controls and four stores: the per-data section,
 * the "_GrpSetting" section, the plug-in's FormInfo and each page's PageSettings. LoadControls and
 * SaveControls visit the stores in the same order: seal column, free lines, fonts and measurer
 * seal first, then the data keys, then the form keys, then the page keys. Texts are written with a
 * leading "$", and loading strips it. Stored indexes and positions outside their range fall back
 * to the first item or are clamped to the nearest end. The cover's work-type grid is filled from
 * page 3's data, and on save its marks go back into that page object.
 */
#include "plugins/LQN2000/LQN2000Dlg.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

#include "lib/controls/Inkanran.h"
#include "lib/controls/MovCheckBox.h"
#include "lib/controls/MovCombo.h"
#include "lib/controls/MovEdit.h"
#include "lib/controls/RadioGroup.h"
#include "lib/controls/StringGrid.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "plugins/LQN2000/EInkan.h"
#include "plugins/LQN2000/FrmSetFont.h"
#include "plugins/LQN2000/FrmSetLine.h"
#include "plugins/LQN2000/LQN20000.h"
#include "plugins/LQN2000/LQN20003.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/dialogs/SelGrid.h"

namespace {

// Byte length of the first place line, the same 56 the place edits take as their maximum length.
constexpr int kPlaceBytes = 56;
constexpr int kMaxTextBytes = 255;
// A form-number list longer than this is taken as missing.
constexpr int kMaxFormNumberItems = 255;
// Marks in the grid's first column; SaveKshSelection compares cells against kPrinted only, so any
// other non-empty mark counts as not printed.
constexpr const char* kPrinted = "○";
constexpr const char* kNotPrinted = "×";
constexpr const char* kGrpSetting = "_GrpSetting";
constexpr const char* kMeasurerSeal = "SokInk";

// A stored text: the value without its leading "$", whole characters of at
// most 255 bytes; def when the key is missing.
std::string StoredText(const TExtStringList& list, const std::string& key, const std::string& def = {}) {
  const int i = list.FindName(key);
  if (i < 0) return def;
  return TKstring::LeftStr(TKstring::MidFrom(list.ValueFromIndex(i), 2), kMaxTextBytes);
}

void WriteText(TExtStringList& list, const std::string& key, const std::string& text) {
  list.WriteString(key, "$" + text);
}

// A radio group's stored item, the first item when it names none.
int StoredIndex(const TExtStringList& list, const std::string& key, const TRadioGroup* group) {
  const int index = list.ReadInteger(key, 0);
  // Example: in a two-item group a stored 5 or -1 selects item 0, and so does a missing key, which
  // reads 0.
  return index >= 0 && index < static_cast<int>(group->Items().size()) ? index : 0;
}

void LoadCheck(const TExtStringList& list, const std::string& key, TMovCheckBox* box) {
  box->setChecked(list.ReadBool(key, false));
}

void LoadPosition(const TExtStringList& list, const std::string& key, QSlider* bar) {
  // A missing key reads 0, which tbrKmkWid (1 to 8) and tbrGyoHei (1 to 3) clamp to 1.
  bar->setValue(std::clamp(list.ReadInteger(key, 0), bar->minimum(), bar->maximum()));
}

// "Blank" and "KKJBlank": 0, 1 or 2 checks that button; any other value
// leaves the buttons as they are.
void LoadBlank(const TExtStringList& list, const std::string& key, QRadioButton* b0, QRadioButton* b1,
               QRadioButton* b2) {
  switch (list.ReadInteger(key, 0)) {
    case 0: b0->setChecked(true); break;
    case 1: b1->setChecked(true); break;
    case 2: b2->setChecked(true); break;
    default: break;
  }
}

// When neither b1 nor b2 is checked, including when no button is checked at all, the value is 0.
int BlankValue(const QRadioButton* b1, const QRadioButton* b2) { return b1->isChecked() ? 1 : b2->isChecked() ? 2 : 0; }

TExtStringList* PageList(TPrfOrigin& plugin, int n) {
  TFrmOrigin* page = plugin.FindPage(n);
  // Null when the plug-in has no page n; every caller then skips that page's keys.
  return page ? &page->PageSettings : nullptr;
}

}  // namespace

TLQN2000::TLQN2000(QWidget* parent) : TLQN2000Org(parent) {
  // Moves the free-line panel, the callout group and its check box down from where the base dialog
  // put them (y 8, 8 and 4), and makes the group 297 tall instead of 260.
  pnlSetLine->move(pnlSetLine->x(), 33);
  gbxKKJO->setGeometry(gbxKKJO->x(), 33, gbxKKJO->width(), 297);
  chkKKJO->move(chkKKJO->x(), 28);
}

std::string TLQN2000::ReadDataString(const std::string& key, const std::string& def) const {
  return StoredText(data_, key, def);
}

std::pair<std::string, std::string> TLQN2000::ProjectPlace() const {
  const std::string place = Plugin->KojDat().GetValue("(SEKOU)");
  std::string first = TKstring::LeftStr(place, kPlaceBytes);
  // The rest starts at the first part's own length, so whatever the 56-byte cut leaves goes to the
  // second part. Example: 70 single-byte characters split into 56 and 14.
  return {first, TKstring::LeftStr(place.substr(first.size()), kMaxTextBytes)};
}

void TLQN2000::LoadControls() {
  // Seal column, free lines, fonts (pages 1 to 8 and the current page) and the measurer seal load
  // first, in the order SaveControls saves them.
  LoadSealColumn();
  FrmSetLine->LoadSettings(*Plugin);
  FrmSetFont->LoadSettings(*Plugin, {1, 2, 3, 4, 5, 6, 7, 8}, Plugin->CurrentPage);
  FrmSetEInk->LoadSeal(*Plugin, kMeasurerSeal, 1);
  LoadDataKeys();
  const TExtStringList grp = Dll().ReadDataSection(kGrpSetting);
  LoadCheck(grp, "NinOn", chkNin);
  // The value as stored, even one outside the range the dialog takes (OK
  // then refuses it), so that loading never changes it; no number reads 0.
  edtNin->SetText(rtl::Trim(rtl::Format("%8.3f", {grp.ReadFloat("Nin", 0)})));
  // Reset before the read, so a key that is missing now does not keep a value from an earlier
  // load.
  storedNin_.reset();
  if (grp.IndexOfName("Nin") >= 0) storedNin_ = grp.Values("Nin");
  // Read back from the edit, so the value is already rounded. Example: a stored "1.23456" shows as
  // "1.235", and loadedNin_ becomes 1.235, the number NinText compares against.
  loadedNin_ = TKstring::StrToFloatEx(edtNin->Text());
  edtNinMj->SetText(StoredText(grp, "NinMj"));
  LoadFormKeys();
  LoadPageKeys();
}

void TLQN2000::LoadDataKeys() {
  // The section is read once here; ReadDataString and every key below use this copy.
  data_ = Dll().ReadDataSection("");
  rgrDH->SetItemIndex(StoredIndex(data_, "DHTitle", rgrDH));
  edtYear->SetText(ReadDataString("NNGH", ""));
  edtMonth->SetText(ReadDataString("MNGH", ""));
  edtDay->SetText(ReadDataString("DNGH", ""));
  const auto [place, place2] = ProjectPlace();
  // When the data section has no Place keys, the project's construction place, split by
  // ProjectPlace, fills both edits.
  edtPlace->SetText(ReadDataString("Place", place));
  edtPlace2->SetText(ReadDataString("Place2", place2));
  const std::pair<TMovEdit*, const char*> texts[] = {
      {edtSiryou, "Siryou"},   {edtSiryou2, "Siryou2"}, {edtKibMon, "MKibou"}, {edtKibDay, "DKibou"},
      {edtKibHour, "TKibou"},  {edtKakunin, "Kakunin"}, {edtJisMon, "MJissi"}, {edtJisDay, "DJissi"},
      {edtJisHour, "TJissi"},  {edtKiji, "Kiji"},       {edtKiji2, "Kiji2"}};
  for (const auto& [edit, key] : texts) edit->SetText(ReadDataString(key, ""));
  const std::pair<TInkanran*, const char*> stamps[] = {
      {iknSyuninK, "SyuninK"}, {iknKantoku, "Kantoku"}, {iknGenba, "Genba"}, {iknGijutu, "Gijutu"},
      {iknSyuninG, "SyuninG"}};
  for (const auto& [box, key] : stamps) box->SetChecked(data_.ReadBool(key, false));
}

void TLQN2000::LoadFormKeys() {
  const TExtStringList& f = Plugin->FormInfo;
  LoadCheck(f, "Sts", chkSts);
  LoadCheck(f, "StsIn", chkStsIn);
  LoadCheck(f, "StsEInk", chkStsEInk);
  LoadCheck(f, "Kensa", chkKensa);
  edtKensa->SetText(StoredText(f, "KensaTtl"));
  LoadCheck(f, "Sa2On", chkSa2);
  edtSa2->SetText(StoredText(f, "Sa2Ttl"));
  LoadCheck(f, "SaFlg", chkSa2Pri);
  LoadCheck(f, "SaZero", chkSa);
  LoadCheck(f, "Soukatsu", chkSoukatsu);
  LoadBlank(f, "Blank", rbtBlank0, rbtBlank1, rbtBlank2);
  edtBlank->SetText(StoredText(f, "BlankTxt"));
  const int kind = f.ReadInteger("KikKij", 0);
  (kind == 2 ? rbtKij : kind == 3 ? rbtKKJ : rbtKik)->setChecked(true);
  edtKik->SetText(StoredText(f, "KikTitle"));
  edtKij->SetText(StoredText(f, "KijTitle"));
  rgrCalKKJ->SetItemIndex(StoredIndex(f, "CalKKJ", rgrCalKKJ));
  LoadCheck(f, "AllJkn", chkAllJkn);
  LoadCheck(f, "SktKKJ", chkKikPrint);
  LoadCheck(f, "KKJAbs", chkAbs);
  LoadCheck(f, "KKJKara", chkKara);
  rgrUpFugo->SetItemIndex(StoredIndex(f, "UpFugo", rgrUpFugo));
  rgrDownFugo->SetItemIndex(StoredIndex(f, "DwFugo", rgrDownFugo));
  rgrUDZeroFugo->SetItemIndex(StoredIndex(f, "UDFugo", rgrUDZeroFugo));
  LoadBlank(f, "KKJBlank", rbtKKJBlank0, rbtKKJBlank1, rbtKKJBlank2);
  edtKKJBlank->SetText(StoredText(f, "KKJBlankTxt"));
  LoadCheck(f, "KTInk", chkDInk);
  for (size_t i = 0; i < edtHyoTtl.size(); ++i)
    edtHyoTtl[i]->SetText(StoredText(f, TExtStringList::IndexedName("HyoTtl", static_cast<int>(i))));
  LoadCheck(f, "KojOn", chkKojOn);
  LoadCheck(f, "KmkColOn", chkKmkCol);
  LoadCheck(f, "SktBiko", chkSktBiko);
  LoadCheck(f, "AveLine", chkAveLine);
  LoadCheck(f, "HstKKJ", chkHstKKJ);
  LoadCheck(f, "KKJOOn", chkKKJO);
  for (size_t i = 0; i < edtKKJO.size(); ++i)
    edtKKJO[i]->SetText(StoredText(f, TExtStringList::IndexedName("KKJOTtl", static_cast<int>(i) + 1)));
}

void TLQN2000::LoadPageKeys() {
  const auto formNumber = [this](TMovComboBox* box, int n) {
    const TExtStringList* p = PageList(*Plugin, n);
    box->SetText(p ? StoredText(*p, "YosiNo") : std::string());
    // The list is filled after SetText; FillFormNumberItems keeps the box's text across its clear.
    FillFormNumberItems(box, n);
  };
  formNumber(cmbKakunin, 1);
  formNumber(cmbTachiai, 2);
  // The grid is filled between pages 2 and 3, the same place where SavePageKeys saves it.
  FillKshGrid();
  if (const TExtStringList* p3 = PageList(*Plugin, 3)) {
    edtTitle->SetText(StoredText(*p3, "TtlTxt"));
    rgrSmk->SetItemIndex(StoredIndex(*p3, "Syumoku", rgrSmk));
    LoadCheck(*p3, "SKSyut", chkSyut);
    LoadCheck(*p3, "SKKan", chkKan);
    LoadCheck(*p3, "Inkan", chkHyoInkOn);
    for (size_t i = 0; i < Inkanran.size(); ++i)
      Inkanran[i]->SetChecked(p3->ReadBool(TExtStringList::IndexedName("InkLin", static_cast<int>(i)), false));
  }
  formNumber(cmbHyosi, 3);
  formNumber(cmbSokatsu, 4);
  if (const TExtStringList* p5 = PageList(*Plugin, 5)) {
    LoadPosition(*p5, "KmkWid", tbrKmkWid);
    LoadPosition(*p5, "GyoHei", tbrGyoHei);
  }
  formNumber(cmbIchiran, 5);
  formNumber(cmbKanrizu, 6);
  // Each page's own keys are read next to its form-number box: page 3 the cover, page 5 the list,
  // page 7 KmkKKJ, page 8 the frequency labels.
  if (const TExtStringList* p7 = PageList(*Plugin, 7)) LoadCheck(*p7, "KmkKKJ", chkKmkKKJ);
  formNumber(cmbNoryoku, 7);
  formNumber(cmbDosu, 8);
  if (const TExtStringList* p8 = PageList(*Plugin, 8)) LoadCheck(*p8, "Hist.VDosu", chkVDosu);
}

void TLQN2000::FillFormNumberItems(TMovComboBox* box, int page) {
  const std::string text = box->Text();
  // Clearing empties the edit text as well, so the text is taken before the clear and set back
  // after it.
  box->clear();
  const TExtStringList* p = PageList(*Plugin, page);
  // A missing count reads -1 and adds nothing, and so does any count above 255.
  const int count = p ? p->ReadInteger("YosiItemCnt", -1) : -1;
  if (count >= 0 && count <= kMaxFormNumberItems) {
    TKstring items;
    items.SetText(TKstring::MidFrom(p->GetValue("YosiItem"), 2));
    // The loop adds count + 1 items: a YosiItemCnt of 2 reads three quoted items.
    for (int i = 0; i <= count; ++i) box->AddItem(items.NextQuoted());
  }
  box->SetText(text);
}

void TLQN2000::FillKshGrid() {
  auto* cover = dynamic_cast<TLQN20003*>(Plugin->FindPage(3));
  const TWorkTypePairs pairs = cover ? CollectRelatedWorkTypes(cover->Data) : TWorkTypePairs();
  // Any difference in length, including the empty selection of a first fill, resets every data set
  // to printed, because old marks cannot be matched to a list of another size.
  if (KshSelection.size() != pairs.size()) KshSelection.assign(pairs.size(), '*');
  // One header row and at least one data row, even when there are no pairs.
  grdKshSel->SetRowCount(std::max<int>(2, static_cast<int>(pairs.size()) + 1));
  // Row 1 is blanked first, so with no pairs the single data row shows empty cells, which
  // SaveKshSelection then skips.
  for (int c = 0; c < 3; ++c) grdKshSel->SetCells(c, 1, "");
  for (size_t i = 0; i < pairs.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    grdKshSel->SetCells(0, row, KshSelection[i] == '*' ? kPrinted : kNotPrinted);
    grdKshSel->SetCells(1, row, pairs[i].first);
    grdKshSel->SetCells(2, row, pairs[i].second);
  }
  SelGridUpdateAllButton(grdKshSel, bbtKshAll);
}

void TLQN2000::SaveKshSelection() {
  KshSelection.clear();
  TWorkTypePairs selected;
  for (int row = 1; row < grdKshSel->RowCount(); ++row) {
    const std::string& mark = grdKshSel->Cells(0, row);
    // A blank mark belongs to the empty row kept for an empty list, and it adds nothing to the
    // selection.
    if (mark.empty()) continue;
    const bool printed = mark == kPrinted;
    KshSelection += printed ? '*' : '-';
    if (printed) selected.emplace_back(grdKshSel->Cells(1, row), grdKshSel->Cells(2, row));
  }
  // The cover page gets both the mark string and the selected pairs; without a page 3 only
  // KshSelection changes.
  if (auto* cover = dynamic_cast<TLQN20003*>(Plugin->FindPage(3))) {
    cover->KshSelection = KshSelection;
    cover->Pairs = selected;
  }
  SelGridUpdateAllButton(grdKshSel, bbtKshAll);
}

void TLQN2000::SaveControls() {
  SaveSealColumn();
  FrmSetLine->SaveSettings();
  FrmSetFont->SaveSettings();
  FrmSetEInk->SaveSeal(kMeasurerSeal, 1);
  SaveDataKeys();
  SaveFormKeys();
  SavePageKeys();
}

void TLQN2000::SaveDataKeys() {
  TExtStringList d;
  d.WriteInteger("DHTitle", rgrDH->ItemIndex());
  const std::pair<TMovEdit*, const char*> texts[] = {
      {edtYear, "NNGH"},     {edtMonth, "MNGH"},      {edtDay, "DNGH"},        {edtPlace, "Place"},
      {edtPlace2, "Place2"}, {edtSiryou, "Siryou"},   {edtSiryou2, "Siryou2"}, {edtKibMon, "MKibou"},
      {edtKibDay, "DKibou"}, {edtKibHour, "TKibou"},  {edtKakunin, "Kakunin"}, {edtJisMon, "MJissi"},
      {edtJisDay, "DJissi"}, {edtJisHour, "TJissi"},  {edtKiji, "Kiji"},       {edtKiji2, "Kiji2"}};
  for (const auto& [edit, key] : texts) WriteText(d, key, edit->Text());
  const std::pair<TInkanran*, const char*> stamps[] = {
      {iknSyuninK, "SyuninK"}, {iknKantoku, "Kantoku"}, {iknGenba, "Genba"}, {iknGijutu, "Gijutu"},
      {iknSyuninG, "SyuninG"}};
  for (const auto& [box, key] : stamps) d.WriteBool(key, box->Checked());
  // All data keys are collected in a fresh list and handed over in a single write.
  Dll().WriteDataSection("", d);

  TExtStringList g;
  g.WriteBool("NinOn", chkNin->isChecked());
  // The stored text is written back as it was unless the number in the edit was changed.
  g.WriteString("Nin", NinText());
  WriteText(g, "NinMj", edtNinMj->Text());
  Dll().WriteDataSection(kGrpSetting, g);
}

std::string TLQN2000::NinText() const {
  const double value = TKstring::StrToFloatEx(edtNin->Text());
  // Example: a stored "1.23456" loaded as 1.235 saves "1.23456" while the edit is left alone, and
  // a typed 2.5 saves "2.5". With no stored key, the value is always formatted.
  if (storedNin_ && value == loadedNin_) return *storedNin_;
  return rtl::Format("%g", {value});
}

void TLQN2000::SaveFormKeys() {
  TExtStringList& f = Plugin->FormInfo;
  f.WriteBool("Sts", chkSts->isChecked());
  f.WriteBool("StsIn", chkStsIn->isChecked());
  f.WriteBool("StsEInk", chkStsEInk->isChecked());
  f.WriteBool("Kensa", chkKensa->isChecked());
  WriteText(f, "KensaTtl", edtKensa->Text());
  f.WriteBool("Sa2On", chkSa2->isChecked());
  WriteText(f, "Sa2Ttl", edtSa2->Text());
  f.WriteBool("SaFlg", chkSa2Pri->isChecked());
  f.WriteBool("SaZero", chkSa->isChecked());
  f.WriteBool("Soukatsu", chkSoukatsu->isChecked());
  f.WriteInteger("Blank", BlankValue(rbtBlank1, rbtBlank2));
  WriteText(f, "BlankTxt", edtBlank->Text());
  // Only rbtKij and rbtKKJ give 2 and 3; every other state gives 1.
  f.WriteInteger("KikKij", rbtKij->isChecked() ? 2 : rbtKKJ->isChecked() ? 3 : 1);
  WriteText(f, "KikTitle", edtKik->Text());
  WriteText(f, "KijTitle", edtKij->Text());
  // When chkAllJkn disables this group, UpdateKikakuControls has already set it to item 1, so 1 is
  // stored.
  f.WriteInteger("CalKKJ", rgrCalKKJ->ItemIndex());
  f.WriteBool("AllJkn", chkAllJkn->isChecked());
  f.WriteBool("SktKKJ", chkKikPrint->isChecked());
  f.WriteBool("KKJAbs", chkAbs->isChecked());
  f.WriteBool("KKJKara", chkKara->isChecked());
  f.WriteInteger("UpFugo", rgrUpFugo->ItemIndex());
  f.WriteInteger("DwFugo", rgrDownFugo->ItemIndex());
  f.WriteInteger("UDFugo", rgrUDZeroFugo->ItemIndex());
  f.WriteInteger("KKJBlank", BlankValue(rbtKKJBlank1, rbtKKJBlank2));
  WriteText(f, "KKJBlankTxt", edtKKJBlank->Text());
  f.WriteBool("KTInk", chkDInk->isChecked());
  for (size_t i = 0; i < edtHyoTtl.size(); ++i)
    WriteText(f, TExtStringList::IndexedName("HyoTtl", static_cast<int>(i)), edtHyoTtl[i]->Text());
  f.WriteBool("KojOn", chkKojOn->isChecked());
  f.WriteBool("KmkColOn", chkKmkCol->isChecked());
  f.WriteBool("SktBiko", chkSktBiko->isChecked());
  f.WriteBool("AveLine", chkAveLine->isChecked());
  f.WriteBool("HstKKJ", chkHstKKJ->isChecked());
  f.WriteBool("KKJOOn", chkKKJO->isChecked());
  for (size_t i = 0; i < edtKKJO.size(); ++i)
    WriteText(f, TExtStringList::IndexedName("KKJOTtl", static_cast<int>(i) + 1), edtKKJO[i]->Text());
}

void TLQN2000::SavePageKeys() {
  const auto formNumber = [this](TMovComboBox* box, int n) {
    if (TExtStringList* p = PageList(*Plugin, n)) WriteText(*p, "YosiNo", box->Text());
  };
  formNumber(cmbKakunin, 1);
  formNumber(cmbTachiai, 2);
  // The grid is saved between pages 2 and 3, as it is loaded; this also updates page 3's object
  // before page 3's keys are written.
  SaveKshSelection();
  if (TExtStringList* p3 = PageList(*Plugin, 3)) {
    WriteText(*p3, "TtlTxt", edtTitle->Text());
    p3->WriteInteger("Syumoku", rgrSmk->ItemIndex());
    p3->WriteBool("SKSyut", chkSyut->isChecked());
    p3->WriteBool("SKKan", chkKan->isChecked());
    p3->WriteBool("Inkan", chkHyoInkOn->isChecked());
    for (size_t i = 0; i < Inkanran.size(); ++i)
      p3->WriteIndexedBool("InkLin", static_cast<int>(i), Inkanran[i]->Checked());
  }
  formNumber(cmbHyosi, 3);
  formNumber(cmbSokatsu, 4);
  if (TExtStringList* p5 = PageList(*Plugin, 5)) {
    p5->WriteInteger("KmkWid", tbrKmkWid->value());
    p5->WriteInteger("GyoHei", tbrGyoHei->value());
  }
  formNumber(cmbIchiran, 5);
  formNumber(cmbKanrizu, 6);
  if (TExtStringList* p7 = PageList(*Plugin, 7)) p7->WriteBool("KmkKKJ", chkKmkKKJ->isChecked());
  formNumber(cmbNoryoku, 7);
  formNumber(cmbDosu, 8);
  if (TExtStringList* p8 = PageList(*Plugin, 8)) p8->WriteBool("Hist.VDosu", chkVDosu->isChecked());
}

void TLQN2000::ResetDataSettings() {
  ResetSealColumn();
  FrmSetEInk->ClearSeal(kMeasurerSeal, 1);
  FrmSetLine->ResetToDefaults();
  TPrfDll& dll = Dll();
  // Without a data file, only the seals, the free lines and the grid marks are reset.
  if (dll.DataIni) {
    // The data section is erased and then refilled from the plug-in file's "Hyousi" section as
    // defaults.
    dll.DataIni->EraseSection(dll.Code);
    TExtStringList defaults;
    dll.PluginIni->ReadSectionValues("Hyousi", defaults);
    dll.WriteDataSection("", defaults);
    TExtStringList own;
    dll.PluginIni->ReadSectionValues(dll.Code, own);
    const auto [place, place2] = ProjectPlace();
    // Place comes from the plug-in file's own section, or else from the project place. It goes
    // into the edits and is written after the defaults, so it replaces any Place the defaults
    // carried.
    edtPlace->SetText(StoredText(own, "Place", place));
    edtPlace2->SetText(StoredText(own, "Place2", place2));
    TExtStringList places;
    WriteText(places, "Place", edtPlace->Text());
    WriteText(places, "Place2", edtPlace2->Text());
    dll.WriteDataSection("", places);
  }
  // Every real row is marked printed before SaveKshSelection runs, so the reset also hands the
  // cover page a full selection.
  for (int row = 1; row < grdKshSel->RowCount(); ++row)
    if (!grdKshSel->Cells(0, row).empty()) grdKshSel->SetCells(0, row, kPrinted);
  SaveKshSelection();
  // The "_GrpSetting" section is erased last, after the grid has been saved.
  if (dll.DataIni) dll.DataIni->EraseSection(dll.Code + kGrpSetting);
}
