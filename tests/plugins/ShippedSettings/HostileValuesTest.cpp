// Single values of the shipped settings and of the sample data set that a
// job once could not survive (an endless loop, memory without end, sheets
// left blank with exit 0, undefined behaviour), each through the built host:
// a value beyond what its kind can take on paper is the default where the
// settings name one, the job printing every sheet, else a settings error
// naming the file, the section and the key.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/rtl/Encoding.h"
#include "tests/support/BoundedRun.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  bool fixedLayout;   // LQN2000, else LQN2100
  const char* file;   // "Yek/Prf3/Sys/<file>" of the settings, or the data set "earthwork.json"
  const char8_t* from;
  const char8_t* to;
  const char8_t* message;  // the one message of a failed job; nullptr: the job prints every sheet
};

std::string Text(const char8_t* s) { return reinterpret_cast<const char*>(s); }

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    // Cairo once took these and ignored every later drawing: sheets blank, exit 0.
    {"FontSizeBelowAnyPaper", false, "LQN21004.ini", u8"'規格値ライン','31','20','9'",
     u8"'規格値ライン','31','20','-99999'", nullptr},
    {"TitleFontOverflow", true, "LQN20006.ini", u8"工事名１=7 14 11 0", u8"工事名１=7 14 1E400 0", nullptr},
    {"TitleFontHuge", true, "LQN20006.ini", u8"工事名１=7 14 11 0", u8"工事名１=7 14 1e308 0", nullptr},
    {"MagnifyHuge", false, "LQN21004.ini", u8"Magnify=1", u8"Magnify=99999999", nullptr},
    {"MagnifyNegative", false, "LQN21002.ini", u8"Magnify=1", u8"Magnify=-2147483648", nullptr},
    {"PaperAdjustPercent", false, "LQN21000.ini", u8"PaperAdjust 4=100 0 0", u8"PaperAdjust 4=2147483647 0 0",
     nullptr},
    // An endless loop drawing the seal grid.
    {"SealBoxes", false, "LQN21000.ini", u8"InkNum=4", u8"InkNum=2147483647", nullptr},
    // Undefined behaviour in the device coordinates.
    {"FrameWidth", false, "LQN21004.ini", u8"Width=107.88", u8"Width=1e308", nullptr},
    {"FrameHeight", false, "LQN21004.ini", u8"Height=19", u8"Height=1e308", nullptr},
    {"FrameTop", false, "LQN21004.ini", u8"Top=13", u8"Top=2147483647", nullptr},
    {"HorizontalOffset", false, "LQN21002.ini", u8"HorzOfs=-3", u8"HorzOfs=-1e308", nullptr},
    // 2.3 GB and growing; 4.7 GB in strokes; an endless loop in the frequency axis.
    {"ItemColumns", true, "LQN20005.ini", u8"KmkWid=5", u8"KmkWid=100000",
     u8"設定値が範囲外です。LQN20005.ini [Form 67] KmkWid = 100000"},
    {"GridSpacing", true, "LQN20008.ini", u8"Hist.DLinClum=2", u8"Hist.DLinClum=1e-300",
     u8"設定値が範囲外です。LQN20008.ini [Form 67] Hist.DLinClum = 1e-300"},
    {"HistogramBottom", true, "LQN20008.ini", u8"Hist.GBottom=56", u8"Hist.GBottom=999999999999",
     u8"設定値が範囲外です。LQN20008.ini [Form 67] Hist.GBottom = 999999999999"},
    {"HistogramTop", true, "LQN20008.ini", u8"Hist.GTop=32", u8"Hist.GTop=999999999999",
     u8"設定値が範囲外です。LQN20008.ini [Form 67] Hist.GTop = 999999999999"},
    // Sheets without their layout came out blank.
    {"PaperWithoutLayout", true, "LQN20008.ini", u8"PaperOrgn=0", u8"PaperOrgn=2147483647",
     u8"用紙の設定がありません。LQN20008.ini [Form 2147483647]"},
    // Undefined behaviour formatting the chart's values.
    {"ChartDecimals", false, "earthwork.json", u8"\"chartDecimals\": 2", u8"\"chartDecimals\": 2147483647",
     u8"items[3].chartDecimals: the number 2147483647 is out of range 0 to 15"},
};

class HostileValues : public ::testing::TestWithParam<Case> {};

TEST_P(HostileValues, EndAsTheirKindSays) {
  const Case& c = GetParam();
  TempFolder dir;
  dir.MakeDir("tmp");
  fs::copy(c.fixedLayout ? LQN2000_SETTINGS : LQN2100_SETTINGS, dir / "settings", fs::copy_options::recursive);
  // The whole project, so that the forms find their seals.
  fs::copy(LQN_SAMPLES_DIR, dir / "project", fs::copy_options::recursive);
  const std::string dataSet = "project/Data/K001/earthwork.json";
  const std::string file =
      c.file == std::string("earthwork.json") ? dataSet : "settings/Yek/Prf3/Sys/" + std::string(c.file);
  std::string text = dir.Read(file);
  const bool cp932 = file.starts_with("settings");
  const std::string from = cp932 ? rtl::Utf8ToCp932(Text(c.from)) : Text(c.from);
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << Text(c.from);
  text.replace(at, from.size(), cp932 ? rtl::Utf8ToCp932(Text(c.to)) : Text(c.to));
  dir.Write(file, text);

  const BoundedOutcome r = RunBounded(
      LQN_HOST_PROGRAM,
      {"--output", dir / "out.pdf", "--settings", dir / "settings", c.fixedLayout ? LQN2000_LIBRARY : LQN2100_LIBRARY,
       dir / dataSet},
      {"LQN_REGISTRY=" + (dir / "registry.txt"), "TMPDIR=" + (dir / "tmp")},
      dir / "stdout.txt", dir / "stderr.txt", 60, 1024 * 1024);
  const std::string err = dir.Read("stderr.txt");
  ASSERT_FALSE(r.timedOut);
  ASSERT_FALSE(r.tooLarge) << r.peakKiB / 1024 << " MiB";
  if (c.message) {
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(err.starts_with("lqnhost: ") && err.ends_with(Text(c.message) + "\n") &&
                err.find('\n') == err.size() - 1)
        << err;
    return;
  }
  ASSERT_EQ(r.status, 0) << err;
  EXPECT_EQ(err, "");
  // Every sheet of the forms, none left blank.
  const std::string pages = Command("pdftotext '" + (dir / "out.pdf") + "' - 2>/dev/null");
  int sheets = 0;
  for (size_t start = 0, end; (end = pages.find('\f', start)) != std::string::npos; start = end + 1, ++sheets)
    EXPECT_NE(pages.substr(start, end - start).find_first_not_of(" \n"), std::string::npos) << "sheet " << sheets + 1;
  EXPECT_EQ(sheets, c.fixedLayout ? 17 : 25);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileValues, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
