#include "host/app/InterruptCleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <vector>

namespace host {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The registered paths. Changed only while the signals are blocked, so the
// handler never sees a list in the middle of a change.
std::vector<std::string>& Paths() {
  static auto* paths = new std::vector<std::string>;
  return *paths;
}

// Blocks the signals for its lifetime.
class SignalsBlocked {
public:
  SignalsBlocked() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kSignals) sigaddset(&set, sig);
    pthread_sigmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
  sigset_t old_;
};

// Removes name in the folder dirFd, a folder with everything in it, using
// only calls that are safe in a signal handler; true when it is gone. Links
// are removed, never followed.
bool RemoveAt(int dirFd, const char* name) {
  if (::unlinkat(dirFd, name, 0) == 0) return true;
  if (errno != EISDIR && errno != EPERM) return errno == ENOENT;
  int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  // Reads the folder from its start again after every pass that removed
  // something, as removing entries while reading may skip others.
  for (bool removed = true; removed;) {
    removed = false;
    ::lseek(fd, 0, SEEK_SET);
    alignas(8) char buffer[1024];
    for (long n; (n = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0;) {
      for (long at = 0; at < n;) {
        const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
        at += entry->d_reclen;
        const char* entryName = entry->d_name;
        if (entryName[0] == '.' && (entryName[1] == 0 || (entryName[1] == '.' && entryName[2] == 0))) continue;
        removed = RemoveAt(fd, entryName) || removed;
      }
    }
  }
  ::close(fd);
  return ::unlinkat(dirFd, name, AT_REMOVEDIR) == 0;
}

void OnSignal(int sig) {
  const int savedErrno = errno;
  for (const std::string& path : Paths()) RemoveAt(AT_FDCWD, path.c_str());
  errno = savedErrno;
  // The handler was reset to the default: the signal, delivered again when
  // the handler returns, ends the process.
  ::raise(sig);
}

}  // namespace

void InstallInterruptCleanup() {
  Paths();  // made now: the handler must not allocate
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int sig : kSignals) sigaddset(&action.sa_mask, sig);
  for (int sig : kSignals) ::sigaction(sig, &action, nullptr);
}

void RemoveOnInterrupt(const std::string& path) {
  SignalsBlocked blocked;
  Paths().push_back(path);
}

void KeepOnInterrupt(const std::string& path) {
  SignalsBlocked blocked;
  auto& paths = Paths();
  if (auto it = std::find(paths.begin(), paths.end(), path); it != paths.end()) paths.erase(it);
}

}  // namespace host
