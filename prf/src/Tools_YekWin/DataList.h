// The cells of a data grid and the sheets cut from it: items across, survey
// points down.
#pragma once

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "lib/foundation/IntegerList.h"
#include "prf/src/Tools_YekWin/ToukeiInformation.h"

// Each cell holds an item number and a survey-point number. Point 0 marks an
// empty cell that keeps its place; point -1 a cell of an item shown without
// survey points.
class TDataList {
public:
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
  const TIntegerList& ItemNumbers() const { return itemNumbers_.List(); }
  const TIntegerList& PointNumbers() const { return pointNumbers_.List(); }

private:
  // Cells where every row and every column starts at 0 without gaps, as
  // grids and sheets fill them: each cell is stored once, line after line,
  // the lines being rows or, when the cells come column by column, columns.
  // While each column holds one item, as it does in grids and most sheets,
  // the item is stored once for the column.
  class TStairs {
  public:
    TStairs() : byColumns_(false) {}
    // Sets the cell unless its row and its column would place it
    // differently (a position beyond the end of one but not of the other);
    // false then, and nothing is set.
    bool Set(int32_t col, int32_t row, int32_t item, int32_t point);
    // 0 outside the cells.
    int32_t ItemAt(int32_t col, int32_t row) const;
    int32_t PointAt(int32_t col, int32_t row) const;
    int RowLength(int32_t row) const;
    int ColumnLength(int32_t col) const;

  private:
    std::pair<int32_t, int32_t> LineAndPosition(int32_t col, int32_t row) const;
    int Lines() const { return static_cast<int>(starts_.size()); }
    int LineLength(int32_t line) const;
    int LinesLongerThan(int32_t pos) const;
    // Where the cell is in points_ (and items_), -1 outside the cells.
    int IndexOf(int32_t col, int32_t row) const;
    void Put(int32_t line, int32_t pos, int32_t item, int32_t point);
    void StoreItemsPerCell();

    std::vector<int32_t> points_;       // per cell
    std::vector<int32_t> items_;        // per cell; empty while each column holds one item
    std::vector<int32_t> columnItems_;  // the item of each column while it holds one
    std::vector<int32_t> starts_;       // where each line starts in points_
    bool byColumns_;                    // lines are columns
  };

  // Any cells: the items row by row and the points column by column, each
  // line kept on its own.
  class TLines {
  public:
    TLines() = default;
    explicit TLines(const TStairs& stairs);
    void Set(int32_t col, int32_t row, int32_t item, int32_t point);
    int32_t ItemAt(int32_t col, int32_t row) const;
    int32_t PointAt(int32_t col, int32_t row) const;
    int RowLength(int32_t row) const;
    int ColumnLength(int32_t col) const;

  private:
    std::vector<TIntegerList> itemRows_;      // [row][col]
    std::vector<TIntegerList> pointColumns_;  // [col][row]
  };

  // Distinct numbers in the order they were first added. A short list (a
  // sheet's) is searched; a long one (a whole grid's points) is indexed, so
  // that setting the cells of a grid costs no search through it per cell.
  class TDistinct {
  public:
    const TIntegerList& List() const { return list_; }
    void Add(int32_t value);
    void Clear();

  private:
    bool Mark(int32_t value);

    TIntegerList list_;
    std::vector<uint64_t> seen_;  // bit per number near 0, once the list is long
  };

  std::variant<TStairs, TLines> cells_;
  TDistinct itemNumbers_, pointNumbers_;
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
