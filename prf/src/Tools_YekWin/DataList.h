// The cells of a data grid and the sheets cut from it: items across, survey
// points down.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "lib/foundation/IntegerList.h"
#include "prf/src/Tools_YekWin/ToukeiInformation.h"

// Each cell holds an item number and a survey-point number. Point 0 marks an
// empty cell that keeps its place; point -1 a cell of an item shown without
// survey points.
class TDataList {
public:
  TDataList() = default;
  // Copies the cells; the copy makes its own look-up sets when it needs them.
  TDataList(const TDataList& other);
  TDataList& operator=(const TDataList& other);
  TDataList(TDataList&&) = default;
  TDataList& operator=(TDataList&&) = default;

  // Cells are set row by row and column by column in increasing order: a row
  // or column beyond the last one is appended, a position beyond the end of
  // a row or column appends to it. Negative positions throw EAssertionFailed.
  void SetCell(int32_t col, int32_t row, int32_t item, int32_t point);
  void Clear();

  // 0 outside the filled cells.
  int32_t ItemAt(int32_t col, int32_t row) const;
  int32_t PointAt(int32_t col, int32_t row) const;
  // Cells in the row, in the column; 0 for one that does not exist.
  int ItemCountAt(int32_t row) const;
  int PointCountAt(int32_t col) const;

  // The distinct item numbers above 0 and the distinct point numbers other
  // than 0, in the order they were first set.
  const TIntegerList& ItemNumbers() const { return itemNumbers_; }
  const TIntegerList& PointNumbers() const { return pointNumbers_; }

private:
  std::vector<TIntegerList> itemRows_;      // item numbers: [row][col]
  std::vector<TIntegerList> pointColumns_;  // point numbers: [col][row]
  TIntegerList itemNumbers_;
  TIntegerList pointNumbers_;
  // The values of the two lists once they are long (a grid's, not a sheet's).
  std::unique_ptr<std::unordered_set<int32_t>> itemIndex_, pointIndex_;
};

// One sheet: its cells, counts and statistics rows.
class TDataListItem {
public:
  // Survey-point rows plus the statistics rows reserved on the sheet.
  int32_t RowCount() const { return ToukeiInformation.RowCount + PointRowCount; }

  TDataList DataList;
  int32_t ColCount = 0;       // item columns
  int32_t PointRowCount = 0;  // survey-point rows
  int32_t StartNumber = 0;    // running number (from 1) of the sheet's first cell
  bool IsRunOn = false;       // a sheet of the item-continuation paging
  bool PriorityItemFrame = false;  // frames of one kind share the sheet by rows, else by columns
  TToukeiInformation ToukeiInformation;
  bool IsWholeCopy = false;   // every frame of a kind gets the whole sheet
};
