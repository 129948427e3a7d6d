/*
 * Reads and writes settings sections and single typed values in two stores chosen by name. In
 * "ksh", the plug-in's per-data file, each page's section name is prefixed with the page name. In
 * "system", the store is the user copy of the page's own settings file. The page is a number text
 * from 0 to 15; any other number, or an unknown store, reads or writes nothing. Every typed reader
 * fetches the whole section afresh and looks its key up in it, and every typed writer sends a
 * one-line section, so strings are kept behind a "$" and enumerations by name.
 */
#include "prf/src/PrtParts/UNReadWriteIniData.h"

#include <array>
#include <optional>

#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/PrfTreeIni.h"
#include "platform/files/FileSystem.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/Tools_YekWin/YekHost.h"

namespace {

constexpr std::string_view kSystemStore = "system";
constexpr std::string_view kKshStore = "ksh";
// String values read back are cut to this many bytes, at a character boundary.
constexpr size_t kMaxStringBytes = 255;

// The page of a store address: nullopt outside 0 to 15; EConvertError when
// the text is not a number.
std::optional<int32_t> StorePage(std::string_view page) {
  // A non-numeric page throws here, before any store is touched.
  const int32_t n = rtl::StrToInt(page);
  if (n < 0 || n > 15) return std::nullopt;
  return n;
}

// The user copy of the settings file of a page; "ファイルが存在しない" when it is missing.
std::string SystemFile(const TPrfOrigin& plugin, int32_t page) {
  std::string file = plugin.UsrFolder + FormPageName(plugin.Code, page) + ".INI";
  if (!rtl::FileExists(file)) throw rtl::ESettingsError("ファイルが存在しない");
  return file;
}

// The section of a page in the per-data settings file.
std::string KshSection(const TPrfOrigin& plugin, int32_t page, std::string_view section) {
  // Page 3 and section "Graph" give the page's form name, a space, then "Graph".
  return FormPageName(plugin.Code, page) + " " + std::string(section);
}

// Each call reads the section anew; for the system store that means opening the page's file again.
TExtStringList SectionOf(TPrfOrigin& plugin, std::string_view store, std::string_view page, std::string_view section) {
  TExtStringList list;
  ReadIniSection(plugin, store, page, list, section);
  return list;
}

void WriteOneLine(TPrfOrigin& plugin, std::string_view store, std::string_view page, std::string_view key,
                  std::string_view value, std::string_view section) {
  rtl::TStringList list;
  list.Add(std::string(key) + "=" + std::string(value));
  WriteIniSection(plugin, store, page, list, section);
}

template <size_t N>
int ReadIniEnum(TPrfOrigin& plugin, std::string_view store, std::string_view page,
                const std::array<std::string_view, N>& names, int def, std::string_view key, std::string_view section) {
  // The default index is turned into its name so that a missing key resolves like a stored name; a
  // default outside the table gives an empty default.
  const std::string_view defName = def >= 0 && static_cast<size_t>(def) < N ? names[def] : std::string_view();
  const std::string value = rtl::UpperCase(SectionOf(plugin, store, page, section).ReadString(key, defName));
  // Both sides are upper-cased, so names match regardless of letter case: with names
  // {"Auto","Fix"}, a stored "fix" gives 1, and a text matching no name gives -1.
  for (size_t i = 0; i < N; ++i)
    if (rtl::UpperCase(names[i]) == value) return static_cast<int>(i);
  return -1;
}

template <size_t N>
void WriteIniEnum(TPrfOrigin& plugin, std::string_view store, std::string_view page,
                  const std::array<std::string_view, N>& names, int value, std::string_view key,
                  std::string_view section) {
  // An index outside the table writes nothing.
  if (value < 0 || static_cast<size_t>(value) >= N) return;
  WriteOneLine(plugin, store, page, key, names[value], section);
}

}  // namespace

void ReadIniSection(TPrfOrigin& plugin, std::string_view store, std::string_view page, TExtStringList& list,
                    std::string_view section) {
  const std::optional<int32_t> n = StorePage(page);
  // An out-of-range page returns before the list is cleared, so the caller's list keeps whatever
  // it held.
  if (!n) return;
  list.Clear();
  if (store == kKshStore) {
    // Without a per-data file the list stays empty; an unknown store name also leaves it cleared
    // and empty.
    if (plugin.DataIni) plugin.DataIni->ReadSectionValues(KshSection(plugin, *n, section), list);
  } else if (store == kSystemStore) {
    // A missing page file throws ESettingsError instead of giving an empty section.
    TPrfTreeIni tree(SystemFile(plugin, *n));
    if (const TExtStringList* lines = tree.FindSection(section)) {
      list.Assign(*lines);
      // The source of the lines is carried over along with their text.
      list.Source = lines->Source;
    }
    tree.SetModified(false);
  }
}

void WriteIniSection(TPrfOrigin& plugin, std::string_view store, std::string_view page,
                     const rtl::TStringList& list, std::string_view section) {
  const std::optional<int32_t> n = StorePage(page);
  // An empty list is never written, so a section cannot be emptied through this call.
  if (!n || list.Count() == 0) return;
  if (store == kKshStore) {
    if (plugin.DataIni) plugin.DataIni->WriteSectionValues(KshSection(plugin, *n, section), list);
  } else if (store == kSystemStore) {
    TExtIniFile(SystemFile(plugin, *n)).WriteSectionValues(section, list);
  }
}

bool IsPluginStore(std::string_view store, std::string_view page) {
  // Only page 0 of the system store counts as the plug-in's own settings.
  return store == kSystemStore && StorePage(page) == 0;
}

