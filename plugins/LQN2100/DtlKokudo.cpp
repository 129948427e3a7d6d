/*
 * Builds and runs LQN2100's detail settings dialog, with one tab per settings group, each shown
 * only when the data set holds a form page it applies to. Tabs() is the single table that ties
 * each tab's sheet member, object name, caption and forms to its Load and Save members; the
 * constructor inserts the sheets from it and Execute walks it on every run. Execute maps each form
 * id to its page number through FormIds, hides the tabs whose forms are all absent, loads the
 * visible ones, runs the base dialog and saves those same tabs only when it returns 1. Controls
 * are bound per form page through Binder, which each run clears first.
 */
#include "plugins/LQN2100/DtlKokudo.h"

#include <algorithm>

#include <QTabWidget>

#include "lib/controls/MovCombo.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Text.h"
#include "plugins/LQN2100/Kokudo0.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"
#include "prf/src/dialogs/EInkan.h"
#include "prf/src/dialogs/FrmSetEInk.h"
#include "prf/src/dialogs/FrmSetFCL2.h"
#include "prf/src/dialogs/FrmSetInk.h"
#include "prf/src/dialogs/FrmSetKKJ.h"
#include "prf/src/dialogs/FrmSetLCmt.h"
#include "prf/src/dialogs/FrmSetLine.h"

namespace {

// Set last in the constructor, after all tabs and panels exist.
constexpr int kClientWidth = 560;
constexpr int kClientHeight = 500;
// The font page's item names need more room than its cell-size columns give.
constexpr int kFontNameColumnWidth = 144;

}  // namespace

// Execute reads these by position, so entry i fills FormPages[i], and the order must match the
// form slots that Page() and the fm names select.
const std::array<const char*, kKokudoFormCount> kKokudoFormIds = {
    "KakuninNegai", "TachiaiNegai", "TachiaiNegai2", "Hyoushi",          "Hyoushi2", "HyoushiMie",
    "SoukatsuHyo",  "IchiranHyo",   "KanrizuHyo",    "KouteiNouryokuzu", "DosuHyo"};

const std::array<const char*, 2> ChiefEngineerTexts = {"現場代理人", "主任技術者"};

void TTabSheet::resizeEvent(QResizeEvent* event) {
  // The base handler runs first, so OnResize sees the new size.
  QWidget::resizeEvent(event);
  if (OnResize) OnResize();
}

