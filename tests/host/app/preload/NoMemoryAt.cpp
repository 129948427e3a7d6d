// Preloaded into a program, makes memory run out in the call that the
// variable LQN_NO_MEMORY_AT names, each time it is made:
//   mkdtemp          meets it first as a failed operator new meets it, by
//                    calling the program's handler of failed allocations
//                    where it set one; the folder is made when that returns;
//   FcPatternCreate  answers null, as fontconfig does when it cannot
//                    allocate;
//   iconv_open       fails with ENOMEM;
//   room             a large mapping that reserves nothing (the room a
//                    program asks for before a call) fails with ENOMEM.
#include <dlfcn.h>
#include <iconv.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstddef>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

bool Fails(const char* call) {
  const char* named = std::getenv("LQN_NO_MEMORY_AT");
  return named && std::strcmp(named, call) == 0;
}

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" char* mkdtemp(char* name) {
  if (Fails("mkdtemp"))
    if (const std::new_handler handler = std::get_new_handler()) handler();
  static const auto next = Next<char* (*)(char*)>("mkdtemp");
  return next(name);
}

extern "C" void* FcPatternCreate() {
  if (Fails("FcPatternCreate")) return nullptr;
  static const auto next = Next<void* (*)()>("FcPatternCreate");
  return next();
}

extern "C" iconv_t iconv_open(const char* to, const char* from) {
  if (Fails("iconv_open")) {
    errno = ENOMEM;
    return reinterpret_cast<iconv_t>(-1);
  }
  static const auto next = Next<iconv_t (*)(const char*, const char*)>("iconv_open");
  return next(to, from);
}

extern "C" void* mmap(void* at, size_t length, int protection, int flags, int fd, off_t offset) {
  if ((flags & MAP_NORESERVE) && length >= (size_t{4} << 20) && Fails("room")) {
    errno = ENOMEM;
    return MAP_FAILED;
  }
  static const auto next = Next<void* (*)(void*, size_t, int, int, int, off_t)>("mmap");
  return next(at, length, protection, flags, fd, offset);
}
