/*
 * Implements the plug-in object's frame. The constructor keeps the object empty unless the host's
 * registry names this plug-in's code; a chosen object then builds its sketch reference, overlay,
 * mark style, folders, plug-in settings file, drawing canvas and dialogs. The destructor frees
 * these and finally writes each page's "Visible" flag. The host operations look pages up by a
 * 1-based number in pages_, which AddFormPage fills in order with each page's overlay lines.
 */
#include "prf/src/PrfOrigin.h"

#include <optional>

#include "lib/foundation/AppResManager.h"
#include "lib/foundation/ExtRegistry.h"
#include "lib/foundation/Tools.h"
#include "platform/desktop/MessageBox.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "prf/src/FirstValueChange.h"
#include "prf/src/HostFileNotes.h"
#include "prf/src/SettingsFiles.h"
#include "prf/src/Tools_YekWin/KojData.h"

namespace {

constexpr const char* kFormInformation = "Form Information";

// The host executable's file name without extension.
std::string HostExeBaseName() {
  const std::string name = rtl::HostExeName();
  const auto dot = name.rfind('.');
  // A dot at position 0 keeps the whole name, so ".exe" stays ".exe" while "Host.exe" gives
  // "Host".
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

void ReportMigrationFaults(const std::string& faults) {
  rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Error, "",
                               "設定変更スクリプトの次の行は実行できませんでした。\r\n" + faults,
                               rtl::desktop::mbOK);
}

}  // namespace

std::string ChosenPluginCode() {
  TExtRegistry registry;
  registry.UseAppName = false;
  // For a host "Host.exe" the section is "Host\Preview".
  registry.SetSection(HostExeBaseName() + "\\Preview");
  return registry.ReadString("PrfCode", "");
}

TPrfOrigin::TPrfOrigin(const std::string& code, const TDtlOriginClass& detailDialogClass,
                       const TComOriginClass& commonDialogClass, TPrfFrame frame)
    : TPrfExports(frame == TPrfFrame::FixedLayout ? TYekDllExports::DataOnly : TYekDllExports::All,
                  frame == TPrfFrame::FixedLayout ? TKeywordSet::WithoutInHouse : TKeywordSet::All),
      Frame(frame) {
  LoadDllIcon("");
  // The non-empty check stops an empty plug-in code from matching a missing registry value, which
  // reads as "".
  if (!code.empty() && ChosenPluginCode() == code) {
    Code = code;
    CreateChosen(detailDialogClass, commonDialogClass);
  }
}

void TPrfOrigin::CreateChosen(const TDtlOriginClass& detailDialogClass, const TComOriginClass& commonDialogClass) {
  SketchRef = std::make_unique<TRkzDat>(KojData().DataFolder, nullptr, KojData().DataSubFolder);
  Overlay = std::make_unique<TFormOvr>();
  MarkStyle = std::make_unique<TMarkInfo>();
  CurrentPage = 1;

  const std::string exe = ExeFolder();
  FormFolder = exe + prf_files::kFormFolder;
  FrmFolder = exe + prf_files::kFrmFolder;
  SysFolder = exe + prf_files::kSysFolder;
  UsrFolder = exe + prf_files::kUsrFolder;
  HelpFolder = exe + prf_files::kHelpFolder;

  // Page number 0 names the plug-in settings file itself, so it must be opened before DisplayName
  // is read from it.
  PluginIni = std::make_unique<TExtIniFile>(
      ResolveUserIni(exe, prf_files::kSysFolder, prf_files::kUsrFolder, FormPageName(Code, 0)));
  DisplayName = PluginIni->ReadString("Pref Information", "Name", "");

  // Only the attribute-driven frame runs the settings migration; each line it could not run is
  // listed in one error box.
  if (!IsFixedLayout()) {
    const std::string faults = TFirstValueChange::Apply(exe, Code);
    if (!faults.empty()) ReportMigrationFaults(faults);
  }

  DrawCanvas = std::make_unique<TExCvDrawParts>();
  DrawCanvas->PageOriginMode = true;
  const std::string markers = FormFolder + prf_files::NameOf(prf_files::kMarkers);
  // A missing marker file is reported but does not stop creation.
  if (IsRegularFileAt(markers))
    DrawCanvas->LoadMarkerFile(markers);
  else
    SayHostFile("the marker file", markers,
                "is not read: it is missing or not a regular file; charts print without their marks");

  if (commonDialogClass) {
    CommonDialog = commonDialogClass();
    CommonDialog->Plugin = this;
  }
  if (detailDialogClass) {
    DetailDialog = detailDialogClass();
    if (DetailDialog) DetailDialog->Name = Code;
  }
}

