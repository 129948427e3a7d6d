// The answering side of the host data conversation: takes the request
// records the plug-ins send and answers them from the open data set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/data/AnswerMemo.h"
#include "host/data/DataSet.h"
#include "prf/src/Tools_YekWin/YekDll.h"

namespace host {

class DataEngine {
public:
  // Makes the data set at the Linux path (UTF-8) the open data; loader
  // errors (rtl::EInOutError naming the file and the fault) pass through.
  // The data set is shared with other holders of the same file's data
  // (LoadSharedDataSet) until a deletion makes the engine a copy of its own.
  void Open(const std::string& path);
  // Makes the given data set the open data, as it stands: a host that has
  // made or loaded the data itself hands it over without a file. A deletion
  // later changes a copy of it, never the data set given.
  void Open(std::shared_ptr<const DataSet> data);
  bool IsOpen() const { return data_ != nullptr; }
  const DataSet& Data() const { return *data_; }

  // Answers one request in place; 0 when it was answered. Unknown codes and
  // items or points outside the data leave the answer fields as they came
  // (empty texts, zeros) and give 1. Only the folder and open requests
  // (codes 0 and 2) throw, with the loader's error.
  int Answer(TYekDll& request);

  // The related-data function: fills the eight texts of entry Index (from 1)
  // and gives 0, or 1 when there is no such entry. The related data sets are
  // those the open data set names; before one is open, the data sets of the
  // folder of the last folder request.
  int AnswerRelated(TYekKshRequest& request) const;

  // The item-text and tolerance-title functions. The answer text stays valid
  // until the next call of either.
  void AnswerKikakuMoji(TYekKmkTextRequest& request);
  void AnswerKikakuTitle(TYekKikTitleRequest& request);

private:
  int AnswerFromData(TYekDll& r);
  int AnswerDataSet(TYekDll& r) const;
  int AnswerItem(TYekDll& r) const;
  int AnswerPoint(TYekDll& r) const;
  int AnswerItemCalc(TYekDll& r) const;
  int AnswerValue(TYekDll& r) const;
  int AnswerStatistic(TYekDll& r) const;
  int AnswerExtremes(TYekDll& r) const;
  int AnswerKikaku(TYekDll& r) const;
  int AnswerCondition(TYekDll& r) const;
  int AnswerFormat(TYekDll& r) const;
  int AnswerDate(TYekDll& r) const;
  int AnswerScale(TYekDll& r) const;
  int AnswerDelete(TYekDll& r);
  int AnswerFolder(TYekDll& r);
  int AnswerOpen(TYekDll& r);

  // The item of the request's Item field, or null outside the data.
  const Item* ItemOf(const TYekDll& r) const;
  const std::vector<RelatedSet>& RelatedSets() const { return data_ ? data_->Related : folderSets_; }

  std::string folder_;  // Linux path of the data folder
  std::vector<RelatedSet> folderSets_;
  // The open data, for a deletion: a copy of its own first when it is shared.
  DataSet& Changeable();

  std::shared_ptr<const DataSet> data_;
  DataSet* own_ = nullptr;  // data_'s data set when the engine made it for itself
  std::string sideAnswer_;
  AnswerMemo memo_;  // range answers of the open data as it stands
};

}  // namespace host
