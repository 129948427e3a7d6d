// The one-time settings-migration script of a plug-in,
// "Yek\Prf3\Def\<code>.ini": adjusts the user copies of the settings files
// after an update without overwriting the user's other choices, then is
// deleted.
//
// Sections, run in this order, each line "<file>.<section>.<key>=<value>":
//   [SameValueIni]          the user value equals value: take the shipped one
//   [SamePartsValueIni]     value occurs within the user value: the same
//   [SamePartsValueReplace] value "<old>#13#10<new>": replace old by new in the user value
//   [SameKeyDelete]         delete the user key
//   [SameKeyInit]           the user file has the key: take the shipped value
//   [MoveKey]               move the user key to position value (from 0) of its section
// The target is "Yek\Prf3\Usr\<code><file>.ini", the shipped copy
// "Yek\Prf3\Sys\<code><file>.ini"; a missing file skips the line.
#pragma once

#include <string>

class TFirstValueChange {
public:
  // Runs the script when it exists and deletes it. A line that cannot be
  // carried out is skipped; the other lines still run. Returns the faulty
  // lines' messages (empty when every line ran).
  static std::string Apply(const std::string& exeFolder, const std::string& code);
};
