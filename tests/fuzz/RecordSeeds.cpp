// Writes the seed corpus of the records fuzz target: the sample drawing, and
// each of its records alone, one file each, into the folder given.
#include <fstream>
#include <iostream>
#include <string>

#include "tests/fuzz/RecordExercise.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: record_seeds <folder>\n";
    return 2;
  }
  const std::string folder = argv[1];
  const std::string sample = record_exercise::SampleRecords();
  std::ofstream(folder + "/sample", std::ios::binary) << sample;
  rtl::TStringList lines;
  lines.SetText(sample);
  int n = 0;
  for (int i = 0; i < lines.Count(); i += 1 + ContinuationCount(lines, i)) {
    std::string record;
    for (int k = i; k <= i + ContinuationCount(lines, i); ++k) record += lines[k] + "\r\n";
    std::ofstream(folder + "/record" + std::to_string(++n), std::ios::binary) << record;
  }
  return 0;
}