void ReadPrintedIniSection(TPrfOrigin& plugin, std::string_view store, std::string_view page, TExtStringList& list,
                           std::string_view section) {
  if (!IsPluginStore(store, page)) {
    ReadIniSection(plugin, store, page, list, section);
    return;
  }
  // For the plug-in store the per-data section of page 0 is read first, and the plug-in file's
  // entries are laid over it. Keyed entries replace per-data values, and lines without "=" are
  // appended: per-data "A=1","B=2" with own "B=3" give A=1, B=3. The own file is read first, so a
  // missing file throws before the per-data section is read.
  TExtStringList own;
  ReadIniSection(plugin, store, page, own, section);
  ReadIniSection(plugin, kKshStore, page, list, section);
  for (int i = 0; i < own.Count(); ++i) {
    if (own.Get(i).find('=') == std::string::npos)
      list.Add(own.Get(i));
    else
      list.SetValue(own.Names(i), own.ValueFromIndex(i));
  }
}

std::string ReadIniString(TPrfOrigin& plugin, std::string_view store, std::string_view page,
                          std::string_view def, std::string_view key, std::string_view section) {
  // The default is given the same "$" prefix that WriteIniString stores, so dropping the first
  // character leaves def when the key is missing.
  const std::string value = SectionOf(plugin, store, page, section).ReadString(key, "$" + std::string(def));
  return std::string(CutAtCharBoundary(TKstring::MidFrom(value, 2), kMaxStringBytes));
}

int ReadIniInteger(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
                   std::string_view key, std::string_view section) {
  // Each of these typed readers takes its default when the key is absent from the freshly read
  // section.
  return SectionOf(plugin, store, page, section).ReadInteger(key, def);
}

double ReadIniFloat(TPrfOrigin& plugin, std::string_view store, std::string_view page, double def,
                    std::string_view key, std::string_view section) {
  return SectionOf(plugin, store, page, section).ReadFloat(key, def);
}

bool ReadIniBool(TPrfOrigin& plugin, std::string_view store, std::string_view page, bool def,
                 std::string_view key, std::string_view section) {
  return SectionOf(plugin, store, page, section).ReadBool(key, def);
}

void WriteIniString(TPrfOrigin& plugin, std::string_view store, std::string_view page, std::string_view value,
                    std::string_view key, std::string_view section) {
  // The "$" prefix keeps the stored text intact for ReadIniString, which strips it again.
  WriteOneLine(plugin, store, page, key, "$" + std::string(value), section);
}

void WriteIniInteger(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
                     std::string_view key, std::string_view section) {
  WriteOneLine(plugin, store, page, key, rtl::Format("%d", {value}), section);
}

void WriteIniFloat(TPrfOrigin& plugin, std::string_view store, std::string_view page, double value,
                   std::string_view key, std::string_view section) {
  WriteOneLine(plugin, store, page, key, rtl::Format("%g", {value}), section);
}

void WriteIniBool(TPrfOrigin& plugin, std::string_view store, std::string_view page, bool value,
                  std::string_view key, std::string_view section) {
  // Booleans are stored as the words "True" and "False", not as numbers.
  WriteOneLine(plugin, store, page, key, value ? "True" : "False", section);
}

int ReadIniSaZeroPlusMinus(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
    std::string_view key, std::string_view section) {
  // The stored text is the name at the index in kSaZeroPlusMinusNames, so the table's order fixes
  // the numbers callers see, and the same table is used for writing.
  return ReadIniEnum(plugin, store, page, kSaZeroPlusMinusNames, def, key, section);
}
void WriteIniSaZeroPlusMinus(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
    std::string_view key, std::string_view section) {
  WriteIniEnum(plugin, store, page, kSaZeroPlusMinusNames, value, key, section);
}

int ReadIniCalcKikakuMode(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
    std::string_view key, std::string_view section) {
  // Stored by name from kCalcKikakuModeNames; a text matching no name reads as -1.
  return ReadIniEnum(plugin, store, page, kCalcKikakuModeNames, def, key, section);
}
void WriteIniCalcKikakuMode(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
    std::string_view key, std::string_view section) {
  WriteIniEnum(plugin, store, page, kCalcKikakuModeNames, value, key, section);
}

int ReadIniKikakuZeroFugo(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
    std::string_view key, std::string_view section) {
  return ReadIniEnum(plugin, store, page, kKikakuZeroFugoNames, def, key, section);
}
void WriteIniKikakuZeroFugo(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
    std::string_view key, std::string_view section) {
  WriteIniEnum(plugin, store, page, kKikakuZeroFugoNames, value, key, section);
}

int ReadIniNullMode(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
    std::string_view key, std::string_view section) {
  // Stored by name from kNullModeNames; an index outside the table writes nothing.
  return ReadIniEnum(plugin, store, page, kNullModeNames, def, key, section);
}
void WriteIniNullMode(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
    std::string_view key, std::string_view section) {
  WriteIniEnum(plugin, store, page, kNullModeNames, value, key, section);
}

int ReadIniKikakuValue(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
    std::string_view key, std::string_view section) {
  return ReadIniEnum(plugin, store, page, kKikakuValueNames, def, key, section);
}
void WriteIniKikakuValue(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
    std::string_view key, std::string_view section) {
  WriteIniEnum(plugin, store, page, kKikakuValueNames, value, key, section);
}

int ReadIniCalMethod(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
    std::string_view key, std::string_view section) {
  // Stored by name from kCalMethodNames, read and written through the same table so a written
  // value reads back as the same index.
  return ReadIniEnum(plugin, store, page, kCalMethodNames, def, key, section);
}
void WriteIniCalMethod(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
    std::string_view key, std::string_view section) {
  WriteIniEnum(plugin, store, page, kCalMethodNames, value, key, section);
}
