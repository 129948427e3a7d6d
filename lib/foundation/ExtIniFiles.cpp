/*
 * Wraps one ini file name over the profile functions: every read asks ReadProfile for the file's
 * text, and every write hands UpdateProfile an edit of it, so the object holds no values of its
 * own. The integer, boolean and float accessors are built on ReadString and WriteString. The
 * section readers fill string lists, and ReadSectionValues merges into the list instead of
 * replacing it unless KeepEmpty is off.
 */
#include "lib/foundation/ExtIniFiles.h"

#include <unordered_map>

#include "platform/files/Path.h"
#include "platform/profile/ProfileFile.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"

using rtl::ReadProfile;
using rtl::TProfileText;
using rtl::UpdateProfile;

TExtIniFile::TExtIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TExtIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  auto value = ReadProfile(fileName_)->Value(section, key);
  return value ? *value : std::string(def);
}

void TExtIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  UpdateProfile(fileName_, [&](TProfileText& text) { text.SetValue(section, key, value); });
}

int TExtIniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  return rtl::StrToIntDef(ReadString(section, key, ""), def);
}

void TExtIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, rtl::IntToStr(value));
}

bool TExtIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  // The default passes through as 1 or 0, so a missing or non-numeric value gives def.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TExtIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

double TExtIniFile::ReadFloatVal(std::string_view section, std::string_view key, double def) const {
  double value = 0;
  return rtl::TryStrToFloat(ReadString(section, key, ""), value) ? value : def;
}

void TExtIniFile::WriteFloatVal(std::string_view section, std::string_view key, double value) {
  WriteString(section, key, rtl::Format("%g", {value}));
}

bool TExtIniFile::ReadBoolStr(std::string_view section, std::string_view key, bool def) const {
  // The comparison is exact, so a stored "true" or "1" reads as false.
  return ReadString(section, key, def ? "True" : "False") == "True";
}

void TExtIniFile::WriteBoolStr(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "True" : "False");
}

void TExtIniFile::ReadSection(std::string_view section, rtl::TStringList& keys) const {
  keys.Clear();
  for (const auto& [key, value] : ReadProfile(fileName_)->Entries(section)) keys.Add(key);
}

void TExtIniFile::ReadSections(rtl::TStringList& sections) const {
  sections.Clear();
  for (std::string& name : ReadProfile(fileName_)->SectionNames()) sections.Add(std::move(name));
}

void TExtIniFile::ReadSectionValues(std::string_view section, rtl::TStringList& list) const {
  auto entries = ReadProfile(fileName_)->Entries(section);
  if (!KeepEmpty) {
    list.Clear();
    for (const auto& [key, value] : entries) list.SetValues(key, value);
    return;
  }
  // The list's lines by name, so that a section of any size reads in one pass.
  std::unordered_map<std::string, int> index;
  // Lines without "=" are not indexed and stay untouched; of several lines sharing a name, only
  // the first is replaced.
  for (int i = 0; i < list.Count(); ++i)
    if (const size_t eq = list[i].find('='); eq != std::string::npos)
      index.try_emplace(rtl::UpperCase(std::string_view(list[i]).substr(0, eq)), i);
  for (const auto& [key, value] : entries) {
    std::string line = key + "=" + value;
    // The new index is Count before Add, so it points at the appended line, and a later key of the
    // same name in another case replaces that line. Example: a list holding "Size=3" and a section
    // holding size=5 and Color=2 give "size=5" at 0 and "Color=2" appended at 1.
    const auto [at, added] = index.try_emplace(rtl::UpperCase(key), list.Count());
    if (added)
      list.Add(std::move(line));
    else
      list.Put(at->second, std::move(line));
  }
}

void TExtIniFile::ReadSectionValues(std::string_view section, TExtStringList& list) const {
  ReadSectionValues(section, static_cast<rtl::TStringList&>(list));
  // Source gets the file name without its folder and the section name, with an empty third part.
  list.Source = {rtl::ExtractFileName(fileName_), std::string(section), std::string()};
}

void TExtIniFile::WriteSectionValues(std::string_view section, const rtl::TStringList& list) {
  UpdateProfile(fileName_, [&](TProfileText& text) {
    for (const std::string& line : list) {
      // eq >= 1 skips lines with no name before "=" as well as lines without "="; all of these
      // writes happen within one UpdateProfile call.
      size_t eq = line.find('=');
      if (eq != std::string::npos && eq >= 1) text.SetValue(section, line.substr(0, eq), line.substr(eq + 1));
    }
  });
}

void TExtIniFile::EraseSection(std::string_view section) {
  UpdateProfile(fileName_, [&](TProfileText& text) { text.DeleteSection(section); });
}

void TExtIniFile::DeleteKey(std::string_view section, std::string_view key) {
  UpdateProfile(fileName_, [&](TProfileText& text) { text.DeleteKey(section, key); });
}

bool TExtIniFile::SectionExists(std::string_view section) const {
  return ReadProfile(fileName_)->SectionExists(section);
}

bool TExtIniFile::ValueExists(std::string_view section, std::string_view key) const {
  return ReadProfile(fileName_)->Value(section, key).has_value();
}
