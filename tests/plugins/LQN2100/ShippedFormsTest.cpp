// The host program printing the sample project's earthwork data set with the
// shipped cover and the shipped forms that follow the tables: the request for
// confirmation, the two requests for witness and the two other covers. The
// copy of the shipped settings puts these five forms right behind the cover,
// as pages 2 to 6, so that they print without the tables between.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/SamplePrint.h"

namespace {

namespace fs = std::filesystem;

constexpr PaperPt kA3Landscape{1190.55, 841.89}, kA4Portrait{595.28, 841.89};

class ShippedForms : public HostCommandTest {
protected:
  // The shipped settings with the pages after the tables moved up behind the cover.
  std::string CoverAndFormsSettings() {
    const fs::path settings = dir_ / "settings";
    fs::copy(LQN2100_SETTINGS, settings, fs::copy_options::recursive);
    const fs::path sys = settings / "Yek/Prf3/Sys", frm = settings / "Yek/Prf3/Frm";
    for (const char* table : {"2", "3", "4", "5", "6"}) {
      fs::remove(sys / ("LQN2100" + std::string(table) + ".ini"));
      fs::remove(frm / ("LQN2100" + std::string(table) + ".DAT"));
    }
    const char* moves[][2] = {{"7", "2"}, {"8", "3"}, {"9", "4"}, {"A", "5"}, {"B", "6"}};
    for (const auto& [from, to] : moves) {
      fs::rename(sys / ("LQN2100" + std::string(from) + ".ini"), sys / ("LQN2100" + std::string(to) + ".ini"));
      fs::rename(frm / ("LQN2100" + std::string(from) + ".DAT"), frm / ("LQN2100" + std::string(to) + ".DAT"));
    }
    return settings.string();
  }
};

TEST_F(ShippedForms, EachFormCarriesTheProjectItsTitleAndItsData) {
  const std::string pdf = dir_ / "forms.pdf";
  std::string err;
  ASSERT_EQ(PrintSample(LQN2100_LIBRARY, CoverAndFormsSettings(), pdf, dir_, err), 0) << err;
  EXPECT_EQ(err, "");
  // One sheet each, on the form's paper.
  ExpectSizes(PdfPageSizes(pdf), {kA3Landscape, kA4Portrait, kA4Portrait, kA4Portrait, kA3Landscape, kA3Landscape});
  const char8_t* titles[] = {u8"出来形管理表", u8"確認願", u8"立会願", u8"立会願", u8"出来形管理表", u8"出来形管理表"};
  for (int n = 1; n <= 6; ++n) {
    const std::string text = PdfPageText(pdf, n);
    for (const char8_t* expected : {u8"国道１２３号東山地区改良工事", titles[n - 1]})
      EXPECT_NE(text.find(Utf8(expected)), std::string::npos) << "page " << n << ": " << Utf8(expected) << "\n" << text;
  }
  // The cover lists the work type and category of each related data set.
  const std::string cover = PdfPageText(pdf, 1);
  size_t from = 0;
  for (const char8_t* name : {u8"道路土工", u8"盛土工", u8"舗装工", u8"下層路盤工", u8"舗装工", u8"表層工"}) {
    from = cover.find(Utf8(name), from);
    ASSERT_NE(from, std::string::npos) << Utf8(name) << "\n" << cover;
  }
  // The two requests bear their title above the addressee and name the data
  // set's work type and category.
  for (int n : {2, 3}) {
    const std::string request = PdfPageText(pdf, n);
    EXPECT_LT(request.find(Utf8(titles[n - 1])), request.find(Utf8(u8"監督員殿"))) << "page " << n;
    for (const char8_t* name : {u8"道路土工", u8"盛土工"})
      EXPECT_NE(request.find(Utf8(name)), std::string::npos) << "page " << n << ": " << Utf8(name);
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

}  // namespace
