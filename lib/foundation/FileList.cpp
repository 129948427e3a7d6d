/*
 * Fills a string list with the names that a folder's semicolon-separated masks find, and keeps
 * each entry's search data in a side map keyed by name, so later lookups need no new search. Find
 * clears everything, then runs FindFirstEx/FindNextEx once per mask and adds up TotalSize as it
 * goes. The map keeps one record per name even when several entries share that name, which is why
 * Delete erases data only when no entry with the name remains. FindData refills missing data, or
 * data without a short name, with a plain search.
 */
#include "lib/foundation/FileList.h"

#include "lib/foundation/FileUtils.h"
#include "platform/files/Path.h"
#include "platform/rtl/StrUtils.h"

namespace {

TFindData DataOf(const rtl::TSearchEntry& entry) {
  TFindData data;
  data.Attributes = entry.Status.Attr;
  data.CreationTime = entry.Status.CreationTime;
  data.LastAccessTime = entry.Status.LastAccessTime;
  data.LastWriteTime = entry.Status.LastWriteTime;
  // Splits the 64-bit size into the two halves that TFindData::Size joins again; e.g. 0x140000000
  // bytes gives SizeHigh 1 and SizeLow 0x40000000.
  data.SizeHigh = static_cast<uint32_t>(entry.Status.Size >> 32);
  data.SizeLow = static_cast<uint32_t>(entry.Status.Size);
  data.ShortName = entry.AlternateName;
  return data;
}

}  // namespace

int TFileList::Find(std::string_view pathAndMasks, uint32_t attributes) {
  Clear();
  Folder = rtl::ExtractFilePath(pathAndMasks);
  Mask = rtl::ExtractFileName(pathAndMasks);
  Attributes = attributes;
  const bool foldersOnly = attributes == rtl::faDirectory;
  std::string_view masks = Mask;
  // Using start <= size lets an empty last piece be visited and then skipped; e.g. "*.ini;;*.tin"
  // yields "*.ini", "" and "*.tin", and the empty one is passed over.
  for (size_t start = 0; start <= masks.size();) {
    size_t end = masks.find(';', start);
    if (end == std::string_view::npos) end = masks.size();
    std::string mask = rtl::Trim(masks.substr(start, end - start));
    start = end + 1;
    if (mask.empty()) continue;
    TSearchRecEx rec;
    for (int rc = FindFirstEx(Folder + mask, attributes, rec); rc == rtl::kNoError; rc = FindNextEx(rec)) {
      // Folder-only lists keep only the entries whose attributes mark a directory.
      if (foldersOnly && !(rec.Status.Attr & rtl::faDirectory)) continue;
      Add(rec.Name);
      data_[rec.Name] = DataOf(rec);
      TotalSize += rec.Status.Size;
    }
    // Closed after each mask, whether or not its search found anything.
    FindCloseEx(rec);
  }
  return Count();
}

bool TFileList::DeleteAll() {
  // Walks backwards so that deleting index i does not shift the entries still to be visited.
  for (int i = Count() - 1; i >= 0; --i) {
    if (!ForceDeleteFile(FullName(i))) return false;
    Delete(i);
  }
  return true;
}

const TFindData* TFileList::FindData(int index) {
  const std::string& name = Get(index);
  auto it = data_.find(name);
  // Cached data that has a short name is returned as is. Data without a short name, or no data at
  // all (as after Assign), leads to a fresh search.
  if (it != data_.end() && !it->second.ShortName.empty()) return &it->second;
  rtl::TSearchRec rec;
  int rc = rtl::FindFirst(FullName(index), rtl::faAnyFile, rec);
  rtl::FindClose(rec);
  // When the new search fails, the older cached data is still returned if there is any, so nullptr
  // means neither exists.
  if (rc != rtl::kNoError) return it == data_.end() ? nullptr : &it->second;
  return &(data_[name] = DataOf(rec));
}

void TFileList::Clear() {
  rtl::TStringList::Clear();
  data_.clear();
  TotalSize = 0;
}

void TFileList::Delete(int index) {
  std::string name = Get(index);
  rtl::TStringList::Delete(index);
  // Data is shared by name, so it is dropped only when no other entry carries the same name.
  if (IndexOf(name) < 0) data_.erase(name);
}

void TFileList::Assign(const TFileList& other) {
  rtl::TStringList::Assign(other);
  // Data is not copied; FindData searches again for these entries on demand.
  data_.clear();
  Folder = other.Folder;
  Mask = other.Mask;
  Attributes = other.Attributes;
  TotalSize = other.TotalSize;
}

bool DeleteFiles(std::string_view mask, uint32_t attributes) {
  TFileList list;
  list.Find(mask, attributes);
  return list.DeleteAll();
}
