// Preloaded into a program, the first thread it starts cannot start
// (EAGAIN, as under a limit on processes that is reached for a moment);
// those after it start.
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) {
  static std::atomic<bool> refused{false};
  if (!refused.exchange(true)) return EAGAIN;
  using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  static const auto next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
  return next(thread, attributes, start, argument);
}
