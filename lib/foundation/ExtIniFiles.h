// An ini file read and written through the profile functions: every write
// goes to disk at once, so several objects on one file see each other's
// changes; section and key names match without regard to case.
#pragma once

#include <string>
#include <string_view>

#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/StringList.h"

class TExtIniFile {
public:
  // A Windows-form path; the file is created by the first write.
  explicit TExtIniFile(std::string fileName);
  virtual ~TExtIniFile() = default;

  const std::string& FileName() const { return fileName_; }

  // On: ReadSectionValues keeps keys with empty values and the list's other lines.
  bool KeepEmpty = true;

  // Reads give the default when the key is missing; writes throw EInOutError
  // when the file cannot be written.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // Decimal or "$"/"0x" hexadecimal; the default when it is not a number.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  void WriteInteger(std::string_view section, std::string_view key, int value);
  // "0" is false, any other number true; written as "1" or "0".
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // The value as a decimal number over its whole length; the default when it is not one.
  double ReadFloatVal(std::string_view section, std::string_view key, double def) const;
  // "%g".
  void WriteFloatVal(std::string_view section, std::string_view key, double value);
  // The value equals "True"; the default when the key is missing.
  bool ReadBoolStr(std::string_view section, std::string_view key, bool def) const;
  // "True" or "False".
  void WriteBoolStr(std::string_view section, std::string_view key, bool value);

  // The key names of a section (the list is cleared first).
  void ReadSection(std::string_view section, rtl::TStringList& keys) const;
  // The section names of the file (the list is cleared first).
  void ReadSections(rtl::TStringList& sections) const;
  // KeepEmpty on: every key of the section as "name=value" ("name=" for an
  // empty value), replacing a line of that name in the list or added to it.
  // KeepEmpty off: the list is cleared and keys with empty values are left out.
  void ReadSectionValues(std::string_view section, rtl::TStringList& list) const;
  // As above; the list's Source names this file and the section.
  void ReadSectionValues(std::string_view section, TExtStringList& list) const;
  // Writes every "name=value" line whose "=" is at position 2 or later, in
  // one write; the section's other keys stay.
  void WriteSectionValues(std::string_view section, const rtl::TStringList& list);

  void EraseSection(std::string_view section);
  void DeleteKey(std::string_view section, std::string_view key);
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;

private:
  std::string fileName_;
};
