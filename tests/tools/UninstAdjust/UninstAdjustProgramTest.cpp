// The program run as a command, as an installer starts it, on a fixture
// registry file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/UninstAdjust/UninstallFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace uninst_test;

struct Outcome {
  int status;
  std::string err;
};

class UninstAdjustProgram : public UninstallFixture {
protected:
  // Runs the program with UTF-8 arguments, its standard error captured.
  Outcome Run(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) {
      dup2(open((dir_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
      std::vector<char*> argv{const_cast<char*>(LQN_UNINSTADJUST_PROGRAM)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(LQN_UNINSTADJUST_PROGRAM, argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir_.Read("stderr.txt")};
  }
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

  const Outcome run = Run({kGuid, "Cur"});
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
  const Outcome run = Run({kGuid});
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

  const Outcome run = Run({kGuid, "A"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("UninstAdjust: ")) << run.err;
  EXPECT_NE(run.err.find("Uninstall\\B: "), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(Uninstall(), expected);
  EXPECT_TRUE(Moved().empty());
}

TEST_F(UninstAdjustProgram, ADamagedRegistryFileIsReportedAndLeftUntouched) {
  AddProductEntry("Old");
  const std::string damaged = RegistryText() + "\"x\"=string:unclosed\n";
  dir_.Write("registry.txt", damaged);
  const Outcome run = Run({kGuid, "Cur"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(dir_ / "registry.txt"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(RegistryText(), damaged);
}

}  // namespace
