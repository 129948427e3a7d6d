// Readers of the value syntax of the layout settings: texts stored behind a
// "$", texts with written line breaks, and enumerations by name.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lib/foundation/ExtStringList.h"

class TPrfTreeIni;

using TEnumNames = std::span<const std::string_view>;

// The value of key without its first character (the "$" it is stored with);
// def when the list has no such key.
std::string ReadStoredText(const TExtStringList& list, std::string_view key, std::string_view def);
// "#13#10" and "#$D#$A" turned into CR LF.
std::string ExpandLineBreaks(std::string_view text);

// The ordinal of the enumerator whose name equals value (letter case
// ignored); -1 when none does.
int FindEnumerator(TEnumNames names, std::string_view value);
// Throws the assertion failure "未知のタイプです。<key> = <value>".
[[noreturn]] void RaiseUnknownType(std::string_view key, std::string_view value);
// The enumerator named by key's value; def when the value is empty or
// absent; any other text raises RaiseUnknownType with reportedKey (key
// itself when reportedKey is empty).
int ReadEnumeration(const TExtStringList& list, std::string_view key, TEnumNames names, int def,
                    std::string_view reportedKey = {});

template <class TEnum>
TEnum ReadEnum(const TExtStringList& list, std::string_view key, TEnumNames names, TEnum def,
               std::string_view reportedKey = {}) {
  return static_cast<TEnum>(ReadEnumeration(list, key, names, static_cast<int>(def), reportedKey));
}

// The lines of section in the single layer that holds it, as SelectIniFile
// picks it (page file, plug-in file, then the per-data file under the page's
// or the plug-in's name); nullptr when no layer holds it.
const TExtStringList* SelectSection(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c, std::string_view section);

// Throws "設定ファイルがありません。" unless all three layers are given.
void CheckSettingsLayers(const TPrfTreeIni* a, const TPrfTreeIni* b, const TPrfTreeIni* c);
