// The cell-size component on grids in the fixed-metric test face ("0" 6
// pixels wide and 12 high at 12 pixels) and in a face twice its size.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "lib/controls/CellSizeControl.h"
#include "platform/gfx/Fonts.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Form.h"

namespace {

using rtl::ui::TForm;

// Builds the fixed-metric test face; the tests pass negative heights, -12 for the test face and
// -24 for one twice its size.
rtl::gfx::Font TestFace(int height) {
  rtl::gfx::Font font;
  font.face = rtl::gfx::kTestFixedFace;
  font.height = height;
  return font;
}

// Collects the widths of all columns in order so a whole row of expected values can be compared at
// once.
std::vector<int> ColWidths(const TStringGrid& grid) {
  std::vector<int> widths;
  for (int c = 0; c < grid.ColCount(); ++c) widths.push_back(grid.ColWidths(c));
  return widths;
}

std::vector<int> RowHeights(const TStringGrid& grid) {
  std::vector<int> heights;
  for (int r = 0; r < grid.RowCount(); ++r) heights.push_back(grid.RowHeights(r));
  return heights;
}

rtl::TStringList Lines(std::initializer_list<std::string> lines) { return rtl::TStringList(lines); }

}  // namespace

TEST(CellSizeControl, SizesInCharactersAndLines) {
  const struct {
    const char* name;
    int fontHeight;
    std::vector<std::string> cols, rows;
    int defaultChars, defaultLines;
    std::vector<int> widths, heights;
  } cases[] = {
      {"8 and 50 on five columns", -12, {"8", "50"}, {}, 10, 1, {52, 304, 64, 64, 64}, {16, 16, 16}},
      {"a default of 5 characters", -12, {"8", "0"}, {}, 5, 1, {52, 34, 34, 34, 34}, {16, 16, 16}},
      {"defaults of 0", -12, {}, {}, 0, 0, {64, 64, 64, 64, 64}, {24, 24, 24}},
      {"rows in lines", -12, {}, {"1", "3"}, 10, 2, {64, 64, 64, 64, 64}, {16, 44, 30}},
      {"-30 in the test face", -12, {"-30"}, {"-30"}, 10, 1, {30, 64, 64, 64, 64}, {30, 16, 16}},
      {"-30 in a face twice as large", -24, {"-30"}, {"-30"}, 10, 1, {30, 124, 124, 124, 124}, {30, 28, 28}},
  };
  // Each width is the number of characters times the width of "0", plus 4. At 6 pixels, 8 gives 52
  // and 50 gives 304; at 12 pixels, 10 gives 124. A height of n lines of 12 pixels is n * 12 + 2 *
  // (n - 1) + 4, so 1, 2 and 3 lines give 16, 30 and 44. A negative entry is a size in pixels, so
  // -30 gives 30. An entry of 0 takes the default, and defaults of 0 leave the grid's 64 and 24.
  for (const auto& c : cases) {
    TForm form;
    auto* grid = new TStringGrid(&form);
    grid->SetColCount(5);
    grid->SetRowCount(3);
    grid->SetFont(TestFace(c.fontHeight));
    TCellSizeControl sizes;
    sizes.SetDefaultColChars(c.defaultChars);
    sizes.SetDefaultRowLines(c.defaultLines);
    for (const std::string& s : c.cols) sizes.EachColChars().Add(s);
    for (const std::string& s : c.rows) sizes.EachRowLines().Add(s);
    // The lists are filled before the grid is set, and setting the grid applies them to every
    // column and row at once.
    sizes.SetStringGrid(grid);
    EXPECT_EQ(ColWidths(*grid), c.widths) << c.name;
    EXPECT_EQ(RowHeights(*grid), c.heights) << c.name;
  }
}

