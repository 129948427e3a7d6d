// Damaged drawing records: deterministic random mutations of valid records
// go through every reader, which must neither crash nor read out of bounds.
#include <gtest/gtest.h>

#include "tests/fuzz/Mutation.h"
#include "tests/fuzz/RecordExercise.h"

namespace {

TEST(RecordMutations, ReadersSurviveDamagedRecords) {
  const std::string sample = record_exercise::SampleRecords();
  record_exercise::ExerciseRecords(sample);
  std::mt19937 random(20261214);
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    record_exercise::ExerciseRecords(record_exercise::Mutate(sample, random));
  }
}

}  // namespace
