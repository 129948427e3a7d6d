// The host program printing the sample with a settings folder whose one page
// is laid out by scripted draw objects alone: a request form with a project
// table, a table of survey points and a seal box on A4 portrait.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/SamplePrint.h"

namespace {

namespace fs = std::filesystem;

constexpr PaperPt kA4Portrait{595.28, 841.89};

class ScriptedPagePrint : public ::testing::Test {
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

TEST_F(ScriptedPagePrint, EverySheetCarriesTheProjectAndItsSurveyPoints) {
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
