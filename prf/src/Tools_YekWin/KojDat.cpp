// Reading the host's project files: item definitions, defaults, project data.
#include "lib/foundation/ExtString.h"
#include "lib/foundation/Tools.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/StringList.h"
#include "prf/src/Tools_YekWin/KojData.h"

namespace {

constexpr const char* kTags[kKojFieldCount] = {
    "(BANGO)", "(KOU1)", "(KOU2)", "(SEKOU)", "(UKEOI)", "(KANTK)",
    "(SHUCO)", "(SHUNIN)", "(GENDAI)", "(ROSEN)", "(JIMU)",
};

// The lines of a text file; empty when it cannot be read.
rtl::TStringList ReadLines(const std::string& windowsPath) {
  rtl::TStringList lines;
  try {
    if (auto bytes = rtl::ReadWholeFile(rtl::ToLinuxPath(windowsPath), rtl::kProjectFileBound)) lines.SetText(*bytes);
  } catch (const rtl::Exception&) {
  }
  return lines;
}

// The line as a key: trailing blanks and control characters removed.
std::string Key(const std::string& line) { return rtl::TrimRight(line); }

// Index of the first line after the section header; Count() when absent.
int LineAfter(const rtl::TStringList& lines, std::string_view header, int from = 0) {
  for (int i = from; i < lines.Count(); ++i)
    if (Key(lines[i]) == header) return i + 1;
  return lines.Count();
}

}  // namespace

const char* KojFieldTag(TKojField field) { return kTags[field]; }

TQDVKojDat::TItem* TQDVKojDat::FindItem(std::string_view tag) {
  for (TItem& item : items_)
    if (item.Tag == tag) return &item;
  return nullptr;
}

std::string TQDVKojDat::GetValue(std::string_view tag) const {
  for (const TItem& item : items_)
    if (item.Tag == tag) return item.Type == 1 ? item.Value : std::string();
  return {};
}

void TQDVKojDat::Load(std::string_view path) {
  items_.clear();
  dataFileName_.clear();
  kouki_.fill(-1);
  std::string root = FindApplicationRoot();
  if (root.empty()) return;
  ReadDefinitions(root);
  ReadDefaults();
  ReadProjectData(path);
}

// Each definition is six lines: the tag, one unused line, the type, a text,
// a number and a text.
void TQDVKojDat::ReadDefinitions(const std::string& root) {
  rtl::TStringList lines = ReadLines(root + "KOJ\\Def\\KOJSET.SET");
  int i = LineAfter(lines, "[DATA_BLOCK]") + 1;  // the header line after it is not used
  while (i < lines.Count()) {
    if (lines[i].empty() || lines[i][0] != '(') {
      ++i;
      continue;
    }
    auto line = [&](int k) { return i + k < lines.Count() ? lines[i + k] : std::string(); };
    TItem item;
    item.Tag = Key(line(0));
    item.Type = rtl::StrToIntDef(rtl::Trim(line(2)), 0);
    item.Text1 = line(3);
    item.Number = rtl::StrToIntDef(rtl::Trim(line(4)), 0);
    item.Text2 = line(5);
    items_.push_back(std::move(item));
    i += 6;
  }
}

// Entries are five lines: the tag, three unused lines and the value.
void TQDVKojDat::ReadDefaults() {
  rtl::TStringList lines = ReadLines(ExeFolder() + "KOJ\\Def\\BACKUP.KOJ");
  for (int i = LineAfter(lines, "[DATA_BLOCK]"); i < lines.Count(); ++i) {
    if (Key(lines[i]) != "(UKEOI)") continue;
    if (TItem* item = FindItem("(UKEOI)"); item && i + 4 < lines.Count()) item->Value = lines[i + 4];
    i += 4;
  }
}

void TQDVKojDat::ReadProjectData(std::string_view path) {
  std::string file(path);
  if (!rtl::FileExists(file)) return;
  dataFileName_ = rtl::ExtractFileName(file);
  rtl::TStringList lines = ReadLines(file);

  for (int i = LineAfter(lines, "[HEAD_BLOCK]"); i < lines.Count(); ++i) {
    std::string key = Key(lines[i]);
    if (key == "(SEKFLG)") {
      ++i;
    } else if (key == "(KOKI)") {
      for (int k = 0; k < 6 && i + 1 < lines.Count(); ++k) kouki_[k] = TKstring::StrToIntEx(lines[++i]);
    }
  }
  for (int i = LineAfter(lines, "[DATA_BLOCK]"); i < lines.Count(); ++i) {
    TItem* item = FindItem(Key(lines[i]));
    if (!item) continue;
    if (i + 4 < lines.Count()) item->Value = lines[i + 4];
    i += 4;
  }
}
