// Every text that both plug-ins print stands clear where it can be read: no
// text overlaps another, no data mark or other shape drawn after a text
// covers it, and no line but the dotted rulings of a chart's paper strikes
// through it. The built host prints every page of each data set of the
// sample project with the shipped settings of both plug-ins, LQN2100's
// control charts with the tolerance lines drawn per survey point (scale
// labels then print, in rows a fifth of the chart high on the capability
// chart), and the first page of the graph pages kept with LQN2100's tests,
// whose free line at 80 % of the tolerance meets the control limit's label.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ClearTexts.h"
#include "tests/support/HostCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/SamplePrint.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Print {
  const char* name;
  const char* library;
  const char* settings;
  const char* dataSet;
  const char* pages;  // all when empty
  bool perPoint;      // the control charts' tolerance lines drawn per survey point
};

void PrintTo(const Print& print, std::ostream* out) { *out << print.name; }

const Print kPrints[] = {
    {"LQN2100_earthwork", LQN2100_LIBRARY, LQN2100_SETTINGS, "earthwork.json", "", false},
    {"LQN2100_pavement", LQN2100_LIBRARY, LQN2100_SETTINGS, "pavement.json", "", false},
    {"LQN2100_surface", LQN2100_LIBRARY, LQN2100_SETTINGS, "surface.json", "", false},
    {"LQN2000_earthwork", LQN2000_LIBRARY, LQN2000_SETTINGS, "earthwork.json", "", false},
    {"LQN2000_pavement", LQN2000_LIBRARY, LQN2000_SETTINGS, "pavement.json", "", false},
    {"LQN2000_surface", LQN2000_LIBRARY, LQN2000_SETTINGS, "surface.json", "", false},
    {"LQN2100_earthwork_per_point", LQN2100_LIBRARY, LQN2100_SETTINGS, "earthwork.json", "4,5", true},
    {"LQN2100_pavement_per_point", LQN2100_LIBRARY, LQN2100_SETTINGS, "pavement.json", "4,5", true},
    {"LQN2100_surface_graph_page", LQN2100_LIBRARY, LQN2100_GRAPH_SETTINGS, "surface.json", "1", false},
};

class ClearTexts : public HostCommandTest, public testing::WithParamInterface<Print> {
protected:
  // A copy of the print's settings, with the control chart table's and the
  // capability chart's tolerance lines drawn per point when it asks so.
  std::string Settings(const Print& print) const {
    if (!print.perPoint) return print.settings;
    const std::string settings = dir_ / "settings";
    fs::copy(print.settings, settings, fs::copy_options::recursive);
    for (const char* page : {"LQN21004.ini", "LQN21005.ini"}) {
      const std::string file = settings + "/Yek/Prf3/Sys/" + page;
      std::string text = TempFolder::ReadFile(file);
      ReplaceOnce(text, "Grp.SclMojiFlg=False\r\nGrp.KKJChange=False", "Grp.SclMojiFlg=True\r\nGrp.KKJChange=True");
      TempFolder::WriteFile(file, text);
    }
    return settings;
  }
};

TEST_P(ClearTexts, NoTextOverlapsAnotherOrLiesUnderAMarkOrALine) {
  const Print& print = GetParam();
  const std::string pdf = dir_ / "print.pdf";
  std::vector<std::string> args{"--output", pdf, "--settings", Settings(print)};
  if (*print.pages) args.insert(args.end(), {"--pages", print.pages});
  args.insert(args.end(), {print.library, std::string(LQN_SAMPLES_DIR) + "/Data/K001/" + print.dataSet});
  const HostOutcome r = RunHostProgram(LQN_HOST_PROGRAM, args, dir_ / "stderr.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const int pages = static_cast<int>(PdfPageSizes(pdf).size());
  ASSERT_GT(pages, 0);
  std::string listing;
  for (int n = 1; n <= pages; ++n)
    for (const std::string& fault : UnclearTexts(pdf, n, dir_ / "page.svg")) listing += "\n" + fault;
  EXPECT_TRUE(listing.empty()) << "texts that cannot be read:" << listing;
}

INSTANTIATE_TEST_SUITE_P(EachPrint, ClearTexts, testing::ValuesIn(kPrints));

}  // namespace
