// The plug-in object's settings operations: the per-data settings file with
// the item and survey-point selections and the chart and histogram scales,
// the printed-item lists, and the loading of the plug-in settings file and
// the pages.
#include <algorithm>
#include <string>

#include "lib/foundation/SettingsNumbers.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrfOriginScales.h"

namespace {

constexpr const char* kCommonSetting = "Common Setting";
constexpr const char* kFormInformation = "Form Information";
constexpr const char* kSelected = "○";
constexpr const char* kUnselected = "×";
// Survey-point selections are stored in pieces of this many characters.
constexpr size_t kPointPieceLength = 500;

// Out-of-range indices give a static empty string, so callers can read a list shorter than the
// item count without a check; the reference stays valid after the call.
const std::string& EntryOf(const rtl::TStringList& list, int i) {
  static const std::string none;
  return i >= 0 && i < list.Count() ? list[i] : none;
}

// An index past the list's end counts as not selected, because "" is never "○".
bool IsSelected(const rtl::TStringList& list, int i) { return EntryOf(list, i) == kSelected; }

// One entry per item or point: "×" for a "0", "○" otherwise. A text whose
// length is not count belongs to other data and counts as empty.
void ReadSelection(rtl::TStringList& list, const std::string& text, int count) {
  // Example with count 3: "101" gives ○ × ○. "10" has the wrong length and is dropped, so all
  // three come out ○, and a new data file starts fully selected.
  const std::string used = static_cast<int>(text.size()) == count ? text : std::string();
  list.Clear();
  for (int i = 0; i < count; ++i) list.Add(i < static_cast<int>(used.size()) && used[i] == '0' ? kUnselected : kSelected);
}

// One mode per item: "0" for a "0" or beyond the end, "1" for a "1", "2"
// for any other character.
void ReadModes(rtl::TStringList& list, const std::string& text, int count) {
  // Example with count 3: "1x0" gives "1", "2", "0". A text of the wrong length gives "0" for
  // every item.
  const std::string used = static_cast<int>(text.size()) == count ? text : std::string();
  list.Clear();
  for (int i = 0; i < count; ++i) {
    const char c = i < static_cast<int>(used.size()) ? used[i] : '0';
    list.Add(c == '0' ? "0" : c == '1' ? "1" : "2");
  }
}

// Any entry other than "○" becomes '0', an empty one included, so ReadSelection reads the text
// back as the same ○/× list.
std::string SelectionText(const rtl::TStringList& list) {
  std::string text;
  for (const std::string& entry : list) text += entry == kSelected ? '1' : '0';
  return text;
}

// This is the inverse of ReadModes: unknown entries are written as '2'.
std::string ModeText(const rtl::TStringList& list) {
  std::string text;
  for (const std::string& entry : list) text += entry == "0" ? '0' : entry == "1" ? '1' : '2';
  return text;
}

// The survey-point selection: the pieces "SktSel0", "SktSel1", ... up to the
// first empty one, or the single key "SktSel" when there are none.
std::string ReadPointSelection(const TExtIniFile& ini) {
  std::string text;
  // Example: SktSel0 holds 500 characters, SktSel1 holds 20 and SktSel2 is empty, which gives a
  // 520-character text. A gap stops the read, so later pieces are ignored.
  for (int k = 0;; ++k) {
    const std::string piece = ini.ReadString(kCommonSetting, "SktSel" + std::to_string(k), "");
    if (piece.empty()) break;
    text += piece;
  }
  // Only when no piece is present does it fall back to the single key that the fixed-layout form
  // writes.
  return text.empty() ? ini.ReadString(kCommonSetting, "SktSel", "") : text;
}

// The pieces of the survey-point selection and the empty piece after the last.
void AddPointSelection(rtl::TStringList& lines, const std::string& text) {
  // A 520-character text gives SktSel0 (500), SktSel1 (20) and an empty SktSel2 that ends
  // ReadPointSelection's loop. An empty text gives only "SktSel0=", which reads back through the
  // "SktSel" fallback.
  for (size_t k = 0, at = 0;; ++k, at += kPointPieceLength) {
    const std::string piece = at < text.size() ? text.substr(at, kPointPieceLength) : std::string();
    lines.Add("SktSel" + std::to_string(k) + "=" + piece);
    if (piece.empty()) break;
  }
}

// The index is zero-based: item 1's interval is "GrpSclInt_0".
std::string PerItemKey(const char* key, int i) { return std::string(key) + "_" + std::to_string(i); }

}  // namespace

