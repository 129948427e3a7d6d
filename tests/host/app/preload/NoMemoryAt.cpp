// Preloaded into a program, makes memory run out in the call that the
// variable LQN_NO_MEMORY_AT names, each time it is made:
//   mkdtemp          meets it first as a failed operator new meets it, by
//                    calling the program's handler of failed allocations
//                    where it set one; the folder is made when that returns;
//   FcPatternCreate  answers null, as fontconfig does when it cannot
//                    allocate.
#include <dlfcn.h>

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
