// The built host printing LQN2000's control chart table and its chart in
// process-capability form on data sets a user brings (a copy of the sample
// project changed as VariedDataSets.h says), with the shipped settings and
// the free lines 1 and 2 (80 % and 50 %) on both sides: every text of those
// pages can be read where it stands, the average's label among the limits'
// and the free lines' included.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ClearTexts.h"
#include "tests/support/HostCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/SamplePrint.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VariedDataSets.h"

namespace {

namespace fs = std::filesystem;

class VariedCharts : public HostCommandTest, public testing::WithParamInterface<const char*> {
protected:
  // The shipped settings with the free lines 1 and 2 on.
  std::string Settings() const {
    const fs::path settings = dir_ / "settings";
    fs::copy(LQN2000_SETTINGS, settings, fs::copy_options::recursive);
    const fs::path file = settings / "Yek/Prf3/Sys/LQN20000.ini";
    std::string text = TempFolder::ReadFile(file);
    for (const char* side : {"DnFlg", "UpFlg"})
      for (const std::string& key : {std::string(side) + " 0=", std::string(side) + " 1="})
        ReplaceOnce(text, key + "False", key + "True");
    TempFolder::WriteFile(file, text);
    return settings;
  }
};

TEST_P(VariedCharts, EveryTextOfTheChartPagesCanBeRead) {
  dir_.MakeDir("project");
  const fs::path data = varied::VariedProject(dir_ / "project", varied::Named(GetParam()));
  const std::string settings = Settings();
  std::string listing;
  for (const char* set : {"earthwork", "pavement", "surface"}) {
    const std::string pdf = dir_ / (std::string(set) + ".pdf");
    const HostOutcome r =
        RunHostProgram(LQN_HOST_PROGRAM,
                       {"--output", pdf, "--pages", "6,7", "--settings", settings, LQN2000_LIBRARY,
                        data / (std::string(set) + ".json")},
                       dir_ / "stderr.txt");
    ASSERT_EQ(r.status, 0) << set << r.err;
    const int pages = static_cast<int>(PdfPageSizes(pdf).size());
    ASSERT_GT(pages, 0) << set;
    for (const std::string& fault : UnclearTextsOfPages(pdf, pages, dir_ / "page.svg"))
      listing += "\n" + std::string(set) + " " + fault;
  }
  EXPECT_TRUE(listing.empty()) << "texts that cannot be read:" << listing;
}

INSTANTIATE_TEST_SUITE_P(EachVariation, VariedCharts,
                         testing::Values("one_point", "two_points", "far_values", "on_the_limits",
                                         "changing_conditions"));

}  // namespace
