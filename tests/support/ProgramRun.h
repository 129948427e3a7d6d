// Runs a built program as a command, its standard output and error captured.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

struct ProgramOutcome {
  int status;  // the exit code; -1 when the program did not exit
  std::string err, out;
};

// A program that runs longer than this is ended (and fails its test).
constexpr unsigned kProgramTimeLimitSeconds = 120;

// Starts program (a path, or a name found on the PATH) with the arguments;
// its output goes to the files "stdout.txt" and "stderr.txt" of dir. In the
// child, inChild, when given, runs last before the program starts (to set
// a limit of its own, say). The caller waits for it.
inline pid_t StartProgram(const std::string& program, const std::vector<std::string>& args, const TempFolder& dir,
                          const std::function<void()>& inChild = nullptr) {
  pid_t pid = fork();
  if (pid == 0) {
    dup2(open((dir / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    dup2(open((dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    // Leak checking stays on in sanitizer builds, without its summary of suppressions.
    const char* lsan = getenv("LSAN_OPTIONS");
    setenv("LSAN_OPTIONS", (std::string(lsan ? lsan : "") + ":print_suppressions=0").c_str(), 1);
    alarm(kProgramTimeLimitSeconds);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (inChild) inChild();
    execvp(program.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

// Runs program as StartProgram does and waits for it.
inline ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                                 const TempFolder& dir, const std::function<void()>& inChild = nullptr) {
  int status = 0;
  waitpid(StartProgram(program, args, dir, inChild), &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.Read("stderr.txt"), dir.Read("stdout.txt")};
}
