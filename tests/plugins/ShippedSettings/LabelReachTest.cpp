// The reader of chart labels finds a label read against another line from
// the page alone: a chart of a scale 「＋20」 to 「－20」 every 10 points,
// dotted rulings between, limit lines at ±15, and a label under test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/IniEdit.h"
#include "tests/support/LabelReach.h"

namespace {

using text_on_fill::Picture;
using text_on_fill::Stroke;

// The scale's zero stands at 300; a step of 10 is 20 points high.
double HeightOf(double value) { return 300 - 2 * value; }

Stroke Across(double y, bool dashed, Rgb colour, size_t order) {
  const text_on_fill::Outline outline{{{100, y}, {500, y}}};
  return {outline, text_on_fill::BoxOf(outline), {-1e300, -1e300, 1e300, 1e300}, colour, dashed, order};
}

// A word of the given height, its middle at y, its left edge at x.
PdfWord Word(const std::string& text, double x, double y, double size = 8) {
  return {text, x, y - size / 2, x + 4 * static_cast<double>(text.size()), y + size / 2};
}

struct Chart {
  Picture picture;
  std::vector<PdfWord> words;
};

Chart ScaleWithLimits() {
  Chart chart;
  size_t order = 0;
  const char* const kLabels[] = {"+20", "+10", "0", "-10", "-20"};
  for (int i = 0; i < 5; ++i) {
    const double value = 20 - 10 * i;
    chart.picture.strokes.push_back(Across(HeightOf(value), value != 0, {0, 0, 0}, order++));
    chart.words.push_back(Word(kLabels[i], 97 - 4 * static_cast<double>(std::string(kLabels[i]).size()), HeightOf(value)));
  }
  for (const double limit : {15.0, -15.0})
    chart.picture.strokes.push_back(Across(HeightOf(limit), false, {255, 0, 0}, order++));
  return chart;
}

std::vector<std::string> Faults(const Chart& chart) { return LabelsAwayFromTheirLines(chart.picture, chart.words, 1); }

TEST(LabelReach, ALabelBesideItsOwnLineIsClear) {
  Chart chart = ScaleWithLimits();
  chart.words.push_back(Word("+15", 505, HeightOf(15)));
  chart.words.push_back(Word("-15", 505, HeightOf(-15) + 4));  // just below its line
  EXPECT_EQ(Faults(chart), std::vector<std::string>{});
}

TEST(LabelReach, ALabelLevelWithALineTheScaleNamesIsReadAgainstIt) {
  Chart chart = ScaleWithLimits();
  chart.words.push_back(Word("+15", 505, HeightOf(11.5), 10));
  ASSERT_EQ(Faults(chart).size(), 1u);
  EXPECT_NE(Faults(chart)[0].find("level with the line at 280.0"), std::string::npos) << Faults(chart)[0];
}

TEST(LabelReach, APercentLabelNamesTheLineAtItsShareOfALimit) {
  Chart chart = ScaleWithLimits();
  chart.picture.strokes.push_back(Across(HeightOf(12), true, {128, 128, 128}, 99));  // 80 % of 15
  chart.words.push_back(Word("+15", 505, HeightOf(15)));
  chart.words.push_back(Word("+80%", 505, HeightOf(12)));
  EXPECT_EQ(Faults(chart), std::vector<std::string>{});
  chart.words.back() = Word("+80%", 505, HeightOf(15) - 6);
  EXPECT_EQ(Faults(chart).size(), 1u);
}

// A percentage label level with the share of a limit line whose label the
// chart does not print (it yielded), or prints by its edge below the scale's
// column, or only in a table beside it.
TEST(LabelReach, APercentLabelNamesTheShareOfALimitLineDrawn) {
  for (const double x : {-1.0, 20.0, 505.0}) {
    Chart chart = ScaleWithLimits();
    chart.picture.strokes.push_back(Across(HeightOf(-30), false, {0, 0, 255}, 98));
    chart.picture.strokes.push_back(Across(HeightOf(-12), true, {128, 128, 128}, 99));   // 80 % of 15
    chart.picture.strokes.push_back(Across(HeightOf(-24), true, {128, 128, 128}, 100));  // 80 % of 30
    chart.words.push_back(Word("-15", 505, HeightOf(-15)));
    if (x >= 0) chart.words.push_back(Word("-30", x, HeightOf(-30) + 2));
    chart.words.push_back(Word("80%", 505, HeightOf(-24) - 0.5));
    EXPECT_EQ(Faults(chart), std::vector<std::string>{}) << "-30 at " << x;
  }
}

TEST(LabelReach, ALabelAtThreeFifthsOfTheSmallestScaleNumbersIsReadable) {
  Chart chart = ScaleWithLimits();
  chart.words.front() = Word("+20", 85, HeightOf(20), 10);
  chart.words.push_back(Word("+15", 505, HeightOf(15), 4.8));
  EXPECT_EQ(Faults(chart), std::vector<std::string>{});
}

TEST(LabelReach, ALabelFarFromItsLineOrTooSmallIsReported) {
  Chart chart = ScaleWithLimits();
  chart.words.push_back(Word("-15", 505, HeightOf(-4)));
  chart.words.push_back(Word("+15", 505, HeightOf(15), 4));
  const std::vector<std::string> faults = Faults(chart);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("away from its line"), std::string::npos) << faults[0];
  EXPECT_NE(faults[1].find("too small"), std::string::npos) << faults[1];
}

TEST(IniEdit, AKeyIsReplacedInItsSectionOrAddedAtItsEnd) {
  std::string text = "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nx=3\r\n";
  SetIniValue(text, "B", "x", "4");
  SetIniValue(text, "A", "z", "5");
  SetIniValue(text, "C", "w", "6");
  EXPECT_EQ(text, "[A]\r\nx=1\r\ny=2\r\nz=5\r\n\r\n[B]\r\nx=4\r\n\r\n[C]\r\nw=6\r\n");
}

}  // namespace
