// Fuzz target: any bytes, taken as lines of drawing records.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/RecordExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  record_exercise::ExerciseRecords({reinterpret_cast<const char*>(data), size});
  return 0;
}
