// The host program printing the sample project's earthwork data set with a
// settings folder of the tests whose two pages hold the data table of two
// items a sheet with the vertical control chart beside it, without and with
// graph paper.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/SamplePrint.h"

namespace {

namespace fs = std::filesystem;

class VerticalGraphPage : public HostCommandTest {};

TEST_F(VerticalGraphPage, TheChartBesideTheTableLabelsTheToleranceOfItsItems) {
  const std::string pdf = dir_ / "vertical.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, LQN2100_VERTICAL_SETTINGS, pdf, dir_, err), 0) << err;
  EXPECT_EQ(err, "");
  const std::vector<PaperPt> sizes = PdfPageSizes(pdf);
  ASSERT_EQ(sizes.size() % 2, 0u);
  // The first sheet of each page: 基準高 and 幅, the chart's title and the
  // labels of the standard value of 基準高 (±50), which the table prints as "±50".
  for (const int page : {1, static_cast<int>(sizes.size()) / 2 + 1}) {
    const std::string text = PdfPageText(pdf, page);
    for (const char8_t* label : {u8"基準高", u8"差の管理図", u8"＋50", u8"－50"})
      EXPECT_NE(text.find(Utf8(label)), std::string::npos) << page << " " << Utf8(label) << "\n" << text;
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

// The table's 管理基準値 row prints both items' control reference values
// on every sheet of both pages, as the chart beside it draws their lines:
// on the first sheets ±40 for 基準高 and −80 for 幅.
TEST_F(VerticalGraphPage, TheTablePrintsTheControlReferenceValuesOfBothItemsOnEverySheet) {
  const std::string pdf = dir_ / "vertical.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, LQN2100_VERTICAL_SETTINGS, pdf, dir_, err), 0) << err;
  const int pages = static_cast<int>(PdfPageSizes(pdf).size());
  ASSERT_GT(pages, 0);
  const std::string row = Utf8(u8"管理基準値");
  for (int page = 1; page <= pages; ++page) {
    const std::string text = PdfPageText(pdf, page);
    const size_t at = text.find(row);
    ASSERT_NE(at, std::string::npos) << page << "\n" << text;
    // The next row, the point names' titles, does not follow at once.
    EXPECT_NE(text.compare(at + row.size(), 3, Utf8(u8"測")), 0) << page << "\n" << text;
  }
  for (const int page : {1, pages / 2 + 1})
    EXPECT_NE(PdfPageText(pdf, page).find(row + Utf8(u8"±40－80")), std::string::npos) << PdfPageText(pdf, page);
}

}  // namespace
