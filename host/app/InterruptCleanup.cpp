#include "host/app/InterruptCleanup.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/files/LockedFolders.h"

namespace host {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU};
// Held while the outputs are renamed into place: those, and SIGQUIT, which
// would end the job as they would.
constexpr int kHeld[] = {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGQUIT};
// Turned from the end of the job into a failed write it says.
constexpr int kIgnored[] = {SIGPIPE, SIGXFSZ};
// The thread that takes the signals only records one and passes it on.
constexpr size_t kTakerStackBytes = 256 * 1024;
// Far more folders than a job makes: its host folder, a hidden folder per
// output folder and the folders made for the pictures.
constexpr size_t kSlots = 16;
// What the process ends with, when the job's thread ends it: a signal, or
// kExitBase plus an exit status.
constexpr int kExitBase = 1024;

enum Kind : int { kFree, kLockedFolder, kEmptyFolders };

// A registered folder. Its path is written while the slot is free and the
// kind set last, so the cleanup reads only whole entries. For
// kEmptyFolders, path is the innermost folder and the first `outer` bytes
// of it are the outermost one.
struct Slot {
  std::atomic<int> kind{kFree};
  size_t outer = 0;
  char path[PATH_MAX] = {};
};

Slot gSlots[kSlots];
std::atomic<int> gEnding{0};       // 0 until the job is to end
std::atomic<bool> gHeld{false};    // the outputs are being renamed into place
pthread_t gJob{};                  // the thread that runs the job
std::atomic<bool> gInstalled{false};
bool gTaker = false;                // a thread of its own takes the signals
int gStop = 0;                     // the signal that stops the job's thread
sigset_t gTaken;                   // the signals taken (not ignored at the start)

// The signals taken and the job's stop signal.
sigset_t Stopping() {
  sigset_t set = gTaken;
  if (gStop) sigaddset(&set, gStop);
  return set;
}

