// The plug-in object's settings dialogs and the restoring of the shipped
// settings.
#include <new>
#include <string>

#include "lib/foundation/FormUtils.h"
#include "lib/foundation/PrfTreeIni.h"
#include "platform/desktop/MessageBox.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/NoMemory.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Form.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrfOriginScales.h"

namespace {

constexpr const char* kCommonSetting = "Common Setting";
constexpr const char* kFormInformation = "Form Information";
constexpr const char* kTitleText = "Title Text";
constexpr const char* kSelected = "○";

void ShowInformation(const std::string& text, const std::string& caption = "") {
  rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Information, caption, text, rtl::desktop::mbOK);
}

// The caption of a settings dialog's window. A box that follows the dialog's
// run, when no window of the dialog is left to title it, takes this caption.
std::string CaptionOf(rtl::desktop::FormWindow* window) {
  const auto* form = dynamic_cast<const rtl::ui::TForm*>(window);
  return form ? form->Caption() : std::string();
}

// Makes a dialog act as the application's window while it runs modally.
class THookedForm {
public:
  explicit THookedForm(FormWindow* form) { ApplicationEx().HookForm(form); }
  ~THookedForm() { ApplicationEx().UnhookForm(); }
  THookedForm(const THookedForm&) = delete;
  THookedForm& operator=(const THookedForm&) = delete;
};

void FillList(rtl::TStringList& list, int count, const std::string& entry) {
  list.Clear();
  for (int i = 0; i < count; ++i) list.Add(entry);
}

// Every item and point selected and every item scale at its plug-in level
// value, for the data open in the host; the fixed-layout plug-in keeps no
// scales and no design-over selection.
void SelectEverything(TPrfOrigin& plugin) {
  TComLists& lists = plugin.ComLists();
  const int items = plugin.ItemCount();
  FillList(lists.ItemSelection, items, kSelected);
  FillList(lists.PointSelection, plugin.PointCount(), kSelected);
  FillList(lists.SekOvrSelection, items, kSelected);
  if (plugin.IsFixedLayout()) return;
  FillList(lists.GrpSclMode, items, "0");
  FillList(lists.HistSclHMode, items, "0");
  for (const TItemScaleKey& key : kItemScaleKeys) FillList(lists.*key.Values, items, plugin.ItemScaleDefaults.*key.Default);
  FillList(lists.SekkeiOverSelection, items, kSelected);
  plugin.DataScales = plugin.DataScaleDefaults;
}

// The keys of a section that the list does not name are deleted, so that
// writing the list gives the section the list's keys alone.
void RemoveKeysNotListed(TExtIniFile& ini, const char* section, const TExtStringList& list) {
  rtl::TStringList keys;
  ini.ReadSection(section, keys);
  for (const std::string& key : keys)
    if (list.FindName(key) < 0) ini.DeleteKey(section, key);
}

bool IsKeptSection(const std::string& name) {
  return rtl::SameText(name, "Pref Information") || rtl::SameText(name, kCommonSetting) ||
         rtl::SameText(name, "Data Info");
}

// Copies the lines of every top-level section of from that keep does not
// name into to, after the lines to already has.
template <typename TKeep>
void CopySections(TPrfTreeIni& from, TPrfTreeIni& to, TKeep keep) {
  for (int i = 0; i < from.Count(); ++i) {
    const auto* section = static_cast<const TTreeIniItem*>(from.GetItem(i));
    if (keep(section->Name)) continue;
    to.GetSection(section->Name).AddStrings(section->Lines);
  }
}

// The user plug-in settings file takes the shipped file's sections, except
// those that hold the user's own information, common settings and data info.
void RestorePluginSections(const std::string& shippedFile, const std::string& userFile) {
  TPrfTreeIni shipped(shippedFile);
  TPrfTreeIni user(userFile);
  for (int i = 0; i < user.Count(); ++i) {
    auto* section = static_cast<TTreeIniItem*>(user.GetItem(i));
    if (!IsKeptSection(section->Name)) section->Lines.Clear();
  }
  CopySections(shipped, user, IsKeptSection);
  user.UpdateFile();
}

// A user page file keeps only its [Form Information] and takes the shipped
// page file's other sections.
void RestorePageSections(const std::string& shippedFile, const std::string& userFile) {
  const auto isFormInformation = [](const std::string& name) { return rtl::SameText(name, kFormInformation); };
  TPrfTreeIni shipped(shippedFile);
  TPrfTreeIni user(userFile);
  for (int i = user.Count() - 1; i >= 0; --i)
    if (!isFormInformation(static_cast<TTreeIniItem*>(user.GetItem(i))->Name)) user.Delete(i);
  CopySections(shipped, user, isFormInformation);
  user.UpdateFile();
}

// Removes the sections of the plug-in's pages from the per-data settings file.
void RemovePageSectionsOfData(const std::string& dataFile, const std::string& code) {
  TPrfTreeIni data(dataFile);
  const std::string prefix = rtl::UpperCase(code);
  for (int i = data.Count() - 1; i >= 0; --i)
    if (rtl::UpperCase(static_cast<TTreeIniItem*>(data.GetItem(i))->Name).starts_with(prefix)) data.Delete(i);
  data.UpdateFile();
}

}  // namespace

