// The eleven shipped forms of LQN2100 printed end to end: the built host
// program with the built plug-in and its shipped settings on a copy of the
// sample project, as the README's main command prints it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/rtl/Encoding.h"
#include "tests/support/FreeValueCaption.h"
#include "tests/support/HostCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/PngArea.h"
#include "tests/support/SealNotes.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The project's 工事名１, as pdftotext gives it without blanks.
const std::string kProjectName = reinterpret_cast<const char*>(u8"国道１２３号東山地区改良工事");

struct Form {
  int page;
  const char* id;
  const char8_t* title;
};

void PrintTo(const Form& form, std::ostream* out) { *out << form.id; }

// The shipped forms' page order and titles.
const Form kForms[] = {{1, "Hyoushi", u8"出来形管理表"},
                       {2, "SoukatsuHyo", u8"測定結果総括表"},
                       {3, "IchiranHyo", u8"測定結果一覧表"},
                       {4, "KanrizuHyo", u8"出来形管理図表"},
                       {5, "KouteiNouryokuzu", u8"出来形管理図（工程能力図）"},
                       {6, "DosuHyo", u8"度数表"},
                       {7, "KakuninNegai", u8"確認願"},
                       {8, "TachiaiNegai", u8"立会願"},
                       {9, "TachiaiNegai2", u8"立会願"},
                       {10, "Hyoushi2", u8"出来形管理表"},
                       {11, "HyoushiMie", u8"出来形管理表"}};
constexpr int kFormCount = 11;

std::string U(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The text of a whole PDF file without blanks and line breaks.
std::string PdfText(const std::string& pdf) {
  std::string text = Command("pdftotext -layout '" + pdf + "' -");
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
  return text;
}

// The text of an area of page n of a PDF, in points from the page's top
// left corner, without blanks and line breaks.
std::string PdfAreaText(const std::string& pdf, int n, int x, int y, int width, int height) {
  std::string text = Command("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " -x " +
                             std::to_string(x) + " -y " + std::to_string(y) + " -W " + std::to_string(width) +
                             " -H " + std::to_string(height) + " '" + pdf + "' -");
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
  return text;
}

// The left edge, in points, of the first word of page n of a PDF that is
// word (UTF-8); -1 when there is none.
double PdfWordLeft(const std::string& pdf, int n, const std::string& word) {
  const std::string boxes =
      Command("pdftotext -bbox -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -");
  const size_t end = boxes.find(">" + word + "</word>");
  if (end == std::string::npos) return -1;
  const size_t at = boxes.rfind("xMin=\"", end);
  return at == std::string::npos ? -1 : std::stod(boxes.substr(at + 6));
}

// The blank-separated words of each line of page n of a PDF.
std::vector<std::vector<std::string>> PdfPageLines(const std::string& pdf, int n) {
  std::istringstream text(
      Command("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -"));
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(text, line);) {
    std::istringstream words(line);
    lines.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
  }
  return lines;
}

// The words of the first line of the page whose words, joined, begin with label.
std::vector<std::string> RowOf(const std::vector<std::vector<std::string>>& lines, const std::string& label) {
  for (const auto& words : lines) {
    std::string joined;
    for (const std::string& w : words) joined += w;
    if (joined.rfind(label, 0) == 0) return words;
  }
  return {};
}

// A number rounded to decimals, a half away from zero, after removing the
// noise of binary arithmetic below the millionth.
double Rounded(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(std::round(x * scale * 1e6) / 1e6) / scale;
}

