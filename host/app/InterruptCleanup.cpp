#include "host/app/InterruptCleanup.h"

#include <fcntl.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/files/LockedFolders.h"

namespace host {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
// Held while the outputs are renamed into place: the three, and SIGQUIT,
// which would end the job as they would.
constexpr int kHeld[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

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

void OnSignal(int sig) {
  const int savedErrno = errno;
  for (const std::string& path : Paths()) rtl::RemoveLockedFolderAt(AT_FDCWD, path.c_str());
  errno = savedErrno;
  // The handler was reset to the default: the signal, delivered again when
  // the handler returns, ends the process.
  ::raise(sig);
}

// Whether sig is ignored; at the program's start, whether the program was
// started to ignore it (nohup, a job in the background of a script).
bool Ignored(int sig) {
  struct sigaction now {};
  return ::sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

}  // namespace

void InstallInterruptCleanup() {
  Paths();  // made now: the handler must not allocate
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int sig : kSignals) sigaddset(&action.sa_mask, sig);
  for (int sig : kSignals)
    if (!Ignored(sig)) ::sigaction(sig, &action, nullptr);
}

void HoldInterruptsToTheEnd() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int sig : kHeld) ::sigaction(sig, &ignore, nullptr);
}

int MakeFolderRemovedOnInterrupt(const std::string& parent, const std::string& prefix, std::string& path) {
  SignalsBlocked blocked;
  const int lock = rtl::MakeLockedFolder(parent, prefix, path);
  if (lock >= 0) Paths().push_back(path);
  return lock;
}

void KeepOnInterrupt(const std::string& path) {
  SignalsBlocked blocked;
  auto& paths = Paths();
  if (auto it = std::find(paths.begin(), paths.end(), path); it != paths.end()) paths.erase(it);
}

}  // namespace host