// Example: "C:\d\$abc.dat" gives "C:\d\abc.INI". With no dot, rfind gives npos and the whole name
// is kept before ".INI".
std::string DataSettingsFileName(const std::string& dataFileName) {
  std::string name = rtl::ExtractFileName(dataFileName);
  if (!name.empty() && name[0] == '$') name.erase(0, 1);
  const size_t dot = name.rfind('.');
  return rtl::ExtractFilePath(dataFileName) + name.substr(0, dot) + ".INI";
}

// Each current default is the fallback, so a key missing from the common settings keeps the value
// the default had before.
void RefreshScaleDefaults(TPrfOrigin& plugin) {
  const TExtStringList& settings = plugin.CommonSettings();
  for (const TItemScaleKey& key : kItemScaleKeys)
    plugin.ItemScaleDefaults.*key.Default = settings.ReadString(key.Key, plugin.ItemScaleDefaults.*key.Default);
  for (const TDataIntKey& key : kDataIntKeys)
    plugin.DataScaleDefaults.*key.Value = settings.ReadInteger(key.Key, plugin.DataScaleDefaults.*key.Value);
  for (const TDataTextKey& key : kDataTextKeys)
    plugin.DataScaleDefaults.*key.Value = settings.ReadString(key.Key, plugin.DataScaleDefaults.*key.Value);
}

// The data file must be opened before ItemCount and PointCount are read below, and DataIni must be
// made before the selections are read from it.
void TPrfOrigin::OpenData(const std::string& fileName) {
  if (IsEmpty()) return;
  DataFileName = fileName;
  DataOpened = OpenDataFile(fileName);
  SketchRef->LoadFile(GetSketchFolder());
  DataIni = std::make_unique<TExtIniFile>(DataSettingsFileName(fileName));

  TComLists& lists = ComLists();
  if (CommonDialog) CommonDialog->SetDataLists(ExpandTemplate(lists.DataTemplate));

  const TExtIniFile& ini = *DataIni;
  const int items = ItemCount();
  ReadSelection(lists.ItemSelection, ini.ReadString(kCommonSetting, "KmkSel", ""), items);
  ReadSelection(lists.SekOvrSelection, ini.ReadString(kCommonSetting, "SekOvrKmkSel", ""), items);
  // The fixed-layout form reads a single SktSel key and no scales. Returning here leaves the scale
  // lists and DataScales as they were.
  if (IsFixedLayout()) {
    ReadSelection(lists.PointSelection, ini.ReadString(kCommonSetting, "SktSel", ""), PointCount());
    return;
  }
  ReadSelection(lists.PointSelection, ReadPointSelection(ini), PointCount());
  ReadModes(lists.GrpSclMode, ini.ReadString(kCommonSetting, "GrpSclMode", ""), items);
  ReadModes(lists.HistSclHMode, ini.ReadString(kCommonSetting, "HistSclHMode", ""), items);

  // The defaults are refreshed first because they are the fallback of every per-item and per-data
  // read that follows.
  RefreshScaleDefaults(*this);
  for (const TItemScaleKey& key : kItemScaleKeys) {
    rtl::TStringList& values = lists.*key.Values;
    values.Clear();
    // Each scale list is rebuilt with exactly one entry per item, so kPrintedScaleLists can index
    // it by item.
    for (int i = 0; i < items; ++i)
      values.Add(ini.ReadString(kCommonSetting, PerItemKey(key.Key, i), ItemScaleDefaults.*key.Default));
  }
  for (const TDataIntKey& key : kDataIntKeys)
    DataScales.*key.Value = ini.ReadInteger(kCommonSetting, key.Key, DataScaleDefaults.*key.Value);
  for (const TDataTextKey& key : kDataTextKeys)
    DataScales.*key.Value = ini.ReadString(kCommonSetting, key.Key, DataScaleDefaults.*key.Value);

  ReadSelection(lists.SekkeiOverSelection, ini.ReadString(kCommonSetting, "SekkeiOverKmkSel", ""), items);
}

