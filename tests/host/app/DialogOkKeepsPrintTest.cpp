// A settings dialog that a person ends with OK without changing anything
// changes no print: for both plug-ins, their common and their detail
// dialog and each data set of the sample project, through the built host
// on a fresh host folder, every printed page is the same picture before and
// after; also once the shipped settings were restored (初期設定), and for
// the other data sets of a host folder that serves the whole project.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "lib/foundation/ExtIniFiles.h"
#include "tests/support/HostCommand.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using Pictures = std::map<std::string, std::string>;  // bytes by file name

struct Plugin {
  const char* code;
  const char* library;
};
constexpr Plugin kPlugins[] = {{"LQN2100", LQN2100_LIBRARY}, {"LQN2000", LQN2000_LIBRARY}};

std::string DataSet(const std::string& name) { return std::string(LQN_SAMPLES_DIR) + "/Data/K001/" + name + ".json"; }

// The data set printed from the host folder into PNG pictures in the folder
// pictures, every page or those of the option "--pages". The pictures are
// compared, not looked at: a low resolution keeps the runs short.
Pictures Print(const TempFolder& dir, const std::string& host, const Plugin& p, const std::string& dataSet,
               const fs::path& pictures, const std::vector<std::string>& pages = {}) {
  std::vector<std::string> args = {"--host-folder", host, "--png", pictures, "--dpi", "40"};
  args.insert(args.end(), pages.begin(), pages.end());
  args.insert(args.end(), {p.library, dataSet});
  const ProgramOutcome r = RunProgram(LQN_HOST_PROGRAM, args, dir);
  EXPECT_EQ(r.status, 0) << p.code << " " << pictures << "\n" << r.err;
  Pictures printed;
  if (fs::is_directory(pictures))
    for (const auto& entry : fs::directory_iterator(pictures))
      printed[entry.path().filename().string()] = TempFolder::ReadFile(entry.path());
  return printed;
}

// The dialog answered without a person; the line that says its result. The
// leak check is off as for every dialog run (see DialogCommandTest).
std::string Answer(const TempFolder& dir, const std::string& host, const Plugin& p, const std::string& dataSet,
                   const char* dialog, const char* answer) {
  const ScopedEnvironment noLeakCheck{{"LSAN_OPTIONS", "detect_leaks=0"}};
  const ProgramOutcome r = RunProgram(
      LQN_HOST_PROGRAM, {"--dialog", dialog, "--answer", answer, "--host-folder", host, p.library, dataSet}, dir);
  EXPECT_EQ(r.status, 0) << p.code << " " << dialog << "\n" << r.err;
  return r.out.substr(0, r.out.find('\n'));
}

// The pictures that differ between two prints.
std::vector<std::string> Changed(const Pictures& before, const Pictures& after) {
  std::vector<std::string> changed;
  for (const auto& [page, bytes] : before)
    if (!after.count(page) || after.at(page) != bytes) changed.push_back(page);
  for (const auto& [page, bytes] : after)
    if (!before.count(page)) changed.push_back(page + " (new)");
  return changed;
}

// A plug-in and a data set of the sample project.
using Case = std::tuple<Plugin, const char*>;

class DialogOkKeepsPrint : public HostCommandTest, public testing::WithParamInterface<Case> {
protected:
  const Plugin& P() const { return std::get<0>(GetParam()); }
  std::string DataSetFile() const { return DataSet(std::get<1>(GetParam())); }
  std::string Host() const { return dir_ / "host"; }
  Pictures PrintAll(const std::string& name) { return Print(dir_, Host(), P(), DataSetFile(), dir_ / name); }
  std::string Run(const char* dialog, const char* answer) {
    return Answer(dir_, Host(), P(), DataSetFile(), dialog, answer);
  }

  // OK without a change on the common, then on the detail dialog; the print
  // that follows equals the one before.
  void ExpectOkKeepsPrint(const Pictures& before) {
    ASSERT_FALSE(before.empty());
    for (const char* dialog : {"common", "detail"}) EXPECT_EQ(Run(dialog, "ok"), "result: OK") << dialog;
    const std::vector<std::string> changed = Changed(before, PrintAll("after"));
    EXPECT_TRUE(changed.empty()) << "after OK on both dialogs: " << testing::PrintToString(changed);
  }
};

TEST_P(DialogOkKeepsPrint, OnAFreshHostFolder) { ExpectOkKeepsPrint(PrintAll("before")); }

