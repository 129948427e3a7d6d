// Fuzz target: any bytes, taken as the drawing lines of a sketch and of a
// structure drawing.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/SketchExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  record_exercise::ExerciseSketchLines({reinterpret_cast<const char*>(data), size});
  return 0;
}
