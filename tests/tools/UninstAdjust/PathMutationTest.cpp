// Random CP932 values of "InstallLocation": deterministic pieces and damaged
// sample paths go through the string routines and the folder routines, which
// must keep double-byte characters whole and make nothing outside the drive root.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/Mutation.h"
#include "tests/fuzz/UninstallExercise.h"

namespace {

// Pieces that matter to paths: delimiters, dots, drives, and double-byte
// characters whose trail byte is "\" (表, ソ), "_" (ダ) or a letter (ア, ヂ).
const std::string_view kPieces[] = {"\\", "\\\\", "/", ".", "..", "C:", "c:\\", "\\\\srv\\share", "x", "Prog", "表",
                                    "ソ", "ダ", "ア", "ヂ", "_", " ", {"\0", 1}, "\x81", "\xFF"};

std::string RandomValue(std::mt19937& random) {
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  std::string value = pick(2) ? "C:\\" : "";
  for (size_t n = pick(12); n > 0; --n) {
    if (pick(5) == 0)
      value += static_cast<char>(pick(256));
    else
      value += kPieces[pick(std::size(kPieces))];
  }
  return value;
}

TEST(PathMutations, RoutinesKeepCharactersAndTheDriveRoot) {
  const uninstall_exercise::TDriveSandbox sandbox;
  const std::string samples[] = {"C:\\Prog\\\\X", "C:\\表\\\\ソ\\..\\..\\..\\x", "\\\\srv\\share\\X", "C:\\ダム_1.0\\"};
  for (const std::string& sample : samples) EXPECT_EQ(uninstall_exercise::ExerciseValue(sample, sandbox), "");
  std::mt19937 random(20260317);
  for (int i = 0; i < 1500; ++i) {
    const std::string value = i % 2 ? RandomValue(random)
                                    : record_exercise::Mutate(samples[i / 2 % std::size(samples)], random);
    ASSERT_EQ(uninstall_exercise::ExerciseValue(value, sandbox), "") << i;
  }
}

// Values the fuzz target found mapping above the drive folder, where a lone
// lead byte takes the "/" after it into its character; they are also the
// target's seeds.
TEST(PathMutations, FoundValuesStayBelowTheDriveRoot) {
  const uninstall_exercise::TDriveSandbox sandbox;
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(LQN_UNINSTALL_SEEDS)) found.push_back(entry.path());
  ASSERT_FALSE(found.empty());
  for (const auto& file : found) {
    std::ifstream in(file, std::ios::binary);
    const std::string value{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(uninstall_exercise::ExerciseValue(value, sandbox), "") << file;
  }
}

}  // namespace
