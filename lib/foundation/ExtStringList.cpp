/*
 * Keeps name=value lines as a settings store, with typed readers and writers over GetValue and
 * SetValue and a packed binary file form. FindName is the lookup behind every reader and writer:
 * it uses the base list's IndexOfName unless CaseSensitive is set, then compares the text before
 * the first '=' exactly. Indexed variants append a space and a number, so "Color" with 3 reads
 * "Color 3". The binary file is a flag byte, nonzero for rotated records, a little-endian int32
 * count, and that many TKstring string records.
 */
#include "lib/foundation/ExtStringList.h"

#include <cstdint>
#include <filesystem>
#include <sstream>

#include "lib/foundation/ExtString.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Utf8Errors.h"

namespace {

// value stays untouched when the text is no integer.
bool TryInt(const std::string& text, int& value) {
  int32_t v = 0;
  if (!rtl::TryStrToInt(text, v)) return false;
  value = v;
  return true;
}

}  // namespace

int TExtStringList::FindName(std::string_view name) const {
  if (!CaseSensitive) return IndexOfName(name);
  // The first matching line wins; lines without '=' are skipped.
  for (int i = 0; i < Count(); ++i) {
    const std::string& line = Get(i);
    size_t eq = line.find('=');
    if (eq != std::string::npos && std::string_view(line).substr(0, eq) == name) return i;
  }
  return -1;
}

int TExtStringList::IndexOf(std::string_view s) const {
  if (!CaseSensitive) return TStringList::IndexOf(s);
  for (int i = 0; i < Count(); ++i)
    if (Get(i) == s) return i;
  return -1;
}

std::string TExtStringList::GetValue(std::string_view name) const {
  int i = FindName(name);
  // An absent name and an empty value both give ""; ReadString keeps them apart.
  return i < 0 ? std::string() : ValueFromIndex(i);
}

void TExtStringList::SetValue(std::string_view name, std::string_view value) {
  int i = FindName(name);
  // Without KeepEmpty an empty value deletes the line, so later reads fall back to their defaults.
  if (value.empty() && !KeepEmpty) {
    if (i >= 0) Delete(i);
    return;
  }
  std::string line = std::string(name) + "=" + std::string(value);
  // Only the first line of a repeated name is replaced.
  if (i >= 0)
    Put(i, std::move(line));
  else
    Add(std::move(line));
}

bool TExtStringList::BoolValue(std::string_view name) const { return GetValue(name) == "True"; }

int TExtStringList::IntValue(std::string_view name) const { return ReadInteger(name, kNoValue); }

int TExtStringList::IntValue0(std::string_view name) const { return ReadInteger(name, 0); }

double TExtStringList::FloatValue(std::string_view name) const { return ReadFloat(name, 0); }

std::string TExtStringList::StrValue(std::string_view name) const { return GetValue(name); }

bool TExtStringList::ReadBool(std::string_view name, bool def) const {
  std::string value = GetValue(name);
  // Absent or empty gives def; any text but "True", "true" included, gives false.
  return value.empty() ? def : value == "True";
}

int TExtStringList::ReadColor(std::string_view name, int def) const { return ReadInteger(name, def); }

int TExtStringList::ReadInteger(std::string_view name, int def) const {
  int value = 0;
  // Absent or non-integer text gives def: kNoValue through IntValue, 0 through IntValue0.
  return TryInt(GetValue(name), value) ? value : def;
}

double TExtStringList::ReadFloat(std::string_view name, double def) const {
  double value = 0;
  return rtl::TryStrToFloat(GetValue(name), value) ? value : def;
}

std::string TExtStringList::ReadString(std::string_view name, std::string_view def) const {
  int i = FindName(name);
  return i < 0 ? std::string(def) : ValueFromIndex(i);
}

std::string TExtStringList::IndexedName(std::string_view name, int n) {
  return std::string(name) + " " + std::to_string(n);
}

int TExtStringList::IndexedIntValue(std::string_view name, int n) const {
  return IntValue(IndexedName(name, n));
}

int TExtStringList::IndexedIntValue0(std::string_view name, int n) const {
  return IntValue0(IndexedName(name, n));
}

