/*
 * Builds the plug-in's form page list once, at construction, by walking the page files from page 1
 * up, keeping each page's FormID in FormIds and choosing the page class by that ID. A gap with
 * later files, or an empty FormID, ends the walk and is reported through SayListEnd at once. A
 * page file that cannot be read ends the walk too, but its fault is stored in pageListFault_ and
 * raised later by LoadSettings. DrawPage and SheetCount find pages by number, and the free
 * ReadFormId overloads read the FormID key of one page file.
 */
#include "plugins/LQN2100/Kokudo0.h"

#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/Tools.h"
#include "platform/files/FileSystem.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/DGPrfInfoMessage.h"
#include "prf/src/HostFileNotes.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/SettingsFiles.h"
#include "prf/src/Tools_YekWin/YekHost.h"

namespace {

// Upper bound both of the walk and of the later-file scan; page files numbered above 15 are never
// added or reported.
constexpr int32_t kLastPage = 15;

}  // namespace

TPrfDll::TPrfDll(const std::string& code, const TDtlOriginClass& detailDialogClass,
                 const TComOriginClass& commonDialogClass)
    : TNewPrfOrigin(code, detailDialogClass, commonDialogClass) {
  // Placeholder so that entry n of FormIds lines up with page n; it is added even when the walk is
  // skipped.
  FormIds.Add("");
  if (!IsEmpty()) AddFormPages();
}

void TPrfDll::AddFormPages() {
  try {
    for (int32_t n = 1; n <= kLastPage; ++n) {
      const std::string name = FormPageName(Code, n);
      // A page loads its user file through its shipped one: a user file left
      // from settings that no longer ship the page ends the list as a
      // missing one does, rather than the plug-in.
      if (!rtl::FileExists(SysFolder + name + ".ini") && !rtl::FileExists(SysFolder + name + ".tin")) {
        // The end is reported only when a later page file exists; pages 1 to 3 present and page 4
        // absent with nothing after it ends quietly with three pages.
        if (!LaterPageFiles(n).empty()) SayListEnd(n, SysFolder + name + ".ini", "is missing");
        return;
      }
      const std::string user = UserPageFile(name);
      // Reading a page file that is not a regular file raises EInOutError.
      if (!TExtIniFile(user).SectionExists("Form Information")) {
        // This fault is stored rather than reported here, so LoadSettings can raise it; the pages
        // before n stay added and no later page is added.
        pageListFault_ = PageFault(n, user, "に [Form Information] がありません");
        return;
      }
      const std::string formId = ReadFormId(user);
      if (formId.empty()) {
        // A missing FormID key also reads as empty and ends the walk here.
        SayListEnd(n, FileOfEmptyFormId(user), "has an empty [Form Information] \"FormID\"");
        return;
      }
      // Added before AddForm so that entry n of FormIds matches page n.
      FormIds.Add(formId);
      if (formId == "Hyoushi")
        AddForm(MakeFormPage<THyoushiForm>);
      else
        AddForm(MakeFormPage<TPrfFrmOrigin>);
    }
  } catch (const rtl::EInOutError& e) {
    // Any read failure during the walk becomes the stored fault; pages added before it are kept.
    pageListFault_ = e.Message;
  }
}

std::string TPrfDll::UserPageFile(const std::string& name) const {
  const std::string ini = UsrFolder + name + ".ini";
  // FileGetAttr gives -1 when the path does not exist; a path that exists but is not a regular
  // file is returned unchanged, so its read raises EInOutError, which AddFormPages catches.
  if (rtl::FileGetAttr(ini) != -1 && !IsRegularFileAt(ini)) return ini;
  return ResolveUserIni(ExeFolder(), prf_files::kSysFolder, prf_files::kUsrFolder, name);
}

std::string TPrfDll::FileOfEmptyFormId(const std::string& user) const {
  // Maps the user path onto the shipped folder by dropping UsrFolder's length: with UsrFolder
  // "U/", "U/LQN21002.ini" becomes SysFolder + "LQN21002.ini".
  const std::string shipped = SysFolder + user.substr(UsrFolder.size());
  return IsRegularFileAt(shipped) && ReadFormId(shipped).empty() ? shipped : user;
}

std::vector<std::string> TPrfDll::LaterPageFiles(int32_t n) const {
  std::vector<std::string> later;
  // Scans every page up to kLastPage without stopping at gaps, checking only ".ini" names, in
  // either folder.
  for (int32_t page = n + 1; page <= kLastPage; ++page) {
    const std::string name = FormPageName(Code, page) + ".ini";
    if (rtl::FileExists(SysFolder + name) || rtl::FileExists(UsrFolder + name)) later.push_back(name);
  }
  return later;
}

std::string TPrfDll::PageFault(int32_t n, const std::string& user, const std::string& why) const {
  const std::vector<std::string> later = LaterPageFiles(n);
  const std::string file = user.substr(UsrFolder.size());
  const std::string page = "ページ " + std::to_string(n);
  // The closing sentence differs when later files exist and names only the first of them.
  return page + " の設定ファイル Yek\\Prf3\\Sys\\" + file + "（Yek\\Prf3\\Usr\\" + file + "）" + why + "。" +
         (later.empty() ? page + " を印刷できません。"
                        : "後のページの設定ファイル " + later.front() + " があるため、" + page + " から後を印刷できません。");
}

void TPrfDll::SayListEnd(int32_t n, const std::string& file, const std::string& why) const {
  std::string note = why;
  const std::vector<std::string> later = LaterPageFiles(n);
  for (const std::string& name : later)
    note += (&name == &later.front() ? "; the page files after it do not print: " : ", ") + name;
  SayHostFile("the page list ends before page " + std::to_string(n) + ": the page file", file, note);
}

void TPrfDll::LoadSettings() {
  // Surfaces the fault kept from construction before any base loading runs.
  if (!pageListFault_.empty()) throw rtl::ESettingsError(pageListFault_);
  TNewPrfOrigin::LoadSettings();
}

void TPrfDll::DrawPage(int32_t page, int32_t sheet) {
  TFrmOrigin* form = FindPage(page);
  // An unknown page draws nothing, not even the base set-up.
  if (!form) return;
  TPrfOrigin::DrawPage(page, sheet);
  form->DrawSheet(sheet);
  ShowPrfInfoMessage(*this);
}

int32_t TPrfDll::SheetCount(int32_t n) {
  // A missing page, or one not of type TPrfFrmOrigin, counts 0 sheets.
  const auto* page = dynamic_cast<const TPrfFrmOrigin*>(FindPage(n));
  return page ? page->SheetCount() : 0;
}

std::string ReadFormId(const std::string& pageFile) {
  constexpr size_t kMaxFormIdBytes = 255;
  const std::string value = TExtIniFile(pageFile).ReadString("Form Information", "FormID", "");
  // The value is taken from position 2 on, cut to at most 255 bytes at a character boundary, then
  // trimmed, so blanks inside those 255 bytes are removed too.
  return rtl::Trim(CutAtCharBoundary(TKstring::MidFrom(value, 2), kMaxFormIdBytes));
}

std::string ReadFormId(const TPrfOrigin& plugin, int32_t n) {
  const std::string file = plugin.UsrFolder + FormPageName(plugin.Code, n) + ".ini";
  // Only the user folder is checked; the shipped file is not consulted.
  if (!rtl::FileExists(file)) throw rtl::ESettingsError("ファイルが存在しない");
  return ReadFormId(file);
}
