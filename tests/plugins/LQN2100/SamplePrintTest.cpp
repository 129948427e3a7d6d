// The host program printing the sample project's earthwork data set with
// the plug-in and its shipped settings, as the README's main command does.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A3 landscape and A4 landscape in points.
constexpr PaperPt kA3Landscape{1190.55, 841.89}, kA4Landscape{841.89, 595.28};

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The UTF-8 text of page n of a PDF in its layout, without blanks and line
// breaks.
std::string PageText(const std::string& pdf, int n) {
  std::string text =
      Command("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -");
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
  return text;
}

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

  // The host program's exit status; its standard error goes to err.
  int Print(const std::string& pdf, std::string& err) {
    // The plug-in keeps process-wide caches (fonts, settings files) until it
    // is unloaded, and the host unloads it before it exits: the leak check of
    // a sanitizer build would count them. Memory errors still fail the run.
    const std::string command = "LSAN_OPTIONS=detect_leaks=0 '" + std::string(LQN_HOST_PROGRAM) + "' --output '" +
                                pdf + "' --settings '" + LQN2100_SETTINGS + "' '" + LQN2100_LIBRARY + "' '" +
                                LQN_SAMPLES_DIR + "/Data/K001/earthwork.json' 2>'" + (dir_ / "stderr.txt") + "'";
    const int status = std::system(command.c_str());
    err = dir_.Read("stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempFolder dir_;
};

TEST_F(SamplePrint, EverySheetOfTheShippedPagesIsPrintedOnItsPaper) {
  const std::string pdf = dir_ / "sample.pdf";
  std::string err;
  ASSERT_EQ(Print(pdf, err), 0) << err;
  EXPECT_EQ(err, "");
  // Page 1, the cover sheet on A3 landscape: one sheet for the project's
  // three related data sets (five to a sheet). Page 2, the data table on A4
  // landscape, three items by twenty survey points a sheet: the data set's
  // five items make two column groups (items 1-3, 4-5) and its thirty points
  // two sheets each (points 1-20, then 21-30 with the four statistics rows).
  ExpectSizes(PdfPageSizes(pdf), {kA3Landscape, kA4Landscape, kA4Landscape, kA4Landscape, kA4Landscape});
  // Each sheet bears its page's pre-printed form: the cover with five rows
  // for the names of the related data sets, the data table with its title.
  // The cover lists the work type and category of each related data set;
  // the data-table header shows the project, the data set's work type and
  // category, and the measurer.
  const std::string cover = PageText(pdf, 1);
  size_t rows = 0;
  for (size_t at = cover.find(Utf8(u8"種別名")); at != std::string::npos; at = cover.find(Utf8(u8"種別名"), at + 1))
    ++rows;
  EXPECT_EQ(rows, 5u);
  size_t from = 0;
  for (const char8_t* name : {u8"道路土工", u8"盛土工", u8"舗装工", u8"下層路盤工", u8"舗装工", u8"表層工"}) {
    from = cover.find(Utf8(name), from);
    ASSERT_NE(from, std::string::npos) << Utf8(name);
  }
  for (int n = 2; n <= 5; ++n) {
    const std::string sheet = PageText(pdf, n);
    for (const char8_t* text : {u8"出来形管理表", u8"国道１２３号東山地区改良工事（第２工区）", u8"道路土工", u8"盛土工",
                                u8"山田太郎"})
      EXPECT_NE(sheet.find(Utf8(text)), std::string::npos) << "page " << n << ": " << Utf8(text);
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

}  // namespace
