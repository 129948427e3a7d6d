// A writer process killed at a varying point of its work, for the tests of
// crash-safe writes.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Waits until started() holds (a loaded machine may be slow to start the
// writer; five seconds at most), lets the writer go on round x 3 ms, then
// kills it. True when the writer ended by that signal.
inline bool KillWriter(pid_t child, int round, const std::function<bool()>& started) {
  for (int wait = 0; wait < 500 && !started(); ++wait) ::usleep(10000);
  ::usleep(3000 * round);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}
