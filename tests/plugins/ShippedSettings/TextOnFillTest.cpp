// Every text that both plug-ins print on a fill (an item's band or title
// column, a chart's label column, a sketch symbol's box, a scripted cell's
// fill, a legend's name cell, a white box) contrasts at least 3:1 with it:
// the built host prints each data set of the sample project with the
// shipped settings, the items coloured black, red, blue, navy and purple,
// in full colour ("標準") and in the pale colours ("淡色"), and with two
// settings folders kept with LQN2100's tests; every page's glyphs are
// measured against the fill under them. On LQN2100's capability chart the
// labels whose colour tells their kind keep it on the items' fills.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/HostCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextOnFill.h"

namespace {

namespace fs = std::filesystem;

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kNavy{0, 0, 128}, kPurple{128, 0, 128};

struct Plugin {
  const char* code;
  const char* library;
};
const Plugin kLqn2100{"LQN2100", LQN2100_LIBRARY};
const Plugin kLqn2000{"LQN2000", LQN2000_LIBRARY};

// One text of a settings file replaced by another.
struct Edit {
  const char* file;  // below the settings folder
  const char* from;
  const char* to;
};

// A print of a data set with a settings folder, its items coloured in their
// order ("KC <n>"), in full colour (item colouring "KF" 1) or pale (2).
struct ColouredPrint {
  const Plugin* plugin;
  const char* name;  // of the settings folder
  const char* settings;
  const char* dataSet;
  int colouring;
  std::vector<Rgb> colours;
  std::vector<Edit> edits;
};

void PrintTo(const ColouredPrint& run, std::ostream* out) {
  *out << run.plugin->code << " " << run.name << " " << run.dataSet << (run.colouring == 1 ? " full" : " pale");
}

// The capability chart's title columns filled with the items' colours too.
const Edit kSwatches{"Yek/Prf3/Sys/LQN21005.ini", "IsBrushSKmk=False", "IsBrushSKmk=True"};

// Each of the five colours in full colour on the earthwork data set's five
// items, and pale on the other two data sets' items; the scripted cells'
// fills and the legend's item names of LQN2100's settings kept with its
// tests.
const ColouredPrint kPrints[] = {
    {&kLqn2100, "shipped", LQN2100_SETTINGS, "earthwork.json", 1, {kBlack, kRed, kBlue, kNavy, kPurple}, {kSwatches}},
    {&kLqn2100, "shipped", LQN2100_SETTINGS, "pavement.json", 2, {kRed, kNavy, kPurple}, {kSwatches}},
    {&kLqn2100, "shipped", LQN2100_SETTINGS, "surface.json", 2, {kBlack, kBlue}, {kSwatches}},
    {&kLqn2100, "scripted", LQN2100_SCRIPTED_SETTINGS, "earthwork.json", 1, {kBlack, kRed, kBlue, kNavy, kPurple}, {}},
    {&kLqn2100, "legend", LQN2100_LEGEND_SETTINGS, "earthwork.json", 1, {kBlack, kRed, kBlue, kNavy, kPurple}, {}},
    {&kLqn2000, "shipped", LQN2000_SETTINGS, "earthwork.json", 1, {kBlack, kRed, kBlue, kNavy, kPurple}, {}},
    {&kLqn2000, "shipped", LQN2000_SETTINGS, "pavement.json", 2, {kRed, kNavy, kPurple}, {}},
    {&kLqn2000, "shipped", LQN2000_SETTINGS, "surface.json", 2, {kBlack, kBlue}, {}},
};

// A colour as a settings file writes it: "$BBGGRR".
std::string SettingsColour(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "$%02X%02X%02X", c.b, c.g, c.r);
  return text;
}

// A colour as the pale colouring prints it: half way to white.
Rgb Pale(Rgb c) { return {(c.r + 256) / 2, (c.g + 256) / 2, (c.b + 256) / 2}; }

class TextOnFill : public HostCommandTest, public testing::WithParamInterface<ColouredPrint> {
protected:
  // A copy of the run's settings folder, edited, whose common settings
  // colour the items as the run does.
  std::string ColouredSettings(const ColouredPrint& run) const {
    const std::string settings = dir_ / "settings";
    fs::copy(run.settings, settings, fs::copy_options::recursive);
    for (const Edit& edit : run.edits) {
      const std::string file = settings + "/" + edit.file;
      std::string text = TempFolder::ReadFile(file);
      const size_t at = text.find(edit.from);
      EXPECT_NE(at, std::string::npos) << edit.from;
      if (at != std::string::npos) text.replace(at, std::string_view(edit.from).size(), edit.to);
      TempFolder::WriteFile(file, text);
    }
    const std::string file = settings + "/Yek/Prf3/Sys/" + run.plugin->code + "0.ini";
    std::istringstream lines(TempFolder::ReadFile(file));
    std::string text;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("KF=", 0) == 0 || line.rfind("KC ", 0) == 0) continue;
      text += line + "\n";
      if (line != "[Common Setting]\r") continue;
      text += "KF=" + std::to_string(run.colouring) + "\r\n";
      for (size_t n = 0; n < run.colours.size(); ++n)
        text += "KC " + std::to_string(n + 1) + "=" + SettingsColour(run.colours[n]) + "\r\n";
    }
    TempFolder::WriteFile(file, text);
    return settings;
  }
};

