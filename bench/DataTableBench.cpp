// Drawing 1,000 data-table sheets of a generated data set (20 items by 1,000
// survey points, one item and twenty survey points a sheet) into the
// recording device, against the same sheets with the table hidden as the
// baseline of the run: milliseconds and host requests per sheet.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/CountedHostData.h"
#include "host/data/HostFunctions.h"
#include "lib/drawing/ExtCanvas.h"
#include "platform/files/Path.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/registry/Registry.h"
#include "prf/src/Tools_YekWin/YekData.h"
#include "tests/support/PagePlugin.h"
#include "tests/support/TempFolder.h"

namespace {

// kSheets caps the sheets drawn per iteration; a page with fewer sheets is drawn in full.
constexpr int kItems = 20;
constexpr int kPoints = 1000;
constexpr int kSheets = 1000;

// Builds the data set as JSON text. Every item has the same units, formats and three tolerance
// pairs, and each point holds a design value and one measured value per item. The design rises
// 0.01 a point, and the measured value adds (p % 7 − 3) × 0.004, which stays within ±0.012; for p
// = 1 that gives 10.01 and 10.002. std::to_string writes six decimals, as in 10.010000.
std::string DataSet() {
  std::string items, points;
  for (int i = 1; i <= kItems; ++i)
    items += std::string(i > 1 ? "," : "") + R"({"id": "i)" + std::to_string(i) + R"(", "name": "Item)" +
             std::to_string(i) +
             R"(", "symbol": "s", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f", "differenceFormat": "%.0f",
             "differenceFactor": 1000, "conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]})";
  for (int p = 1; p <= kPoints; ++p) {
    std::string values;
    for (int i = 1; i <= kItems; ++i)
      values += std::string(i > 1 ? "," : "") + "\"i" + std::to_string(i) + "\": {\"design\": " +
                std::to_string(10 + p * 0.01) + ", \"measured\": [" + std::to_string(10 + p * 0.01 + (p % 7 - 3) * 0.004) +
                "]}";
    points += std::string(p > 1 ? "," : "") + "{\"name\": \"No." + std::to_string(p) + "\", \"values\": {" + values + "}}";
  }
  return "{\"items\": [" + items + "], \"points\": [" + points + "]}";
}

// Settings text for the page, as CRLF ini sections. The visible flag changes only the data frame's
// Visible key, so both runs share everything else and the hidden one serves as the baseline. The
// same single-width column line ends all four column sections.
std::string Page(bool visible) {
  const std::string column = "RWidth=1\r\n";
  return std::string("[Form Information]\r\nFormID=Bench\r\nPaperSize=4\r\nVisible=True\r\n") +
         "[Page Attribute 0]\r\nSKmk.Count=1\r\nSkt.Count=20\r\n"
         "[DataFrame Attribute 0 0]\r\nVisible=" + (visible ? "True" : "False") +
         "\r\nLeft=6\r\nTop=8\r\nWidth=60\r\nHeight=40\r\nFrameLineWidth=2\r\n"
         "[Kikaku Attribute]\r\nKikaku0=True\r\n"
         "[Toukei Attribute]\r\nVisible=True\r\nTitleColumn=$測点名\r\n平均値=1\r\n平均値・タイトル=$平均値\r\n"
         "平均値・Data=$差\r\nデータ数=1\r\nデータ数・タイトル=$データ数\r\nデータ数・Data=$差\r\n"
         "[SKmkGrid Attribute]\r\nIsSKmkTitle=True\r\nIsDrawKikaku=True\r\nIsDrawData=True\r\n"
         "[SktLeft Attribute]\r\nVisible=True\r\nRWidth=1\r\nName=$測点\r\n"
         "[Column Attribute SktLeft 0]\r\nKmkIndexName=$測点名\r\nName=$測点名\r\n" + column +
         "[SKmk Attribute]\r\nVisible=True\r\nRWidth=3\r\nIsAbs=True\r\n"
         "[Column Attribute SKmk 0]\r\nKmkIndexName=$設計値\r\nName=$設計値\r\n" + column +
         "[Column Attribute SKmk 1]\r\nKmkIndexName=$実測値\r\nName=$実測値\r\n" + column +
         "[Column Attribute SKmk 2]\r\nKmkIndexName=$差\r\nName=$差\r\n" + column;
}

