// The host's whole print job (checking the inputs, preparing the host folder,
// loading the plug-in LQN2100 with the data-table settings kept with its
// tests, a cover sheet and a data-table page, and printing every sheet of
// every page) on synthetic projects of 200 items by 1,000, 5,000
// and 20,000 survey points in the sample project's format. Each sheet goes
// to a recording device of its own, so the output holds one sheet at a time.
// Reported: the time per sheet and per item and point, and the memory of
// the process before the job and at its peak (the high-water mark of the
// resident memory, reset before the job).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/GeneratedProject.h"
#include "host/app/HostRun.h"
#include "host/app/PaperCaps.h"
#include "platform/gfx/Recording.h"

namespace {

namespace fs = std::filesystem;

constexpr int kItems = 200;
constexpr int kPrintDpi = 600;

// Each sheet on a recording device of the sheet's paper, dropped when the
// sheet is done.
class RecordedSheets : public host::SheetOutput {
public:
  RecordedSheets(size_t& sheets, size_t& records) : sheets_(sheets), records_(records) {}
  rtl::gfx::TDevice& StartSheet(const host::SheetToPrint& sheet) override {
    device_ = std::make_unique<rtl::gfx::TRecordingDevice>(host::PaperCaps(sheet.paper, kPrintDpi));
    device_->StartPage();
    return *device_;
  }
  void EndSheet(const host::SheetToPrint&) override {
    device_->EndPage();
    ++sheets_;
    records_ += device_->Records().size();
    device_.reset();
  }
  void Finish() override {}

private:
  size_t &sheets_, &records_;
  std::unique_ptr<rtl::gfx::TRecordingDevice> device_;
};

// A memory figure of /proc/self/status ("VmRSS:" resident now, "VmHWM:" its
// high-water mark), in MB; and the reset of the mark to the memory in use.
double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024;
  return 0;
}
void ResetPeak() {
  ::malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

void HostJob(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  const fs::path folder = fs::temp_directory_path() / ("lqn-host-job-" + std::to_string(points));
  const std::string dataSet = bench::WriteProject(LQN_SAMPLES_DIR, folder, kItems, points);
  ::setenv("LQN_REGISTRY", (folder / "registry.txt").c_str(), 1);
  host::HostOptions options;
  options.plugin = LQN_PLUGIN_FILE;
  options.settings = LQN_PLUGIN_SETTINGS;
  options.dataSet = dataSet;
  size_t sheets = 0, records = 0;
  double base = 0, peak = 0;
  for (auto _ : state) {
    ResetPeak();
    base = StatusMegabytes("VmRSS:");
    sheets = records = 0;
    host::PrintJob(
        options,
        [&](const std::string&, host::PendingFiles&) { return std::make_unique<RecordedSheets>(sheets, records); },
        stderr);
    peak = StatusMegabytes("VmHWM:");
  }
  const auto perUnit = benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert;
  state.counters["sheets"] = static_cast<double>(sheets);
  state.counters["records"] = static_cast<double>(records);
  state.counters["s_per_sheet"] = benchmark::Counter(static_cast<double>(sheets), perUnit);
  state.counters["s_per_item_point"] = benchmark::Counter(double{kItems} * points, perUnit);
  state.counters["base_MB"] = base;  // the process before the job
  state.counters["peak_MB"] = peak;
  fs::remove_all(folder);
}

BENCHMARK(HostJob)->Arg(1000)->Arg(5000)->Arg(20000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
