// Fuzz target: any bytes, taken as the "InstallLocation" value of an
// uninstall entry. A fault found by the checks aborts with its description.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/UninstallExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const uninstall_exercise::TDriveSandbox sandbox;
  const std::string fault = uninstall_exercise::ExerciseValue({reinterpret_cast<const char*>(data), size}, sandbox);
  if (!fault.empty()) {
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
