// The host program on a shared machine: a log reader that goes away, the
// limits a batch system sets (file size, processes) and the signals such
// systems send. Each limit is set in the job's own process only.
#include <gtest/gtest.h>

#include <dirent.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/BoundedRun.h"
#include "tests/support/HostCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class InterruptCleanup : public HostCommandTest {
protected:
  void SetUp() override {
    HostCommandTest::SetUp();
    dir_.Write("settings/Yek/Prf3/Sys/TestPrf0.ini", "[Form Information]\r\nName=Test\r\n");
    dir_.Write("settings/Yek/Prf3/Sys/TestPrf2.ini", "[Form Information]\r\nPaperSize=67\r\nPaperOrgn=3\r\nSheets=1\r\n");
    dir_.MakeDir("out");
  }

  void WriteFirstPage(const std::string& keys) {
    dir_.Write("settings/Yek/Prf3/Sys/TestPrf1.ini", "[Form Information]\r\n" + keys);
  }
  std::vector<std::string> PrintJob() const {
    return {"-o", dir_ / "out/forms.pdf", "--settings", dir_ / "settings", LQN_TEST_PRF, DataSet()};
  }
  static std::string DataSet() { return std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"; }

  std::vector<std::string> Listing(const std::string& rel) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_ / rel)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Standard error of the job is a pipe nobody reads any more.
void ReaderGone() {
  int ends[2];
  if (pipe(ends) != 0) _exit(126);
  close(ends[0]);
  dup2(ends[1], 2);
  close(ends[1]);
}

void FileSizeLimit() {
  const rlimit limit{20 * 1024, 20 * 1024};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// A job whose messages go to a pipe closed at once drops them and prints;
// one under a file-size limit its copies pass says so naming the file; one
// sent a signal that ends it mid-job ends by that signal. Neither leaves
// anything in the temporary folder nor beside the output.
TEST_F(InterruptCleanup, AJobEndsCleanWhateverTheMachineDoesToIt) {
  struct Case {
    const char* what;
    std::string firstPage;        // its form information
    std::function<void()> inChild;
    int signal;                   // sent once it prints; 0: none
    int status;                   // the exit status, when it exits
    std::string err;              // a pattern
    size_t pages;                 // of the PDF file, when it exits with 0
  };
  std::vector<Case> cases = {
      {"reader gone", "PaperSize=4\r\nSheets=0\r\n", ReaderGone, 0, 0, "", 1},
      {"file-size limit", "PaperSize=4\r\nSheets=2\r\n", FileSizeLimit, 0, 1,
       "lqnhost: [^\n]*" + dir_.Linux() + "/[^\n]*: File too large\n", 0},
  };
  for (int sig : {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU})
    cases.push_back({strsignal(sig), "PaperSize=4\r\nSheets=1000000\r\n", nullptr, sig, 0, "", 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFirstPage(c.firstPage);
    const pid_t pid = StartProgram(LQN_HOST_PROGRAM, PrintJob(), dir_, [&] {
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      if (c.inChild) c.inChild();
    });
    if (c.signal) {
      // Sent while it prints: the partial output and the host folder exist.
      const auto printing = [&] { return Listing("out").size() == 1 && Listing("tmp").size() == 1; };
      for (int wait = 0; wait < 600 && !printing(); ++wait) usleep(100000);
      ASSERT_TRUE(printing());
      usleep(300000);
      kill(pid, c.signal);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string err = dir_.Read("stderr.txt");
    if (c.signal) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status << err;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << status << err;
      EXPECT_TRUE(std::regex_match(err, std::regex(c.err))) << err;
    }
    if (c.pages) {
      EXPECT_EQ(Listing("out"), std::vector<std::string>{"forms.pdf"});
      EXPECT_EQ(PdfPageSizes(dir_ / "out/forms.pdf").size(), c.pages);
    } else {
      EXPECT_EQ(Listing("out"), std::vector<std::string>{});
    }
    EXPECT_EQ(Listing("tmp"), std::vector<std::string>{});
    fs::remove(dir_ / "out/forms.pdf");
  }
}

// The signals a job takes, as a line "SigBlk:" of /proc/<pid>/task/<tid>/status shows a mask.
unsigned long long MaskOf(const std::vector<int>& signals) {
  unsigned long long mask = 0;
  for (int sig : signals) mask |= 1ULL << (sig - 1);
  return mask;
}

// The blocked signals of each thread of process pid.
std::vector<unsigned long long> BlockedPerThread(pid_t pid) {
  std::vector<unsigned long long> blocked;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code ec;
  for (const auto& task : fs::directory_iterator(tasks, ec)) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("SigBlk:", 0) == 0) blocked.push_back(std::stoull(line.substr(7), nullptr, 16));
  }
  return blocked;
}

