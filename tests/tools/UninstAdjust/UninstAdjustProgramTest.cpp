// The program run as a command, as an installer starts it, on a fixture
// registry file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/tools/UninstAdjust/UninstallFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace uninst_test;

class UninstAdjustProgram : public UninstallFixture {
protected:
  // Runs the program with UTF-8 arguments.
  ProgramOutcome Run(const std::vector<std::string>& args) { return RunProgram(LQN_UNINSTADJUST_PROGRAM, args, dir_); }
};

TEST_F(UninstAdjustProgram, TidiesTheEntriesOfTheProduct) {
  AddEntry("Cur", {{"ProductGuid", kGuid},
                   {"DisplayName", "Product_1.2"},
                   {"InstallLocation", "C:\\Prog\\\\X"},
                   {"Publisher", ""}});
  AddProductEntry("Old");
  AddEntry("Listed", {});
  AddEntry("Foreign", {{"ProductGuid", kOtherGuid}});
  WriteListFile("LISTED\r\n");

  const ProgramOutcome run = Run({kGuid, "Cur"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Uninstall(), (Entries{{"Cur",
                                   {{"DisplayName", "Product"},
                                    {"InstallLocation", "C:\\Prog\\X\\InsLocation"},
                                    {"ProductGuid", kGuid},
                                    {"Publisher", uninst::kPublisherName}}},
                                  {"Foreign", {{"ProductGuid", kOtherGuid}}}}));
  EXPECT_EQ(Names(Moved()), (std::vector<std::string>{"0_Listed", "0_Old"}));
  EXPECT_TRUE(fs::is_directory(Drive("C/Prog/X/InsLocation")));
}

TEST_F(UninstAdjustProgram, TakesTheKeyNameAsUtf8) {
  AddEntry("表ソフト", {{"ProductGuid", kGuid}, {"DisplayName", "ダム_1.0"}});
  EXPECT_EQ(Run({kGuid, Utf8(u8"表ソフト")}).status, 0);
  EXPECT_EQ(Uninstall()["表ソフト"]["DisplayName"], "ダム");
  EXPECT_TRUE(Moved().empty());
}

TEST_F(UninstAdjustProgram, WithOneArgumentTheRegistryFileStaysAsItWas) {
  AddProductEntry("Old");
  WriteListFile("Old\r\n");
  const std::string before = RegistryText();
  const ProgramOutcome run = Run({kGuid});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(RegistryText(), before);
}

TEST_F(UninstAdjustProgram, ANonStringGuidEndsWithOneLineAndNoLaterChange) {
  AddEntry("A", {{"ProductGuid", kGuid}, {"DisplayName", "A_1"}});
  AddEntry("B", {});
  AddEntry("C", {{"ProductGuid", kGuid}, {"DisplayName", "C_1"}});
  {
    rtl::TRegistry reg(rtl::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(std::string(uninst::kUninstallKey) + "B", false));
    reg.WriteInteger("ProductGuid", 7);
  }
  Entries expected = Uninstall();
  expected["A"]["DisplayName"] = "A";

  const ProgramOutcome run = Run({kGuid, "A"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("UninstAdjust: ")) << run.err;
  EXPECT_NE(run.err.find("Uninstall\\B: "), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(Uninstall(), expected);
  EXPECT_TRUE(Moved().empty());
}

// The current entry named in another letter case is fixed, not moved; a
// name that is no entry of the product moves none of the product's entries
// and fails with one line; every value is compared before and after.
TEST_F(UninstAdjustProgram, TheKeyNameMatchesInAnyCaseAndANameOfNoEntryMovesNothing) {
  AddEntry("Cur", {{"ProductGuid", kGuid}, {"DisplayName", "Product_1.2"}, {"Publisher", "Varlo"}});
  AddProductEntry("Old");
  const Entries before = Uninstall();

  const ProgramOutcome none = Run({kGuid, "Gone"});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("Uninstall\\Gone is no uninstall entry of the product"), std::string::npos) << none.err;
  EXPECT_EQ(std::count(none.err.begin(), none.err.end(), '\n'), 1) << none.err;
  EXPECT_EQ(Uninstall(), before);
  EXPECT_TRUE(Moved().empty());

  const ProgramOutcome lower = Run({kGuid, "cur"});
  EXPECT_EQ(lower.status, 0);
  EXPECT_EQ(lower.err, "");
  EXPECT_EQ(Uninstall(), (Entries{{"Cur",
                                   {{"DisplayName", "Product"},
                                    {"ProductGuid", kGuid},
                                    {"Publisher", uninst::kPublisherName}}}}));
  EXPECT_EQ(Moved(), (Entries{{"0_Old", before.at("Old")}}));
}

// A file where the install folder goes: the entry keeps every value, one
// line says so, exit 1. Once the file is gone the retry fixes the entry, and
// a second retry changes nothing and nests no folder.
TEST_F(UninstAdjustProgram, AFolderThatCannotBeMadeFailsAndRetriesDoNotNest) {
  TempFolder::WriteFile(Drive("C/Prog/X/InsLocation"), "");
  AddEntry("Cur", {{"ProductGuid", kGuid}, {"InstallLocation", "C:\\Prog\\X"}, {"Publisher", ""}});
  const Entries before = Uninstall();

  const ProgramOutcome blocked = Run({kGuid, "Cur"});
  EXPECT_EQ(blocked.status, 1);
  EXPECT_NE(blocked.err.find("cannot make the folder C:\\Prog\\X\\InsLocation"), std::string::npos) << blocked.err;
  EXPECT_EQ(std::count(blocked.err.begin(), blocked.err.end(), '\n'), 1) << blocked.err;
  EXPECT_EQ(Uninstall(), before);

  fs::remove(Drive("C/Prog/X/InsLocation"));
  const Entries fixed{{"Cur",
                       {{"InstallLocation", "C:\\Prog\\X\\InsLocation"},
                        {"ProductGuid", kGuid},
                        {"Publisher", uninst::kPublisherName}}}};
  for (int run = 0; run < 2; ++run) {
    const ProgramOutcome retry = Run({kGuid, "Cur"});
    EXPECT_EQ(retry.status, 0) << run;
    EXPECT_EQ(retry.err, "") << run;
    EXPECT_EQ(Uninstall(), fixed) << run;
  }
  EXPECT_TRUE(fs::is_directory(Drive("C/Prog/X/InsLocation")));
  EXPECT_FALSE(fs::exists(Drive("C/Prog/X/InsLocation/InsLocation")));
}

// A registry that cannot be written to (its lock is a folder): the current
// entry, which needs no fix, is left as it is, the earlier entry cannot move,
// one line says so, exit 1.
TEST_F(UninstAdjustProgram, AMoveThatCannotBeWrittenFails) {
  AddEntry("Cur", {{"ProductGuid", kGuid}});
  AddProductEntry("Old");
  fs::remove(dir_ / "registry.txt.lock");
  fs::create_directory(dir_ / "registry.txt.lock");
  const std::string before = RegistryText();

  const ProgramOutcome run = Run({kGuid, "Cur"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("UninstAdjust: Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Old was "
                                  "not moved: "))
      << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(RegistryText(), before);
}

TEST_F(UninstAdjustProgram, ADamagedRegistryFileIsReportedAndLeftUntouched) {
  AddProductEntry("Old");
  const std::string damaged = RegistryText() + "\"x\"=string:unclosed\n";
  dir_.Write("registry.txt", damaged);
  const ProgramOutcome run = Run({kGuid, "Cur"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(dir_ / "registry.txt"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(RegistryText(), damaged);
}

}  // namespace
