// Time and host requests per sheet of a page whose graph frame holds the
// horizontal control chart with its value rows above and its notes strip
// below, drawn onto a recording device for a generated data set of 6 items
// by 5,000 survey points, one item and 15 points a sheet; as the baseline,
// the same page with the chart alone.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/CountedHostData.h"
#include "host/data/HostFunctions.h"
#include "platform/files/Path.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/registry/Registry.h"
#include "prf/src/Tools_YekWin/YekHost.h"
#include "tests/support/PagePlugin.h"

namespace {

namespace fs = std::filesystem;

constexpr int kItems = 6;
constexpr int kPoints = 5000;

// The chart's page; the value rows and the notes strip when asked.
std::string PageSettings(bool rowsAndNotes) {
  std::string page =
      "[Form Information]\r\nFormID=Bench\r\nPaperSize=68\r\nVisible=True\r\n"
      "[Page Attribute 0]\r\nSKmk.Count=1\r\nSkt.Count=15\r\n"
      "[Kikaku Attribute]\r\nKikaku0=True\r\nKikaku1=True\r\nKikaku2=True\r\n"
      "[Nini Attribute]\r\nNiniKikaku0=True\r\nDnFlg0=True\r\nUpFlg0=True\r\n"
      "[Font Attribute]\r\n単位=$'単位','7','20','9','0','','$0','11'\r\n"
      "差プラス=$'差プラス','7','20','9','34','','$0000C0','11'\r\n"
      "差マイナス=$'差マイナス','7','20','9','34','','$C00000','11'\r\n"
      "[GraphFrame Attribute 0 0]\r\nVisible=True\r\nLeft=4\r\nTop=3\r\nWidth=108\r\nHeight=44\r\n"
      "IsSingleGraph=False\r\n"
      "[HorizonGraph Attribute]\r\nGrp.Visible=True\r\nGrp.MeshFlg=1\r\nGrp.MemCnt=3\r\nGrp.MaxMjWid=8\r\n"
      "Grp.UniFlg=4\r\nGrp.TitleWidth=10\r\nGrid.Height=10\r\nKiji.Height=5\r\n";
  if (rowsAndNotes)
    page +=
        "Grid.Visible=True\r\nGrid.IsMeshWidth=False\r\nGrid.TitleWidth=10\r\nGrid.DrawItem=15\r\n"
        "Grid.SktHeightRatio=1.5\r\nGrid.SJSStepHeightRatio=1\r\nGrid.DateHeightRatio=1\r\nGrid.SJSUnit=True\r\n"
        "Grid.SaZeroPlusMinus=STADDALL\r\nGrid.BlankMode=1\r\n"
        "Kiji.Visible=True\r\nKiji.IsMeshWidth=False\r\nKiji.TitleWidth=10\r\nKiji.HnrFlg=199\r\n"
        "Kiji.KijiFlg=True\r\nKiji.KijiText=$出来形管理図\r\nKiji.KijiTitle=$記事\r\n";
  return page;
}

// Items I1 to I6 with three tolerance kinds; every point measured.
std::string DataSet() {
  std::string json = R"({"items": [)";
  for (int i = 1; i <= kItems; ++i)
    json += std::string(i > 1 ? ", " : "") + R"({"id": "i)" + std::to_string(i) + R"(", "name": "I)" +
            std::to_string(i) + R"(", "symbol": "S", "unit": "m", "differenceUnit": "mm",
            "valueFormat": "%.3f", "differenceFormat": "%.0f", "differenceFactor": 1000,
            "conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]})";
  json += R"(], "points": [)";
  for (int p = 1; p <= kPoints; ++p) {
    json += std::string(p > 1 ? ", " : "") + R"({"name": "No.)" + std::to_string(p) +
            R"(", "date": "2026-05-11", "values": {)";
    for (int i = 1; i <= kItems; ++i)
      json += std::string(i > 1 ? ", " : "") + R"("i)" + std::to_string(i) + R"(": {"design": 12.5, "measured": [)" +
              std::to_string(12.5 + ((p * 7 + i * 13) % 61 - 30) / 1000.0) + "]}";
    json += "}}";
  }
  return json + "]}";
}

// A private host folder with the sample project's files, the page and the
// generated data set, and the plug-in object loaded on them.
class THost {
public:
  explicit THost(bool rowsAndNotes)
      : path_(fs::temp_directory_path() / ("lqn-graph-bench-" + std::to_string(getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_ / "Yek/Prf3/Sys");
    fs::create_directories(path_ / "Data/K001");
    setenv("LQN_HOST_ROOT", path_.c_str(), 1);
    setenv("LQN_REGISTRY", (path_ / "registry.txt").c_str(), 1);
    fs::copy(fs::path(LQN_SAMPLES_DIR) / "KOJ", path_ / "KOJ", fs::copy_options::recursive);
    fs::copy_file(fs::path(LQN_SAMPLES_DIR) / "Data/K001.KOJ", path_ / "Data/K001.KOJ");
    Write("Yek/Prf3/Sys/LQN21000.ini", "[Pref Information]\r\nName=bench\r\n[Form Information]\r\n"
                                       "[Common Setting]\r\nKF=1\r\n");
    Write("Yek/Prf3/Sys/LQN21001.ini", PageSettings(rowsAndNotes));
    Write("Data/K001/bench.json", DataSet());
    rtl::TRegistry registry;
    registry.OpenKey("Software\\Varlo\\" + rtl::HostExeName() + "\\Preview", true);
    registry.WriteString("PrfCode", "LQN2100");
    registry.CloseKey();
    registry.OpenKey("Software\\Varlo", true);
    registry.WriteString("DataDir", rtl::FromLinuxPath((path_ / "Data").string()) + "\\");
    registry.WriteString("DataFile", "K001.KOJ");
    plugin_ = std::make_unique<TPagePlugin>();
    plugin_->AddForm(MakeFormPage<TPrfFrmOrigin>);
    plugin_->SetHostCallbacks(host::HostVersion, CountedHostData, host::HostKshData);
    plugin_->OpenData(rtl::FromLinuxPath((path_ / "Data/K001/bench.json").string()));
    plugin_->SaveDataSettings();
    plugin_->LoadSettings();
  }
  ~THost() {
    plugin_.reset();
    ResetYekHostFunctions();
    fs::remove_all(path_);
  }
  THost(const THost&) = delete;
  THost& operator=(const THost&) = delete;

  TPagePlugin& Plugin() { return *plugin_; }

private:
  void Write(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }

  fs::path path_;
  std::unique_ptr<TPagePlugin> plugin_;
};

// Draws one sheet per iteration, the sheets in turn; range(0) 1 with the
// value rows and the notes strip, 0 the chart alone.
void DrawGraphSheet(benchmark::State& state) {
  THost host(state.range(0) == 1);
  TPagePlugin& plugin = host.Plugin();
  const int32_t sheets = plugin.SheetCount(1);
  rtl::gfx::TRecordingDevice device(rtl::gfx::PrinterCaps(rtl::gfx::Paper::A4, true, 300));
  rtl::gfx::TDeviceContext dc(device);
  RequestCount() = 0;
  int32_t sheet = 0;
  for (auto _ : state) {
    device.Clear();
    plugin.BeginPage(&dc, 1, 0);
    plugin.DrawPage(1, sheet);
    plugin.EndPage();
    benchmark::DoNotOptimize(device.Records().size());
    sheet = (sheet + 1) % sheets;
  }
  state.counters["sheets"] = sheets;
  state.counters["requests_per_sheet"] = static_cast<double>(RequestCount()) / static_cast<double>(state.iterations());
}

BENCHMARK(DrawGraphSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
