// Every text that both plug-ins print stands clear where it can be read: no
// text overlaps another, no data mark or other shape drawn after a text
// covers it, no line but the dotted rulings of a chart's paper strikes
// through it, and none stands on a line as if it were that line's label.
// The built host prints every page of each data set of the sample project
// with the shipped settings of both plug-ins and with the settings folders
// kept with LQN2100's tests; the data sets as a site engineer brings them
// (few points, values far outside or on the limits, changing conditions,
// station names); and the options that add texts to charts and tables:
// the tolerance lines drawn per survey point, free lines with their signs,
// two-line seal titles and the tolerances of every condition.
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
#include "tests/support/VariedDataSets.h"

namespace {

namespace fs = std::filesystem;

// A change to one settings file of a print: the first `from` becomes `to`.
struct Edit {
  const char* file;
  const char* from;
  const char* to;
};
using Edits = std::vector<Edit>;

// The control chart table's and the capability chart's tolerance lines drawn per survey point.
const Edits kPerPoint{
    {"LQN21004.ini", "Grp.SclMojiFlg=False\r\nGrp.KKJChange=False", "Grp.SclMojiFlg=True\r\nGrp.KKJChange=True"},
    {"LQN21005.ini", "Grp.SclMojiFlg=False\r\nGrp.KKJChange=False", "Grp.SclMojiFlg=True\r\nGrp.KKJChange=True"}};
// A seal title of two lines in the tables' seal column.
const Edits kTwoLineSealTitle{{"LQN21000.ini", "InkanTitle1=$'確認','',''", "InkanTitle1=$'現場','担当者',''"}};
// Free lines at 80 % and 50 % of the tolerance on both sides, labelled in
// per cent with their signs.
const Edits kFreeLines2100{{"LQN21000.ini", "DnFlg0=False\r\nUpFlg0=False\r\nDnFlg1=False\r\nUpFlg1=False",
                            "DnFlg0=True\r\nUpFlg0=True\r\nDnData0=80\r\nUpData0=80\r\nDnFlg1=True\r\nUpFlg1=True\r\n"
                            "DnData1=50\r\nUpData1=50\r\nCalMode=0\r\nHugouOn=True"}};
const Edits kFreeLines2000{{"LQN20000.ini", "DnFlg 0=False", "DnFlg 0=True"},
                           {"LQN20000.ini", "DnFlg 1=False", "DnFlg 1=True"},
                           {"LQN20000.ini", "UpFlg 0=False", "UpFlg 0=True"},
                           {"LQN20000.ini", "UpFlg 1=False", "UpFlg 1=True"},
                           {"LQN20000.ini", "HugouOn=False", "HugouOn=True"}};
// The summary table with the tolerances of every condition.
const Edits kAllConditions{{"LQN21002.ini", "IsJoken=False", "IsJoken=True"}};

struct Print {
  std::string name;
  const char* library;
  const char* settings;
  const char* dataSet;
  const char* variation = "";  // a varied copy of the sample project (VariedDataSets.h); the sample when empty
  const char* pages = "";      // all when empty
  Edits edits = {};
};

void PrintTo(const Print& print, std::ostream* out) { *out << print.name; }

const char* const kDataSets[] = {"earthwork", "pavement", "surface"};

std::vector<Print> Prints() {
  std::vector<Print> prints;
  for (const char* set : kDataSets) {
    const auto add = [&](const std::string& name, const char* library, const char* settings, const char* pages = "",
                         const Edits& edits = {}) {
      prints.push_back({name + "_" + set, library, settings, set, "", pages, edits});
    };
    add("LQN2100", LQN2100_LIBRARY, LQN2100_SETTINGS);
    add("LQN2000", LQN2000_LIBRARY, LQN2000_SETTINGS);
    add("LQN2100_per_point", LQN2100_LIBRARY, LQN2100_SETTINGS, "4,5", kPerPoint);
    add("DataTablePage", LQN2100_LIBRARY, LQN2100_TEST_PAGES "/DataTablePage");
    add("GraphPage", LQN2100_LIBRARY, LQN2100_TEST_PAGES "/GraphPage");
    add("HistogramPage", LQN2100_LIBRARY, LQN2100_TEST_PAGES "/HistogramPage");
    add("VerticalGraphPage", LQN2100_LIBRARY, LQN2100_TEST_PAGES "/VerticalGraphPage");
  }
  for (const varied::Variation& v : varied::Variations()) {
    prints.push_back({std::string("LQN2100_") + v.name, LQN2100_LIBRARY, LQN2100_SETTINGS, "earthwork", v.name});
    prints.push_back({std::string("LQN2000_") + v.name, LQN2000_LIBRARY, LQN2000_SETTINGS, "earthwork", v.name});
  }
  prints.push_back({"LQN2100_two_line_seal_title", LQN2100_LIBRARY, LQN2100_SETTINGS, "earthwork", "", "2",
                    kTwoLineSealTitle});
  prints.push_back({"LQN2100_free_lines", LQN2100_LIBRARY, LQN2100_SETTINGS, "earthwork", "", "4,5", kFreeLines2100});
  prints.push_back({"LQN2000_free_lines", LQN2000_LIBRARY, LQN2000_SETTINGS, "earthwork", "", "", kFreeLines2000});
  prints.push_back({"LQN2100_all_conditions", LQN2100_LIBRARY, LQN2100_SETTINGS, "earthwork", "", "2", kAllConditions});
  return prints;
}

class ClearTexts : public HostCommandTest, public testing::WithParamInterface<Print> {
protected:
  // The print's settings, a copy with its edits made where it has any.
  std::string Settings(const Print& print) const {
    if (print.edits.empty()) return print.settings;
    const fs::path settings = dir_ / "settings";
    fs::copy(print.settings, settings, fs::copy_options::recursive);
    for (const Edit& edit : print.edits) {
      const std::string file = settings / "Yek/Prf3/Sys" / edit.file;
      std::string text = TempFolder::ReadFile(file);
      ReplaceOnce(text, edit.from, edit.to);
      TempFolder::WriteFile(file, text);
    }
    return settings;
  }

  // The data set to print: the sample's, or that of a varied copy of the sample project.
  std::string DataSet(const Print& print) const {
    const std::string file = std::string(print.dataSet) + ".json";
    if (!*print.variation) return std::string(LQN_SAMPLES_DIR) + "/Data/K001/" + file;
    return varied::VariedProject(dir_ / "project", varied::Named(print.variation)) + "/" + file;
  }
};

TEST_P(ClearTexts, NoTextOverlapsAnotherOrLiesUnderAMarkOrOnALine) {
  const Print& print = GetParam();
  const std::string pdf = dir_ / "print.pdf";
  std::vector<std::string> args{"--output", pdf, "--settings", Settings(print)};
  if (*print.pages) args.insert(args.end(), {"--pages", print.pages});
  args.insert(args.end(), {print.library, DataSet(print)});
  const HostOutcome r = RunHostProgram(LQN_HOST_PROGRAM, args, dir_ / "stderr.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const int pages = static_cast<int>(PdfPageSizes(pdf).size());
  ASSERT_GT(pages, 0);
  std::string listing;
  for (const std::string& fault : UnclearTextsOfPages(pdf, pages, dir_ / "page.svg")) listing += "\n" + fault;
  EXPECT_TRUE(listing.empty()) << "texts that cannot be read:" << listing;
}

INSTANTIATE_TEST_SUITE_P(EachPrint, ClearTexts, testing::ValuesIn(Prints()),
                         [](const testing::TestParamInfo<Print>& info) { return info.param.name; });

}  // namespace
