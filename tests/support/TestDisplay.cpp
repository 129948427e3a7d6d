/*
 * Starts a private X server and a window manager for tests, each as a child process logging into
 * the display's temporary folder. The constructor runs Xvfb with -displayfd and reads the display
 * number it writes into a pipe, up to a newline. It then starts openbox on that display with a
 * fresh home and XDG folders, and waits until its startup command creates a marker file. Both
 * waits share one deadline; on failure the constructor ends what it started and throws with that
 * program's log.
 */
#include "tests/support/TestDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// How long a program may take to be ready: generous, for loaded machines.
constexpr std::chrono::seconds kStartLimit{30};

// Starts a program found on PATH with its output going to a log file and
// the given environment (the process's when empty); the file descriptor
// keep stays open in it.
pid_t Spawn(const std::vector<std::string>& args, const std::string& log, const std::vector<std::string>& env,
            int keep = -1) {
  // The arrays point into args and env, which the child still holds when execvp copies them.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (out >= 0) {
    dup2(out, 1);
    dup2(out, 2);
  }
  // Only keep survives, so Xvfb can write its display number and no child holds another end of the
  // parent's pipe.
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != keep) close(fd);
  if (!env.empty()) environ = envp.data();
  execvp(argv[0], argv.data());
  // Reached only when execvp fails; the parent then sees the child end.
  _exit(127);
}

bool Exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

void End(pid_t& pid) {
  // -1 marks a process never started or already ended; kill with -1 would signal every process the
  // user may signal.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  pid = -1;
}

// The process's environment with these variables set over it.
std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& set) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    bool replaced = false;
    // Matching "name=" keeps a longer variable such as HOMEDIR when HOME is set.
    for (const auto& [name, value] : set) replaced = replaced || entry.starts_with(name + "=");
    if (!replaced) env.push_back(entry);
  }
  for (const auto& [name, value] : set) env.push_back(name + "=" + value);
  return env;
}

}  // namespace

TestDisplay::TestDisplay() {
  const std::string serverLog = folder_.Linux("Xvfb.log"), managerLog = folder_.Linux("openbox.log");
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
  server_ = Spawn({"Xvfb", "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                  serverLog, {}, pipe_fds[1]);
  // Without this, a dead Xvfb would leave the read end open until the deadline instead of hanging
  // up at once.
  close(pipe_fds[1]);
  std::string number;
  const auto deadline = Clock::now() + kStartLimit;
  // For example "99\n" gives the name ":99".
  while (number.empty() || number.back() != '\n') {
    pollfd ready{pipe_fds[0], POLLIN, 0};
    char c = 0;
    if (Clock::now() > deadline || poll(&ready, 1, 100) < 0 ||
        ((ready.revents & (POLLIN | POLLHUP)) && read(pipe_fds[0], &c, 1) != 1)) {
      close(pipe_fds[0]);
      Stop();
      throw std::runtime_error("Xvfb did not start (is the package xvfb installed?): " +
                               TempFolder::ReadFile(serverLog));
    }
    // c stays 0 when poll found nothing to read in its 100 ms.
    if (c) number += c;
  }
  close(pipe_fds[0]);
  name_ = ":" + number.substr(0, number.size() - 1);

  const std::string home = folder_.Linux("home"), started = folder_.Linux("openbox-started");
  std::filesystem::create_directories(home);
  manager_ = Spawn({"openbox", "--sm-disable", "--startup", "touch " + started}, managerLog,
                   EnvironmentWith({{"DISPLAY", name_},
                                    {"HOME", home},
                                    {"XDG_CONFIG_HOME", home + "/config"},
                                    {"XDG_CACHE_HOME", home + "/cache"},
                                    {"XDG_DATA_HOME", home + "/data"}}));
  while (!std::filesystem::exists(started)) {
    const bool gone = Exited(manager_);
    if (gone || Clock::now() > deadline) {
      // Exited already reaped openbox, so End must not signal or wait on its pid.
      if (gone) manager_ = -1;
      Stop();
      throw std::runtime_error("openbox did not start on " + name_ + " (is the package openbox installed?): " +
                               TempFolder::ReadFile(managerLog));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TestDisplay::~TestDisplay() { Stop(); }

void TestDisplay::Stop() {
  End(manager_);
  End(server_);
}
