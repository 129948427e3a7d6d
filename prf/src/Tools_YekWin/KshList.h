// The related data sets of the open data (the data sets of the same project
// folder) with their work-type and category names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "prf/src/Tools_YekWin/YekData.h"

struct TKshData {
  int32_t Index = 0;         // position in the list, from 0
  std::string KoushuName;    // 工種名
  std::string ShubetsuName;  // 種別名
  bool Enabled = true;
};

// An owning list; an entry keeps its address while it is in the list.
class TKshList {
public:
  // Appends an enabled entry; its index.
  int Add(std::string koushuName, std::string shubetsuName);
  int Count() const { return static_cast<int>(entries_.size()); }
  // Index checks throw EAssertionFailed.
  TKshData& Items(int index);
  const TKshData& Items(int index) const;
  int EnabledCount() const;
  // The n-th (from 0) enabled entry; null when there are not that many.
  const TKshData* EnabledItem(int n) const;
  void Clear() { entries_.clear(); }

private:
  std::vector<std::unique_ptr<TKshData>> entries_;
};

// Refills list with the related data sets the host names for the current
// project (registry values DataDir and DataFile): tells the host the
// project's data folder, then opens each related data set in turn and reads
// its names. The host's open data set is then the last related one.
void LoadKshList(TYekData& data, TKshList& list);