bool TPrfOrigin::ShowCommonSettings() {
  if (!CommonDialog) {
    ShowInformation("「" + DisplayName + "」には、共通設定項目はありません。");
    return false;
  }
  int result = 0;
  {
    THookedForm hook(CommonDialog->Window());
    result = CommonDialog->ShowModal();
  }
  bool changed = false;
  if (result == 1) {
    PluginIni->WriteSectionValues(kCommonSetting, CommonSettings());
    if (CommonDialog->SelectionChanged) {
      DataOpened = OpenDataFile(DataFileName);
      SaveDataSettings();
    }
    LoadSettings();
    changed = true;
  } else if (result == 4) {
    TExtStringList& settings = CommonSettings();
    settings.Clear();
    TExtIniFile(SysFolder + FormPageName(Code, 0) + ".INI").ReadSectionValues(kCommonSetting, settings);
    RemoveKeysNotListed(*PluginIni, kCommonSetting, settings);
    PluginIni->WriteSectionValues(kCommonSetting, settings);
    if (!IsFixedLayout()) RefreshScaleDefaults(*this);
    DataOpened = OpenDataFile(DataFileName);
    SelectEverything(*this);
    SaveDataSettings();
    LoadSettings();
    ShowInformation("共通設定のプロパティを、システムの初期状態に戻しました。", CaptionOf(CommonDialog->Window()));
    changed = true;
  }
  CommonDialog->ClearActiveControl();
  return changed;
}

bool TPrfOrigin::ShowDetailSettings() {
  if (!DetailDialog) {
    ShowInformation("「" + DisplayName + "」には、詳細設定項目はありません。");
    return false;
  }
  int result = 0;
  bool changed = false;
  // The boxes that follow the run take the caption of the dialog's window;
  // none where the window cannot be made (no screen).
  rtl::desktop::FormWindow* window = nullptr;
  // An error of the run ends here, as in the classic application: its
  // message is shown and the host gets the settings' state, never the error.
  try {
    {
      window = DetailDialog->Window();
      THookedForm hook(window);
      result = DetailDialog->Execute(*this);
    }
    if (result == 1) {
      PluginIni->WriteSectionValues(kFormInformation, FormInfo);
      for (const auto& page : pages_) page->WriteSectionValues(page->FormSection(), page->PageSettings);
      LoadSettings();
      changed = true;
    } else if (result == 2) {
      changed = SealRegisterChanged;
    } else if (result == 4) {
      if (IsFixedLayout())
        RestoreShippedForms();
      else
        ResetDetailToDefaults();
      LoadSettings();
      ShowInformation("詳細設定のプロパティを、システムの初期状態に戻しました。", CaptionOf(window));
      changed = true;
    }
  } catch (const rtl::ESilentCancel&) {
    changed = result == 1 || result == 4 || SealRegisterChanged;
  } catch (const std::bad_alloc&) {
    rtl::NoMemory();  // the run's own end for it, not a box saying "std::bad_alloc"
  } catch (const std::exception& e) {
    rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Error, CaptionOf(window), e.what(), rtl::desktop::mbOK);
    changed = result == 1 || result == 4 || SealRegisterChanged;
  }
  SealRegisterChanged = false;
  DetailDialog->ClearActiveControl();
  return changed;
}

void TPrfOrigin::ResetDetailToDefaults() {
  if (IsEmpty()) return;
  RestoreShippedForms();
  RestorePluginSections(SysFolder + FormPageName(Code, 0) + ".INI", PluginIni->FileName());
  for (int32_t n = 1; n <= PageCount(); ++n)
    RestorePageSections(SysFolder + FormPageName(Code, n) + ".INI", Pages(n).FileName());
  if (DataIni) RemovePageSectionsOfData(DataIni->FileName(), Code);
}

void TPrfOrigin::RestoreShippedForms() {
  const TExtIniFile shippedPlugin(SysFolder + FormPageName(Code, 0) + ".INI");
  const bool selection = shippedPlugin.ReadBoolStr(kFormInformation, "Selection", false);
  TExtStringList formInformation;
  shippedPlugin.ReadSectionValues(kFormInformation, formInformation);
  PluginIni->WriteSectionValues(kFormInformation, formInformation);
  PluginIni->WriteBoolStr(kFormInformation, "Selection", selection);

  for (int32_t n = 1; n <= PageCount(); ++n) {
    TFrmOrigin& page = Pages(n);
    const TExtIniFile shippedPage(SysFolder + FormPageName(Code, n) + ".INI");
    const bool visible = shippedPage.ReadBoolStr(kFormInformation, "Visible", kFormVisibleWhenMissing);
    TExtStringList titleText;
    shippedPage.ReadSectionValues(kTitleText, titleText);
    page.PageSettings.Clear();
    shippedPage.ReadSectionValues(page.FormSection(), page.PageSettings);
    page.WriteSectionValues(page.FormSection(), page.PageSettings);
    page.WriteBoolStr(kFormInformation, "Visible", visible);
    if (titleText.Count() > 0) page.WriteSectionValues(kTitleText, titleText);
  }
}
