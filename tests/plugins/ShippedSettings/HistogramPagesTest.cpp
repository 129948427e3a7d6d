// The histogram pages of both plug-ins stay readable with the data a user
// brings: the built host prints LQN2100's frequency table (page 6) and
// LQN2000's (page 8) with their shipped settings on copies of the sample
// project whose data sets have values far outside the limits (LQN2100: the
// tallest bar at the top, the limits close together on a wide class),
// values on the limits and two survey points. No text overlaps another, no shape
// covers one and no line but a chart's dotted ruling strikes through one:
// the mean's caption, the counts over the bars and the limits' labels and
// arrows included.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ClearTexts.h"
#include "tests/support/HostCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VariedDataSets.h"

namespace {

struct HistogramPrint {
  const char* plugin;
  const char* library;
  const char* settings;
  const char* page;
  const char* variation;
  const char* dataSet;
};

void PrintTo(const HistogramPrint& print, std::ostream* out) {
  *out << print.plugin << " " << print.variation << " " << print.dataSet;
}

const HistogramPrint kPrints[] = {
    {"LQN2100", LQN2100_LIBRARY, LQN2100_SETTINGS, "6", "far_values", "earthwork.json"},
    {"LQN2100", LQN2100_LIBRARY, LQN2100_SETTINGS, "6", "far_values", "pavement.json"},
    {"LQN2100", LQN2100_LIBRARY, LQN2100_SETTINGS, "6", "on_the_limits", "earthwork.json"},
    {"LQN2100", LQN2100_LIBRARY, LQN2100_SETTINGS, "6", "two_points", "surface.json"},
    {"LQN2000", LQN2000_LIBRARY, LQN2000_SETTINGS, "8", "far_values", "earthwork.json"},
    {"LQN2000", LQN2000_LIBRARY, LQN2000_SETTINGS, "8", "far_values", "pavement.json"},
    {"LQN2000", LQN2000_LIBRARY, LQN2000_SETTINGS, "8", "far_values", "surface.json"},
    {"LQN2000", LQN2000_LIBRARY, LQN2000_SETTINGS, "8", "on_the_limits", "earthwork.json"},
    {"LQN2000", LQN2000_LIBRARY, LQN2000_SETTINGS, "8", "two_points", "surface.json"},
};

class HistogramPages : public HostCommandTest, public testing::WithParamInterface<HistogramPrint> {};

TEST_P(HistogramPages, NoTextOverlapsAnotherOrLiesUnderAMarkOrALine) {
  const HistogramPrint& print = GetParam();
  dir_.MakeDir("project");
  const std::string data = varied::VariedProject(dir_ / "project", varied::Named(print.variation));
  const std::string pdf = dir_ / "print.pdf";
  const HostOutcome r = RunHostProgram(
      LQN_HOST_PROGRAM,
      {"--output", pdf, "--settings", print.settings, "--pages", print.page, print.library, data + "/" + print.dataSet},
      dir_ / "stderr.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const int pages = static_cast<int>(PdfPageSizes(pdf).size());
  ASSERT_GT(pages, 0);
  std::string listing;
  for (const std::string& fault : UnclearTextsOfPages(pdf, pages, dir_ / "page.svg")) listing += "\n" + fault;
  EXPECT_TRUE(listing.empty()) << listing;
}

INSTANTIATE_TEST_SUITE_P(Prints, HistogramPages, testing::ValuesIn(kPrints),
                         [](const testing::TestParamInfo<HistogramPrint>& info) {
                           const HistogramPrint& p = info.param;
                           std::string name = std::string(p.plugin) + "_" + p.variation + "_" + p.dataSet;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