TEST_P(DialogOkKeepsPrint, AfterTheShippedSettingsWereRestored) {
  for (const char* dialog : {"common", "detail"}) EXPECT_EQ(Run(dialog, "restore"), "result: restore") << dialog;
  ExpectOkKeepsPrint(PrintAll("restored"));
}

INSTANTIATE_TEST_SUITE_P(SampleDataSets, DialogOkKeepsPrint,
                         testing::Combine(testing::ValuesIn(kPlugins),
                                          testing::Values("earthwork", "pavement", "surface")),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(std::get<0>(info.param).code) + "_" + std::get<1>(info.param);
                         });

// LQN2100's charts with a free value stored beyond what the detail dialog
// takes (±999.999): an OK that touches nothing keeps it, and the next print
// is the one before. With the free line off the OK is taken; with it on it
// is refused, so the dialog ends with Cancel. A 0 stored instead (what the
// dialog once wrote over it) prints differently.
using DialogOkKeepsAStoredValue = HostCommandTest;

TEST_F(DialogOkKeepsAStoredValue, AFreeValueBeyondTheRangeOfTheDialog) {
  const Plugin& p = kPlugins[0];
  const std::string host = dir_ / "host", dataSet = DataSet("earthwork");
  const auto charts = [&](const std::string& name) {
    return Print(dir_, host, p, dataSet, dir_ / name, {"--pages", "4,5"});
  };
  const auto freeValue = [&](const char* on, const char* value) {
    for (const char* page : {"LQN21004.ini", "LQN21005.ini"}) {
      TExtIniFile ini(dir_.Win() + "host\\Yek\\Prf3\\Usr\\" + page);
      ini.WriteString("HorizonGraph Attribute", "Grp.InputValueFlg", on);
      ini.WriteString("HorizonGraph Attribute", "Grp.InputValue", value);
    }
  };
  const auto stored = [&](const char* page) {
    return TExtIniFile(dir_.Win() + "host\\Yek\\Prf3\\Usr\\" + page)
        .ReadString("HorizonGraph Attribute", "Grp.InputValue", "<none>");
  };
  ASSERT_FALSE(charts("shipped").empty());
  Pictures lineOn;
  for (const auto& [on, result] : {std::pair{"False", "result: OK"}, std::pair{"True", "result: Cancel"}}) {
    SCOPED_TRACE(on);
    freeValue(on, "5000");
    const Pictures before = charts(std::string("before-") + on);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(Answer(dir_, host, p, dataSet, "detail", "ok"), result);
    for (const char* page : {"LQN21004.ini", "LQN21005.ini"}) EXPECT_EQ(stored(page), "5000") << page;
    const std::vector<std::string> changed = Changed(before, charts(std::string("after-") + on));
    EXPECT_TRUE(changed.empty()) << testing::PrintToString(changed);
    lineOn = before;
  }
  freeValue("True", "0");
  EXPECT_FALSE(Changed(lineOn, charts("zero")).empty());
}

// One host folder serves every data set of the project: an OK on one data
// set leaves the others' prints as they were. The earthwork data set
// chooses its seal in its own settings, beneath the plug-in's, and keeps it
// through an OK on the pavement data set; the pavement data set, without a
// seal, gets none through an OK on the earthwork data set.
using DialogOkKeepsPrintOfOtherDataSets = HostCommandTest;

TEST_F(DialogOkKeepsPrintOfOtherDataSets, OneHostFolderForTheWholeProject) {
  const Plugin& p = kPlugins[0];
  const std::string host = dir_ / "host";
  const auto summary = [&](const char* name, const std::string& when) {
    return Print(dir_, host, p, DataSet(name), dir_ / (std::string(name) + "-" + when), {"--pages", "2"});
  };
  const Pictures earthwork = summary("earthwork", "before"), pavement = summary("pavement", "before");
  ASSERT_FALSE(earthwork.empty());
  ASSERT_NE(earthwork, pavement);
  EXPECT_EQ(Answer(dir_, host, p, DataSet("pavement"), "detail", "ok"), "result: OK");
  EXPECT_EQ(summary("earthwork", "after-pavement"), earthwork);
  EXPECT_EQ(Answer(dir_, host, p, DataSet("earthwork"), "detail", "ok"), "result: OK");
  EXPECT_EQ(summary("pavement", "after-earthwork"), pavement);
}

}  // namespace
