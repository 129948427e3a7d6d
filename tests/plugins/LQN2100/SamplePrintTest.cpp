// The host program printing the sample project's earthwork data set with
// the plug-in and its shipped settings, as the README's main command does,
// and with a settings folder of the tests whose one page is laid out by
// scripted draw objects alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/SamplePrint.h"

namespace {

namespace fs = std::filesystem;

// A3 landscape and A4 landscape in points.
constexpr PaperPt kA3Landscape{1190.55, 841.89}, kA4Landscape{841.89, 595.28}, kA4Portrait{595.28, 841.89};

class SamplePrint : public ::testing::Test {
protected:
  void SetUp() override {
    dir_.MakeDir("tmp");
    setenv("LQN_REGISTRY", (dir_ / "registry.txt").c_str(), 1);
    setenv("TMPDIR", (dir_ / "tmp").c_str(), 1);
    unsetenv("LQN_HOST_ROOT");
  }
  void TearDown() override {
    unsetenv("LQN_REGISTRY");
    unsetenv("TMPDIR");
  }

  TempFolder dir_;
};

TEST_F(SamplePrint, EverySheetOfTheShippedPagesIsPrintedOnItsPaper) {
  const std::string pdf = dir_ / "sample.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, LQN2100_SETTINGS, pdf, dir_, err), 0) << err;
  EXPECT_EQ(err, "");
  // Page 1, the cover sheet on A3 landscape: one sheet for the project's
  // three related data sets (five to a sheet). Page 2, the data table on A4
  // landscape, three items by twenty survey points a sheet: the data set's
  // five items make two column groups (items 1-3, 4-5) and its thirty points
  // two sheets each (points 1-20, then 21-30 with the four statistics rows).
  ExpectSizes(PdfPageSizes(pdf), {kA3Landscape, kA4Landscape, kA4Landscape, kA4Landscape, kA4Landscape});
  // Each sheet bears its page's pre-printed form: the cover with five rows
  // for the names of the related data sets, the data table with its title.
  const std::string cover = PdfPageText(pdf, 1);
  size_t rows = 0;
  for (size_t at = cover.find(Utf8(u8"種別名")); at != std::string::npos; at = cover.find(Utf8(u8"種別名"), at + 1))
    ++rows;
  EXPECT_EQ(rows, 5u);
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(PdfPageText(pdf, n), Utf8(u8"出来形管理表")) << "page " << n;
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

// A request form with a project table, a table of survey points and a seal
// box on A4 portrait.
TEST_F(SamplePrint, EverySheetOfAScriptedPageCarriesTheProjectAndItsSurveyPoints) {
  const std::string pdf = dir_ / "scripted.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, LQN2100_SCRIPTED_SETTINGS, pdf, dir_, err), 0) << err;
  EXPECT_EQ(err, "");
  // One item by ten survey points a sheet: five items by thirty points.
  ExpectSizes(PdfPageSizes(pdf), std::vector<PaperPt>(15, kA4Portrait));
  const std::string first = PdfPageText(pdf, 1);
  for (const char8_t* text : {u8"出来形確認表", u8"R8-0123-01", u8"国道１２３号東山地区改良工事", u8"基準高(▽)",
                              u8"測点No.0", u8"12.504", u8"＋4", u8"単位：mm", u8"(±50)", u8"確認者"})
    EXPECT_NE(first.find(Utf8(text)), std::string::npos) << Utf8(text);
  // The point names down the first column, in order.
  size_t at = 0;
  for (const char* name : {"No.0", "No.0+10", "No.1", "No.1+10", "No.2", "No.2+10", "No.3", "No.3+10", "No.4",
                           "No.4+10"}) {
    at = first.find(Utf8(u8"測点") + name, at);
    ASSERT_NE(at, std::string::npos) << name;
    ++at;
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

}  // namespace