// In a dialog's run, while it prints after the dialog's OK, every thread
// (Qt's among them) but one blocks the signals that end a job: only the
// host's own thread takes them, so none is taken while the list of folders
// to remove changes. So too where that thread could not start at first (a
// limit on processes reached for a moment): it starts before Qt's do.
TEST_F(InterruptCleanup, EveryThreadOfADialogRunBlocksTheSignals) {
  dir_.MakeDir("runtime");
  fs::permissions(dir_ / "runtime", fs::perms::owner_all);
  const char* asan = getenv("ASAN_OPTIONS");
  for (const bool firstThreadRefused : {false, true}) {
    SCOPED_TRACE(firstThreadRefused ? "the first thread refused" : "every thread starts");
    const ScopedEnvironment environment{
        {"LSAN_OPTIONS", "detect_leaks=0"},
        {"XDG_RUNTIME_DIR", (dir_ / "runtime").c_str()},
        {"LD_PRELOAD", firstThreadRefused ? LQN_NO_FIRST_THREAD : nullptr},
        // The preloaded library comes before the sanitizer's, which is said
        // to have to come first: it only passes on to the sanitizer's.
        {"ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str()}};
    const pid_t pid = StartProgram(LQN_HOST_PROGRAM,
                                   {"--dialog", "common", "--answer", "ok", "--host-folder", dir_ / "host", "-o",
                                    dir_ / "out/forms.pdf", LQN2100_LIBRARY, DataSet()},
                                   dir_);
    std::vector<unsigned long long> blocked;
    int status = 0;
    for (int wait = 0; wait < 6000 && waitpid(pid, &status, WNOHANG) == 0; ++wait) {
      if (!Listing("out").empty()) blocked = BlockedPerThread(pid);
      if (blocked.size() > 2) break;
      usleep(10000);
    }
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    ASSERT_GT(blocked.size(), 2u) << "Qt's threads run beside the host's";
    const unsigned long long taken =
        MaskOf({SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU});
    // The thread that takes them waits for them, which shows them unblocked there.
    EXPECT_EQ(std::count_if(blocked.begin(), blocked.end(),
                            [&](unsigned long long mask) { return (mask & taken) != taken; }),
              1)
        << testing::PrintToString(blocked);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(Listing("out"), std::vector<std::string>{});
    EXPECT_EQ(Listing("tmp"), std::vector<std::string>{});
  }
}

// Seconds since an unspecified moment.
double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

// Killed at random moments of its start (while it makes and fills its host
// folder, opens the plug-in and its outputs, makes the folder for its
// pictures), a job ends by the signal with nothing left: no folder in the
// temporary folder, nothing beside its outputs, not the folder it made for
// them; and it says nothing after the signal, so what it said is the start
// of what a whole run says. A job done before the signal ends as a whole
// run does. Runs go on as long as the time the test has allows.
TEST_F(InterruptCleanup, AJobKilledAtAnyEarlyMomentLeavesNothingAndSaysNothingAfter) {
  struct Variant {
    const char* what;
    std::vector<std::string> args;
    std::string err;        // of a whole run
    double seconds = 0;     // that a whole run takes
  };
  WriteFirstPage("PaperSize=4\r\nSheets=2\r\n");
  std::vector<Variant> variants = {
      {"PDF", PrintJob(), "", 0},
      {"pictures",
       {"--png", dir_ / "out/made/pictures", "--dpi", "30", "--settings", dir_ / "settings", LQN_TEST_PRF, DataSet()},
       "",
       0},
  };
  const auto run = [&](const Variant& v, int sig, double after) {
    const pid_t pid = StartProgram(LQN_HOST_PROGRAM, v.args, dir_);
    if (sig) {
      usleep(static_cast<useconds_t>(after * 1e6));
      kill(pid, sig);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  };
  for (Variant& v : variants) {
    const double start = Now();
    const int status = run(v, 0, 0);
    v.seconds = Now() - start;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << v.what << dir_.Read("stderr.txt");
    v.err = dir_.Read("stderr.txt");
    fs::remove_all(dir_ / "out");
    dir_.MakeDir("out");
  }
  const int signals[] = {SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGALRM};
  std::mt19937 random(std::random_device{}());
  constexpr double kTestSeconds = 60;
  const double end = Now() + kTestSeconds;
  for (int n = 0; n < 400 && Now() < end; ++n) {
    const Variant& v = variants[n % variants.size()];
    const int sig = signals[n % std::size(signals)];
    // Early: within the first two thirds of a whole run.
    const double after = std::uniform_real_distribution<double>(0, v.seconds * 2 / 3)(random);
    SCOPED_TRACE(std::string(v.what) + ", " + strsignal(sig) + " after " + std::to_string(after) + " s");
    const int status = run(v, sig, after);
    const std::string err = dir_.Read("stderr.txt");
    if (WIFSIGNALED(status)) {
      ASSERT_EQ(WTERMSIG(status), sig) << err;
      ASSERT_EQ(Listing("out"), std::vector<std::string>{});
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << err;
    }
    ASSERT_EQ(Listing("tmp"), std::vector<std::string>{});
    ASSERT_EQ(v.err.substr(0, err.size()), err);
    fs::remove_all(dir_ / "out");
    dir_.MakeDir("out");
  }
}

// Memory that runs out while a dialog's run makes a folder the signals
// remove (the hidden folder of its output, after the dialog's OK) ends the
// run in one line, with 1 and nothing left, never waiting for ever.
TEST_F(InterruptCleanup, MemoryRunningOutWhileAFolderIsMadeEndsTheRunInOneLine) {
  dir_.MakeDir("runtime");
  fs::permissions(dir_ / "runtime", fs::perms::owner_all);
  const char* asan = getenv("ASAN_OPTIONS");
  const std::string env[] = {
      "LD_PRELOAD=" LQN_NO_MEMORY_AT, "LQN_NO_MEMORY_AT=mkdtemp", "LSAN_OPTIONS=detect_leaks=0",
      "XDG_RUNTIME_DIR=" + (dir_ / "runtime"),
      // The preloaded library comes before the sanitizer's, which is said to
      // have to come first: it replaces nothing the sanitizer intercepts.
      std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0"};
  const BoundedOutcome r = RunBounded(
      LQN_HOST_PROGRAM,
      {"--dialog", "common", "--answer", "ok", "--host-folder", dir_ / "host", "-o", dir_ / "out/forms.pdf",
       LQN2100_LIBRARY, DataSet()},
      std::vector<std::string>(std::begin(env), std::end(env)), dir_ / "stdout.txt", dir_ / "stderr.txt", 60,
      4L << 20);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(dir_.Read("stderr.txt"), "lqnhost: out of memory: the dialog cannot go on\n");
  EXPECT_EQ(Listing("out"), std::vector<std::string>{});
  EXPECT_EQ(Listing("tmp"), std::vector<std::string>{});
}

}  // namespace
