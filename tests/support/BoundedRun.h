// A program run with a bound on its time and on its memory: ended when it
// runs too long or holds too much, and told apart from one that ended by
// itself.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct BoundedOutcome {
  int status = -1;         // the exit status; -1 when it did not exit by itself
  bool timedOut = false;   // ended for running longer than allowed
  bool tooLarge = false;   // ended for holding more memory than allowed
  long peakKiB = 0;        // the largest resident size it reached
};

// The resident size of a running process in KiB; 0 when it cannot be read.
inline long ResidentKiB(pid_t pid) {
  long pages = 0, resident = 0;
  const std::string statm = "/proc/" + std::to_string(pid) + "/statm";
  if (FILE* f = std::fopen(statm.c_str(), "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Runs program with the arguments and the extra environment ("NAME=value"),
// its standard output and error going to the files out and err, in a process
// group of its own. The group is killed when the program runs longer than
// seconds or its resident size grows above maxKiB.
inline BoundedOutcome RunBounded(const std::string& program, const std::vector<std::string>& args,
                                 const std::vector<std::string>& environment, const std::string& out,
                                 const std::string& err, int seconds, long maxKiB) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);
    ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    // Leak checking stays on in sanitizer builds, without its summary of suppressions.
    const char* lsan = std::getenv("LSAN_OPTIONS");
    ::setenv("LSAN_OPTIONS", (std::string(lsan ? lsan : "") + ":print_suppressions=0").c_str(), 1);
    for (const std::string& e : environment) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::setpgid(pid, pid);
  BoundedOutcome o;
  timespec start{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  int status = 0;
  rusage usage{};
  for (;;) {
    const pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) break;
    const long resident = ResidentKiB(pid);
    o.peakKiB = std::max(o.peakKiB, resident);
    o.tooLarge = resident > maxKiB;
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    o.timedOut = now.tv_sec - start.tv_sec >= seconds;
    if (o.tooLarge || o.timedOut) {
      ::kill(-pid, SIGKILL);
      ::wait4(pid, &status, 0, &usage);
      break;
    }
    ::usleep(20000);
  }
  o.peakKiB = std::max(o.peakKiB, usage.ru_maxrss);
  o.tooLarge = o.tooLarge || o.peakKiB > maxKiB;
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}