// Each change of a list sizes the grid again, and a new default resizes
// the columns the list leaves out.
TEST(CellSizeControl, ListChangesApplyAtOnce) {
  TForm form;
  auto* grid = new TStringGrid(&form);
  grid->SetColCount(4);
  grid->SetFont(TestFace(-12));
  TCellSizeControl sizes;
  sizes.SetStringGrid(grid);
  EXPECT_EQ(ColWidths(*grid), (std::vector<int>{64, 64, 64, 64}));
  sizes.EachColChars().Add("2");
  // "2" gives 2 * 6 + 4 = 16, for column 0 only.
  EXPECT_EQ(ColWidths(*grid), (std::vector<int>{16, 64, 64, 64}));
  sizes.SetEachColChars(Lines({"1", "3"}));
  EXPECT_EQ(ColWidths(*grid), (std::vector<int>{10, 22, 64, 64}));
  sizes.SetDefaultColChars(4);
  // The new default of 4 gives 28 to columns 2 and 3, which the list leaves out.
  EXPECT_EQ(ColWidths(*grid), (std::vector<int>{10, 22, 28, 28}));
  sizes.EachColChars().Delete(0);
  // Deleting entry 0 moves "3" to column 0.
  EXPECT_EQ(ColWidths(*grid), (std::vector<int>{22, 28, 28, 28}));
  // Without a grid the lists change nothing.
  sizes.SetStringGrid(nullptr);
  sizes.EachColChars().Put(0, "9");
  EXPECT_EQ(ColWidths(*grid), (std::vector<int>{22, 28, 28, 28}));
  // Set again, the grid takes the lists as they are now.
  sizes.SetStringGrid(grid);
  // The "9" written while no grid was set now gives 9 * 6 + 4 = 58.
  EXPECT_EQ(ColWidths(*grid), (std::vector<int>{58, 28, 28, 28}));
}

// The corner cell is shared between the lists. When only one list is given, the other takes its
// first entry. When both are given, the row list, set second, puts its first entry into both.
TEST(CellSizeControl, TheCornerShowsOneText) {
  const struct {
    const char* name;
    std::vector<std::string> cols, rows;
    std::vector<std::string> colsAfter, rowsAfter;
  } cases[] = {
      {"both lists", {"印 刷", "測    点    名"}, {"印 刷"}, {"印 刷", "測    点    名"}, {"印 刷"}},
      {"the column titles only", {"印 刷", "測    点    名"}, {}, {"印 刷", "測    点    名"}, {"印 刷"}},
      {"the row titles only", {}, {"印 刷", "No.1"}, {"印 刷"}, {"印 刷", "No.1"}},
      {"a row list set last wins", {"印 刷", "名"}, {"選択", "1"}, {"選択", "名"}, {"選択", "1"}},
  };
  for (const auto& c : cases) {
    TForm form;
    auto* grid = new TStringGrid(&form);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    TCellSizeControl sizes;
    sizes.SetStringGrid(grid);
    rtl::TStringList cols, rows;
    for (const std::string& s : c.cols) cols.Add(s);
    for (const std::string& s : c.rows) rows.Add(s);
    // The form sets the lists it has, the column titles first.
    if (cols.Count() > 0) sizes.SetFixedColStrings(cols);
    if (rows.Count() > 0) sizes.SetFixedRowStrings(rows);
    const std::vector<std::string> colsAfter(sizes.FixedColStrings().List().begin(),
                                             sizes.FixedColStrings().List().end());
    const std::vector<std::string> rowsAfter(sizes.FixedRowStrings().List().begin(),
                                             sizes.FixedRowStrings().List().end());
    EXPECT_EQ(colsAfter, c.colsAfter) << c.name;
    EXPECT_EQ(rowsAfter, c.rowsAfter) << c.name;
    // Column titles fill row 0 of the grid, and row titles fill column 0.
    for (int i = 0; i < static_cast<int>(c.colsAfter.size()); ++i) EXPECT_EQ(grid->Cells(i, 0), c.colsAfter[i]) << c.name;
    for (int i = 0; i < static_cast<int>(c.rowsAfter.size()); ++i) EXPECT_EQ(grid->Cells(0, i), c.rowsAfter[i]) << c.name;
  }
}

TEST(CellSizeControl, AnEntryThatIsNoIntegerRaisesTheConversionError) {
  TForm form;
  auto* grid = new TStringGrid(&form);
  grid->SetFont(TestFace(-12));
  TCellSizeControl sizes;
  sizes.SetStringGrid(grid);
  EXPECT_THROW(sizes.EachColChars().Add("x"), rtl::EConvertError);
  // A text whose second line is not an integer fails the same way.
  EXPECT_THROW(sizes.EachRowLines().SetText("2\r\n3行"), rtl::EConvertError);
  sizes.EachColChars().Clear();
  // After the errors, clearing the list returns column 0 to 64.
  EXPECT_EQ(grid->ColWidths(0), 64);
}
