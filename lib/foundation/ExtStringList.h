// The name=value list through which settings sections are read and written:
// typed reads that never throw, typed writes in fixed forms, indexed keys and
// the packed string-list file.
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/StringList.h"

class TExtStringList : public rtl::TStringList {
public:
  // The value an integer read without default gives for a missing or malformed value.
  static constexpr int kNoValue = 0x1FFFFFFF;

  bool CaseSensitive = false;
  bool KeepEmpty = true;

  // Where the lines were read, for messages about their values: the settings
  // file's name, the section, and what the keys began with there; empty when
  // the lines were not read from a file.
  struct TSource {
    std::string File, Section, KeyPrefix;
  };
  TSource Source;

  int FindName(std::string_view name) const;
  int IndexOf(std::string_view s) const override;

  std::string GetValue(std::string_view name) const;
  void SetValue(std::string_view name, std::string_view value);

  bool BoolValue(std::string_view name) const;
  int IntValue(std::string_view name) const;
  int IntValue0(std::string_view name) const;
  double FloatValue(std::string_view name) const;
  std::string StrValue(std::string_view name) const;

  bool ReadBool(std::string_view name, bool def) const;
  int ReadColor(std::string_view name, int def) const;
  int ReadInteger(std::string_view name, int def) const;
  double ReadFloat(std::string_view name, double def) const;
  std::string ReadString(std::string_view name, std::string_view def) const;

  static std::string IndexedName(std::string_view name, int n);
  int IndexedIntValue(std::string_view name, int n) const;
  int IndexedIntValue0(std::string_view name, int n) const;
  bool IndexedBoolValue(std::string_view name, int n) const;
  double IndexedFloatValue(std::string_view name, int n) const;
  std::string IndexedStrValue(std::string_view name, int n) const;

  void WriteBool(std::string_view name, bool value);
  void WriteHex(std::string_view name, int value);
  void WriteInteger(std::string_view name, int value);
  void WriteFloat(std::string_view name, double value);
  void WriteString(std::string_view name, std::string_view value);
  void WriteIndexedString(std::string_view name, int n, std::string_view value);
  void WriteIndexedBool(std::string_view name, int n, bool value);
  void WriteIndexedInteger(std::string_view name, int n, int value);

  // Clears, then reads a packed file; a missing file leaves the list empty.
  // A damaged file throws EInOutError naming it.
  void LoadFromBinFile(std::string_view fileName);
  void SaveToBinFile(std::string_view fileName, bool rotate) const;
  // Writes the packed file; nothing for an empty file name. EInOutError when
  // the file cannot be written.
  void WriteBinFile(std::string_view fileName, bool rotate) const;
};

// The file exists and loads as a packed string-list file.
bool IsReadableBinFile(std::string_view fileName);
