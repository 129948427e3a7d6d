// The host program printing data sets a user brings with the plug-in's
// shipped settings: what a reader sees of them on the printed sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/SamplePrint.h"
#include "tests/support/VariedDataSets.h"

namespace {

namespace fs = std::filesystem;

class VariedPrint : public HostCommandTest {
protected:
  // The earthwork data set of the sample project changed by the variation
  // named, printed with the shipped settings into pdf (further options
  // before); the data set's file.
  std::string Print(const std::string& variation, const std::string& pdf, const std::vector<std::string>& options) {
    dir_.MakeDir("project");
    const std::string set = varied::VariedProject(dir_ / "project", varied::Named(variation)) + "/earthwork.json";
    std::vector<std::string> args = options;
    args.insert(args.end(), {"--output", pdf, "--settings", LQN2100_SETTINGS, LQN2100_LIBRARY, set});
    const HostOutcome r = RunHostProgram(LQN_HOST_PROGRAM, args, dir_ / "stderr.txt");
    EXPECT_EQ(r.status, 0) << r.err;
    return set;
  }
};

// Station names with a chainage ("No.122+14.50") print whole on the list,
// each one word on its line: none is broken inside its number.
TEST_F(VariedPrint, TheListPrintsEveryStationNameWhole) {
  const std::string pdf = dir_ / "list.pdf";
  const std::string set = Print("station_names", pdf, {"--pages", "3"});
  std::set<std::string> words;
  for (int sheet : {1, 2})
    for (const PdfWord& word : PdfWords(pdf, sheet)) words.insert(word.text);
  const nlohmann::json points = nlohmann::json::parse(std::ifstream(set))["points"];
  ASSERT_FALSE(points.empty());
  for (const nlohmann::json& point : points) EXPECT_TRUE(words.count(point["name"])) << point["name"];
}

// A design of 7.250 at every point and differences averaging 7.7 mm: the
// summary's design average prints one decimal (7.3, which rounded 50 mm
// away), while the measured average, computed from the design and
// difference averages, prints the measured values' three decimals true:
// 7.258, not 7.3 + 0.0077 = 7.308.
TEST_F(VariedPrint, TheSummarysMeasuredAverageIsTrueToItsThreeDecimals) {
  const std::string pdf = dir_ / "summary.pdf";
  Print("one_design", pdf, {"--pages", "2"});
  const std::string text = PdfPageText(pdf, 1);
  EXPECT_NE(text.find("7.258"), std::string::npos) << text;
  EXPECT_EQ(text.find("7.308"), std::string::npos) << text;
}

}  // namespace