// A function-local static built once and shared by every dialog. Its order is the tab order after
// TabSheet0 and also the load and save order. A data set with only a 一覧表 page shows seven tabs:
// the two 許容範囲, the two 全体設定, the two 印鑑欄 and 一覧表.
const std::vector<TFrmKokudo::TTab>& TFrmKokudo::Tabs() {
  static const std::vector<TTab> tabs = {
      {&TFrmKokudo::tbsKikaku, "tbsKikaku", "許容範囲①",
       {fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo, fmKouteiNouryokuzu, fmDosuHyo}, &TFrmKokudo::LoadKikaku,
       &TFrmKokudo::SaveKikaku},
      {&TFrmKokudo::tbsKikaku2, "tbsKikaku2", "許容範囲②",
       {fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo, fmKouteiNouryokuzu, fmDosuHyo}, &TFrmKokudo::LoadKikaku2,
       &TFrmKokudo::SaveKikaku2},
      {&TFrmKokudo::tbsAll, "tbsAll", "全体設定①",
       {fmKakuninNegai, fmTachiaiNegai, fmHyoushi, fmHyoushiMie, fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo,
        fmKouteiNouryokuzu, fmDosuHyo},
       &TFrmKokudo::LoadAll, &TFrmKokudo::SaveAll},
      {&TFrmKokudo::tbsAll2, "tbsAll2", "全体設定②",
       {fmHyoushi, fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo, fmKouteiNouryokuzu, fmDosuHyo}, &TFrmKokudo::LoadAll2,
       &TFrmKokudo::SaveAll2},
      {&TFrmKokudo::tbsInkan, "tbsInkan", "印鑑欄①",
       {fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo, fmKouteiNouryokuzu, fmDosuHyo}, &TFrmKokudo::LoadInkan,
       &TFrmKokudo::SaveInkan},
      {&TFrmKokudo::tbsInkan2, "tbsInkan2", "印鑑欄②",
       {fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo, fmKouteiNouryokuzu, fmDosuHyo}, &TFrmKokudo::LoadInkan2,
       &TFrmKokudo::SaveInkan2},
      {&TFrmKokudo::tbsKakunin, "tbsKakunin", "確認・立会願", {fmKakuninNegai, fmTachiaiNegai}, &TFrmKokudo::LoadKakunin,
       &TFrmKokudo::SaveKakunin},
      {&TFrmKokudo::tbsTachiai2, "tbsTachiai2", "立会願(２)", {fmTachiaiNegai2}, &TFrmKokudo::LoadTachiai2,
       &TFrmKokudo::SaveTachiai2},
      {&TFrmKokudo::tbsHyoushi, "tbsHyoushi", " 表紙", {fmHyoushi}, &TFrmKokudo::LoadHyoushi, &TFrmKokudo::SaveHyoushi},
      {&TFrmKokudo::tbsHyoushi2, "tbsHyoushi2", " 表紙", {fmHyoushi2}, &TFrmKokudo::LoadHyoushi2,
       &TFrmKokudo::SaveHyoushi2},
      {&TFrmKokudo::tbsHyoushiMie, "tbsHyoushiMie", " 表紙", {fmHyoushiMie}, &TFrmKokudo::LoadHyoushiMie,
       &TFrmKokudo::SaveHyoushiMie},
      {&TFrmKokudo::tbsSoukatsuHyo, "tbsSoukatsuHyo", "総括表", {fmSoukatsuHyo}, &TFrmKokudo::LoadSoukatsuHyo,
       &TFrmKokudo::SaveSoukatsuHyo},
      {&TFrmKokudo::tbsIchiranHyo, "tbsIchiranHyo", "一覧表", {fmIchiranHyo}, &TFrmKokudo::LoadIchiranHyo,
       &TFrmKokudo::SaveIchiranHyo},
      {&TFrmKokudo::tbsKanrizuHyo, "tbsKanrizuHyo", "管理図表", {fmKanrizuHyo}, &TFrmKokudo::LoadKanrizuHyo,
       &TFrmKokudo::SaveKanrizuHyo},
      {&TFrmKokudo::tbsGraphHist, "tbsGraphHist", "管理図/度数表", {fmKanrizuHyo, fmKouteiNouryokuzu, fmDosuHyo},
       &TFrmKokudo::LoadGraphHist, &TFrmKokudo::SaveGraphHist},
      {&TFrmKokudo::tbsNini, "tbsNini", "任意線", {fmKanrizuHyo, fmKouteiNouryokuzu, fmDosuHyo}, &TFrmKokudo::LoadNini,
       &TFrmKokudo::SaveNini},
      {&TFrmKokudo::tbsFukidashi, "tbsFukidashi", "吹き出し", {fmKanrizuHyo, fmKouteiNouryokuzu},
       &TFrmKokudo::LoadFukidashi, &TFrmKokudo::SaveFukidashi},
  };
  return tabs;
}

TFrmKokudo::TFrmKokudo(QWidget* parent) : TNewDtlDialog(parent) {
  SetName("FrmKokudo");
  PageControl->SetMultiLine(true);
  CreateTabs();

  // EInkan is made before the pickers, which receive its raw pointer.
  EInkan = std::make_unique<TEInkan>();
  FrmSetKKJ = new TFrmSetKKJ(pnlSetKKJ);
  FrmSetLCmt = new TFrmSetLCmt(pnlSetLCmt);
  FrmSetInk = new TFrmSetInk(pnlSetInk);
  FrmSetInk->EInkan = EInkan.get();
  // The seal column prints from the layers of the form pages, the data
  // set's own beneath the plug-in file.
  FrmSetInk->ShowsDataLayer = true;
  // Both seal pickers get the same setup: a new picker on its panel, the shared EInkan and no
  // frame.
  for (auto [picker, panel] : {std::pair{&FrmSetStsEInk, pnlSetStsEInk}, std::pair{&FrmSetShuninEInk, pnlSetShuninEInk}}) {
    *picker = new TFrmSetEInk(panel);
    (*picker)->EInkan = EInkan.get();
    (*picker)->Framed = false;
  }
  // A dynamic_cast to a reference throws std::bad_cast if the font panel's widget is not a
  // TFrmSetFCL2.
  dynamic_cast<TFrmSetFCL2&>(*FontPanel().Widget()).SetNameColumnWidth(kFontNameColumnWidth);
  FreeValue = 0;
  SetClientSize(kClientWidth, kClientHeight);
}

TFrmKokudo::~TFrmKokudo() {
  FormIds.Clear();
  // The pickers are deleted before EInkan is reset, since each holds a raw pointer to it.
  delete FrmSetShuninEInk;
  delete FrmSetStsEInk;
  delete FrmSetInk;
  delete FrmSetLine;
  delete FrmSetLCmt;
  delete FrmSetKKJ;
  EInkan.reset();
}

