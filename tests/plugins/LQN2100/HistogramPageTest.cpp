// The host program printing the sample project's earthwork data set with a
// settings folder of the tests whose one page is the frequency histogram of
// one item a sheet, and with the same page asking for tolerance-range titles.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/SamplePrint.h"

namespace {

namespace fs = std::filesystem;

constexpr PaperPt kA3Landscape{1190.55, 841.89};

class HistogramPage : public HostCommandTest {};

TEST_F(HistogramPage, EveryItemGetsASheetWithItsMeanAndItsLimits) {
  const std::string pdf = dir_ / "histogram.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, LQN2100_HISTOGRAM_SETTINGS, pdf, dir_, err), 0) << err;
  EXPECT_EQ(err, "");
  ExpectSizes(PdfPageSizes(pdf), std::vector<PaperPt>(5, kA3Landscape));
  // The sheet of 基準高: the mean of its differences over all points with
  // one extra decimal, and the limits of the standard and the control value
  // without extra decimals.
  const std::string text = PdfPageText(pdf, 1);
  for (const char8_t* label : {u8"＋3.0", u8"＋50", u8"－50", u8"＋40", u8"－40"})
    EXPECT_NE(text.find(Utf8(label)), std::string::npos) << Utf8(label) << "\n" << text;
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

TEST_F(HistogramPage, TitledToleranceRangesEndTheJob) {
  fs::copy(LQN2100_HISTOGRAM_SETTINGS, dir_ / "settings", fs::copy_options::recursive);
  const std::string page = "settings/Yek/Prf3/Sys/LQN21001.ini";
  std::string text = dir_.Read(page);
  const size_t at = text.find("KikTitle=False");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 14, "KikTitle=True");
  dir_.Write(page, text);
  const std::string pdf = dir_ / "histogram.pdf";
  std::string err;
  EXPECT_EQ(PrintSample(LQN2100_LIBRARY, dir_ / "settings", pdf, dir_, err), 1);
  EXPECT_EQ(err, Utf8(u8"lqnhost: 許容範囲のタイトル描画は未対応です。\n"));
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

}  // namespace