// A host folder with the sample project and the generated data set, and the
// plug-in object on the page.
class TBenchHost {
public:
  explicit TBenchHost(bool visible) {
    namespace fs = std::filesystem;
    for (const char* folder : {"KOJ", "Data"})
      fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, host_.path() / folder, fs::copy_options::recursive);
    // Both variables point into the temporary folder and are set before the registry is opened
    // below.
    setenv("LQN_HOST_ROOT", host_.path().c_str(), 1);
    setenv("LQN_REGISTRY", (host_ / "registry.txt").c_str(), 1);
    rtl::TRegistry registry;
    registry.OpenKey("Software\\Varlo", true);
    registry.WriteString("DataDir", host_.Win() + "Data\\");
    registry.WriteString("DataFile", "K001.KOJ");
    registry.CloseKey();
    registry.OpenKey("Software\\Varlo\\" + rtl::HostExeName() + "\\Preview", true);
    registry.WriteString("PrfCode", "LQN2100");
    // Replaces the process engine with a fresh DataEngine; the destructor does the same, so the
    // two benchmarks start from the same engine state.
    host::ProcessEngine() = host::DataEngine();
    // TYekData gets the uncounted HostData while the plug-in gets CountedHostData, so RequestCount
    // sees only the plug-in's requests.
    TYekData::SetHostFunctions(host::HostVersion, host::HostData, host::HostKshData);
    host_.Write("Yek/Prf3/Sys/LQN21000.ini", "[Pref Information]\r\nName=Bench\r\n[Form Information]\r\n");
    host_.Write("Yek/Prf3/Sys/LQN21001.ini", Page(visible));
    host_.Write("Data/K001/bench.json", DataSet());
    plugin_ = std::make_unique<TPagePlugin>();
    plugin_->AddForm(MakeFormPage<TPrfFrmOrigin>);
    plugin_->SetHostCallbacks(host::HostVersion, CountedHostData, host::HostKshData);
    plugin_->OpenData(host_.Win() + "Data\\K001\\bench.json");
    plugin_->LoadSettings();
  }
  // The plug-in is destroyed while the host functions it was given are still set, before they are
  // reset; the temporary folder member is removed after the body.
  ~TBenchHost() {
    plugin_.reset();
    ResetYekHostFunctions();
    host::ProcessEngine() = host::DataEngine();
  }

  TPagePlugin& Plugin() { return *plugin_; }

private:
  TempFolder host_;
  std::unique_ptr<TPagePlugin> plugin_;
};

// Only page 1 is drawn. The caps describe a landscape A4 sheet at 300 dpi: 297 mm × 300 / 25.4 ≈
// 3508 and 210 mm × 300 / 25.4 ≈ 2480 pixels. RequestCount is zeroed after the host is built, so
// opening the data and loading settings are not counted.
void DrawSheets(benchmark::State& state, bool visible) {
  TBenchHost host(visible);
  TPagePlugin& plugin = host.Plugin();
  const int sheets = std::min(kSheets, plugin.SheetCount(1));
  rtl::gfx::DeviceCaps caps;
  caps.logPixelsX = caps.logPixelsY = 300;
  caps.horzRes = caps.physicalWidth = 3508;
  caps.vertRes = caps.physicalHeight = 2480;
  caps.technology = rtl::gfx::Technology::RasterPrinter;
  RequestCount() = 0;
  for (auto _ : state) {
    for (int n = 0; n < sheets; ++n) {
      // A fresh recording device per sheet keeps records from building up across sheets, and
      // DoNotOptimize keeps the record count, and so the drawing, from being dropped.
      rtl::gfx::TRecordingDevice device(caps);
      rtl::gfx::TDeviceContext dc(device);
      plugin.BeginPage(&dc, 1, 0);
      plugin.DrawPage(1, n);
      plugin.EndPage();
      benchmark::DoNotOptimize(device.Records().size());
    }
  }
  const double drawn = static_cast<double>(state.iterations()) * sheets;
  state.counters["sheets"] = sheets;
  // As an inverted rate, this counter reports seconds per sheet; requests are likewise divided by
  // every sheet drawn over all iterations.
  state.counters["time_per_sheet"] =
      benchmark::Counter(drawn, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["requests_per_sheet"] = static_cast<double>(RequestCount()) / drawn;
}

void DataTableSheets(benchmark::State& state) { DrawSheets(state, true); }
void HiddenTableSheets(benchmark::State& state) { DrawSheets(state, false); }

// Each runs one iteration; the hidden-table baseline is registered first.
BENCHMARK(HiddenTableSheets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DataTableSheets)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