void TPrfOrigin::SaveDataSettings() {
  if (IsEmpty() || !DataIni) return;
  TComLists& lists = ComLists();

  // Point names are taken before any point is deleted below, so every point of the data is listed.
  PointNames.Clear();
  const int points = PointCount();
  for (int p = 1; p <= points; ++p) PointNames.Add(Points(p).GetName());

  rtl::TStringList lines;
  lines.Add("KmkSel=" + SelectionText(lists.ItemSelection));
  if (IsFixedLayout()) {
    lines.Add("SktSel=" + SelectionText(lists.PointSelection));
  } else {
    AddPointSelection(lines, SelectionText(lists.PointSelection));
    lines.Add("GrpSclMode=" + ModeText(lists.GrpSclMode));
    lines.Add("HistSclHMode=" + ModeText(lists.HistSclHMode));
    for (const TItemScaleKey& key : kItemScaleKeys) {
      const rtl::TStringList& values = lists.*key.Values;
      for (int i = 0; i < values.Count(); ++i) lines.Add(PerItemKey(key.Key, i) + "=" + values[i]);
    }
    for (const TDataIntKey& key : kDataIntKeys)
      lines.Add(std::string(key.Key) + "=" + std::to_string(DataScales.*key.Value));
    for (const TDataTextKey& key : kDataTextKeys) lines.Add(std::string(key.Key) + "=" + DataScales.*key.Value);
    lines.Add("SekkeiOverKmkSel=" + SelectionText(lists.SekkeiOverSelection));
  }
  lines.Add("SekOvrKmkSel=" + SelectionText(lists.SekOvrSelection));
  // The selections of data the host did not open would be those of no data.
  if (DataOpened) DataIni->WriteSectionValues(kCommonSetting, lines);

  PrintedItems.Clear();
  SekkeiOverItems.Clear();
  SekOvrItems.Clear();
  ItemNames.Clear();
  ItemSymbols.Clear();
  const bool scales = !IsFixedLayout();
  // With scales, each printed list starts with an empty entry, so the entry at index k belongs to
  // printed item k, counted from 1. In the fixed layout the lists stay empty.
  for (const TPrintedScaleList& printed : kPrintedScaleLists) {
    (lists.*printed.Printed).Clear();
    if (scales) (lists.*printed.Printed).Add("");
  }
  const int items = ItemCount();
  for (int n = 1; n <= items; ++n) {
    ItemNames.Add(Items(n).GetName());
    ItemSymbols.Add(Items(n).GetKigo());
    const int i = n - 1;
    // The marks of an item that is not printed belong to no printed item.
    if (!IsSelected(lists.ItemSelection, i)) continue;
    // PrintedItems holds item numbers, while SekkeiOverItems and SekOvrItems hold printed indices.
    // Example: with items 1 to 4 and item 2 unselected, PrintedItems is "1","3","4", and a
    // design-over mark on item 3 is stored as "2".
    PrintedItems.Add(std::to_string(n));
    if (scales)
      for (const TPrintedScaleList& printed : kPrintedScaleLists)
        (lists.*printed.Printed).Add(EntryOf(lists.*printed.Values, i));
    const std::string index = std::to_string(PrintedItems.Count());
    if (IsSelected(lists.SekkeiOverSelection, i)) SekkeiOverItems.Add(index);
    if (IsSelected(lists.SekOvrSelection, i)) SekOvrItems.Add(index);
  }

  // Deletion runs from the highest number down so that the lower numbers still name the same
  // points and items.
  for (int p = points; p >= 1; --p)
    if (!IsSelected(lists.PointSelection, p - 1)) DeletePoint(p);
  for (int n = items; n >= 1; --n)
    if (!IsSelected(lists.ItemSelection, n - 1)) DeleteItem(n);
  // An older host gets every point and item deleted, whatever was selected.
  if (!HostIsNewEnough()) {
    for (int p = PointCount(); p >= 1; --p) DeletePoint(p);
    for (int n = ItemCount(); n >= 1; --n) DeleteItem(n);
  }
}