// The number a word writes, with a full-width sign or none; nothing for a
// word that is not a number. decimals: the digits after its point.
std::optional<double> NumberOf(const std::string& word, int& decimals) {
  const std::string plus = reinterpret_cast<const char*>(u8"＋"), minus = reinterpret_cast<const char*>(u8"－");
  std::string digits = word;
  double sign = 1;
  if (digits.rfind(plus, 0) == 0) digits.erase(0, plus.size());
  if (digits.rfind(minus, 0) == 0) digits.erase(0, minus.size()), sign = -1;
  if (digits.empty() || digits.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
  const size_t point = digits.find('.');
  decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
  return sign * std::stod(digits);
}

// Whether the values appear in words in this order, each as a number equal
// to the value rounded to the decimals the word prints (at least
// minDecimals).
bool InOrder(const std::vector<std::string>& words, const std::vector<double>& values, int minDecimals = 0) {
  auto at = words.begin();
  for (double v : values) {
    at = std::find_if(at, words.end(), [&](const std::string& w) {
      int decimals = 0;
      const std::optional<double> n = NumberOf(w, decimals);
      return n && decimals >= minDecimals && std::fabs(*n - Rounded(v, decimals)) < 1e-9;
    });
    if (at == words.end()) return false;
    ++at;
  }
  return true;
}

// ---- the statistics of an item, computed from the data set's JSON --------

struct Statistics {
  double average, maximum, minimum, mode, count, deviation;
};

// The statistics of the first measured series' differences of a plain item
// (whole-number difference format), under the host's rules: differences
// rounded, the smallest of the most frequent values, the deviation divided
// by n - 1.
Statistics DifferenceStatistics(const json& set, size_t item) {
  const json& it = set["items"][item];
  const double factor = it.value("differenceFactor", 1.0);
  std::vector<double> d;
  for (const json& point : set["points"]) {
    if (!point["values"].contains(it["id"].get<std::string>())) continue;
    const json& cell = point["values"][it["id"].get<std::string>()];
    if (cell["design"].is_null() || cell["measured"].empty() || cell["measured"][0].is_null()) continue;
    d.push_back(Rounded(factor * (cell["measured"][0].get<double>() - cell["design"].get<double>()), 0));
  }
  double sum = 0;
  std::map<double, int> counts;
  for (double x : d) sum += x, ++counts[x];
  const double mean = sum / static_cast<double>(d.size());
  double squares = 0;
  for (double x : d) squares += (x - mean) * (x - mean);
  const auto mode = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return {mean,
          *std::max_element(d.begin(), d.end()),
          *std::min_element(d.begin(), d.end()),
          mode->first,
          static_cast<double>(d.size()),
          std::sqrt(squares / static_cast<double>(d.size() - 1))};
}

json ReadJson(const std::string& path) { return json::parse(std::ifstream(path)); }

// The number of pixels of a picture's area (in inches from its top left
// corner) that are red like seal ink.
int RedPixels(const std::string& png, double left, double top, double right, double bottom, int dpi) {
  return PixelsIn(png, left, top, right, bottom, dpi,
                  [](int r, int g, int b) { return r > 150 && g < 110 && b < 110; });
}

// A copy of the sample project (project files, data sets with their
// settings, sketches and electronic seals) to print.
class ShippedFormsPrint : public HostCommandTest {
protected:
  void SetUp() override {
    HostCommandTest::SetUp();
    dir_.MakeDir("project");
    for (const char* folder : {"KOJ", "Data", "EInkan"})
      fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, dir_.path() / "project" / folder, fs::copy_options::recursive);
  }

  std::string DataSet(const std::string& name) const { return dir_ / ("project/Data/K001/" + name); }

  // The host program with the plug-in and its shipped settings, as the
  // README's main command runs it, printing the data set with the options.
  HostOutcome Print(const std::string& set, const std::vector<std::string>& options) const {
    std::vector<std::string> args = options;
    args.insert(args.end(), {LQN2100_LIBRARY, DataSet(set)});
    return RunHostProgram(LQN_HOST_PROGRAM, args, dir_ / "stderr.txt");
  }

  // A copy of the shipped settings in the folder name with one file of it
  // (a path below the settings folder) edited: in each pair, the first text
  // replaced by the second. The folder.
  std::string EditedSettings(const std::string& name, const std::string& file,
                             const std::vector<std::pair<std::string, std::string>>& edits) const {
    const std::string settings = dir_ / name;
    fs::copy(LQN2100_SETTINGS, settings, fs::copy_options::recursive);
    std::string text = TempFolder::ReadFile(settings + "/" + file);
    for (const auto& [from, to] : edits) {
      const size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    TempFolder::WriteFile(settings + "/" + file, text);
    return settings;
  }

  // Prints every form of the data set as pictures, failing the test when
  // the host fails, says other than said or a form has no sheet.
  void ExpectEveryForm(const std::string& set, const std::string& said = "") const {
    SCOPED_TRACE(set);
    const std::string pictures = dir_ / ("png-" + set);
    const HostOutcome r = Print(set, {"--png", pictures, "--dpi", "10", "--sheets", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, said);
    for (int page = 1; page <= kFormCount; ++page)
      EXPECT_TRUE(fs::is_regular_file(pictures + "/LQN2100-p" + std::to_string(page) + "-s1.png")) << page;
    EXPECT_FALSE(fs::is_regular_file(pictures + "/LQN2100-p" + std::to_string(kFormCount + 1) + "-s1.png"));
  }
};

// The main command: every form in one PDF file that passes a structure check
// and embeds every font. The earthwork data set (5 items, 30 survey points,
// a sketch) makes a cover, one summary sheet, 2 list sheets (20 points a
// sheet), 2 chart-table sheets per item (20 points, then 30), one
// capability-chart sheet (40 points), a frequency sheet per item and one
// sheet of each of the other five forms.
TEST_F(ShippedFormsPrint, TheMainCommandPrintsEveryFormIntoOneSoundFile) {
  const std::string pdf = dir_ / "sample.pdf";
  const HostOutcome r = Print("earthwork.json", {"--output", pdf});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  constexpr PaperPt kA3Landscape{1190.55, 841.89}, kA4Portrait{595.28, 841.89};
  std::vector<PaperPt> sizes(20, kA3Landscape);
  sizes.insert(sizes.end(), {kA4Portrait, kA4Portrait, kA4Portrait, kA3Landscape, kA3Landscape});
  ExpectSizes(PdfPageSizes(pdf), sizes);

  EXPECT_EQ(Command("qpdf --check '" + pdf + "' >/dev/null 2>&1; echo $?"), "0\n");
  std::istringstream fonts(Command("pdffonts '" + pdf + "'"));
  int listed = 0;
  for (std::string line; std::getline(fonts, line);) {
    if (line.rfind("name", 0) == 0 || line.rfind("----", 0) == 0) continue;
    ++listed;
    // The columns: name, type (one or two words), encoding, emb, sub, uni, object, ID.
    std::istringstream words(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    ASSERT_GE(w.size(), 7u) << line;
    EXPECT_EQ(w[w.size() - 5], "yes") << line;
  }
  EXPECT_GT(listed, 0);
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

class ShippedFormText : public ShippedFormsPrint, public testing::WithParamInterface<Form> {};

// Each form printed alone: the project's name and the form's title, and
// what the form shows of the earthwork data set.
TEST_P(ShippedFormText, TheFormShowsTheProjectItsTitleAndItsData) {
  const Form& form = GetParam();
  const std::string pdf = dir_ / "form.pdf";
  const HostOutcome r = Print("earthwork.json", {"--output", pdf, "--pages", std::to_string(form.page)});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string text = PdfText(pdf);
  std::vector<std::string> expected{kProjectName, U(form.title)};
  const json set = ReadJson(DataSet("earthwork.json"));
  const std::string item = set["items"][0]["name"];
  switch (form.page) {
    case 1:  // the three related data sets
      for (const char* related : {"earthwork.json", "pavement.json", "surface.json"}) {
        const json other = ReadJson(DataSet(related));
        expected.insert(expected.end(), {other["workType"], other["category"]});
      }
      break;
    case 3: {  // the second point's name and design value, the first point's measured value
      const std::string id = set["items"][0]["id"];
      char design[32], measured[32];
      std::snprintf(design, sizeof design, "%.3f", set["points"][1]["values"][id]["design"].get<double>());
      std::snprintf(measured, sizeof measured, "%.3f", set["points"][0]["values"][id]["measured"][0].get<double>());
      ASSERT_EQ(set["items"][0]["valueFormat"], "%.3f");
      expected.insert(expected.end(), {set["points"][1]["name"], design, measured});
      break;
    }
    case 2:
    case 4:
    case 5:
    case 6: expected.push_back(item); break;
    case 7:
    case 8: expected.insert(expected.end(), {set["workType"], set["category"]}); break;
    default: break;
  }
  for (const std::string& e : expected) EXPECT_NE(text.find(e), std::string::npos) << form.id << ": " << e;
}

// The cover with the orderer and the attachment list names the frequency
// table 度数表, and its orderer's line carries the project's office, which
// the cover of the related data sets prints as the orderer.
TEST_F(ShippedFormsPrint, TheOrdererAndAttachmentCoverNamesTheFormsAndTheOrderer) {
  const std::string pdf = dir_ / "cover.pdf";
  const HostOutcome r = Print("earthwork.json", {"--output", pdf, "--pages", "11"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string office = U(u8"東山河川国道事務所");
  bool ordererLine = false;
  for (const auto& words : PdfPageLines(pdf, 1)) {
    std::string joined;
    for (const std::string& w : words) joined += w;
    ordererLine = ordererLine || joined.find(U(u8"発注者") + office) != std::string::npos;
  }
  EXPECT_TRUE(ordererLine);
  EXPECT_FALSE(RowOf(PdfPageLines(pdf, 1), U(u8"度数表")).empty());
  EXPECT_EQ(PdfText(pdf).find(U(u8"工度数表")), std::string::npos);
}

// An overlay text of a size far beyond any sheet prints at the largest size
// a sheet can show, and the rest of the sheet with it.
TEST_F(ShippedFormsPrint, AnOverlayTextOfAHugeSizePrints) {
  const std::string huge = "584444" + std::string(400, '4') + "460";
  const std::string settings = EditedSettings(
      "settings", "Yek/Prf3/Frm/LQN21004.DAT",
      {{"[Form 67]\r\n", "[Form 67]\r\nCHAR S(80,17) E(86,17) CK" + huge + " CS0 SS2\r\n\"工事\"\r\n"}});
  const std::string pdf = dir_ / "chart.pdf";
  const HostOutcome r =
      Print("earthwork.json", {"--output", pdf, "--pages", "4", "--sheets", "1", "--settings", settings});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(PdfText(pdf).find(U(u8"出来形管理図表")), std::string::npos);
}

// The caption of the free value line (任意の線 of the detail dialog) stands
// whole in the title column left of the chart at its line's height, between
// the labels +35 and the average's +3.0, though the shipped chart gives its
// labels no width of their own; the longest caption the dialog takes is
// narrowed to stay inside the chart's frame.
TEST_F(ShippedFormsPrint, TheFreeValueCaptionStandsWholeInTheTitleColumn) {
  const struct {
    const char* value;
    const char* caption;
  } cases[] = {{"12.5", "管理線"}, {"25", "管理線上限値です"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    const std::string settings =
        EditedSettings(std::string("settings-") + c.value, "Yek/Prf3/Sys/LQN21004.ini",
                       {{"Grp.InputValueFlg=False\r\nGrp.InputValue=0\r\nGrp.InputValueText=$",
                         std::string("Grp.InputValueFlg=True\r\nGrp.InputValue=") + c.value +
                             "\r\nGrp.InputValueText=$" + c.caption}});
    const std::string pdf = dir_ / (std::string("chart-") + c.value + ".pdf");
    const HostOutcome r =
        Print("earthwork.json", {"--output", pdf, "--pages", "4", "--sheets", "1", "--settings", settings});
    ASSERT_EQ(r.status, 0) << r.err;
    // The title column from +50 down to -50; the chart's frame line ends
    // 80 points from the sheet's left edge.
    const std::string caption = rtl::Cp932ToUtf8(c.caption);
    const std::string labels = PdfAreaText(pdf, 1, 70, 250, 80, 150);
    EXPECT_NE(labels.find(U(u8"＋35") + caption + U(u8"＋3.0")), std::string::npos) << labels;
    EXPECT_GE(PdfWordLeft(pdf, 1, caption), 80);
  }
}

// The free value line's caption, short or long, stands clear of every other
// label left of the charts on the control chart table and on each item's
// chart of the process-capability chart (the line at +12.5 lies outside
// 法勾配's scale), moved off its line where the labels there leave no room.
TEST_F(ShippedFormsPrint, TheFreeValueCaptionOverlapsNoOtherLabel) {
  for (const char* caption : {"管理線", "許容範囲外注意線"}) {
    SCOPED_TRACE(caption);
    const std::string edit =
        std::string("Grp.InputValueFlg=True\r\nGrp.InputValue=12.5\r\nGrp.InputValueText=$") + caption;
    const std::string off = "Grp.InputValueFlg=False\r\nGrp.InputValue=0\r\nGrp.InputValueText=$";
    const std::string settings =
        EditedSettings(std::string("settings-") + caption, "Yek/Prf3/Sys/LQN21004.ini", {{off, edit}});
    const std::string capability = settings + "/Yek/Prf3/Sys/LQN21005.ini";
    std::string text = TempFolder::ReadFile(capability);
    ASSERT_NE(text.find(off), std::string::npos);
    text.replace(text.find(off), off.size(), edit);
    TempFolder::WriteFile(capability, text);
    const std::string pdf = dir_ / "charts.pdf";
    const HostOutcome r =
        Print("earthwork.json", {"--output", pdf, "--pages", "4,5", "--sheets", "1", "--settings", settings});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string word = rtl::Cp932ToUtf8(caption);
    for (const auto& [page, charts] : {std::pair{1, 1}, std::pair{2, 4}}) {
      const std::vector<PdfWord> words = PdfWords(pdf, page);
      int found = 0;
      for (const PdfWord& a : words) {
        if (a.text != word) continue;
        ++found;
        for (const PdfWord& b : words)
          EXPECT_TRUE(&a == &b || !Overlap(a, b)) << "page " << page << ": over " << b.text << " at " << b.top;
      }
      EXPECT_EQ(found, charts) << "page " << page;
    }
  }
}

// The longest caption of a free value line at +12.5 and at -8.5 on every
// sheet of the control chart table and of the process-capability chart of
// each data set: beside its line on its side of the chart's "0", clear of
// every other word. Each data set shows it on some chart of either page.
TEST_F(ShippedFormsPrint, TheFreeValueCaptionStandsOnItsLinesSideOnEveryChart) {
  const std::string caption = "許容範囲外注意線";
  const std::string off = "Grp.InputValueFlg=False\r\nGrp.InputValue=0\r\nGrp.InputValueText=$";
  for (const char* value : {"12.5", "-8.5"}) {
    const std::string edit =
        std::string("Grp.InputValueFlg=True\r\nGrp.InputValue=") + value + "\r\nGrp.InputValueText=$" + caption;
    const std::string settings =
        EditedSettings(std::string("settings") + value, "Yek/Prf3/Sys/LQN21004.ini", {{off, edit}});
    std::string capability = TempFolder::ReadFile(settings + "/Yek/Prf3/Sys/LQN21005.ini");
    ASSERT_NE(capability.find(off), std::string::npos);
    capability.replace(capability.find(off), off.size(), edit);
    TempFolder::WriteFile(settings + "/Yek/Prf3/Sys/LQN21005.ini", capability);
    for (const char* set : {"earthwork.json", "pavement.json", "surface.json"}) {
      SCOPED_TRACE(std::string(set) + " " + value);
      const std::string pdf = dir_ / "charts.pdf";
      const HostOutcome r = Print(set, {"--output", pdf, "--pages", "4,5", "--settings", settings});
      ASSERT_EQ(r.status, 0) << r.err;
      int captions = 0;
      for (int page = 1; page <= static_cast<int>(PdfPageSizes(pdf).size()); ++page)
        captions += ExpectCaptionsClearOnTheirSide(pdf, page, rtl::Cp932ToUtf8(caption), value[0] != '-');
      EXPECT_GT(captions, 0);
    }
  }
}

// The measurement list's header of an item coloured black shows the item's
// name and symbol in white; printed in black and white, no header is filled
// and the name prints black on the white sheet. The header of the first item
// (in inches from the sheet's top left corner, at 100 pixels an inch).
TEST_F(ShippedFormsPrint, TheListsHeaderOfAnItemColouredBlackShowsItsName) {
  struct Case {
    const char* name;
    const char* common;
    int minLight, maxDark;
  } cases[] = {{"black", "KF=1\r\nKC 1=$00000000\r\n", 10, 100000},
               {"mono", "MT=True\r\nKC 1=$00000000\r\n", 0, 1500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string settings =
        EditedSettings(std::string("settings-") + c.name, "Yek/Prf3/Sys/LQN21000.ini",
                       {{"[Common Setting]\r\nMT=False\r\nKF=1\r\n",
                         std::string("[Common Setting]\r\n") + c.common}});
    const HostOutcome r = Print("earthwork.json", {"--png", dir_ / c.name, "--dpi", "100", "--pages", "3", "--sheets",
                                                   "1", "--settings", settings});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string png = dir_ / (std::string(c.name) + "/LQN2100-p3-s1.png");
    const auto light = [](int r, int g, int b) { return r + g + b > 400; };
    const auto dark = [](int r, int g, int b) { return r + g + b < 200; };
    EXPECT_GT(PixelsIn(png, 1.9, 2.22, 3.8, 2.46, 100, light), c.minLight);
    EXPECT_LT(PixelsIn(png, 1.9, 2.22, 3.8, 2.46, 100, dark), c.maxDark);
  }
}

// The marks of the line-and-mark dialog's last five choices print from the
// shipped marker file: the capability chart's five items, each with its own
// mark, against the same sheet printed without marks. Each item's chart
// band (in inches from the sheet's top left corner) gains dark pixels at
// its points. At 100 pixels an inch: a plus's bars are as wide as a printed
// mark's halo, which rounds to nothing at lower resolutions.
TEST_F(ShippedFormsPrint, TheLastFiveMarksOfTheDialogPrint) {
  const auto print = [&](const std::string& name, char size) {
    std::vector<std::pair<std::string, std::string>> codes;
    for (int item = 1; item <= 5; ++item) {
      const int marker = 6 + item;  // 07 to 11
      codes.emplace_back("MK " + std::to_string(item) + "=10002012\r\n",
                         "MK " + std::to_string(item) + "=10" + (marker < 10 ? "0" : "") + std::to_string(marker) +
                             size + "012\r\n");
    }
    const std::string settings = EditedSettings(name, "Yek/Prf3/Sys/LQN21000.ini", codes);
    const HostOutcome r = Print("earthwork.json", {"--png", dir_ / (name + "-png"), "--dpi", "100", "--pages", "5",
                                                   "--sheets", "1", "--settings", settings});
    EXPECT_EQ(r.status, 0) << r.err;
    return dir_ / (name + "-png/LQN2100-p5-s1.png");
  };
  const std::string marked = print("marked", '3'), plain = print("plain", '0');
  const auto dark = [](int r, int g, int b) { return r + g + b < 200; };
  for (int item = 0; item < 5; ++item) {
    const double top = 3.55 + 1.5 * item, bottom = top + 1.4;
    const int gained =
        PixelsIn(marked, 3.3, top, 15.5, bottom, 100, dark) - PixelsIn(plain, 3.3, top, 15.5, bottom, 100, dark);
    EXPECT_GT(gained, 500) << "item " << item + 1;
  }
}

// The summary table prints an item's tolerances over all its survey points
// (the shipped tolerance value kvNormal): those of the first point's
// condition. 法長's first point lies below 5 m (−200, −160, −140), though
// most of its points lie under the percentage condition from 5 m.
TEST_F(ShippedFormsPrint, TheSummaryPrintsTheTolerancesOfTheFirstPointsCondition) {
  const std::string pdf = dir_ / "summary.pdf";
  const HostOutcome r = Print("earthwork.json", {"--output", pdf, "--pages", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = PdfPageLines(pdf, 1);
  const struct {
    const char8_t *row, *tolerance;
  } rows[] = {{u8"規格値", u8"－200"}, {u8"管理基準値", u8"－160"}, {u8"社内規格値", u8"－140"}};
  for (const auto& row : rows) {
    const std::vector<std::string> words = RowOf(lines, U(row.row));
    EXPECT_NE(std::find(words.begin(), words.end(), U(row.tolerance)), words.end()) << U(row.row);
  }
}

// A frame that gets no item keeps its title column beside empty item
// columns: the summary table's three lower frames (five items, frames of
// five), and the two frames without survey points on the second sheet of
// the chart table's first item. No title of the title column is spread
// over the frame: none of their letters stands right of the title column.
TEST_F(ShippedFormsPrint, FramesWithoutItemsKeepTheirTitleColumn) {
  const std::string pdf = dir_ / "frames.pdf";
  const HostOutcome r = Print("earthwork.json", {"--output", pdf, "--pages", "2,4", "--sheets", "1,2"});
  ASSERT_EQ(r.status, 0) << r.err;
  const struct {
    int page, x, y, width, height;
  } areas[] = {{1, 300, 350, 850, 450}, {3, 415, 400, 185, 300}, {3, 675, 400, 185, 300}};
  for (const auto& a : areas) {
    const std::string text = PdfAreaText(pdf, a.page, a.x, a.y, a.width, a.height);
    EXPECT_NE(text.find(U(u8"設計値")), std::string::npos) << a.page << " " << a.x;
    for (const char8_t* letter : {u8"項", u8"目", u8"格", u8"基", u8"準", u8"均", u8"偏", u8"内"})
      EXPECT_EQ(text.find(U(letter)), std::string::npos) << a.page << " " << a.x << " " << U(letter);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, ShippedFormText, testing::ValuesIn(kForms),
                         [](const testing::TestParamInfo<Form>& info) { return std::string(info.param.id); });

// The statistics rows of the summary table and of the chart table's first
// sheet, and the frequency table's average, agree with a calculation of
// their own from the data set's JSON.
TEST_F(ShippedFormsPrint, StatisticsAgreeWithTheDataSet) {
  const json set = ReadJson(DataSet("earthwork.json"));
  const std::string pdf = dir_ / "statistics.pdf";
  const HostOutcome r = Print("earthwork.json", {"--output", pdf, "--pages", "2,4,6", "--sheets", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The plain items of the summary table: 基準高, 幅, 法長.
  std::vector<Statistics> items;
  for (size_t i = 0; i < 3; ++i) items.push_back(DifferenceStatistics(set, i));
  const auto summary = PdfPageLines(pdf, 1);
  struct Row {
    const char8_t* label;
    double Statistics::*value;
  } rows[] = {{u8"平均値", &Statistics::average}, {u8"最大値", &Statistics::maximum},
              {u8"最小値", &Statistics::minimum}, {u8"最多値", &Statistics::mode},
              {u8"データ数", &Statistics::count},  {u8"標準偏差", &Statistics::deviation}};
  for (const Row& row : rows) {
    std::vector<double> values;
    for (const Statistics& s : items) values.push_back(s.*row.value);
    EXPECT_TRUE(InOrder(RowOf(summary, U(row.label)), values)) << "summary table, " << U(row.label);
    // The chart table's first sheet: the first item's statistics block.
    EXPECT_TRUE(InOrder(RowOf(PdfPageLines(pdf, 2), U(row.label)), {values[0]})) << "chart table, " << U(row.label);
  }
  // The frequency table writes the average of the differences, with
  // decimals beyond the differences' own.
  std::vector<std::string> words;
  for (const auto& line : PdfPageLines(pdf, 3)) words.insert(words.end(), line.begin(), line.end());
  EXPECT_TRUE(InOrder(words, {items[0].average}, 1)) << "frequency table";
}

// Every form prints for the project's other data sets, for a data set of one
// item and one survey point, and for one whose values are all missing at
// some points.
TEST_F(ShippedFormsPrint, EveryDataSetPrintsEveryForm) {
  json single = ReadJson(DataSet("earthwork.json"));
  const std::string first = single["items"][0]["id"];
  single["items"] = json::array({single["items"][0]});
  single["points"] = json::array({single["points"][0]});
  single["points"][0]["values"] = json{{first, single["points"][0]["values"][first]}};
  std::ofstream(DataSet("single.json")) << single.dump();
  json gaps = ReadJson(DataSet("earthwork.json"));
  for (size_t p : {0, 5, 6, 29}) gaps["points"][p]["values"] = json::object();
  std::ofstream(DataSet("gaps.json")) << gaps.dump();
  for (const char* set : {"pavement.json", "surface.json", "single.json", "gaps.json"}) ExpectEveryForm(set);
}

// The sample's seal prints in the first column of the seal column of each
// table, in red ink; without the project's seal folder every form prints
// without a seal and without an error, the missing seal file said once. The
// cover's seal column has none.
TEST_F(ShippedFormsPrint, TheTablesCarryTheSampleSealUnlessTheSealFolderIsMissing) {
  constexpr int kDpi = 100;
  const std::string missing =
      SealNotFoundNote(Utf8(u8"承認"), Utf8(u8"印鑑欄 0"), "EInkan/SHONIN.INB is missing or not a regular file");
  const auto redPictures = [&](const std::string& folder, const std::string& said) {
    const HostOutcome r = Print("earthwork.json", {"--png", dir_ / folder, "--dpi", std::to_string(kDpi),
                                                   "--sheets", "1", "--pages", "1-6"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, said);
    // Per page: red in the first column of the tables' seal column (x 11.8 to
    // 12.8 inches less the page's shift, the top 1.5 inches), red in the
    // other columns, red in the cover's seal column.
    std::vector<std::array<int, 3>> red;
    for (int page = 1; page <= 6; ++page) {
      const std::string png = dir_ / (folder + "/LQN2100-p" + std::to_string(page) + "-s1.png");
      red.push_back({RedPixels(png, 11.2, 0, 12.6, 1.5, kDpi), RedPixels(png, 12.6, 0, 16.5, 1.5, kDpi),
                     RedPixels(png, 12.0, 1.2, 15.2, 2.5, kDpi)});
    }
    return red;
  };
  const auto with = redPictures("with", "");
  fs::remove_all(dir_ / "project/EInkan");
  const auto without = redPictures("without", missing);
  for (int page = 2; page <= 6; ++page) {
    SCOPED_TRACE(page);
    EXPECT_GT(with[page - 1][0], 100);
    EXPECT_EQ(with[page - 1][1], 0);
    EXPECT_EQ(without[page - 1][0], 0);
    EXPECT_EQ(without[page - 1][1], 0);
  }
  EXPECT_EQ(with[0][2], 0);
  EXPECT_EQ(without[0][2], 0);
  ExpectEveryForm("earthwork.json", missing);
}

// The detail dialog stores the seal of a column only when one is chosen for
// it: a seal chosen under 照査 (the third column) with 承認 and 確認 empty
// prints in the third column of the table, and the others stay empty.
TEST_F(ShippedFormsPrint, ASealChosenAfterEmptyColumnsPrintsInItsColumn) {
  constexpr int kDpi = 100;
  const std::string settings = dir_ / "project/Data/K001/earthwork.INI";
  std::string ini = TempFolder::ReadFile(settings);
  const std::string first = "[LQN21000 EInkan Attribute 印鑑欄 0]";
  const size_t at = ini.find(first);
  ASSERT_NE(at, std::string::npos);
  ini.replace(at, first.size(), "[LQN21000 EInkan Attribute 印鑑欄 2]");
  TempFolder::WriteFile(settings, ini);
  const HostOutcome r = Print("earthwork.json", {"--png", dir_ / "png", "--dpi", std::to_string(kDpi), "--sheets", "1",
                                                 "--pages", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The four columns of the seal column, 承認 to 測定, from x 11.5 inches on.
  const std::string png = dir_ / "png/LQN2100-p2-s1.png";
  const double edges[] = {11.2, 12.5, 13.5, 14.5, 16.5};
  for (int column = 0; column < 4; ++column) {
    const int red = RedPixels(png, edges[column], 0, edges[column + 1], 1.5, kDpi);
    if (column == 2)
      EXPECT_GT(red, 100) << column;
    else
      EXPECT_EQ(red, 0) << column;
  }
}

}  // namespace
