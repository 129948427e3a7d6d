// Jobs of both plug-ins started at once on one kept host folder, as several
// people or scripts sharing an installation would: each waits its turn,
// prints every page and every seal, and the folder serves the next job as
// well as the first. The rounds are one in CI; LQN_SHARED_FOLDER_ROUNDS=5
// runs the five rounds of the full check.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/HostCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class SharedHostFolder : public ReproducibleHostCommandTest {
protected:
  struct Job {
    std::string library, settings;
    size_t pages;
  };
  // Starts a job printing the sample data set into pdf on the shared host
  // folder; its standard output and error go to run.
  pid_t Start(const Job& job, const std::string& pdf, const TempFolder& run) const {
    return StartProgram(LQN_HOST_PROGRAM,
                        {"-o", pdf, "--host-folder", dir_ / "host", "--settings", job.settings, job.library,
                         std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"},
                        run);
  }
  // Runs a job alone: the file every job of its kind must print.
  std::string Alone(const Job& job, const std::string& name) const {
    TempFolder run;
    int status = 0;
    waitpid(Start(job, dir_ / name, run), &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << run.Read("stderr.txt");
    EXPECT_EQ(PdfPageSizes(dir_ / name).size(), job.pages) << name;
    return dir_.Read(name);
  }
};

TEST_F(SharedHostFolder, JobsAtOnceEachPrintEveryPageAndSeal) {
  const Job jobs[] = {{LQN2100_LIBRARY, LQN2100_SETTINGS, 25}, {LQN2000_LIBRARY, LQN2000_SETTINGS, 17}};
  const std::string expected[] = {Alone(jobs[0], "LQN2100.pdf"), Alone(jobs[1], "LQN2000.pdf")};
  const char* rounds = std::getenv("LQN_SHARED_FOLDER_ROUNDS");
  constexpr int kJobs = 8;
  for (int round = 0, last = rounds ? std::atoi(rounds) : 1; round < last; ++round) {
    TempFolder runs[kJobs];
    pid_t pids[kJobs];
    for (int j = 0; j < kJobs; ++j) pids[j] = Start(jobs[j % 2], dir_ / ("out" + std::to_string(j) + ".pdf"), runs[j]);
    for (int j = 0; j < kJobs; ++j) {
      int status = 0;
      waitpid(pids[j], &status, 0);
      const std::string err = runs[j].Read("stderr.txt");
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << " job " << j << ": " << err;
      // A job that waited says so in one line, and says nothing else.
      EXPECT_TRUE(err.empty() ||
                  (err.ends_with("is in use by another job: waiting for it\n") && std::count(err.begin(), err.end(), '\n') == 1))
          << err;
      EXPECT_TRUE(dir_.Read("out" + std::to_string(j) + ".pdf") == expected[j % 2])
          << "round " << round << " job " << j << " printed other pages than a job alone";
    }
  }
  // The folder serves the next jobs as it did the first.
  EXPECT_EQ(Alone(jobs[0], "after.pdf"), expected[0]);
  EXPECT_EQ(Alone(jobs[1], "after.pdf"), expected[1]);
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

}  // namespace