// Makes the signals wait in the calling thread for its lifetime.
class SignalsWait {
public:
  SignalsWait() {
    const sigset_t set = Stopping();
    pthread_sigmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalsWait() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  SignalsWait(const SignalsWait&) = delete;
  SignalsWait& operator=(const SignalsWait&) = delete;

private:
  sigset_t old_;
};

// Removes the folders from innermost up to outermost that are empty,
// editing path in place. Safe in a signal handler.
void RemoveEmptyFolders(char* path, size_t outer) {
  for (size_t length = std::strlen(path); length >= outer && length > 0;) {
    ::rmdir(path);
    while (length > 0 && path[length - 1] != '/') --length;
    if (length > 0) --length;
    path[length] = '\0';
  }
}

// Safe in a signal handler: the hidden folders first, as they may lie in
// the folders made for the outputs.
void RemoveRegistered() {
  for (Slot& slot : gSlots)
    if (slot.kind.load(std::memory_order_acquire) == kLockedFolder) rtl::RemoveLockedFolderAt(AT_FDCWD, slot.path);
  for (Slot& slot : gSlots) {
    if (slot.kind.load(std::memory_order_acquire) != kEmptyFolders) continue;
    char path[PATH_MAX];
    std::memcpy(path, slot.path, sizeof path);
    RemoveEmptyFolders(path, slot.outer);
  }
}

// A free slot with path written in it, or null with errno.
Slot* Reserve(const std::string& path, size_t outer) {
  if (path.size() >= PATH_MAX) {
    errno = ENAMETOOLONG;
    return nullptr;
  }
  for (Slot& slot : gSlots) {
    if (slot.kind.load(std::memory_order_relaxed) != kFree) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.outer = outer;
    return &slot;
  }
  errno = EMFILE;
  return nullptr;
}

// The slot that registered path (the outermost folder for kEmptyFolders).
Slot* Registered(const std::string& path) {
  for (Slot& slot : gSlots) {
    const int kind = slot.kind.load(std::memory_order_relaxed);
    const size_t length = kind == kEmptyFolders ? slot.outer : std::strlen(slot.path);
    if (kind != kFree && length == path.size() && std::memcmp(slot.path, path.data(), length) == 0) return &slot;
  }
  return nullptr;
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

// On the job's thread, which does nothing more: removes the folders and
// ends the process as gEnding says.
[[noreturn]] void EndTheJob() {
  const sigset_t set = Stopping();
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
  RemoveRegistered();
  const int ending = gEnding.load();
  if (ending >= kExitBase) ::_exit(ending - kExitBase);
  EndBy(ending);
}

// Records how the process is to end (the first word counts) and ends the
// job: at once on the job's thread, from another by stopping it. Safe in a
// signal handler.
void StopTheJob(int ending) {
  int none = 0;
  gEnding.compare_exchange_strong(none, ending);
  if (::pthread_equal(::pthread_self(), gJob)) EndTheJob();
  ::pthread_kill(gJob, gStop);
}

// A signal, taken in a handler: on any thread but the job's (a thread
// started later with the signals as the job's thread had them) it only
// passes on. A stop signal from outside ends the job by itself.
void OnSignal(int sig) {
  const int savedErrno = errno;
  StopTheJob(sig);
  errno = savedErrno;
}

// The thread that takes the signals; one that comes while they are held is
// dropped.
void* TakeSignals(void*) {
  for (;;) {
    int sig = 0;
    if (::sigwait(&gTaken, &sig) == 0 && !gHeld.load()) StopTheJob(sig);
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

void Handle(int sig) {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  action.sa_mask = Stopping();
  ::sigaction(sig, &action, nullptr);
}

// Whether sig is ignored; at the program's start, whether the program was
// started to ignore it (nohup, a job in the background of a script).
bool Ignored(int sig) {
  struct sigaction now {};
  return ::sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

[[noreturn]] void CannotMake(const std::string& path) {
  throw std::filesystem::filesystem_error("cannot create directory", path, std::error_code(errno, std::generic_category()));
}

}  // namespace

void InstallInterruptCleanup() {
  Ignore(kIgnored);
  sigemptyset(&gTaken);
  for (int sig : kSignals)
    if (!Ignored(sig)) sigaddset(&gTaken, sig);
  gJob = ::pthread_self();
  gStop = SIGRTMIN;
  // The taker starts with every signal blocked but those it waits for.
  sigset_t all, job;
  sigfillset(&all);
  ::pthread_sigmask(SIG_BLOCK, &all, &job);
  Handle(gStop);
  gTaker = !sigisemptyset(&gTaken) && StartSignalTaker();
  gInstalled = true;
  for (int sig : kSignals) {
    if (!sigismember(&gTaken, sig)) continue;
    if (gTaker) {
      sigaddset(&job, sig);
    } else {
      Handle(sig);
      sigdelset(&job, sig);
    }
  }
  sigdelset(&job, gStop);
  ::pthread_sigmask(SIG_SETMASK, &job, nullptr);
}

void TakeSignalsOnTheirOwnThread() {
  if (!gInstalled || gTaker || sigisemptyset(&gTaken)) return;
  // The taker starts with every signal blocked but those it waits for; the
  // job's thread then blocks the taken ones too, and the threads it starts
  // inherit the block.
  sigset_t all, job;
  sigfillset(&all);
  ::pthread_sigmask(SIG_BLOCK, &all, &job);
  gTaker = StartSignalTaker();
  if (gTaker) sigorset(&job, &job, &gTaken);
  ::pthread_sigmask(SIG_SETMASK, &job, nullptr);
}

void HoldInterruptsToTheEnd() {
  const sigset_t set = Stopping();
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
  gHeld = true;
  Ignore(kHeld);
}

int MakeFolderRemovedOnInterrupt(const std::string& parent, const std::string& prefix, std::string& path) {
  const SignalsWait wait;
  const int lock = rtl::MakeLockedFolder(parent, prefix, path);
  if (lock < 0) return lock;
  if (Slot* slot = Reserve(path, 0)) {
    slot->kind.store(kLockedFolder, std::memory_order_release);
    return lock;
  }
  const int error = errno;
  rtl::RemoveLockedFolderAt(AT_FDCWD, path.c_str());
  ::close(lock);
  errno = error;
  return -1;
}

bool MakeFolderRemovedWhenEmptyOnInterrupt(const std::string& outermost, const std::string& path) {
  const SignalsWait wait;
  Slot* slot = Reserve(path, outermost.size());
  if (!slot) CannotMake(path);
  if (!std::filesystem::create_directory(path)) return false;
  // The folders above are in the new slot's path.
  if (Slot* above = Registered(outermost)) above->kind.store(kFree, std::memory_order_release);
  slot->kind.store(kEmptyFolders, std::memory_order_release);
  return true;
}

void KeepOnInterrupt(const std::string& path) {
  const SignalsWait wait;
  if (Slot* slot = Registered(path)) slot->kind.store(kFree, std::memory_order_release);
}

void EndNowWithoutUnwinding(int status) {
  if (!gInstalled) {
    RemoveRegistered();
    ::_exit(status);
  }
  StopTheJob(kExitBase + status);
  for (;;) ::pause();
}

}  // namespace host
