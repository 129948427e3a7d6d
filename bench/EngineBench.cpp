// The whole engine of LQN2100 on its shipped settings, form by form,
// against a plain cairo program writing the same sheets (FormBench.h).
//
// A synthetic project of 200 items by 2,500 survey points is made in memory
// and handed to the host data engine. The plug-in library is then driven in
// the host's calling order in a temporary host folder; up to 25 sheets of
// every page, the first and the last among them, are printed by the engine
// onto a PDF file at 600 dpi and their recordings by the plain program onto
// another. Per page: sheets, engine_ms_per_sheet, cairo_ms_per_sheet (CPU
// time) and ratio (engine ÷ plain cairo); the time column is the engine's.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/FormBench.h"
#include "host/app/HostRegistry.h"
#include "host/app/Installation.h"
#include "host/app/PluginLibrary.h"
#include "host/data/HostFunctions.h"
#include "platform/files/Path.h"

namespace {

namespace fs = std::filesystem;

constexpr int kItems = 200;
constexpr int kPoints = 2500;
constexpr int kSheetsPerPage = 25;
constexpr int kPdfDpi = 600;
constexpr const char* kDataSetName = "bench.json";

// A condition with a lower tolerance of each of the three kinds, and the
// same upper ones when it is two-sided.
host::Condition Condition(std::optional<double> from, std::optional<double> to, bool percent, double lower,
                          bool twoSided) {
  host::Condition c;
  c.From = from;
  c.To = to;
  c.Percent = percent;
  for (size_t k = 0; k < 3; ++k) {
    const double tolerance = lower * (1 - 0.1 * static_cast<double>(k));
    c.Kinds[k] = {tolerance, twoSided ? std::optional<double>(-tolerance) : std::nullopt};
  }
  return c;
}

// Item i: one two-sided condition, one one-sided condition, or two
// conditions split at a design value of 5 m, the second a percentage.
std::vector<host::Condition> Conditions(int i) {
  switch (i % 3) {
    case 0: return {Condition({}, {}, false, -50, true)};
    case 1: return {Condition({}, {}, false, -45, false)};
    default: return {Condition({}, 5.0, false, -200, false), Condition(5.0, {}, true, -4, false)};
  }
}

// Three measured series around the design value; at some points a series,
// or the design value, is missing.
host::Cell CellAt(int i, int p) {
  host::Cell cell;
  const double design = (i % 3 == 2 && p % 2 ? 3.0 : 10.0) + (p % 7) * 0.1;
  if ((p + i) % 29 != 0) cell.Design = design;
  for (int s = 0; s < 3; ++s)
    if ((p + i + s) % 13 != 0) cell.Measured[static_cast<size_t>(s)] = design + ((p * 7 + i + s * 3) % 11 - 5) / 1000.0;
  return cell;
}

std::shared_ptr<const host::DataSet> MakeDataSet(int points) {
  auto data = std::make_shared<host::DataSet>();
  data->FileName = kDataSetName;
  data->WorkType = "道路土工";
  data->Category = "盛土工";
  data->Measurer = "山田 太郎";
  data->Related = {{kDataSetName, data->WorkType, data->Category, data->Measurer, kDataSetName, {}}};
  for (int p = 0; p < points; ++p)
    data->Points.push_back({"No." + std::to_string(p), p % 10 ? "" : "確認", {2026, 5, 1 + p % 28}});
  for (int i = 0; i < kItems; ++i) {
    host::Item item;
    item.Name = "項目" + std::to_string(i + 1);
    item.Symbol = "S" + std::to_string(i + 1);
    item.Unit = "m";
    item.DifferenceUnit = "mm";
    item.DifferenceFactor = 1000;
    item.Conditions = Conditions(i);
    item.Cells.reserve(static_cast<size_t>(points));
    for (int p = 0; p < points; ++p) item.Cells.push_back(CellAt(i, p));
    data->Items.push_back(std::move(item));
  }
  return data;
}

// The plug-in's data function: the data set is open in the engine already,
// so its open requests are answered there without a file.
int32_t GivenData(TYekDll* request) {
  if (request && request->Code == YekCode::OpenData) return 0;
  return host::HostData(request);
}

// A temporary host folder with the shipped settings, the sample project's
// files, our outside libraries and the registry values a host writes. The
// host data library there finds no data set in the project's folder, so the
// two texts the plug-in asks of it alone (the items' free tolerance texts
// and the titles of the tolerance kinds) stay empty.
class BenchHostFolder {
public:
  BenchHostFolder() {
    std::string pattern = (fs::temp_directory_path() / "lqn-engine-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    fs::copy(host::ThisInstallation().SettingsFolder("LQN2100"), path_, fs::copy_options::recursive);
    fs::copy(fs::path(LQN_SAMPLES_DIR) / "KOJ", path_ / "KOJ", fs::copy_options::recursive);
    fs::create_directories(path_ / "Data" / "K001");
    fs::copy_file(fs::path(LQN_SAMPLES_DIR) / "Data" / "K001.KOJ", path_ / "Data" / "K001.KOJ");
    fs::create_directories(path_ / "Common Files" / "Bin");
    for (const std::string& library : host::ThisInstallation().outsideLibraries)
      fs::copy_file(library, path_ / "Common Files" / "Bin" / fs::path(library).filename());
    ::setenv("LQN_HOST_ROOT", path_.c_str(), 1);
    ::setenv("LQN_REGISTRY", (path_ / "registry.txt").c_str(), 1);
    registry_.emplace(Win("Data") + "\\", "K001.KOJ", "LQN2100", true);
  }
  ~BenchHostFolder() { fs::remove_all(path_); }

  std::string Win(const std::string& relative) const { return rtl::FromLinuxPath((path_ / relative).string()); }
  const fs::path& Path() const { return path_; }

private:
  fs::path path_;
  std::optional<host::JobRegistryValues> registry_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const BenchHostFolder folder;
  host::ProcessEngine().Open(MakeDataSet(kPoints));
  host::PluginLibrary library(LQN_PLUGIN_FILE);
  TPrfExports& prf = library.Create();
  prf.SetHostCallbacks(host::HostVersion, GivenData, host::HostKshData);
  prf.OpenData(folder.Win("Data/K001/") + kDataSetName);
  prf.SaveDataSettings();
  prf.LoadSettings();
  bench::WarmUp(prf, folder.Path(), kPdfDpi);
  bench::RegisterForms("LQN2100", prf, folder.Path(), kPdfDpi, kSheetsPerPage);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
