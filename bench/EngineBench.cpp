// The whole engine of LQN2100 on its shipped settings, against drawing the
// same sheets straight onto the PDF device.
//
// A synthetic project of 200 items by N survey points (the argument) is made
// in memory and handed to the host data engine. The plug-in library is then
// driven in the host's calling order in a temporary host folder, and every
// 50th sheet of every page, with the first and last sheet of each page, is
// printed through BeginPage, DrawPage and EndPage onto one PDF file. In the
// same run the same sheets are recorded once on the recording device (with
// the PDF device's capabilities) and the recordings replayed onto a second
// PDF file: the replay is the baseline, the cost of the output alone.
//
// Counters: points; sheets (printed) and total_sheets (cut); load_ms (the
// calling order up to the cut sheets); engine_ms_per_sheet and
// replay_ms_per_sheet; ratio (engine ÷ replay per sheet); peak_mb (the
// process's largest resident set so far).
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/app/HostRegistry.h"
#include "host/app/Installation.h"
#include "host/app/PaperCaps.h"
#include "host/app/PluginLibrary.h"
#include "host/data/HostFunctions.h"
#include "platform/files/Path.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"

namespace {

namespace fs = std::filesystem;

constexpr int kItems = 200;
constexpr int kSheetStep = 50;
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
  data->Related = {{kDataSetName, data->WorkType, data->Category, data->Measurer, kDataSetName}};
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
    fs::copy(host::DefaultSettingsFolder("LQN2100"), path_, fs::copy_options::recursive);
    fs::copy(fs::path(LQN_SAMPLES_DIR) / "KOJ", path_ / "KOJ", fs::copy_options::recursive);
    fs::create_directories(path_ / "Data" / "K001");
    fs::copy_file(fs::path(LQN_SAMPLES_DIR) / "Data" / "K001.KOJ", path_ / "Data" / "K001.KOJ");
    fs::create_directories(path_ / "Common Files" / "Bin");
    for (const std::string& library : host::OutsideLibraries())
      fs::copy_file(library, path_ / "Common Files" / "Bin" / fs::path(library).filename());
    ::setenv("LQN_HOST_ROOT", path_.c_str(), 1);
    ::setenv("LQN_REGISTRY", (path_ / "registry.txt").c_str(), 1);
    host::WriteHostChoice(Win("Data") + "\\", "K001.KOJ", "LQN2100");
  }
  ~BenchHostFolder() { fs::remove_all(path_); }

  std::string Win(const std::string& relative) const { return rtl::FromLinuxPath((path_ / relative).string()); }
  fs::path operator/(const std::string& relative) const { return path_ / relative; }

private:
  fs::path path_;
};

struct Sheet {
  int32_t page, sheet;  // sheet from 1
  rtl::gfx::DeviceCaps caps;
};

// The first, every 50th and the last sheet of every page.
std::vector<Sheet> ChosenSheets(TPrfExports& prf, int& total) {
  std::vector<Sheet> sheets;
  total = 0;
  for (int32_t page = 1; page <= prf.PageCount(); ++page) {
    const int32_t count = prf.SheetCount(page);
    total += count;
    const rtl::gfx::DeviceCaps caps = host::PaperCaps(prf.GetPaperCode(page), kPdfDpi);
    for (int32_t s = 1; s <= count; s += kSheetStep) sheets.push_back({page, s, caps});
    if (count > 1 && (count - 1) % kSheetStep != 0) sheets.push_back({page, count, caps});
  }
  return sheets;
}

// One sheet drawn by the plug-in onto a device already on its page.
void DrawSheet(TPrfExports& prf, rtl::gfx::TDevice& device, const Sheet& s) {
  rtl::gfx::TDeviceContext dc(device);
  prf.BeginPage(&dc, s.page, 0);
  prf.DrawPage(s.page, s.sheet - 1);
  prf.EndPage();
}

// Milliseconds on the monotonic clock (<chrono> has a literal that the
// sources' execution character set cannot hold).
double Milliseconds() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double PeakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void EngineSheets(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  double loadMs = 0, engineMs = 0, replayMs = 0;
  int total = 0;
  size_t printed = 0;
  for (auto _ : state) {
    const BenchHostFolder folder;
    std::shared_ptr<const host::DataSet> data = MakeDataSet(points);
    host::PluginLibrary library(LQN_PLUGIN_FILE);

    double start = Milliseconds();
    host::ProcessEngine().Open(std::move(data));
    TPrfExports& prf = library.Create();
    prf.SetHostCallbacks(host::HostVersion, GivenData, host::HostKshData);
    prf.OpenData(folder.Win("Data/K001/") + kDataSetName);
    prf.SaveDataSettings();
    prf.LoadSettings();
    const std::vector<Sheet> sheets = ChosenSheets(prf, total);
    loadMs = Milliseconds() - start;

    start = Milliseconds();
    std::unique_ptr<rtl::gfx::TCairoDevice> pdf = rtl::gfx::TCairoDevice::Pdf(folder / "engine.pdf", sheets[0].caps);
    for (const Sheet& s : sheets) {
      pdf->SetCaps(s.caps);
      pdf->StartPage();
      DrawSheet(prf, *pdf, s);
      pdf->EndPage();
    }
    pdf->Finish();
    engineMs = Milliseconds() - start;

    // Each sheet is replayed as soon as it is recorded, so that no more than
    // one recording is held at a time; only the replay is timed.
    std::unique_ptr<rtl::gfx::TCairoDevice> copy = rtl::gfx::TCairoDevice::Pdf(folder / "replay.pdf", sheets[0].caps);
    replayMs = 0;
    for (const Sheet& s : sheets) {
      rtl::gfx::TRecordingDevice recorder(s.caps);
      recorder.StartPage();
      DrawSheet(prf, recorder, s);
      recorder.EndPage();
      start = Milliseconds();
      copy->SetCaps(s.caps);
      rtl::gfx::Replay(recorder.Records(), *copy);
      replayMs += Milliseconds() - start;
    }
    start = Milliseconds();
    copy->Finish();
    replayMs += Milliseconds() - start;
    printed = sheets.size();
    host::ProcessEngine() = host::DataEngine();
  }
  const double sheets = static_cast<double>(printed);
  state.counters["points"] = points;
  state.counters["sheets"] = sheets;
  state.counters["total_sheets"] = total;
  state.counters["load_ms"] = loadMs;
  state.counters["engine_ms_per_sheet"] = engineMs / sheets;
  state.counters["replay_ms_per_sheet"] = replayMs / sheets;
  state.counters["ratio"] = engineMs / replayMs;
  state.counters["peak_mb"] = PeakMegabytes();
}

BENCHMARK(EngineSheets)->Arg(1250)->Arg(2500)->Arg(5000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
