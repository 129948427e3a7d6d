// The host program printing the sample project's earthwork data set with a
// page of seal column, unit label and legends (the settings folder
// LegendPage beside this file), and with bad settings on that page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/SamplePrint.h"

namespace {

namespace fs = std::filesystem;

class LegendPrint : public HostCommandTest {};

void ExpectHas(const std::string& text, const char8_t* part) {
  EXPECT_NE(text.find(Utf8(part)), std::string::npos) << Utf8(part);
}

void ExpectHasNot(const std::string& text, const char8_t* part) {
  EXPECT_EQ(text.find(Utf8(part)), std::string::npos) << Utf8(part);
}

TEST_F(LegendPrint, TheSealColumnTheUnitLabelAndTheLegendsPrint) {
  const std::string pdf = dir_ / "legends.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, LQN2100_LEGEND_SETTINGS, pdf, dir_, err), 0) << err;
  EXPECT_EQ(err, "");
  // Three items a sheet: items 1 to 3 (all in mm), then items 4 and 5.
  ASSERT_EQ(PdfPageSizes(pdf).size(), 2u);
  const std::string first = PdfPageText(pdf, 1);
  for (const char8_t* text : {u8"検査員", u8"監督員", u8"現場代理人", u8"単位：mm", u8"基準高(▽)", u8"幅(W)",
                              u8"法長(L)", u8"規格値", u8"管理基準値", u8"社内規格値", u8"－70％,＋80％", u8"±80％"})
    ExpectHas(first, text);
  // The graph legend titles each line with the host's title of its kind.
  const std::string layout = Command("pdftotext -f 1 -l 1 '" + pdf + "' -");
  for (const char8_t* title : {u8"規格値\n", u8"管理基準値\n", u8"社内規格値\n"}) ExpectHas(layout, title);
  // The items of the second sheet have different units: no unit label.
  const std::string second = PdfPageText(pdf, 2);
  ExpectHas(second, u8"法勾配(1:n)");
  ExpectHas(second, u8"擁壁天端角度(θ)");
  ExpectHasNot(second, u8"単位：");
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

TEST_F(LegendPrint, AnEmptyGridOfTablesAndSealBoxesWithoutTitlesDoNotStopTheJob) {
  fs::copy(LQN2100_LEGEND_SETTINGS, dir_ / "settings", fs::copy_options::recursive);
  const std::string page = "settings/Yek/Prf3/Sys/LQN21001.ini";
  std::string ini = dir_.Read(page);
  ReplaceOnce(ini, "ColCount=3\r\n", "ColCount=0\r\n");
  ReplaceOnce(ini, "InkNum=3\r\n", "InkNum=4\r\n");
  ReplaceOnce(ini, "InkanTitle2=$'現場代理人','','印'\r\n", "");
  dir_.Write(page, ini);
  const std::string pdf = dir_ / "bad.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, dir_ / "settings", pdf, dir_, err), 0) << err;
  EXPECT_EQ(err, "");
  const std::string first = PdfPageText(pdf, 1);
  ExpectHas(first, u8"検査員");
  ExpectHas(first, u8"監督員");
  ExpectHasNot(first, u8"現場代理人");
  ExpectHasNot(first, u8"基準高(▽)");
}

// The shipped seal column gives no EdtVisible: a second title line typed in
// the settings dialog prints under the first, in the same column.
TEST_F(LegendPrint, ASealTitlesSecondLinePrintsUnderItsFirst) {
  fs::copy(LQN2100_LEGEND_SETTINGS, dir_ / "settings", fs::copy_options::recursive);
  const std::string page = "settings/Yek/Prf3/Sys/LQN21001.ini";
  std::string ini = dir_.Read(page);
  ReplaceOnce(ini, "InkanTitle1=$'監督員','','印'\r\n", "InkanTitle1=$'監督員','主任','印'\r\n");
  dir_.Write(page, ini);
  const std::string pdf = dir_ / "second-line.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, dir_ / "settings", pdf, dir_, err), 0) << err;
  const std::vector<PdfWord> words = PdfWords(pdf, 1);
  const auto find = [&](const char8_t* text) {
    const auto word = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == Utf8(text); });
    return word == words.end() ? nullptr : &*word;
  };
  const PdfWord* first = find(u8"監督員");
  const PdfWord* second = find(u8"主任");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr) << "the second title line is not printed";
  EXPECT_GE(second->top, first->bottom - 0.5);
  EXPECT_LT(second->left, first->right);
  EXPECT_GT(second->right, first->left);
  // A title without a second line keeps its one line in the middle of the row.
  const PdfWord* single = find(u8"検査員");
  ASSERT_NE(single, nullptr);
  EXPECT_GT(single->top, first->top);
  EXPECT_LT(single->bottom, second->bottom);
}

}  // namespace