TEST_P(TextOnFill, EveryTextOnAFillContrastsAtLeastThreeToOneWithIt) {
  const ColouredPrint& run = GetParam();
  const std::string pdf = dir_ / "print.pdf";
  const HostOutcome r =
      RunHostProgram(LQN_HOST_PROGRAM,
                     {"--output", pdf, "--settings", ColouredSettings(run), run.plugin->library,
                      std::string(LQN_SAMPLES_DIR) + "/Data/K001/" + run.dataSet},
                     dir_ / "stderr.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const size_t pages = PdfPageSizes(pdf).size();
  ASSERT_GT(pages, 0u);
  // How many glyphs stand on each item's colour.
  std::vector<std::pair<Rgb, int>> onItems;
  for (const Rgb& c : run.colours) onItems.emplace_back(run.colouring == 1 ? c : Pale(c), 0);
  std::set<std::string> illegible;
  for (int n = 1; n <= static_cast<int>(pages); ++n) {
    std::vector<PdfWord> words;
    for (const GlyphOnFill& g : GlyphsOnFills(pdf, n, dir_ / "page.svg")) {
      for (auto& [colour, count] : onItems) count += g.fill == colour;
      const double ratio = ContrastRatio(g.ink, g.fill);
      if (ratio >= 3) continue;
      if (words.empty()) words = PdfWords(pdf, n);
      std::ostringstream text;
      text << "page " << n << ": " << WordOf(words, g) << " in " << g.ink << " on " << g.fill << ", "
           << std::setprecision(2) << ratio << ":1";
      illegible.insert(text.str());
    }
  }
  std::string listing;
  for (const std::string& text : illegible) listing += "\n" + text;
  EXPECT_TRUE(illegible.empty()) << "texts that cannot be read:" << listing;
  for (const auto& [colour, count] : onItems) EXPECT_GT(count, 0) << "no text on " << colour;
}

INSTANTIATE_TEST_SUITE_P(EachPluginAndDataSet, TextOnFill, testing::ValuesIn(kPrints));

// LQN2100's capability chart (page 5) with the title columns of the items
// filled red, in full colour and pale: the labels of the standard value
// (red), of the control value (blue) and of the mean (green) keep their
// colours, each at 3:1 or more against what stands behind it.
class KindColoursOnFill : public TextOnFill {};

TEST_P(KindColoursOnFill, TheLimitsAndTheMeansLabelsKeepTheirColoursLegibly) {
  const ColouredPrint& run = GetParam();
  const std::string pdf = dir_ / "print.pdf";
  const HostOutcome r =
      RunHostProgram(LQN_HOST_PROGRAM,
                     {"--output", pdf, "--pages", "5", "--settings", ColouredSettings(run), run.plugin->library,
                      std::string(LQN_SAMPLES_DIR) + "/Data/K001/" + run.dataSet},
                     dir_ / "stderr.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(PdfPageSizes(pdf).size(), 1u);
  const Rgb kGreen{0, 128, 0};
  std::map<std::string, int> legible;  // glyphs on a fill by their kind's colour
  for (const GlyphOnFill& g : GlyphsOnFills(pdf, 1, dir_ / "page.svg")) {
    for (const auto& [name, colour] : {std::pair{"red", kRed}, {"blue", kBlue}, {"green", kGreen}}) {
      if (g.ink != colour) continue;
      EXPECT_GE(ContrastRatio(g.ink, g.fill), 3) << name << " on " << g.fill;
      ++legible[name];
    }
  }
  for (const char* name : {"red", "blue", "green"}) EXPECT_GT(legible[name], 0) << "no " << name << " label on a fill";
}

INSTANTIATE_TEST_SUITE_P(
    ItemsRedAndPaleRed, KindColoursOnFill,
    testing::Values(
        ColouredPrint{&kLqn2100, "shipped", LQN2100_SETTINGS, "earthwork.json", 1, std::vector<Rgb>(5, kRed), {}},
        ColouredPrint{&kLqn2100, "shipped", LQN2100_SETTINGS, "earthwork.json", 2, std::vector<Rgb>(5, kRed), {}}));

}  // namespace