// RelatedDataSets is cleared even in an empty object, which owns nothing else.
TPrfOrigin::~TPrfOrigin() {
  RelatedDataSets.Clear();
  if (IsEmpty()) return;
  bool selection = false;
  try {
    // Selection must be read before PluginIni is freed below; any read failure leaves it false, so
    // every page is then marked visible.
    selection = PluginIni->ReadBoolStr(kFormInformation, "Selection", false);
  } catch (const std::exception&) {
    // An unreadable plug-in settings file counts as no form selection.
  }
  ScreenCanvas = nullptr;
  SketchRef.reset();
  DrawCanvas.reset();
  Overlay.reset();
  MarkStyle.reset();
  PluginIni.reset();
  DataIni.reset();
  // This runs after the settings files are freed but while the pages still exist, because it
  // writes to the page files and then frees the pages.
  WritePageVisibility(selection);
  CommonDialog.reset();
  DetailDialog.reset();
}

// Without form selection every page is marked visible again.
void TPrfOrigin::WritePageVisibility(bool selection) {
  // Pages are handled and freed from last to first. The new value is the old one OR not selection:
  // with selection false, every page becomes true; with selection true, a page keeps its value,
  // and a missing key is written as true.
  while (!pages_.empty()) {
    TFrmOrigin& page = *pages_.back();
    try {
      page.WriteBoolStr(kFormInformation, "Visible",
                        page.ReadBoolStr(kFormInformation, "Visible", kFormVisibleWhenMissing) || !selection);
    } catch (const std::exception&) {
      // A page file that cannot be written keeps its value; unloading goes on.
    }
    pages_.pop_back();
  }
}

void TPrfOrigin::SetHostCallbacks(TGetYekDllVersion versionFn, TGetYekDllData dataFn, TGetYekDllKshData relatedFn) {
  SetHostFunctions(versionFn, dataFn, relatedFn);
  // The related-data list is loaded only for the attribute-driven frame, and only when some page
  // shows a KshTable.
  if (!IsFixedLayout() && HasKshTable()) LoadKshList();
}

int32_t TPrfOrigin::PageCount() { return static_cast<int32_t>(pages_.size()); }

TExtIniFile* TPrfOrigin::GetPageIni(int32_t n) {
  if (n == 0) return PluginIni.get();
  return FindPage(n);
}

int32_t TPrfOrigin::GetPaperCode(int32_t n) {
  const TFrmOrigin* page = FindPage(n);
  return page ? page->PaperCode() : 0;
}

bool TPrfOrigin::ReturnTrue() { return true; }

int32_t TPrfOrigin::ForwardToObject(TPrfForwardTarget* obj) { return obj ? obj->Forwarded() : 0; }

void TPrfOrigin::ClearText(int32_t, std::string& s) { s.clear(); }

bool TPrfOrigin::HostIsNewEnough() {
  // Only codes starting with "U" or "u" are checked. For example, 3.7.0 and 3.6.9 fail, 3.7.1 and
  // 3.8.0 pass, any 2.x fails and any 4.x passes.
  if (Code.empty() || (Code[0] != 'U' && Code[0] != 'u')) return true;
  const auto version = GetFileVersion(ExeFolder() + rtl::HostExeName());
  if (version[0] <= 2) return false;
  if (version[0] == 3) return version[1] >= 8 || (version[1] == 7 && version[2] != 0);
  return true;
}

TFrmOrigin* TPrfOrigin::AddFormPage(const TFrmOriginClass& pageClass) {
  if (IsEmpty()) return nullptr;
  // The page number is taken before the push below, so the first page added is number 1.
  const std::string name = FormPageName(Code, PageCount() + 1);
  std::unique_ptr<TFrmOrigin> page = pageClass(name);
  page->Plugin = this;
  const std::string overlay = FrmFolder + prf_files::NameOf(prf_files::kOverlay, name);
  // A missing overlay file is only recorded in MissingOverlay here. A file that exists but cannot
  // be read within the bound leaves OverlayLines empty and MissingOverlay unset.
  if (!IsRegularFileAt(overlay))
    page->MissingOverlay = overlay;
  else if (const std::optional<std::string> text = rtl::ReadWholeFile(rtl::ToLinuxPath(overlay), rtl::kOverlayFileBound))
    page->OverlayLines.SetText(*text);
  pages_.push_back(std::move(page));
  return pages_.back().get();
}

TFrmOrigin& TPrfOrigin::Pages(int32_t n) const {
  TFrmOrigin* page = FindPage(n);
  // The assertion reports the 0-based index n - 1.
  rtl::AssertIndex(page != nullptr, n - 1);
  return *page;
}

TFrmOrigin* TPrfOrigin::FindPage(int32_t n) const {
  if (n < 1 || n > static_cast<int32_t>(pages_.size())) return nullptr;
  return pages_[n - 1].get();
}

bool TPrfOrigin::HasKshTable() const {
  for (const auto& page : pages_)
    if (page->ReadBoolStr("KshTable Attribute", "Visible", false)) return true;
  return false;
}

void TPrfOrigin::LoadKshList() { ::LoadKshList(*this, RelatedDataSets); }

int TPrfOrigin::KshCount() const { return RelatedDataSets.EnabledCount(); }

const TKshData* TPrfOrigin::KshEntry(int i) const { return RelatedDataSets.EnabledItem(i); }

// The common dialog is itself a TComLists, so its lists are edited in place once it exists.
TComLists& TPrfOrigin::ComLists() { return CommonDialog ? static_cast<TComLists&>(*CommonDialog) : ownLists_; }
