#include "platform/desktop/Shell.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace rtl::desktop {
namespace {

std::string Opener() {
  const char* opener = std::getenv("LQN_SHELL_OPENER");
  return opener && *opener ? opener : "xdg-open";
}

// Runs the opener on path in a child; when detach is set, in a grandchild
// that nobody waits for. Returns the child's pid, or -1 with errno set.
pid_t Spawn(const std::string& opener, const std::string& path, bool detach) {
  const char* argv[] = {opener.c_str(), path.c_str(), nullptr};
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
  pid_t pid = ::fork();
  if (pid < 0) {
    int err = errno;
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    errno = err;
    return -1;
  }
  if (pid == 0) {
    // The opener starts with no signal blocked and a broken pipe or the
    // file-size limit ending it, as from a shell: how the host takes these
    // is the host's own.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGXFSZ, SIG_DFL);
    if (detach) {
      ::setsid();
      if (::fork() != 0) ::_exit(0);
    }
    ::execvp(argv[0], const_cast<char* const*>(argv));
    int err = errno;
    [[maybe_unused]] ssize_t n = ::write(pipeFds[1], &err, sizeof err);
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  // The pipe closes on a successful exec; otherwise it carries exec's errno.
  int execErr = 0;
  ssize_t n;
  do {
    n = ::read(pipeFds[0], &execErr, sizeof execErr);
  } while (n < 0 && errno == EINTR);
  ::close(pipeFds[0]);
  if (detach) ::waitpid(pid, nullptr, 0);
  if (n == sizeof execErr) {
    if (!detach) ::waitpid(pid, nullptr, 0);
    errno = execErr;
    return -1;
  }
  return pid;
}

int MapExitStatus(int status) {
  if (!WIFEXITED(status)) return kErrorInvalidParameter;
  switch (WEXITSTATUS(status)) {
    case 0: return 0;
    case 2: return kErrorFileNotFound;
    case 3:
    case 4: return kErrorNoAssociation;
    default: return kErrorInvalidParameter;
  }
}

}  // namespace

ShellResult ShellOpen(const std::string& linuxPath, bool wait) {
  struct stat st{};
  if (linuxPath.empty() || ::stat(linuxPath.c_str(), &st) != 0) return {false, kErrorFileNotFound};
  pid_t pid = Spawn(Opener(), linuxPath, !wait);
  if (pid < 0) return {false, errno == ENOENT ? kErrorNoAssociation : errno};
  if (!wait) return {true, 0};
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  int error = MapExitStatus(status);
  return {error == 0, error};
}

std::string SpecialFolderPath(int csidl) {
  if (csidl != 5) return {};
  if (const char* docs = std::getenv("XDG_DOCUMENTS_DIR"); docs && *docs) return docs;
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  return std::string(home) + "/Documents";
}

}  // namespace rtl::desktop
