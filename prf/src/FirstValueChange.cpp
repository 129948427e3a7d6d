/*
 * Reads the migration script as an ini tree and walks its six sections in the order of kSections.
 * Each non-empty line is parsed into file, section, key and value, and TScriptRun applies the
 * section's action to the user copy; TScriptRun holds the user and shipped folder prefixes. An
 * exception from one line is caught and its message collected, and the next line still runs.
 * Afterwards the tree is closed and the script deleted.
 */
#include "prf/src/FirstValueChange.h"

#include <array>
#include <string_view>

#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/FileUtils.h"
#include "lib/foundation/PrfTreeIni.h"
#include "platform/files/FileSystem.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "prf/src/SettingsFiles.h"

namespace {

enum class TAction { SameValueIni, SamePartsValueIni, SamePartsValueReplace, SameKeyDelete, SameKeyInit, MoveKey };

struct TSectionAction {
  std::string_view Section;
  TAction Action;
};

// The order of this array is the order the sections run, so MoveKey always sees the keys that the
// earlier sections left behind.
constexpr std::array<TSectionAction, 6> kSections = {{
    {"SameValueIni", TAction::SameValueIni},
    {"SamePartsValueIni", TAction::SamePartsValueIni},
    {"SamePartsValueReplace", TAction::SamePartsValueReplace},
    {"SameKeyDelete", TAction::SameKeyDelete},
    {"SameKeyInit", TAction::SameKeyInit},
    {"MoveKey", TAction::MoveKey},
}};

// One line "<file>.<section>.<key>=<value>".
struct TInstruction {
  std::string File, Section, Key, Value;
};

TInstruction ParseInstruction(const std::string& line) {
  // The first two dots end the file and section names and the first '=' after them ends the key,
  // so only the value may hold dots or '='. For example, "Page1.Opt.Key=a.b=c" gives File "Page1",
  // Section "Opt", Key "Key" and Value "a.b=c".
  const size_t dot1 = line.find('.');
  const size_t dot2 = dot1 == std::string::npos ? dot1 : line.find('.', dot1 + 1);
  const size_t eq = dot2 == std::string::npos ? dot2 : line.find('=', dot2 + 1);
  if (eq == std::string::npos) throw rtl::EConvertError("\"<file>.<section>.<key>=<value>\" expected");
  return {line.substr(0, dot1), line.substr(dot1 + 1, dot2 - dot1 - 1), line.substr(dot2 + 1, eq - dot2 - 1),
          line.substr(eq + 1)};
}

class TScriptRun {
public:
  TScriptRun(const std::string& exeFolder, const std::string& code)
      : usr_(exeFolder + prf_files::kUsrFolder + code), sys_(exeFolder + prf_files::kSysFolder + code) {}

  // Skipped when the target file does not exist.
  void Run(TAction action, const TInstruction& in) const {
    const std::string target = usr_ + in.File + ".ini";
    if (!rtl::FileExists(target)) return;
    TExtIniFile ini(target);
    // A key missing from the user file reads as in.Value, so an equality or substring test against
    // in.Value succeeds for it.
    const std::string user = ini.ReadString(in.Section, in.Key, in.Value);
    switch (action) {
      case TAction::SameValueIni:
        if (user == in.Value) TakeShipped(ini, in);
        break;
      case TAction::SamePartsValueIni:
        if (user.find(in.Value) != std::string::npos) TakeShipped(ini, in);
        break;
      case TAction::SamePartsValueReplace:
        if (ini.ValueExists(in.Section, in.Key)) Replace(ini, in, user);
        break;
      case TAction::SameKeyDelete:
        if (ini.ValueExists(in.Section, in.Key)) ini.DeleteKey(in.Section, in.Key);
        break;
      case TAction::SameKeyInit:
        if (ini.ValueExists(in.Section, in.Key)) TakeShipped(ini, in);
        break;
      case TAction::MoveKey:
        if (ini.ValueExists(in.Section, in.Key)) Move(ini, in);
        break;
    }
  }

private:
  // The shipped value, when the shipped file exists.
  void TakeShipped(TExtIniFile& ini, const TInstruction& in) const {
    const std::string reference = sys_ + in.File + ".ini";
    if (!rtl::FileExists(reference)) return;
    // The shipped value is read with in.Value as its default, so a key absent from the shipped
    // file writes in.Value.
    ini.WriteString(in.Section, in.Key, TExtIniFile(reference).ReadString(in.Section, in.Key, in.Value));
  }

  // Value "<old>#13#10<new>" ("#$D#$A" likewise).
  static void Replace(TExtIniFile& ini, const TInstruction& in, const std::string& user) {
    // Both escape spellings become CRLF, and the first break splits old from new. For example,
    // "abc#13#10xyz" turns every "abc" in the user value into "xyz". No break, or a break at 0 (an
    // empty old), raises EConvertError.
    const std::string pair = ReplaceAll(ReplaceAll(in.Value, "#13#10", "\r\n"), "#$D#$A", "\r\n");
    const size_t lineBreak = pair.find("\r\n");
    if (lineBreak == std::string::npos || lineBreak == 0)
      throw rtl::EConvertError("\"<old>#13#10<new>\" expected");
    const std::string from = pair.substr(0, lineBreak);
    if (user.find(from) != std::string::npos)
      ini.WriteString(in.Section, in.Key, ReplaceAll(user, from, pair.substr(lineBreak + 2)));
  }

  // The key's line moves to position value (from 0) of its section.
  static void Move(TExtIniFile& ini, const TInstruction& in) {
    rtl::TStringList lines;
    ini.ReadSectionValues(in.Section, lines);
    // A non-numeric value throws here, and the line is reported.
    const int position = rtl::StrToInt(in.Value);
    const int index = lines.IndexOfName(in.Key);
    std::string line = lines[index];
    lines.Delete(index);
    // The position counts lines after the key's own line is removed, so 0 puts it first and
    // Count() last. For sections a, b, c with key a and value 2, the order becomes b, c, a.
    if (position < 0 || position > lines.Count())
      throw rtl::EAssertionFailed("List index out of bounds (" + std::to_string(position) + ")");
    lines.Insert(position, std::move(line));
    // The section is erased and written anew so that the lines come back in the new order.
    ini.EraseSection(in.Section);
    ini.WriteSectionValues(in.Section, lines);
  }

  std::string usr_, sys_;
};

}  // namespace

std::string TFirstValueChange::Apply(const std::string& exeFolder, const std::string& code) {
  const std::string script = prf_files::PathOf(prf_files::kFirstRunChanges, exeFolder, code);
  if (!rtl::FileExists(script)) return {};
  std::string faults;
  {
    // The inner block ends the tree's life before the script file is deleted.
    TPrfTreeIni tree(script);
    const TScriptRun run(exeFolder, code);
    for (const TSectionAction& section : kSections) {
      const TExtStringList* lines = tree.FindSection(section.Section);
      if (!lines) continue;
      for (const std::string& line : *lines) {
        if (line.empty()) continue;
        try {
          run.Run(section.Action, ParseInstruction(line));
        } catch (const rtl::Exception& e) {
          // Each fault becomes "[section] line: message" followed by CRLF.
          faults += "[" + std::string(section.Section) + "] " + line + ": " + e.Message + "\r\n";
        }
      }
    }
    tree.SetModified(false);
  }
  // The script is deleted even when lines failed, so it runs only once.
  ForceDeleteFile(script);
  return faults;
}
