// What LQN2000's benchmarks share: a generated data set of items by survey
// points and the plug-in object of the tests on it in a host folder with the
// shipped settings.
#pragma once

#include <time.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/plugins/LQN2000/PluginObjectHost.h"

namespace lqn2000_bench {

constexpr int kItems = 6;
constexpr int kPoints = 5000;

// items × points: each item with a design value and a measured value at
// every point (an inspection value at every seventh), one tolerance
// condition of the three kinds; the sample's sketch.
inline std::string DataSet(int items = kItems, int points = kPoints) {
  std::string list, rows;
  for (int i = 1; i <= items; ++i)
    list += std::string(i > 1 ? "," : "") + R"({"id": "i)" + std::to_string(i) + R"(", "name": "Item)" +
            std::to_string(i) + R"(", "symbol": "s)" + std::to_string(i) +
            R"(", "unit": "m", "differenceUnit": "mm", "valueFormat": "%.3f", "differenceFormat": "%.0f",
            "differenceFactor": 1000, "conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]})";
  for (int p = 1; p <= points; ++p) {
    std::string values;
    const double design = 10 + p * 0.01;
    for (int i = 1; i <= items; ++i) {
      std::string measured = std::to_string(design + ((p + i) % 7 - 3) * 0.004);
      if (p % 7 == 0) measured += ", " + std::to_string(design + 0.002);
      values += std::string(i > 1 ? "," : "") + "\"i" + std::to_string(i) + "\": {\"design\": " +
                std::to_string(design) + ", \"measured\": [" + measured + "]}";
    }
    rows += std::string(p > 1 ? "," : "") + "{\"name\": \"No." + std::to_string(p) + "\", \"values\": {" + values + "}}";
  }
  return R"({"workType": "Work", "category": "Kind", "sketch": "earthwork", "items": [)" + list +
         "], \"points\": [" + rows + "]}";
}

// The tests' host folder and plug-in object, driven by hand: LQN2000 with
// its shipped settings on the generated data set, its settings loaded.
class THost : public PluginObjectHost {
public:
  THost() {
    SetUp();
    plugin_ = MakePlugin();
    Open(*plugin_, WriteDataSet(DataSet()));
  }
  ~THost() override {
    plugin_.reset();
    TearDown();
  }
  void TestBody() override {}

  TPrfDll& Plugin() { return *plugin_; }
  std::filesystem::path Folder() const { return host_.path(); }

private:
  std::unique_ptr<TPrfDll> plugin_;
};

// Seconds on the monotonic clock (<chrono> has a unit name outside the
// execution character set).
inline double Seconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace lqn2000_bench
