// Fuzz target: any bytes, taken as a seal picture file and as a seal register.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "tests/fuzz/SealExercise.h"

namespace {

// A private host folder with a seal folder, removed at exit.
struct TFuzzHost {
  std::string path;
  TFuzzHost() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lqn-fuzz-seals-XXXXXX").string();
    path = mkdtemp(pattern.data());
    std::filesystem::create_directory(path + "/EInkan");
  }
  ~TFuzzHost() { std::filesystem::remove_all(path); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TFuzzHost host;
  record_exercise::ExerciseSealFile(host.path, {reinterpret_cast<const char*>(data), size});
  return 0;
}
