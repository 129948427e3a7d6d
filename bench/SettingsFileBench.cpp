// Reading settings files grows with their size alone: a tree-ini file of n
// sections loaded and every section looked up, and an ini file whose one
// section header is n bytes long looked up a thousand times. The fitted
// complexity (BigO, RMS) of each shows whether a run stays linear.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/PrfTreeIni.h"
#include "platform/files/Path.h"

namespace {

namespace fs = std::filesystem;

// A file of the bench's own below the system temporary folder, removed at the end.
class BenchFile {
public:
  BenchFile(const std::string& name, const std::string& bytes)
      : path_(fs::temp_directory_path() / ("lqn-bench-" + std::to_string(::getpid()) + "-" + name)) {
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~BenchFile() { fs::remove(path_); }
  std::string Win() const { return rtl::FromLinuxPath(path_.string()); }

private:
  fs::path path_;
};

void TreeIniSections(benchmark::State& state) {
  const int64_t n = state.range(0);
  std::string text;
  for (int64_t i = 0; i < n; ++i) text += "[Section " + std::to_string(i) + "]\r\nKey=" + std::to_string(i) + "\r\n";
  const BenchFile file("sections.ini", text);
  for (auto _ : state) {
    TPrfTreeIni tree(file.Win());
    for (int64_t i = 0; i < n; ++i) benchmark::DoNotOptimize(tree.FindSection("section " + std::to_string(i)));
    tree.SetModified(false);
  }
  state.SetComplexityN(n);
}
BENCHMARK(TreeIniSections)->RangeMultiplier(10)->Range(2000, 200000)->Unit(benchmark::kMillisecond)->Complexity();

void LongHeaderLookups(benchmark::State& state) {
  const int64_t n = state.range(0);
  const BenchFile file("long.ini", "[" + std::string(static_cast<size_t>(n), 'x') + "]\r\nJunk=1\r\n[A]\r\nKey=1\r\n");
  const TExtIniFile ini(file.Win());
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(ini.ReadString("A", "Key", ""));
  state.SetComplexityN(n);
}
BENCHMARK(LongHeaderLookups)->RangeMultiplier(8)->Range(1 << 20, 64 << 20)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
