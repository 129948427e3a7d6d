// Every text that both plug-ins print stands clear where it can be read: no
// text overlaps another, no data mark or other shape drawn after a text
// covers it, no line but the dotted rulings of a chart's paper strikes
// through it or runs into it, and every label that names a chart line by
// its value stands beside that line. The built host prints one table made
// from the options a user sets in the detail settings (PrintOptions.h):
// the shipped settings and each option at each of its choices with the
// three data sets of the sample project, every pair of the options that
// move chart labels or table rows, the settings folders kept with
// LQN2100's tests, and the data sets as a site engineer brings them.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ClearTexts.h"
#include "tests/support/HostCommand.h"
#include "tests/support/IniEdit.h"
#include "tests/support/LabelReach.h"
#include "tests/support/PdfPages.h"
#include "tests/support/PrintOptions.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VariedDataSets.h"

namespace {

namespace fs = std::filesystem;
using print_options::Plugin;

struct Print {
  std::string name;
  const char* library;
  const char* settings;
  const char* dataSet;
  const char* variation = "";  // a varied copy of the sample project (VariedDataSets.h); the sample when empty
  std::string pages = "";      // all when empty
  std::string sheets = "";     // of each page; all when empty
  std::vector<print_options::Write> writes = {};
  std::string options = "as shipped";
};

void PrintTo(const Print& print, std::ostream* out) { *out << print.name << " (" << print.options << ")"; }

const std::vector<const char*> kDataSets{"earthwork", "pavement", "surface"};

const char* Library(Plugin p) { return p == Plugin::LQN2100 ? LQN2100_LIBRARY : LQN2000_LIBRARY; }
const char* ShippedSettings(Plugin p) { return p == Plugin::LQN2100 ? LQN2100_SETTINGS : LQN2000_SETTINGS; }

Print FromTable(const print_options::Print& p) {
  Print print{p.name, Library(p.plugin), ShippedSettings(p.plugin), p.dataSet, "", p.pages, p.sheets, {},
              print_options::Describe(p)};
  for (const auto& [o, c] : p.choices)
    for (const print_options::Write& w : print_options::OptionsOf(p.plugin)[o].choices[c].writes)
      print.writes.push_back(w);
  return print;
}

std::vector<Print> Prints() {
  std::vector<Print> prints;
  for (const char* set : kDataSets) {
    const auto add = [&](const std::string& name, const char* library, const char* settings) {
      prints.push_back({name + "_" + set, library, settings, set});
    };
    add("LQN2100", LQN2100_LIBRARY, LQN2100_SETTINGS);
    add("LQN2000", LQN2000_LIBRARY, LQN2000_SETTINGS);
    add("DataTablePage", LQN2100_LIBRARY, LQN2100_TEST_PAGES "/DataTablePage");
    add("GraphPage", LQN2100_LIBRARY, LQN2100_TEST_PAGES "/GraphPage");
    add("HistogramPage", LQN2100_LIBRARY, LQN2100_TEST_PAGES "/HistogramPage");
    add("VerticalGraphPage", LQN2100_LIBRARY, LQN2100_TEST_PAGES "/VerticalGraphPage");
  }
  for (Plugin plugin : {Plugin::LQN2100, Plugin::LQN2000}) {
    for (const print_options::Print& p : print_options::EachChoice(plugin, kDataSets)) prints.push_back(FromTable(p));
    for (const print_options::Print& p : print_options::EveryPair(plugin, kDataSets)) prints.push_back(FromTable(p));
    // The three free lines at the percentages the dialog offers first.
    for (const print_options::Print& p :
         print_options::Together(plugin, "free_lines", {{"free1", "80"}, {"free2", "50"}, {"free3", "20"}}, kDataSets))
      prints.push_back(FromTable(p));
  }
  for (const varied::Variation& v : varied::Variations()) {
    // The pages of tables and charts.
    prints.push_back({std::string("LQN2100_") + v.name, LQN2100_LIBRARY, LQN2100_SETTINGS, "earthwork", v.name, "2-6"});
    prints.push_back({std::string("LQN2000_") + v.name, LQN2000_LIBRARY, LQN2000_SETTINGS, "earthwork", v.name, "4-8"});
  }
  return prints;
}

class ClearTexts : public HostCommandTest, public testing::WithParamInterface<Print> {
protected:
  // The print's settings, a copy with its keys written where it has any.
  std::string Settings(const Print& print) const {
    if (print.writes.empty()) return print.settings;
    const fs::path settings = dir_ / "settings";
    fs::copy(print.settings, settings, fs::copy_options::recursive);
    for (const print_options::Write& w : print.writes) {
      const fs::path file = settings / "Yek/Prf3/Sys" / w.file;
      std::string text = TempFolder::ReadFile(file);
      SetIniValue(text, w.section, w.key, w.value);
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

TEST_P(ClearTexts, EveryTextStandsClearAndEveryLabelBesideItsLine) {
  const Print& print = GetParam();
  const std::string pdf = dir_ / "print.pdf";
  std::vector<std::string> args{"--output", pdf, "--settings", Settings(print)};
  if (!print.pages.empty()) args.insert(args.end(), {"--pages", print.pages});
  if (!print.sheets.empty()) args.insert(args.end(), {"--sheets", print.sheets});
  args.insert(args.end(), {print.library, DataSet(print)});
  const HostOutcome r = RunHostProgram(LQN_HOST_PROGRAM, args, dir_ / "stderr.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const int pages = static_cast<int>(PdfPageSizes(pdf).size());
  ASSERT_GT(pages, 0);
  std::string listing;
  for (int n = 1; n <= pages; ++n) {
    const text_on_fill::Picture picture = PagePicture(pdf, n, dir_ / "page.svg");
    for (const std::string& fault : UnclearTexts(picture, pdf, n)) listing += "\n" + fault;
    for (const std::string& fault : LabelsAwayFromTheirLines(picture, PdfWords(pdf, n), n)) listing += "\n" + fault;
  }
  EXPECT_TRUE(listing.empty()) << print.options << ": texts that cannot be read or are read against another line:"
                               << listing;
}

INSTANTIATE_TEST_SUITE_P(EachPrint, ClearTexts, testing::ValuesIn(Prints()),
                         [](const testing::TestParamInfo<Print>& info) { return info.param.name; });

}  // namespace
