/*
 * Keeps an owning list of related data sets with their work-type and category names, and fills it
 * from the host's index of related data. Index access is checked through rtl::Assert, and the
 * enabled filter lets callers count or walk only the entries left enabled. LoadKshList must point
 * the data object at the project folder before opening each related file, since every name is read
 * from whichever file it opened last.
 */
#include "prf/src/Tools_YekWin/KshList.h"

#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Tools_YekWin/KojData.h"

namespace {

void CheckIndex(int index, int count) {
  rtl::Assert(index >= 0 && index < count, "List index out of bounds (" + std::to_string(index) + ")");
}

// DataDir + the data file's name without folder and extension + "\".
std::string ProjectDataFolder() {
  // The extension is cut at the last dot, so "A.B.KOJ" gives the folder "A.B\" under DataDir.
  std::string name = rtl::ExtractFileName(ReadRegistryString("DataFile"));
  if (size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return ReadRegistryString("DataDir") + name + "\\";
}

}  // namespace

int TKshList::Add(std::string koushuName, std::string shubetsuName) {
  auto entry = std::make_unique<TKshData>();
  entry->Index = Count();
  entry->KoushuName = std::move(koushuName);
  entry->ShubetsuName = std::move(shubetsuName);
  entries_.push_back(std::move(entry));
  return Count() - 1;
}

TKshData& TKshList::Items(int index) {
  CheckIndex(index, Count());
  return *entries_[static_cast<size_t>(index)];
}

const TKshData& TKshList::Items(int index) const {
  CheckIndex(index, Count());
  return *entries_[static_cast<size_t>(index)];
}

int TKshList::EnabledCount() const {
  int count = 0;
  for (const auto& entry : entries_) count += entry->Enabled ? 1 : 0;
  return count;
}

const TKshData* TKshList::EnabledItem(int n) const {
  if (n < 0) return nullptr;
  // n counts down only on enabled entries, so n = 1 returns the second enabled one and skips any
  // disabled entries between.
  for (const auto& entry : entries_)
    if (entry->Enabled && n-- == 0) return entry.get();
  return nullptr;
}

void LoadKshList(TYekData& data, TKshList& list) {
  const std::string folder = ProjectDataFolder();
  data.SetDataFolder(folder);
  list.Clear();
  const int32_t count = data.KanDataIdx().Count();
  // The index entries are numbered from 1 to Count() inclusive.
  for (int32_t i = 1; i <= count; ++i) {
    THKanData entry;
    data.KanDataIdx().GetEntry(i, entry);
    if (entry.Texts[0].empty()) continue;  // not answered: no data set to open
    data.OpenDataFile(folder + entry.Texts[0]);
    list.Add(data.GetKoushuName(), data.GetShubetsuName());
  }
}
