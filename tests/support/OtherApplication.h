// Another application taking the focus on the tests' X display, for what
// only focus handed between applications shows: the program built from
// OtherApplication.cpp, run for as long as the object lives.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

class OtherApplication {
public:
  // Starts the program at path on the display of DISPLAY.
  explicit OtherApplication(const std::string& path) {
    pid_ = fork();
    if (pid_ == 0) {
      execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  // Ends it.
  ~OtherApplication() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  OtherApplication(const OtherApplication&) = delete;
  OtherApplication& operator=(const OtherApplication&) = delete;

  bool Started() const { return pid_ > 0; }

private:
  pid_t pid_ = -1;
};
