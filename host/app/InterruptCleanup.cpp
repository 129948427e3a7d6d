#include "host/app/InterruptCleanup.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/files/LockedFolders.h"

namespace host {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU};
// Held while the outputs are renamed into place: those, and SIGQUIT, which
// would end the job as they would.
constexpr int kHeld[] = {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGQUIT};
// Turned from the end of the job into a failed write it says.
constexpr int kIgnored[] = {SIGPIPE, SIGXFSZ};
// The thread that takes the signals only removes folders.
constexpr size_t kTakerStackBytes = 1 << 20;

// The registered paths, whether the signals are held, and the signals taken
// (those not ignored at the start). The list and the mark change under the
// lock with the signals blocked in the calling thread; a signal's cleanup
// takes the lock and keeps it until the signal ends the process.
struct Registered {
  std::mutex lock;
  std::vector<std::string> paths;
  bool held = false;
  sigset_t taken;
};

Registered& State() {
  static auto* state = new Registered;
  return *state;
}

// Blocks the signals in the calling thread for its lifetime.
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

void RemoveRegistered() {
  for (const std::string& path : State().paths) rtl::RemoveLockedFolderAt(AT_FDCWD, path.c_str());
}

template <size_t N>
void Ignore(const int (&signals)[N]) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int sig : signals) ::sigaction(sig, &ignore, nullptr);
}

// Ends the process by sig, as sig ends it when nothing handles it.
[[noreturn]] void EndBy(int sig) {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  ::sigaction(sig, &byDefault, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  ::raise(sig);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::_exit(128 + sig);
}

// The thread that takes the signals: a signal that comes while they are held
// is dropped; any other removes the folders and ends the process, the lock
// kept, so that meanwhile no folder is made and no output renamed.
void* TakeSignals(void*) {
  Registered& state = State();
  for (;;) {
    int sig = 0;
    if (::sigwait(&state.taken, &sig) != 0) continue;
    state.lock.lock();
    if (state.held) {
      state.lock.unlock();
      continue;
    }
    RemoveRegistered();
    EndBy(sig);
  }
}

bool StartSignalTaker() {
  pthread_attr_t attributes;
  if (::pthread_attr_init(&attributes) != 0) return false;
  ::pthread_attr_setstacksize(&attributes, kTakerStackBytes);
  ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  const bool started = ::pthread_create(&thread, &attributes, TakeSignals, nullptr) == 0;
  ::pthread_attr_destroy(&attributes);
  return started;
}

// Where no thread could start to take the signals: the handler runs in the
// one thread there is, which changes the list with the signals blocked.
void OnSignal(int sig) {
  const int savedErrno = errno;
  RemoveRegistered();
  errno = savedErrno;
  // The handler was reset to the default: the signal, delivered again when
  // the handler returns, ends the process.
  ::raise(sig);
}

void InstallHandlers(const sigset_t& taken) {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESETHAND;
  action.sa_mask = taken;
  for (int sig : kSignals)
    if (sigismember(&taken, sig)) ::sigaction(sig, &action, nullptr);
}

// A signal's cleanup under way when the process ends by itself ends it by
// its signal first.
void AwaitCleanup() { const std::lock_guard<std::mutex> wait(State().lock); }

// Whether sig is ignored; at the program's start, whether the program was
// started to ignore it (nohup, a job in the background of a script).
bool Ignored(int sig) {
  struct sigaction now {};
  return ::sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

}  // namespace

void InstallInterruptCleanup() {
  Registered& state = State();  // made now: a handler must not allocate
  Ignore(kIgnored);
  sigemptyset(&state.taken);
  for (int sig : kSignals)
    if (!Ignored(sig)) sigaddset(&state.taken, sig);
  if (sigisemptyset(&state.taken)) return;
  ::pthread_sigmask(SIG_BLOCK, &state.taken, nullptr);
  std::atexit(AwaitCleanup);
  if (StartSignalTaker()) return;
  InstallHandlers(state.taken);
  ::pthread_sigmask(SIG_UNBLOCK, &state.taken, nullptr);
}

void HoldInterruptsToTheEnd() {
  {
    SignalsBlocked blocked;
    const std::lock_guard<std::mutex> guard(State().lock);
    State().held = true;
  }
  Ignore(kHeld);
}

int MakeFolderRemovedOnInterrupt(const std::string& parent, const std::string& prefix, std::string& path) {
  SignalsBlocked blocked;
  const std::lock_guard<std::mutex> guard(State().lock);
  const int lock = rtl::MakeLockedFolder(parent, prefix, path);
  if (lock >= 0) State().paths.push_back(path);
  return lock;
}

void KeepOnInterrupt(const std::string& path) {
  SignalsBlocked blocked;
  const std::lock_guard<std::mutex> guard(State().lock);
  auto& paths = State().paths;
  if (auto it = std::find(paths.begin(), paths.end(), path); it != paths.end()) paths.erase(it);
}

void EndNowWithoutUnwinding(int status) {
  State().lock.lock();
  RemoveRegistered();
  ::_exit(status);
}

}  // namespace host