void TPrfOrigin::LoadSettings() {
  if (IsEmpty()) return;
  TExtStringList& settings = CommonSettings();
  // The list is cleared first, so keys removed from the file do not linger from an earlier load.
  settings.Clear();
  PluginIni->ReadSectionValues(kCommonSetting, settings);
  FormInfo.Clear();
  PluginIni->ReadSectionValues(kFormInformation, FormInfo);

  Monochrome = settings.GetValue("MT") == "True";
  TitleTexts.Clear();
  // Each title is a line "TX <n>" of the section, so titles past its number
  // of lines could only be empty ones: the count is held to it.
  const int titles = std::min(settings.IntValue0("TNm"), settings.Count());
  for (int n = 1; n <= titles; ++n) TitleTexts.Add(settings.IndexedStrValue("TX", n));
  SekOvr = settings.ReadBool("SekOvr", false);
  // All three flags must be "True"; otherwise the fixed title font is used.
  AllFontMode = FormInfo.GetValue("SetGridFont") == "True" && FormInfo.GetValue("GridFontVisible") == "True" &&
                FormInfo.GetValue("SetAllFont") == "True";
  TitleFontName = AllFontMode ? FormInfo.GetValue("FontTitleText") : "ＭＳ 明朝";
  // LoadToleranceSettings can throw. It runs before the page loop, so when it throws the pages
  // keep their earlier settings.
  if (!IsFixedLayout()) LoadToleranceSettings();

  // This is cleared on each reload, so ShowDetailSettings reports only changes made after it.
  SealRegisterChanged = false;
  for (const auto& page : pages_) page->LoadPageSettings();
}

void TPrfOrigin::LoadToleranceSettings() {
  KikakuMoji = CommonSettings().ReadBool("KikakuMoji", false);
  const std::string valueKikaku = PluginIni->ReadString("Kikaku Attribute", "ValueKikaku", "");
  const std::string kind = rtl::UpperCase(valueKikaku);
  // The comparison ignores case. An empty or missing value counts as "CKNUMBER", and any other
  // value stops the load with an error.
  if (kind.empty() || kind == "CKNUMBER")
    KikakuPercent = 0;
  else if (kind == "CKPERCENT")
    KikakuPercent = 1;
  else
    throw rtl::ESettingsError("未知のタイプです。ValueKikaku = " + valueKikaku);

  // The count under "JisNo", or 1, is passed as the fallback for "JisCnt".
  MeasuredSeriesCount =
      ReadCount({*PluginIni, "Data Info", "JisCnt"}, ReadCount({*PluginIni, "Data Info", "JisNo"}, 1));
}

// The default text is used when the common settings have no "SekOvrMoji" key.
std::string TPrfOrigin::SekOvrMoji() { return CommonSettings().ReadString("SekOvrMoji", "設計値以上"); }

void TPrfOrigin::SetSekOvrMoji(const std::string& text) { CommonSettings().WriteString("SekOvrMoji", text); }

// The fixed-layout plug-in marks its design-over items in SekOvrKmkSel.
bool TPrfOrigin::UsesSekOvrText(int32_t n) const {
  // n is a printed index, since both lists hold printed indices built by SaveDataSettings.
  const rtl::TStringList& items = IsFixedLayout() ? SekOvrItems : SekkeiOverItems;
  return SekOvr && items.IndexOf(std::to_string(n)) >= 0;
}

// Both layouts look in SekOvrItems, which is filled from SekOvrKmkSel.
bool TPrfOrigin::UsesKikakuMoji(int32_t n) const { return KikakuMoji && SekOvrItems.IndexOf(std::to_string(n)) >= 0; }

// FormInfo is filled by LoadSettings, so before the first load this reads false.
bool TPrfOrigin::IsDrawMarginLimitedBox() const { return FormInfo.ReadBool("IsDrawMarginLimitedBox", false); }

bool TPrfOrigin::IsKmkInfo() const { return FormInfo.ReadBool("IsKmkInfo", false); }
