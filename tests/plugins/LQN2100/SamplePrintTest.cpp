// The host program printing the sample project's earthwork data set with
// the plug-in and its shipped settings, as the README's main command does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/HostCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A3 landscape and A4 landscape in points.
constexpr PaperPt kA3Landscape{1190.55, 841.89}, kA4Landscape{841.89, 595.28};

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The UTF-8 text of page n of a PDF, without blanks and line breaks.
std::string PageText(const std::string& pdf, int n) {
  std::string text = Command("pdftotext -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -");
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
  return text;
}

class SamplePrint : public HostCommandTest {
protected:
  // The host program's exit status; its standard error goes to err.
  int Print(const std::string& pdf, std::string& err) {
    const HostOutcome r = RunHostProgram(LQN_HOST_PROGRAM,
                                         {"--output", pdf, "--settings", LQN2100_SETTINGS, LQN2100_LIBRARY,
                                          std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"},
                                         dir_ / "stderr.txt");
    err = r.err;
    return r.status;
  }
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
  const std::string cover = PageText(pdf, 1);
  size_t rows = 0;
  for (size_t at = cover.find(Utf8(u8"種別名")); at != std::string::npos; at = cover.find(Utf8(u8"種別名"), at + 1))
    ++rows;
  EXPECT_EQ(rows, 5u);
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(PageText(pdf, n), Utf8(u8"出来形管理表")) << "page " << n;
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

}  // namespace
