// One way to read and write a settings value of a plug-in page, addressed by
// a store name, a page number, a section and a key.
//
// Store "system", page p: the user copy "<UsrFolder><Code><p>.INI" (p as
// given: "0" the plug-in settings file, "3" page 3), read as a tree-ini file
// and written as a profile file; a missing file raises "ファイルが存在しない".
// Store "ksh", page p, section s: the section "<Code><p> <s>" of the open
// data's settings file; nothing is read or written while no data is open.
// Any other store reads and writes nothing.
//
// Pages are decimal integers from 0 to 15; another number reads nothing (so
// typed reads give their defaults) and writes nothing, a text that is not a
// number raises EConvertError.
//
// Strings are stored with a leading "$", read without their first character;
// Booleans "True"/"False", integers "%d", reals "%g"; enumerations under the
// name of their member, read by name with letter case ignored (ordinals from
// 0 in the order of the names; -1 for an unknown name).
#pragma once

#include <string>
#include <string_view>

#include "lib/foundation/ExtStringList.h"

class TPrfOrigin;

void ReadIniSection(TPrfOrigin& plugin, std::string_view store, std::string_view page, TExtStringList& list,
                    std::string_view section);
void WriteIniSection(TPrfOrigin& plugin, std::string_view store, std::string_view page,
                     const rtl::TStringList& list, std::string_view section);
// ReadIniSection as the attribute-driven print sees the section: store
// "system", page 0 (the plug-in settings file) lies over the per-data
// settings file's plug-in-wide section (store "ksh", page 0), key by key, so
// a key the plug-in file lacks is the per-data file's. Other stores and
// pages as ReadIniSection.
void ReadPrintedIniSection(TPrfOrigin& plugin, std::string_view store, std::string_view page, TExtStringList& list,
                           std::string_view section);
// Whether store and page name the plug-in settings file, over the per-data layer.
bool IsPluginStore(std::string_view store, std::string_view page);

std::string ReadIniString(TPrfOrigin& plugin, std::string_view store, std::string_view page,
                          std::string_view def, std::string_view key, std::string_view section);
int ReadIniInteger(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
                   std::string_view key, std::string_view section);
double ReadIniFloat(TPrfOrigin& plugin, std::string_view store, std::string_view page, double def,
                    std::string_view key, std::string_view section);
bool ReadIniBool(TPrfOrigin& plugin, std::string_view store, std::string_view page, bool def,
                 std::string_view key, std::string_view section);

void WriteIniString(TPrfOrigin& plugin, std::string_view store, std::string_view page, std::string_view value,
                    std::string_view key, std::string_view section);
void WriteIniInteger(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
                     std::string_view key, std::string_view section);
void WriteIniFloat(TPrfOrigin& plugin, std::string_view store, std::string_view page, double value,
                   std::string_view key, std::string_view section);
void WriteIniBool(TPrfOrigin& plugin, std::string_view store, std::string_view page, bool value,
                  std::string_view key, std::string_view section);

// Enumerations, by the ordinal of the member:
//   SaZeroPlusMinus  stNone, stAddAll, stAddZeroOnly
//   CalcKikakuMode   ckNumber, ckPercent
//   KikakuZeroFugo   kzNone, kzMinusZero, kzPlusZero, kzPlusMinusZero
//   NullMode         nmNone, nmLine, nmString
//   KikakuValue      kvNormal, kvMost, kvMaxMin
//   CalMethod        cmNormal, cmSaMatch
int ReadIniSaZeroPlusMinus(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
    std::string_view key, std::string_view section);
void WriteIniSaZeroPlusMinus(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
    std::string_view key, std::string_view section);

int ReadIniCalcKikakuMode(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
    std::string_view key, std::string_view section);
void WriteIniCalcKikakuMode(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
    std::string_view key, std::string_view section);

int ReadIniKikakuZeroFugo(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
    std::string_view key, std::string_view section);
void WriteIniKikakuZeroFugo(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
    std::string_view key, std::string_view section);

int ReadIniNullMode(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
    std::string_view key, std::string_view section);
void WriteIniNullMode(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
    std::string_view key, std::string_view section);

int ReadIniKikakuValue(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
    std::string_view key, std::string_view section);
void WriteIniKikakuValue(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
    std::string_view key, std::string_view section);

int ReadIniCalMethod(TPrfOrigin& plugin, std::string_view store, std::string_view page, int def,
    std::string_view key, std::string_view section);
void WriteIniCalMethod(TPrfOrigin& plugin, std::string_view store, std::string_view page, int value,
    std::string_view key, std::string_view section);
