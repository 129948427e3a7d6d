// Jobs of one user started at once, as `xargs -P` starts them: each on a
// temporary host folder of its own, all sharing the user's registry file,
// both plug-ins on two data sets of the sample project. Every job prints
// exactly what it prints alone, and the registry file keeps what the user
// had in it. The rounds are one in CI; LQN_CONCURRENT_JOB_ROUNDS=5 runs the
// five rounds of the full check.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/HostCommand.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class ConcurrentJobs : public ReproducibleHostCommandTest {
protected:
  struct Job {
    std::string library, settings, dataSet, pages;
  };
  // Starts a job printing its pages into pdf; its output goes to run.
  static pid_t Start(const Job& job, const std::string& pdf, const TempFolder& run) {
    return StartProgram(LQN_HOST_PROGRAM,
                        {"-o", pdf, "--pages", job.pages, "--sheets", "1", "--settings", job.settings, job.library,
                         std::string(LQN_SAMPLES_DIR) + "/Data/K001/" + job.dataSet},
                        run);
  }
  // Waits for a job: true when it printed without a word.
  static bool Ended(pid_t pid, const TempFolder& run, const std::string& name) {
    int status = 0;
    waitpid(pid, &status, 0);
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.Read("stderr.txt").empty();
    EXPECT_TRUE(ok) << name << ": " << run.Read("stderr.txt");
    return ok;
  }
};

TEST_F(ConcurrentJobs, EachPrintsWhatItPrintsAlone) {
  // The cover lists the related data sets, the tables carry the project's
  // names, the data set's sketch and (earthwork) its seal.
  const Job kinds[] = {{LQN2100_LIBRARY, LQN2100_SETTINGS, "earthwork.json", "1-3"},
                       {LQN2100_LIBRARY, LQN2100_SETTINGS, "pavement.json", "1-3"},
                       {LQN2000_LIBRARY, LQN2000_SETTINGS, "earthwork.json", "3-5"},
                       {LQN2000_LIBRARY, LQN2000_SETTINGS, "pavement.json", "3-5"}};
  constexpr int kKinds = 4, kJobs = 8;
  std::string alone[kKinds];
  for (int k = 0; k < kKinds; ++k) {
    TempFolder run;
    const std::string pdf = dir_ / ("alone" + std::to_string(k) + ".pdf");
    ASSERT_TRUE(Ended(Start(kinds[k], pdf, run), run, "alone " + std::to_string(k)));
    alone[k] = dir_.Read("alone" + std::to_string(k) + ".pdf");
  }
  WriteOtherHostChoice();  // what the user had before
  const std::string found = dir_.Read("registry.txt");

  const char* rounds = std::getenv("LQN_CONCURRENT_JOB_ROUNDS");
  for (int round = 0, last = rounds ? std::atoi(rounds) : 1; round < last; ++round) {
    TempFolder runs[kJobs];
    pid_t pids[kJobs];
    for (int j = 0; j < kJobs; ++j) pids[j] = Start(kinds[j % kKinds], dir_ / ("out" + std::to_string(j) + ".pdf"), runs[j]);
    for (int j = 0; j < kJobs; ++j) {
      const std::string name = "round " + std::to_string(round) + " job " + std::to_string(j);
      if (Ended(pids[j], runs[j], name)) {
        EXPECT_TRUE(dir_.Read("out" + std::to_string(j) + ".pdf") == alone[j % kKinds])
            << name << " printed other pages than the job alone";
      }
    }
  }
  EXPECT_EQ(dir_.Read("registry.txt"), found);
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

}  // namespace
