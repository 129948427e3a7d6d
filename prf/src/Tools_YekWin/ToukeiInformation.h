// The statistics rows a sheet prints below its survey-point rows, with the
// switches of the statistics settings they were made from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/StringList.h"

// The value names (KmkIndexName) of the columns that print a statistic.
using TKmkList = rtl::TStringList;

// One statistics row.
struct TToukei {
  uint8_t Kind = 0;      // statistic kind, 0 to 14
  TKmkList KmkList;
  std::string Title;     // the row title (the "・タイトル" text)
  std::string DataText;  // the value name of the column that prints the title (TitleColumn)
};

// An owning list of statistics rows; a row keeps its address while it is in the list.
class TToukeiRows {
public:
  int Count() const { return static_cast<int>(rows_.size()); }
  // Appends a row of the kind; its index.
  int Add(uint8_t kind);
  // Index checks throw EAssertionFailed.
  TToukei& Items(int index);
  const TToukei& Items(int index) const;
  void Clear() { rows_.clear(); }

private:
  std::vector<std::unique_ptr<TToukei>> rows_;
};

class TToukeiInformation {
public:
  // Copies the counts and switches, and replaces the rows by copies of the source's.
  void Assign(const TToukeiInformation& source);

  int32_t RowCount = 0;  // statistics rows reserved on the sheet
  TToukeiRows Rows;
  bool IsHalfDraw = false;           // two statistics rows share one grid row
  bool IsAbsolute = false;           // Is絶対値: extremes of differences without sign
  bool IsSaMatch = false;            // CalMethod is cmSaMatch
  bool IsSekkeichiKyousei = true;    // Is設計値強制表示
  int32_t AverageDecimals = 1;       // 平均値桁数
};