void TFrmKokudo::CreateTabs() {
  // The index is increased before each insert, so the first entry lands right after TabSheet0 and
  // the sheets keep the order of Tabs().
  int index = PageControl->indexOf(TabSheet0);
  for (const TTab& tab : Tabs()) {
    auto* sheet = new TTabSheet;
    sheet->setObjectName(tab.Name);
    // The sheet is stored in the member that the entry names, which is how Execute later finds its
    // tab index.
    this->*tab.Sheet = sheet;
    PageControl->insertTab(++index, sheet, rtl::ui::ToQString(tab.Caption));
  }
  // The group builders run only after every sheet exists.
  CreateKikakuTabs();
  CreateAllTabs();
  CreateInkanTabs();
  CreateRequestTabs();
  CreateCoverTabs();
  CreateTableAndChartTabs();
}

int TFrmKokudo::Execute(TPrfOrigin& plugin) {
  Prf = &plugin;
  // Cleared on each run, so bindings to an earlier data set's page numbers do not survive.
  Binder().Clear();
  FrmSetKKJ->OnCheckCount = [this](QWidget*, int count) { ChangeChkEnabled(count); };
  // AddBeforeShow adds a handler on each call, so the flag keeps repeated runs from stacking
  // several UpdateAllControls calls per show.
  if (!beforeShowAdded_) {
    AddBeforeShow([this](TPrfOrigin&) { UpdateAllControls(); });
    beforeShowAdded_ = true;
  }
  ChiefColumnOn = false;
  OfficeGroupOn = false;

  // Index 0 holds "" so that page n sits at index n. A form id found on page 3 stores "3"; one
  // that is absent stores "-1".
  FormIds.Clear();
  FormIds.Add("");
  for (int n = 1; n <= plugin.PageCount(); ++n)
    FormIds.Add(ReadFormId(plugin, n));
  for (int form = 0; form < kKokudoFormCount; ++form)
    FormPages[form] = std::to_string(FormIds.IndexOf(kKokudoFormIds[form]));

  std::vector<const TTab*> visible;
  for (const TTab& tab : Tabs()) {
    bool present = false;
    // A tab is visible when any of its forms has a page.
    for (TKokudoForm form : tab.Forms) present = present || Page(form) != "-1";
    PageControl->setTabVisible(PageControl->indexOf(this->*tab.Sheet), present);
    if (present) visible.push_back(&tab);
  }
  // Only visible tabs load, and an entry without a Load member is skipped.
  for (const TTab* tab : visible)
    if (tab->Load) (this->*tab->Load)();

  const int result = TNewDtlDialog::Execute(plugin);
  // Settings are saved only when the base dialog returns 1, and only for the tabs that were
  // loaded.
  if (result == 1)
    for (const TTab* tab : visible)
      if (tab->Save) (this->*tab->Save)();
  return result;
}

bool TFrmKokudo::AnyFormPresent(std::initializer_list<std::string_view> identifiers) const {
  // Looks in FormIds itself, so any identifier can be asked, even one that is not in
  // kKokudoFormIds.
  return std::any_of(identifiers.begin(), identifiers.end(),
                     [this](std::string_view id) { return FormIds.IndexOf(id) >= 0; });
}

std::string TFrmKokudo::HighestPage(const std::vector<std::string>& pages) {
  int highest = -1;
  // A text that is not a number counts as -1, so {"-1", "5", "2"} gives "5", and an empty list
  // gives "-1", the same text as an absent form.
  for (const std::string& page : pages) highest = std::max(highest, rtl::StrToIntDef(page, -1));
  return std::to_string(highest);
}

std::string TFrmKokudo::Max(std::initializer_list<TKokudoForm> forms) const {
  std::vector<std::string> pages;
  for (TKokudoForm form : forms) pages.push_back(Page(form));
  return HighestPage(pages);
}

void TFrmKokudo::Bind(QWidget* control, std::initializer_list<TKokudoForm> forms, std::string_view section,
                      std::string_view key) {
  // One binding per form, each in "system" under that form's page.
  for (TKokudoForm form : forms) Binder().Add("system", Page(form), section, key, control);
}

void TFrmKokudo::UpdateAllControls() {
  // The rules in their fixed order: seals, inspection values, tolerance;
  // those of the cover, request and free-line tabs; last the calculation
  // method. Then the tolerance kinds ticked decide the bracket printing.
  UpdateSealControls();
  UpdateInspectionControls();
  UpdateToleranceControls();
  UpdateCoverSealControls();
  UpdateCover2SealControls();
  UpdateRequestSealControls();
  UpdateCoverTitleControls();
  // FreeValue is refreshed from edtNin before UpdateFreeLineControls runs.
  FreeValue = TKstring::StrToFloatEx(edtNin->Text());
  UpdateFreeLineControls();
  UpdateOfficeControls();
  UpdateCalMethodControl();
  // This is the handler OnCheckCount calls on each change, fed here with the current count, so the
  // opening state matches what a later tick gives.
  ChangeChkEnabled(FrmSetKKJ->CheckedCount());
}
