// The host program printing the sample project's earthwork data set with the
// graph pages of the settings folder kept with these tests: each page's graph
// frame holds a horizontal control chart of two items a sheet, one chart per
// item on graph paper over the tolerance bands, one chart per item without
// either, and both items in one chart; the fourth page's chart of one item a
// sheet stands below the point names and the item's values and above a notes
// strip with the legends of the tolerance kinds and of the item.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/data/DataEngine.h"
#include "host/data/HostFunctions.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "prf/src/Tools_YekWin/YekData.h"
#include "prf/src/Tools_YekWin/YekHost.h"
#include "tests/support/SamplePrint.h"

namespace {

namespace fs = std::filesystem;

class HorizonGraphPrint : public HostCommandTest {};

TEST_F(HorizonGraphPrint, EveryChartOfTheGraphPagesIsPrinted) {
  const std::string pdf = dir_ / "graph.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, LQN2100_GRAPH_SETTINGS, pdf, dir_, err), 0) << err;
  EXPECT_EQ(err, "");
  // Five items two a sheet and thirty points fifteen a sheet: six sheets a
  // page; the fourth page, one item a sheet, ten.
  EXPECT_EQ(PdfPageSizes(pdf).size(), 28u);
  // The first sheet holds the charts of 基準高 and 幅, both in millimetres,
  // with their limit labels; 基準高 with the average of its differences.
  const std::string text = PdfPageText(pdf, 1);
  for (const char8_t* label : {u8"＋50", u8"－50", u8"＋40", u8"－40", u8"＋35", u8"－35", u8"＋3.0", u8"単位（mm）",
                               u8"手入力値"})
    EXPECT_NE(text.find(Utf8(label)), std::string::npos) << Utf8(label);
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

// Replaces a line of a page settings file of a copy of the graph pages.
void ReplaceSetting(TempFolder& dir, const std::string& page, const std::string& line, const std::string& by) {
  std::string text = dir.Read(page);
  const size_t at = text.find(line);
  ASSERT_NE(at, std::string::npos) << line;
  text.replace(at, line.size(), by);
  dir.Write(page, text);
}

TEST_F(HorizonGraphPrint, PerPointTolerancesWithoutScaleLabelsEndTheJob) {
  fs::copy(LQN2100_GRAPH_SETTINGS, dir_ / "settings", fs::copy_options::recursive);
  ReplaceSetting(dir_, "settings/Yek/Prf3/Sys/LQN21002.ini", "Grp.LineOnSkt=True",
                 "Grp.LineOnSkt=True\r\nGrp.KKJChange=True\r\nGrp.SclMojiFlg=False");
  const std::string pdf = dir_ / "graph.pdf";
  std::string err;
  EXPECT_EQ(PrintSample(LQN2100_LIBRARY, dir_ / "settings", pdf, dir_, err), 1);
  EXPECT_EQ(err, Utf8(u8"lqnhost: 許容範囲を測点毎に描画する場合は、目盛りを出力する\n"));
  EXPECT_FALSE(fs::exists(pdf));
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

// The texts of the first sheet's value rows as the host's data engine gives
// them: the names of points 1 to 15, then for each the design and measured
// values and the signed difference of item 1 (UTF-8).
std::vector<std::string> FirstSheetValues() {
  TYekData::SetHostFunctions(host::HostVersion, host::HostData, host::HostKshData);
  std::vector<std::string> texts;
  {
    TYekData data(TYekDllExports::DataOnly);
    const std::string folder = std::string(LQN_SAMPLES_DIR) + "/Data/K001";
    data.SetDataFolder(rtl::FromLinuxPath(folder) + "\\");
    EXPECT_TRUE(data.OpenDataFile(rtl::FromLinuxPath(folder + "/earthwork.json")));
    for (int32_t p = 1; p <= 15; ++p) texts.push_back(data.Points(p).GetName());
    for (int32_t kind : {YekValueKind::Design, YekValueKind::Measured})
      for (int32_t p = 1; p <= 15; ++p) texts.push_back(data.GetValueText(1, p, kind));
    for (int32_t p = 1; p <= 15; ++p) {
      const std::string text = data.GetValueText(1, p, YekValueKind::Difference);
      if (text.empty()) continue;
      const double raw = std::stod(data.GetValueRaw(1, p, YekValueKind::Difference));
      const std::string digits = text[0] == '-' || text[0] == '+' ? text.substr(1) : text;
      texts.push_back((raw > 0 ? "＋" : raw < 0 ? "－" : "±") + digits);
    }
  }
  ResetYekHostFunctions();
  host::ProcessEngine() = host::DataEngine();
  for (std::string& t : texts) t = rtl::Cp932ToUtf8(t);
  return texts;
}

TEST_F(HorizonGraphPrint, TheValueRowsAndTheNotesStripPrintWithTheChart) {
  const std::string pdf = dir_ / "table.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, LQN2100_GRAPH_SETTINGS, pdf, dir_, err, {"--pages=4"}), 0) << err;
  EXPECT_EQ(err, "");
  ASSERT_EQ(PdfPageSizes(pdf).size(), 10u);
  // The sheet of 基準高 and points 1 to 15: names, values and differences
  // in the order of the rows, then the item's name in the notes strip.
  const std::string text = PdfPageText(pdf, 1);
  std::vector<std::string> want = FirstSheetValues();
  want.push_back(Utf8(u8"基準高"));
  size_t at = 0;
  for (const std::string& t : want) {
    const size_t found = text.find(t, at);
    ASSERT_NE(found, std::string::npos) << t << " after " << text.substr(at, 80);
    at = found + t.size();
  }
}

TEST_F(HorizonGraphPrint, ValueRowsWithoutRatiosEndTheJob) {
  fs::copy(LQN2100_GRAPH_SETTINGS, dir_ / "settings", fs::copy_options::recursive);
  const std::string page = "settings/Yek/Prf3/Sys/LQN21004.ini";
  std::string text = dir_.Read(page);
  for (const std::string key : {"Grid.SktHeightRatio=1.5", "Grid.SJSStepHeightRatio=1"}) {
    const size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos) << key;
    text.replace(at, key.size(), key.substr(0, key.find('=')) + "=0");
  }
  dir_.Write(page, text);
  const std::string pdf = dir_ / "table.pdf";
  std::string err;
  EXPECT_EQ(PrintSample(LQN2100_LIBRARY, dir_ / "settings", pdf, dir_, err, {"--pages=4"}), 1);
  EXPECT_EQ(err, Utf8(u8"lqnhost: グラフデータ枠の各行の比率が設定されていません\n"));
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

}  // namespace
