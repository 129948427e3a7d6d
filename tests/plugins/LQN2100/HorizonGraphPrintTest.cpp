// The host program printing the sample project's earthwork data set with the
// graph pages of the settings folder kept with these tests: each page's graph
// frame holds a horizontal control chart of two items a sheet, one chart per
// item on graph paper over the tolerance bands, one chart per item without
// either, and both items in one chart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/SamplePrint.h"

namespace {

namespace fs = std::filesystem;

class HorizonGraphPrint : public HostCommandTest {};

TEST_F(HorizonGraphPrint, EveryChartOfTheGraphPagesIsPrinted) {
  const std::string pdf = dir_ / "graph.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, LQN2100_GRAPH_SETTINGS, pdf, dir_, err), 0) << err;
  EXPECT_EQ(err, "");
  // Five items two a sheet and thirty points fifteen a sheet: six sheets a page.
  EXPECT_EQ(PdfPageSizes(pdf).size(), 18u);
  // The first sheet holds the charts of 基準高 and 幅, both in millimetres:
  // each chart's zero label and its unit label.
  const std::string unitAndZero = Utf8(u8"0単位（mm）");
  EXPECT_EQ(PdfPageText(pdf, 1), unitAndZero + unitAndZero);
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

TEST_F(HorizonGraphPrint, AScaleTitleOfThreeLinesEndsTheJob) {
  fs::copy(LQN2100_GRAPH_SETTINGS, dir_ / "settings", fs::copy_options::recursive);
  const std::string page = "settings/Yek/Prf3/Sys/LQN21003.ini";
  std::string text = dir_.Read(page);
  const std::string fourLines = "Grp.ScaleTitle=$差#13#10 #13#10の#13#10値";
  const size_t at = text.find(fourLines);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, fourLines.size(), "Grp.ScaleTitle=$差#13#10の#13#10値");
  dir_.Write(page, text);
  const std::string pdf = dir_ / "graph.pdf";
  std::string err;
  EXPECT_EQ(PrintSample(LQN2100_LIBRARY, dir_ / "settings", pdf, dir_, err), 1);
  EXPECT_EQ(err, Utf8(u8"lqnhost: グラフタイトルの設定がありません\n"));
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

}  // namespace
