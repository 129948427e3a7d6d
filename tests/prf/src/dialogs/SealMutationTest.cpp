// Damaged seal files and registers: deterministic random mutations of the
// sample seals and their register go through the seal readers, which must
// neither crash nor read outside the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/fuzz/Mutation.h"
#include "tests/fuzz/SealExercise.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(SealMutations, ReadersSurviveDamagedSealsAndRegisters) {
  TempFolder host;
  host.MakeDir("EInkan");
  std::mt19937 random(20260514);
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LQN_SAMPLES_DIR) / "EInkan")) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string sample(std::istreambuf_iterator<char>(in), {});
    record_exercise::ExerciseSealFile(host.Linux(), sample);
    for (int i = 0; i < 60; ++i) {
      SCOPED_TRACE(i);
      record_exercise::ExerciseSealFile(host.Linux(), record_exercise::Mutate(sample, random));
    }
  }
}

}  // namespace