bool TExtStringList::IndexedBoolValue(std::string_view name, int n) const {
  return BoolValue(IndexedName(name, n));
}

double TExtStringList::IndexedFloatValue(std::string_view name, int n) const {
  return FloatValue(IndexedName(name, n));
}

std::string TExtStringList::IndexedStrValue(std::string_view name, int n) const {
  return StrValue(IndexedName(name, n));
}

void TExtStringList::WriteBool(std::string_view name, bool value) {
  SetValue(name, value ? "True" : "False");
}

void TExtStringList::WriteHex(std::string_view name, int value) {
  // A '$' and eight zero-padded hexadecimal digits, the form TKstring::ParseHexAt reads.
  SetValue(name, rtl::Format("$%8.8x", {value}));
}

void TExtStringList::WriteInteger(std::string_view name, int value) {
  SetValue(name, rtl::Format("%d", {value}));
}

void TExtStringList::WriteFloat(std::string_view name, double value) {
  SetValue(name, rtl::Format("%g", {value}));
}

void TExtStringList::WriteString(std::string_view name, std::string_view value) { SetValue(name, value); }

void TExtStringList::WriteIndexedString(std::string_view name, int n, std::string_view value) {
  WriteString(IndexedName(name, n), value);
}

void TExtStringList::WriteIndexedBool(std::string_view name, int n, bool value) {
  WriteBool(IndexedName(name, n), value);
}

void TExtStringList::WriteIndexedInteger(std::string_view name, int n, int value) {
  WriteInteger(IndexedName(name, n), value);
}

void TExtStringList::LoadFromBinFile(std::string_view fileName) {
  Clear();
  const std::string linuxPath = rtl::ToLinuxPath(fileName);
  auto bytes = rtl::ReadWholeFile(linuxPath, rtl::kSettingsFileBound);
  // A file that ReadWholeFile does not return leaves the list empty, without an error.
  if (!bytes) return;
  try {
    std::istringstream in(std::move(*bytes), std::ios::binary);
    char flag = 0;
    unsigned char count[4] = {};
    if (!in.get(flag) || !in.read(reinterpret_cast<char*>(count), 4))
      throw rtl::EInOutError("Read beyond end of file");
    // Little-endian, like the record lengths ReadBinStr reads.
    int32_t n = static_cast<int32_t>(count[0] | count[1] << 8 | count[2] << 16 | uint32_t(count[3]) << 24);
    if (n < 0) throw rtl::EInOutError("Invalid string count");
    // The count is not trusted for a reservation: a damaged file ends the
    // loop with an error at its real end.
    for (int32_t i = 0; i < n; ++i) Add(TKstring::ReadBinStr(in, flag != 0));
  } catch (const rtl::EInOutError& e) {
    // Every read error is rethrown with the file's path in front of its message.
    throw rtl::EInOutErrorUtf8("cannot read " + linuxPath + ": " + e.MessageUtf8());
  }
}

void TExtStringList::SaveToBinFile(std::string_view fileName, bool rotate) const {
  WriteBinFile(fileName, rotate);
}

void TExtStringList::WriteBinFile(std::string_view fileName, bool rotate) const {
  // An empty name writes nothing.
  if (fileName.empty()) return;
  std::ostringstream out(std::ios::binary);
  out.put(rotate ? 1 : 0);
  uint32_t n = static_cast<uint32_t>(Count());
  for (int shift = 0; shift < 32; shift += 8) out.put(static_cast<char>(n >> shift & 0xFF));
  for (const std::string& line : *this) TKstring::WriteBinStr(out, line, rotate);
  // The whole file is built in memory and handed to rtl::WriteFileAtomic in one call.
  rtl::WriteFileAtomic(rtl::ToLinuxPath(fileName), out.str());
}

bool IsReadableBinFile(std::string_view fileName) {
  std::error_code ec;
  // The error_code overload gives false for a missing path instead of throwing.
  if (!std::filesystem::is_regular_file(rtl::ToLinuxPath(fileName), ec)) return false;
  try {
    TExtStringList list;
    // A full load, reading and checking every record; any rtl::Exception counts as unreadable.
    list.LoadFromBinFile(fileName);
    return true;
  } catch (const rtl::Exception&) {
    return false;
  }
}
