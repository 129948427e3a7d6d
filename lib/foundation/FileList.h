// A list of the files that match one or more masks in one folder.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/files/FileSystem.h"
#include "platform/rtl/StringList.h"

// What a search found out about one entry.
struct TFindData {
  uint32_t Attributes = 0;
  rtl::TFileTime CreationTime = 0, LastAccessTime = 0, LastWriteTime = 0;
  uint32_t SizeHigh = 0, SizeLow = 0;
  std::string ShortName;  // the 8.3 name, empty when the name has no such form

  uint64_t Size() const { return (uint64_t{SizeHigh} << 32) | SizeLow; }
};

// Entries are file names without folder.
class TFileList : public rtl::TStringList {
public:
  std::string Folder;  // with a trailing "\"
  std::string Mask;    // one or more masks separated by ";"
  uint32_t Attributes = 0;
  uint64_t TotalSize = 0;

  // Lists the entries of the folder of pathAndMasks ("C:\x\*.ini;*.tin")
  // that match its masks; with attributes faDirectory alone, only folders.
  // Returns the number of entries.
  int Find(std::string_view pathAndMasks, uint32_t attributes);
  // Deletes the files from the last entry to the first, removing each entry;
  // stops at the first file that cannot be deleted. True when all went.
  bool DeleteAll();
  std::string FullName(int index) const { return Folder + Get(index); }
  // The entry's data, searched again when it is missing or has no short
  // name; nullptr when the file is gone.
  const TFindData* FindData(int index);

  void Clear();
  void Delete(int index);
  // Copies the names without their data, and Folder, Mask, Attributes and TotalSize.
  void Assign(const TFileList& other);

private:
  std::map<std::string, TFindData> data_;  // by entry name
};

// TFileList::Find, then TFileList::DeleteAll.
bool DeleteFiles(std::string_view mask, uint32_t attributes);
