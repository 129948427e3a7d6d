// The host program printing a copy of the sample project with the plug-in
// and a copy of the data-table settings kept with these tests, changed the
// way each case needs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/HostCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class LQN2100HostRun : public HostCommandTest {
protected:
  void SetUp() override {
    HostCommandTest::SetUp();
    dir_.MakeDir("out");
    dir_.MakeDir("project");
    fs::copy(LQN2100_DATATABLE_SETTINGS, dir_ / "settings", fs::copy_options::recursive);
    for (const char* folder : {"KOJ", "Data"})
      fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, dir_.path() / "project" / folder, fs::copy_options::recursive);
  }

  // A shipped settings file of the copy, "Yek/Prf3/Sys/<name>".
  std::string Settings(const std::string& name) const { return dir_.Read("settings/Yek/Prf3/Sys/" + name); }
  void SetSettings(const std::string& name, const std::string& text) const {
    dir_.Write("settings/Yek/Prf3/Sys/" + name, text);
  }
  static void Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }

  // Prints the project's earthwork data set with the options given.
  HostOutcome Print(std::vector<std::string> options) {
    options.insert(options.end(), {"--settings", dir_ / "settings", LQN2100_LIBRARY,
                                   dir_ / "project/Data/K001/earthwork.json"});
    return RunHostProgram(LQN_HOST_PROGRAM, options, dir_ / "stderr.txt");
  }
};

// The error ends the job while the plug-in is still loaded: its one
// message, exit status 1, no output and no temporary host folder left.
TEST_F(LQN2100HostRun, AnErrorOfThePluginEndsTheJobWithItsMessage) {
  const std::string page = Settings("LQN21002.ini");
  std::string withoutLayout = page;
  Replace(withoutLayout, "[Page Attribute 0]\r\nSKmk.Count=3\r\nSkt.Count=20\r\n", "");
  struct Case {
    std::string page, message;
  };
  const Case cases[] = {
      {page + "\r\n[Kikaku Attribute]\r\nKikakuValue=KV_MOST\r\n", Utf8(u8"未知のタイプです。KikakuValue = KV_MOST")},
      {withoutLayout, Utf8(u8"描画オブジェクトがありません。")},
  };
  for (const Case& c : cases) {
    SetSettings("LQN21002.ini", c.page);
    for (const std::vector<std::string>& output : {std::vector<std::string>{"-o", dir_ / "out/forms.pdf"},
                                                   std::vector<std::string>{"--png", dir_ / "out"}}) {
      const HostOutcome r = Print(output);
      EXPECT_EQ(r.status, 1) << c.message;
      EXPECT_EQ(r.err, "lqnhost: " + c.message + "\n");
      EXPECT_TRUE(fs::is_empty(dir_ / "out")) << c.message;
      EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << c.message;
    }
  }
}

// A data set whose path is longer than a request's text field holds (the
// host folder alone has 2 x 112 bytes in code page 932) opens, prints all its
// sheets and keeps the selections it had.
TEST_F(LQN2100HostRun, ADataSetOnALongPathPrintsWhole) {
  std::string folder;
  for (int i = 0; i < 8; ++i) folder += Utf8(u8"出来形管理資料");
  const std::string host = dir_ / (folder + "/" + folder + "/host");
  const std::string pdf = dir_ / "out/forms.pdf";
  const HostOutcome r = Print({"-o", pdf, "--host-folder", host});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(PdfPageSizes(pdf).size(), 5u);  // the cover and four data-table sheets
  const std::string selections = TempFolder::ReadFile(host + "/Data/K001/earthwork.INI");
  EXPECT_NE(selections.find("KmkSel=11111\r\n"), std::string::npos) << selections;
  EXPECT_NE(selections.find("SktSel0=" + std::string(30, '1') + "\r\n"), std::string::npos) << selections;
  EXPECT_NE(selections.find("GrpSclMode=00000\r\n"), std::string::npos) << selections;
}

// The tolerance notice has no one to answer it in a host run: the user's
// choice of not seeing it again stays unmade.
TEST_F(LQN2100HostRun, TheToleranceNoticeLeavesItsSettingAsItWas) {
  std::string plugin = Settings("LQN21000.ini");
  Replace(plugin, "IsPrfInfoMessage=False", "IsPrfInfoMessage=True");
  SetSettings("LQN21000.ini", plugin);
  const std::string host = dir_ / "host";
  for (int run = 1; run <= 2; ++run) {
    const HostOutcome r = Print({"-o", dir_ / "out/forms.pdf", "--host-folder", host});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(TempFolder::ReadFile(host + "/Yek/Prf3/Usr/LQN21000.ini").find("NotShowMessageFlg"), std::string::npos)
        << "run " << run;
  }
}

}  // namespace
