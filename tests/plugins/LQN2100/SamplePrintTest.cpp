// The host program printing the sample project's earthwork data set with
// the plug-in and its shipped settings, as the README's main command does,
// and with a settings folder of the tests whose one page is laid out by
// scripted draw objects alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "lib/foundation/ExtString.h"
#include "tests/support/SamplePrint.h"

namespace {

namespace fs = std::filesystem;

// A3 landscape and A4 portrait in points.
constexpr PaperPt kA3Landscape{1190.55, 841.89}, kA4Portrait{595.28, 841.89};

class SamplePrint : public HostCommandTest {};

TEST_F(SamplePrint, TheShippedCoverListsTheRelatedDataSets) {
  const std::string pdf = dir_ / "sample.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, LQN2100_SETTINGS, pdf, dir_, err, {"--pages", "1"}), 0) << err;
  EXPECT_EQ(err, "");
  // One sheet on A3 landscape for the project's three related data sets
  // (five to a sheet), with five rows for their names, listing the work type
  // and category of each.
  ExpectSizes(PdfPageSizes(pdf), {kA3Landscape});
  const std::string cover = PdfPageText(pdf, 1);
  size_t rows = 0;
  for (size_t at = cover.find(Utf8(u8"種別名")); at != std::string::npos; at = cover.find(Utf8(u8"種別名"), at + 1))
    ++rows;
  EXPECT_EQ(rows, 5u);
  size_t from = 0;
  for (const char8_t* name : {u8"道路土工", u8"盛土工", u8"舗装工", u8"下層路盤工", u8"舗装工", u8"表層工"}) {
    from = cover.find(Utf8(name), from);
    ASSERT_NE(from, std::string::npos) << Utf8(name);
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

// The five tables of the shipped pages on A3 landscape, for the data set of
// five items and thirty survey points: the summary table on one sheet; the
// list, five items by twenty points, on two; the control chart table, one
// item a sheet with twenty points on the first and thirty on the next, on
// two sheets an item; the process-capability chart, five items by forty
// points, on one; the frequency table on one sheet an item. Each sheet
// carries the project's name, the form's title, the data set's work type
// and category and its measurer, and the first sheet of each the first item.
TEST_F(SamplePrint, EveryTableOfTheShippedPagesCarriesTheProjectAndTheFirstItem) {
  const std::string pdf = dir_ / "tables.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, LQN2100_SETTINGS, pdf, dir_, err, {"--pages", "2-6"}), 0) << err;
  EXPECT_EQ(err, "");
  ExpectSizes(PdfPageSizes(pdf), std::vector<PaperPt>(19, kA3Landscape));
  const struct {
    int first, last;
    const char8_t* title;
  } forms[] = {{1, 1, u8"測定結果総括表"},
               {2, 3, u8"測定結果一覧表"},
               {4, 13, u8"出来形管理図表"},
               {14, 14, u8"出来形管理図（工程能力図）"},
               {15, 19, u8"度数表"}};
  for (const auto& form : forms) {
    for (int n = form.first; n <= form.last; ++n) {
      const std::string sheet = PdfPageText(pdf, n);
      for (const char8_t* text : {u8"国道１２３号東山地区改良工事", form.title, u8"道路土工", u8"盛土工", u8"山田太郎"})
        EXPECT_NE(sheet.find(Utf8(text)), std::string::npos) << "sheet " << n << ": " << Utf8(text);
    }
    EXPECT_NE(PdfPageText(pdf, form.first).find(Utf8(u8"基準高")), std::string::npos) << Utf8(form.title);
  }
  // The list's rows of the first two points, the values of the first item
  // as the data set's format "%.3f" gives them: point name, design value,
  // measured value.
  const std::string list = PdfPageText(pdf, 2);
  EXPECT_NE(list.find("No.012.50012.504"), std::string::npos) << list;
  EXPECT_NE(list.find("No.0+1012.53512.499"), std::string::npos) << list;
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

// The data-table page of the tests' settings with exclusion on and one item
// a sheet: the items have 30, 30, 30, 28 and 10 survey points with values,
// and every sheet holds at least one of them. An item's last sheet takes
// the points left when they fit its rows, the page's four statistics rows
// coming below them where they do not fit beside them: the statistics add
// no sheet.
TEST_F(SamplePrint, ExclusionPrintsOnlySheetsWithSurveyPoints) {
  struct Case {
    int priorityItemPage, rows;
    bool statistics;
    size_t sheets;
  } cases[] = {{0, 2, true, 64}, {1, 10, false, 13}, {1, 10, true, 13}};
  for (const Case& c : cases) {
    const std::string name =
        std::to_string(c.priorityItemPage) + "-" + std::to_string(c.rows) + "-" + std::to_string(c.statistics);
    SCOPED_TRACE(name);
    const fs::path settings = dir_ / ("settings-" + name);
    fs::copy(LQN2100_DATATABLE_SETTINGS, settings, fs::copy_options::recursive);
    const std::string page = "Yek/Prf3/Sys/LQN21002.ini";
    std::string ini = dir_.Read("settings-" + name + "/" + page);
    ReplaceOnce(ini, "PriorityItemPage=0\r\n",
                "PriorityItemPage=" + std::to_string(c.priorityItemPage) + "\r\nJogai=True\r\n");
    ReplaceOnce(ini, "SKmk.Count=3\r\nSkt.Count=20\r\n",
                "SKmk.Count=1\r\nSkt.Count=" + std::to_string(c.rows) + "\r\n");
    if (!c.statistics) ReplaceOnce(ini, "[Toukei Attribute]\r\nVisible=True", "[Toukei Attribute]\r\nVisible=False");
    dir_.Write("settings-" + name + "/" + page, ini);
    const std::string pdf = dir_ / (name + ".pdf");
    std::string err;
    ASSERT_EQ(PrintSample(LQN2100_LIBRARY, settings.string(), pdf, dir_, err, {"--pages", "2"}), 0) << err;
    EXPECT_EQ(PdfPageSizes(pdf).size(), c.sheets);
  }
}

TEST_F(SamplePrint, TwoRunsWithASourceDateGiveTheSameFile) {
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  std::string bytes[2];
  for (int run = 0; run < 2; ++run) {
    const std::string pdf = dir_ / ("run" + std::to_string(run) + ".pdf");
    std::string err;
    ASSERT_EQ(PrintSample(LQN2100_LIBRARY, LQN2100_SETTINGS, pdf, dir_, err), 0) << err;
    bytes[run] = dir_.Read("run" + std::to_string(run) + ".pdf");
  }
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_FALSE(bytes[0].empty());
  EXPECT_TRUE(bytes[0] == bytes[1]);
  // The date is the one asked for, the title the plug-in's and the data set's.
  const std::string info = Command("pdfinfo -isodates '" + dir_ / "run0.pdf" + "'");
  EXPECT_NE(info.find("CreationDate:    2023-11-14T22:13:20Z"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           LQN2100 earthwork.json"), std::string::npos) << info;
}

// A copy of the sample project whose data set chooses the sample seal with a
// code that its seal file does not hold: the tables print with the seal box
// empty, as for a missing seal file, and one line names the seal file but not
// the code; with the right code the page prints its seal.
TEST_F(SamplePrint, AWrongSealCodeLeavesTheBoxEmptyNamingTheSealFile) {
  fs::copy(LQN_SAMPLES_DIR, dir_ / "project", fs::copy_options::recursive);
  const std::string settings = "project/Data/K001/earthwork.INI", right = TKstring::EncodeInt5(58132134);
  const std::string json = dir_ / "project/Data/K001/earthwork.json", pdf = dir_ / "tables.pdf";
  const auto print = [&] {
    return RunHostProgram(LQN_HOST_PROGRAM,
                          {"--output", pdf, "--pages", "2", "--settings", LQN2100_SETTINGS, LQN2100_LIBRARY, json},
                          dir_ / "stderr.txt");
  };
  std::string ini = dir_.Read(settings);
  ReplaceOnce(ini, "PassCode=" + right, "PassCode=" + TKstring::EncodeInt5(1234));
  dir_.Write(settings, ini);
  const HostOutcome wrong = print();
  EXPECT_EQ(wrong.status, 0) << wrong.err;
  EXPECT_NE(wrong.err.find("EInkan/SHONIN.INB"), std::string::npos) << wrong.err;
  EXPECT_EQ(std::count(wrong.err.begin(), wrong.err.end(), '\n'), 1) << wrong.err;
  for (int32_t pin : {1234, 58132134}) {
    EXPECT_EQ(wrong.err.find(TKstring::EncodeInt5(pin)), std::string::npos) << wrong.err;
    EXPECT_EQ(wrong.err.find(std::to_string(pin)), std::string::npos) << wrong.err;
  }
  EXPECT_TRUE(fs::exists(pdf));
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
  fs::remove(pdf);

  ReplaceOnce(ini, "PassCode=" + TKstring::EncodeInt5(1234), "PassCode=" + right);
  dir_.Write(settings, ini);
  const HostOutcome sealed = print();
  EXPECT_EQ(sealed.status, 0) << sealed.err;
  EXPECT_TRUE(fs::exists(pdf));
}

// The sketch's size step (the slider of 略図設定, "RW") scales the sketch
// only: the seal in the tables' seal column keeps its size. The summary
// table, which has no sketch, prints the same at step 2 as at step 5; the
// measurement list's sketch shrinks.
TEST_F(SamplePrint, TheSketchSizeStepLeavesTheSealColumnAsItIs) {
  fs::copy(LQN2100_SETTINGS, dir_ / "settings", fs::copy_options::recursive);
  const std::string plugin = "settings/Yek/Prf3/Sys/LQN21000.ini", shipped = dir_.Read(plugin);
  const auto print = [&](const std::string& step) {
    std::string settings = shipped;
    ReplaceOnce(settings, "\r\nRW=5\r\n", "\r\nRW=" + step + "\r\n");
    dir_.Write(plugin, settings);
    const std::string pictures = dir_ / ("step" + step);
    const HostOutcome r = RunHostProgram(
        LQN_HOST_PROGRAM,
        {"--png", pictures, "--dpi", "60", "--pages", "2,3", "--sheets", "1", "--settings", dir_ / "settings",
         LQN2100_LIBRARY, std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"},
        dir_ / "stderr.txt");
    EXPECT_EQ(r.status, 0) << r.err;
    return std::pair{TempFolder::ReadFile(pictures + "/LQN2100-p2-s1.png"),
                     TempFolder::ReadFile(pictures + "/LQN2100-p3-s1.png")};
  };
  const auto [summary5, list5] = print("5");
  const auto [summary2, list2] = print("2");
  ASSERT_FALSE(summary5.empty());
  EXPECT_TRUE(summary2 == summary5) << "the summary table's seal changed with the sketch's size step";
  EXPECT_FALSE(list2 == list5) << "the measurement list's sketch kept its size";
}

// A request form with a project table, a table of survey points and a seal
// box on A4 portrait.
TEST_F(SamplePrint, EverySheetOfAScriptedPageCarriesTheProjectAndItsSurveyPoints) {
  const std::string pdf = dir_ / "scripted.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, LQN2100_SCRIPTED_SETTINGS, pdf, dir_, err), 0) << err;
  EXPECT_EQ(err, "");
  // One item by ten survey points a sheet: five items by thirty points.
  ExpectSizes(PdfPageSizes(pdf), std::vector<PaperPt>(15, kA4Portrait));
  const std::string first = PdfPageText(pdf, 1);
  for (const char8_t* text : {u8"出来形確認表", u8"R8-0123-01", u8"国道１２３号東山地区改良工事", u8"基準高(▽)",
                              u8"測点No.0", u8"12.504", u8"＋4", u8"単位：mm", u8"(±50)", u8"確認者"})
    EXPECT_NE(first.find(Utf8(text)), std::string::npos) << Utf8(text);
  // The point names down the first column, in order.
  size_t at = 0;
  for (const char* name : {"No.0", "No.0+10", "No.1", "No.1+10", "No.2", "No.2+10", "No.3", "No.3+10", "No.4",
                           "No.4+10"}) {
    at = first.find(Utf8(u8"測点") + name, at);
    ASSERT_NE(at, std::string::npos) << name;
    ++at;
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

}  // namespace
