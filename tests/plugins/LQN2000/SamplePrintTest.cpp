// The host program printing the sample project's earthwork data set with
// LQN2000 and its shipped settings, as the README's main command does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Encoding.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/PrtParts/YekDrawTools.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"
#include "tests/support/FreeValueCaption.h"
#include "tests/support/PngArea.h"
#include "tests/support/SamplePrint.h"

namespace {

namespace fs = std::filesystem;

constexpr PaperPt kA4Portrait{595.28, 841.89}, kA3Landscape{1190.55, 841.89};

class SamplePrint : public PluginObjectHost {
protected:
  // The sheets of every page as the plug-in counts them on the sample.
  std::vector<int32_t> SheetCounts() const {
    auto plugin = MakePlugin();
    Open(*plugin, DataFolder() + "earthwork.json");
    std::vector<int32_t> counts;
    for (int32_t n = 1; n <= plugin->PageCount(); ++n) counts.push_back(plugin->SheetCount(n));
    return counts;
  }

  TempFolder out_;
};

TEST_F(SamplePrint, EverySheetIsPrintedOnItsPaperWithItsFormsTitle) {
  const std::vector<int32_t> counts = SheetCounts();
  ASSERT_EQ(counts.size(), 8u);
  std::vector<PaperPt> papers;
  for (size_t page = 0; page < counts.size(); ++page)
    papers.insert(papers.end(), counts[page], page < 2 ? kA4Portrait : kA3Landscape);

  const std::string pdf = out_ / "sample.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2000_LIBRARY, LQN2000_SETTINGS, pdf, out_, err), 0) << err;
  EXPECT_EQ(err, "");
  EXPECT_EQ(std::system(("qpdf --check '" + pdf + "' >/dev/null").c_str()), 0);
  ExpectSizes(PdfPageSizes(pdf), papers);
}

// The README's main command prints every form of the earthwork data set into
// one PDF, each with its title, and embeds the fonts it uses.
TEST_F(SamplePrint, EveryFormIsInOnePdfWithItsTitleAndItsFontsEmbedded) {
  const std::string pdf = out_ / "sample.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2000_LIBRARY, LQN2000_SETTINGS, pdf, out_, err), 0) << err;
  EXPECT_EQ(std::system(("qpdf --check '" + pdf + "' >/dev/null").c_str()), 0);
  const std::vector<PdfFont> fonts = PdfFonts(pdf);
  EXPECT_FALSE(fonts.empty());
  for (const PdfFont& font : fonts) EXPECT_TRUE(font.embedded) << font.name;
  std::string text;
  for (size_t n = 1; n <= PdfPageSizes(pdf).size(); ++n) text += PdfPageText(pdf, static_cast<int>(n)) + "\n";
  for (const char8_t* title : {u8"確認願", u8"立会願", u8"出来形管理表", u8"測定結果総括表", u8"測定結果一覧表",
                               u8"出来形管理図表", u8"出来形管理図（工程能力図）", u8"度数表"})
    EXPECT_NE(text.find(Utf8(title)), std::string::npos) << Utf8(title);
}

// The frequency table's sheet of the first item, 基準高, names it and shows
// the mean of its differences with one extra decimal and its standard
// values' limits.
TEST_F(SamplePrint, TheFrequencyTableOfTheFirstItemShowsItsMeanAndLimits) {
  const std::vector<int32_t> counts = SheetCounts();
  const std::string pdf = out_ / "sample.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2000_LIBRARY, LQN2000_SETTINGS, pdf, out_, err, {"--pages", "8", "--sheets", "1"}), 0)
      << err;
  ASSERT_EQ(counts[7], 5);
  const std::string text = PdfPageText(pdf, 1);
  for (const char8_t* expected : {u8"度数表", u8"基準高", u8"▽", u8"＋3.0", u8"＋50", u8"－50", u8"＋40", u8"－40"})
    EXPECT_NE(text.find(Utf8(expected)), std::string::npos) << Utf8(expected);
}

TEST_F(SamplePrint, AMissingShippedPageTemplateEndsThePrintWithAMessage) {
  fs::copy(LQN2000_SETTINGS, out_ / "settings", fs::copy_options::recursive);
  fs::remove(out_ / "settings/Yek/Prf3/Sys/LQN20005.ini");
  const std::string pdf = out_ / "sample.pdf";
  std::string err;
  EXPECT_EQ(PrintSample(LQN2000_LIBRARY, out_ / "settings", pdf, out_, err), 1);
  EXPECT_NE(err.find("could not be created"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(pdf));
}

// The two requests carry the project's construction name and place and the
// data set's work type and kind; the cover the document title, the work type
// and kind of each related data set and the contractor.
TEST_F(SamplePrint, TheRequestsAndTheCoverCarryTheProjectAndItsDataSets) {
  const std::string pdf = out_ / "sample.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2000_LIBRARY, LQN2000_SETTINGS, pdf, out_, err), 0) << err;
  for (int page : {1, 2}) {
    const std::string text = PdfPageText(pdf, page);
    for (const char8_t* expected : {u8"国道１２３号", u8"東山地区改良工事", u8"道路土工", u8"盛土工", u8"東山県西川市北町地内"})
      EXPECT_NE(text.find(Utf8(expected)), std::string::npos) << page << " " << Utf8(expected);
  }
  const std::string cover = PdfPageText(pdf, 3);
  for (const char8_t* expected : {u8"出来形管理表", u8"道路土工", u8"盛土工", u8"舗装工", u8"下層路盤工", u8"表層工", u8"見本建設"})
    EXPECT_NE(cover.find(Utf8(expected)), std::string::npos) << Utf8(expected);
}

// The summary table (the first sheet of page 4) carries the header and, for
// each item of plain numbers, the average, largest and smallest difference
// and the number of measured points.
TEST_F(SamplePrint, TheSummaryTableCarriesTheHeaderAndEachItemsStatistics) {
  const std::string pdf = out_ / "sample.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2000_LIBRARY, LQN2000_SETTINGS, pdf, out_, err), 0) << err;
  const std::vector<int32_t> counts = SheetCounts();
  const std::string text = PdfPageText(pdf, counts[0] + counts[1] + counts[2] + 1);
  for (const char8_t* expected : {u8"測定結果総括表", u8"国道１２３号", u8"道路土工", u8"盛土工", u8"山田太郎"})
    EXPECT_NE(text.find(Utf8(expected)), std::string::npos) << Utf8(expected);
  struct TItem {
    const char8_t* Average;
    const char8_t* Largest;
    const char8_t* Smallest;
    const char* Count;
  };
  const TItem items[] = {{u8"＋3.0", u8"＋36", u8"－38", "29"},
                         {u8"＋17.6", u8"＋112", u8"－75", "30"},
                         {u8"－55.7", u8"＋140", u8"－240", "30"}};
  for (const TItem& item : items) {
    for (const char8_t* value : {item.Average, item.Largest, item.Smallest})
      EXPECT_NE(text.find(Utf8(value)), std::string::npos) << Utf8(value);
    EXPECT_NE(text.find(std::string("n=") + item.Count), std::string::npos) << item.Count;
  }
}

// Every condition printed ("AllJkn") with the tolerances in numbers ("CalKKJ"
// 0): 法長's condition from 5 m, −4 % of the design value, is still a
// percentage on the summary table (page 4) and the control chart table (page 6).
TEST_F(SamplePrint, APercentageConditionPrintsAsAPercentageWithEveryCondition) {
  fs::copy(LQN2000_SETTINGS, out_ / "settings", fs::copy_options::recursive);
  const std::string ini = "settings/Yek/Prf3/Sys/LQN20000.ini";
  std::string text = out_.Read(ini);
  ReplaceOnce(text, "AllJkn=False\r\n", "AllJkn=True\r\n");
  ASSERT_NE(text.find("\nCalKKJ=0\r\n"), std::string::npos);
  out_.Write(ini, text);
  const std::string pdf = out_ / "sample.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2000_LIBRARY, out_ / "settings", pdf, out_, err, {"--pages", "4,6"}), 0) << err;
  const std::string condition = Utf8(u8"5.00m≦L設計値の－4％");
  EXPECT_NE(PdfPageText(pdf, 1).find(condition), std::string::npos) << PdfPageText(pdf, 1);
  std::string chartTable;
  for (size_t n = 2; n <= PdfPageSizes(pdf).size(); ++n) chartTable += PdfPageText(pdf, static_cast<int>(n));
  EXPECT_NE(chartTable.find(Utf8(u8"設計値の－4％")), std::string::npos);
}

// The chart in process-capability form of the pavement data set (three
// items) and the surface data set (two): every one of the five bands is
// filled in the band colour, a band without an item over the whole chart.
// Band k's chart spans lines 20 + 9k to 29 + 9k, printed 1 line lower,
// and columns 36 to 160, printed 4 columns further left.
TEST_F(SamplePrint, TheProcessCapabilityChartShowsEveryBandBesideItsItemsAndEmpty) {
  constexpr int kDpi = 20;
  constexpr double kLeft = 4, kRight = 15;
  const struct {
    const char* dataSet;
    int items;
  } cases[] = {{"pavement", 3}, {"surface", 2}};
  for (const auto& c : cases) {
    const fs::path png = out_ / c.dataSet;
    const HostOutcome r = RunHostProgram(
        LQN_HOST_PROGRAM,
        {"--png", png, "--dpi", std::to_string(kDpi), "--pages", "7", "--settings", LQN2000_SETTINGS,
         LQN2000_LIBRARY, std::string(LQN_SAMPLES_DIR) + "/Data/K001/" + c.dataSet + ".json"},
        out_ / "stderr.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    for (int band = 0; band < 5; ++band) {
      const double top = (21.5 + 9 * band) / 6, bottom = (29.5 + 9 * band) / 6;
      const int filled = PixelsIn(png / "LQN2000-p7-s1.png", kLeft, top, kRight, bottom, kDpi,
                                  [](int r, int g, int b) { return r > 230 && g > 230 && b < 160; });
      const double area = (kRight - kLeft) * (bottom - top) * kDpi * kDpi;
      if (band < c.items)
        EXPECT_GT(filled, 100) << c.dataSet << " " << band;
      else
        EXPECT_GT(filled, 0.8 * area) << c.dataSet << " " << band;
    }
  }
}

// The shipped settings fill the summary table's item bands in a tint of the
// item's colour, so that the names in them can be read: the band of the
// first item, 基準高, is light red, never the full red of its colour.
TEST_F(SamplePrint, TheItemBandsAreLightTintsOfTheItemColours) {
  constexpr int kDpi = 100;
  const HostOutcome r = RunHostProgram(
      LQN_HOST_PROGRAM,
      {"--png", out_ / "png", "--dpi", std::to_string(kDpi), "--pages", "4", "--settings", LQN2000_SETTINGS,
       LQN2000_LIBRARY, std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"},
      out_ / "stderr.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string png = out_ / "png/LQN2000-p4-s1.png";
  // The band: columns 24 to 51 and lines 10 to 11.2 of the first block,
  // printed 3 columns further left and 1 line lower.
  const auto band = [&](const std::function<bool(int, int, int)>& colour) {
    return PixelsIn(png, 2.3, 1.87, 4.6, 1.99, kDpi, colour);
  };
  EXPECT_EQ(band([](int r, int g, int b) { return r > 200 && g < 60 && b < 60; }), 0);
  EXPECT_GT(band([](int r, int g, int b) { return r > 200 && g > 100 && g < 160 && b > 100 && b < 160; }), 100);
}

// The measurement list (page 5) names every survey point and shows the
// signed difference of the first item, 基準高, at every point that has one,
// in the order of the points.
TEST_F(SamplePrint, TheMeasurementListCarriesEveryPointAndTheBaseHeightsDifferences) {
  auto plugin = MakePlugin();
  Open(*plugin, DataFolder() + "earthwork.json");
  ASSERT_EQ(plugin->Items(1).GetName(), "基準高");
  std::vector<std::string> names, differences;
  for (int32_t point = 1; point <= plugin->PointCount(); ++point) {
    names.push_back(rtl::Cp932ToUtf8(plugin->Points(point).GetName()));
    const std::string difference = rtl::Trim(FormatSignedDifference(
        plugin->GetValueText(1, point, YekValueKind::Difference), plugin->GetValueRaw(1, point, YekValueKind::Difference), 0));
    if (!difference.empty()) differences.push_back(rtl::Cp932ToUtf8(difference));
  }
  ASSERT_EQ(names.size(), 30u);
  ASSERT_GT(differences.size(), 20u);

  const std::string pdf = out_ / "sample.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2000_LIBRARY, LQN2000_SETTINGS, pdf, out_, err, {"--pages", "5"}), 0) << err;
  std::string text;
  for (int sheet = 1; sheet <= plugin->SheetCount(5); ++sheet) text += PdfPageText(pdf, sheet);
  EXPECT_NE(text.find(Utf8(u8"測定結果一覧表")), std::string::npos);
  for (const std::vector<std::string>* expected : {&names, &differences}) {
    size_t at = 0;
    for (const std::string& item : *expected) {
      at = text.find(item, at);
      ASSERT_NE(at, std::string::npos) << item;
      at += item.size();
    }
  }
}

// The control chart table's first sheet, that of 基準高: the form title,
// the statistics, the standard value's limit labels and the item's signed
// difference at every point.
TEST_F(SamplePrint, TheControlChartTableCarriesTheItemsStatisticsLimitsAndDifferences) {
  const std::string pdf = out_ / "sample.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2000_LIBRARY, LQN2000_SETTINGS, pdf, out_, err), 0) << err;
  const std::vector<int32_t> counts = SheetCounts();
  const std::string text = PdfPageText(pdf, counts[0] + counts[1] + counts[2] + counts[3] + counts[4] + 1);
  for (const char8_t* expected : {u8"出来形管理図表", u8"基準高", u8"＋3.0", u8"＋36", u8"－38", u8"n=29", u8"＋50", u8"－50"})
    EXPECT_NE(text.find(Utf8(expected)), std::string::npos) << Utf8(expected);
  auto plugin = MakePlugin();
  Open(*plugin, DataFolder() + "earthwork.json");
  ASSERT_EQ(plugin->Items(1).GetName(), "基準高");
  for (int32_t p = 1; p <= plugin->PointCount(); ++p) {
    const std::string difference = rtl::Trim(FormatSignedDifference(
        plugin->GetValueText(1, p, YekValueKind::Difference), plugin->GetValueRaw(1, p, YekValueKind::Difference), 0));
    if (!difference.empty()) {
      EXPECT_NE(text.find(rtl::Cp932ToUtf8(difference)), std::string::npos) << p;
    }
  }
}

// The first sheet of the chart in process-capability form: its title and
// the names of the items of its five bands.
TEST_F(SamplePrint, TheProcessCapabilityChartCarriesItsTitleAndFiveItems) {
  const std::string pdf = out_ / "sample.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2000_LIBRARY, LQN2000_SETTINGS, pdf, out_, err), 0) << err;
  const std::vector<int32_t> counts = SheetCounts();
  int page = 1;
  for (size_t n = 0; n < 6; ++n) page += counts[n];
  const std::string text = PdfPageText(pdf, page);
  for (const char8_t* expected :
       {u8"出来形管理図（工程能力図）", u8"基準高", u8"幅", u8"法長", u8"法勾配", u8"擁壁天端角度"})
    EXPECT_NE(text.find(Utf8(expected)), std::string::npos) << Utf8(expected);
}

}  // namespace

// The longest caption of the free value line at +12.5 and at -8.5, set in
// each data set's own settings, on every sheet of the control chart table
// and of the process-capability chart of each data set of a copy of the
// sample project: beside its line on its side of the chart's "0", clear of
// every other word.
TEST_F(SamplePrint, TheFreeValueCaptionStandsOnItsLinesSideOnEveryChart) {
  const std::string caption = "許容範囲外注意線";
  out_.MakeDir("project");
  for (const char* folder : {"KOJ", "Data", "EInkan"})
    fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, out_.path() / "project" / folder, fs::copy_options::recursive);
  const fs::path data = out_.path() / "project/Data/K001";
  for (const char* value : {"12.5", "-8.5"}) {
    for (const char* set : {"earthwork", "pavement", "surface"}) {
      SCOPED_TRACE(std::string(set) + " " + value);
      const fs::path ini = data / (std::string(set) + ".INI");
      const std::string kept = fs::exists(ini) ? TempFolder::ReadFile(ini) : std::string();
      TempFolder::WriteFile(ini, kept + "\r\n[LQN2000_GrpSetting]\r\nNinOn=True\r\nNin=" + value + "\r\nNinMj=$" +
                                     caption + "\r\n");
      const std::string pdf = out_ / "charts.pdf";
      const HostOutcome r = RunHostProgram(
          LQN_HOST_PROGRAM, {"--output", pdf, "--pages", "6,7", "--settings", LQN2000_SETTINGS, LQN2000_LIBRARY,
                             data / (std::string(set) + ".json")},
          out_ / "stderr.txt");
      TempFolder::WriteFile(ini, kept);
      ASSERT_EQ(r.status, 0) << r.err;
      int captions = 0;
      for (int page = 1; page <= static_cast<int>(PdfPageSizes(pdf).size()); ++page)
        captions += ExpectCaptionsClearOnTheirSide(pdf, page, rtl::Cp932ToUtf8(caption), value[0] != '-');
      EXPECT_GT(captions, 0);
    }
  }
}
