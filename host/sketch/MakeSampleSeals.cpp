// Writes the sample project's seals and their register into the folder given
// (samples/EInkan of the source tree, through the target sample_seals).
#include <exception>
#include <iostream>

#include "host/sketch/SampleSeals.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sample_seals <folder>/EInkan\n";
    return 2;
  }
  try {
    WriteSampleSeals(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
