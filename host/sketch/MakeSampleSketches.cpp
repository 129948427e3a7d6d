// Writes the sample project's sketches and structure drawing into the folder
// given (samples/Data/略図 of the source tree, through the target
// sample_sketches).
#include <exception>
#include <iostream>

#include "host/sketch/SampleSketches.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sample_sketches <folder>\n";
    return 2;
  }
  try {
    WriteSampleSketches(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
