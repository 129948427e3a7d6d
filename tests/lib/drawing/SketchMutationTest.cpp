// Damaged sketch and structure-drawing lines: deterministic random mutations
// of valid lines go through both readers, which must neither crash nor read
// out of bounds, and must end however large the damaged numbers are.
#include <gtest/gtest.h>

#include "tests/fuzz/Mutation.h"
#include "tests/fuzz/SketchExercise.h"

namespace {

TEST(SketchMutations, ReadersSurviveDamagedLines) {
  const std::string sample = record_exercise::SampleSketchLines();
  record_exercise::ExerciseSketchLines(sample);
  std::mt19937 random(20261214);
  for (int i = 0; i < 80; ++i) {
    SCOPED_TRACE(i);
    record_exercise::ExerciseSketchLines(record_exercise::Mutate(sample, random));
  }
}

}  // namespace
