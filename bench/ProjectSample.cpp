// Writes a generated project of items by survey points in the sample
// project's format, for timing the host program on it; prints the data
// set's path.
//
//   project_sample <folder> <items> <points>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/GeneratedProject.h"

int main(int argc, char** argv) {
  const int items = argc == 4 ? std::atoi(argv[2]) : 0, points = argc == 4 ? std::atoi(argv[3]) : 0;
  if (items < 1 || items > 10000 || points < 1 || points > 1000000) {
    std::fprintf(stderr, "usage: project_sample <folder> <items 1-10000> <points 1-1000000>\n");
    return 2;
  }
  std::puts(bench::WriteProject(LQN_SAMPLES_DIR, argv[1], items, points).c_str());
  return 0;
}
