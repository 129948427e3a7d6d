// The built host program run as a command, as a user runs it, and the
// fixture of tests that run it.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/registry/Registry.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

struct HostOutcome {
  int status;       // the exit status; -1 when the program did not exit (it crashed)
  std::string err;  // its standard error
};

// Runs program with the arguments; its standard error goes to errFile and is
// read back. In a sanitizer build the leak check stays on: the plug-ins free
// their process-wide caches when they are unloaded, so a leak fails the run
// as a memory error does.
inline HostOutcome RunHostProgram(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& errFile) {
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    // Without the summary of suppressions, which would be taken for the program's output.
    const char* lsan = getenv("LSAN_OPTIONS");
    setenv("LSAN_OPTIONS", (std::string(lsan ? lsan : "") + ":print_suppressions=0").c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempFolder::ReadFile(errFile)};
}

// A test that runs the host program: a private folder of its own, which
// holds the registry file and the system temporary folder "tmp" (so a test
// sees the host's temporary folders), no host folder named. The
// environment is as it was again after the test.
class HostCommandTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_.MakeDir("tmp");
    environment_.reset(new ScopedEnvironment{{"LQN_REGISTRY", (dir_ / "registry.txt").c_str()},
                                             {"TMPDIR", (dir_ / "tmp").c_str()},
                                             {"LQN_HOST_ROOT", nullptr}});
  }
  void TearDown() override { environment_.reset(); }

  TempFolder dir_;

private:
  std::unique_ptr<ScopedEnvironment> environment_;
};

// A test of the host program that compares what it prints byte for byte:
// the same input gives the same PDF file.
class ReproducibleHostCommandTest : public HostCommandTest {
protected:
  void SetUp() override {
    HostCommandTest::SetUp();
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  }
  void TearDown() override {
    unsetenv("SOURCE_DATE_EPOCH");
    HostCommandTest::TearDown();
  }
};

// Writes the registry values a host writes, for another project and
// plug-in, as a user's registry file holds them before a job.
inline void WriteOtherHostChoice() {
  rtl::TRegistry registry;
  ASSERT_TRUE(registry.OpenKey("Software\\Varlo", true));
  registry.WriteString("DataDir", "C:\\proj\\Data\\");
  registry.WriteString("DataFile", "P.KOJ");
  ASSERT_TRUE(registry.OpenKey("\\Software\\Varlo\\lqnhost\\Preview", true));
  registry.WriteString("PrfCode", "Other");
}
