// A host folder with the sample project, our host data library and our
// project-data library, and a plug-in object stand-in whose tolerance
// settings each test sets.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "lib/foundation/ExtIniFiles.h"
#include "platform/files/Path.h"
#include "platform/registry/Registry.h"
#include "prf/src/PrtParts/PrfValueSource.h"
#include "prf/src/Tools_YekWin/KojData.h"
#include "prf/src/Tools_YekWin/YekData.h"
#include "tests/support/TempFolder.h"

// Items: 1 基準高 ±5 (kinds ±5, ±4, ±3); 2 厚さ with a lower tolerance of 0
// only and a free text; 3 法長 with two conditions (below 5 m: -20/+40, from 5 m: -40/+30);
// 4 角度 with a free tolerance text; 5 幅 with a percentage tolerance.
// Points 1 and 2 fall under condition 2 of 法長, points 3 and 4 under
// condition 1, point 5 has no design value.
inline const std::string kTestData = Utf8(u8R"({
  "workType": "道路土工", "category": "盛土工", "measurer": "山田 太郎", "dateStyle": 0,
  "kikakuTitles": ["規格値Ａ", "管理値Ｂ", "社内値Ｃ"],
  "items": [
    {"id": "sym", "name": "基準高", "symbol": "▽", "unit": "m", "differenceUnit": "mm",
     "valueFormat": "%.3f", "differenceFormat": "%.0f", "differenceFactor": 1000,
     "conditions": [{"tolerances": [[-5, 5], [-4, 4], [-3, 3]]}]},
    {"id": "over", "name": "厚さ", "symbol": "t", "unit": "mm", "valueFormat": "%.0f", "differenceFormat": "%.0f",
     "kikakuMoji": ["規定値#13#10以上\r\n", "", ""],
     "conditions": [{"tolerances": [[0, null], [0, null], [0, null]]}]},
    {"id": "cond", "name": "法長", "symbol": "L", "unit": "m", "differenceUnit": "mm",
     "valueFormat": "%.1f", "differenceFormat": "%.0f", "differenceFactor": 1000,
     "conditions": [{"to": 5, "tolerances": [[-20, 40], [-10, 20], [-8, 10]]},
                    {"from": 5, "tolerances": [[-40, 30], [-30, 20], [-20, 10]]}]},
    {"id": "moji", "name": "角度", "symbol": "θ", "unit": "mm", "valueFormat": "%.0f", "differenceFormat": "%.0f",
     "kikakuMoji": ["±5分以内", "", ""],
     "conditions": [{"tolerances": [[-5, 5], [-4, 4], [-3, 3]]}]},
    {"id": "pct", "name": "幅", "symbol": "W", "unit": "mm", "valueFormat": "%.0f", "differenceFormat": "%.0f",
     "conditions": [{"percent": true, "tolerances": [[-2, 2], [-1, 1], [-1, 1]]}]}
  ],
  "points": [
    {"name": "No.1", "remark": "盛土", "date": "2026-05-11", "values": {
      "sym": {"design": 10.0, "measured": [9.998], "remark": "再測定"},
      "over": {"design": 50, "measured": [52]},
      "cond": {"design": 7.0, "measured": [7.01]},
      "moji": {"design": 100, "measured": [101]},
      "pct": {"design": 100, "measured": [101]}}},
    {"name": "No.2", "date": "2026-05-12", "values": {
      "sym": {"design": 10.0, "measured": [10.003]},
      "cond": {"design": 6.0, "measured": [6.0]}}},
    {"name": "No.3", "date": "2026-05-13", "values": {
      "sym": {"design": 10.0, "measured": [10.0]},
      "cond": {"design": 3.0, "measured": [3.01]}}},
    {"name": "No.4", "date": "2026-05-14", "values": {
      "sym": {"design": 10.0},
      "cond": {"design": 4.0, "measured": [4.0]}}},
    {"name": "No.5", "date": "2026-05-15", "values": {
      "cond": {"measured": [3.0]}}}
  ]
})");

// Its overrides read the public fields below on each call, so a test changes a setting just by
// assigning a field. The data, project and settings file are held by reference and must outlive
// the stub.
class TStubPrf : public TPrfValueSource {
public:
  TStubPrf(TYekData& data, const TQDVKojDat& koj, TExtIniFile& ini) : data_(data), koj_(koj), ini_(ini) {}

  TYekData& Data() override { return data_; }
  const TQDVKojDat& KojDat() const override { return koj_; }
  TExtIniFile& PluginSettings() override { return ini_; }
  bool IsKmkInfo() const override { return KmkInfo; }
  bool SekOvrOn() const override { return SekOvr; }
  std::string SekOvrMoji() override { return SekOvrWord; }
  // Item numbers are matched as the functions pass them; an empty set marks no item.
  bool UsesSekOvrText(int32_t item) const override { return SekOvrItems.count(item) > 0; }
  bool UsesKikakuMoji(int32_t item) const override { return MojiItems.count(item) > 0; }
  bool IsKikakuPercent() const override { return KikakuPercent; }
  // Writes the same field that IsKikakuPercent reads, so a switch made by the code under test
  // shows in later reads.
  void SetKikakuPercent(bool on) override { KikakuPercent = on; }

  bool KmkInfo = false;
  bool SekOvr = false;
  bool KikakuPercent = false;
  // Tests clear this word to check the fallback for an empty design-over text.
  std::string SekOvrWord = "設計値以上";
  std::set<int32_t> SekOvrItems, MojiItems;

private:
  TYekData& data_;
  const TQDVKojDat& koj_;
  TExtIniFile& ini_;
};

class ValueTextHost : public ::testing::Test {
protected:
  // The order matters. The environment points the host root and the registry into the fresh
  // temporary folder before anything reads them. The sample project and data are then copied there
  // and the libraries linked under Common Files/Bin. Last, the registry key naming the data folder
  // and the project file is written before the project objects load.
  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path samples = LQN_SAMPLES_DIR;
    // The last argument 1 overwrites any value another test left behind; TearDown removes both
    // again.
    setenv("LQN_HOST_ROOT", host_.path().c_str(), 1);
    setenv("LQN_REGISTRY", (host_ / "registry.txt").c_str(), 1);
    fs::copy(samples / "KOJ", host_.path() / "KOJ", fs::copy_options::recursive);
    fs::copy(samples / "Data", host_.path() / "Data", fs::copy_options::recursive);
    const fs::path bin = host_.path() / "Common Files" / "Bin";
    fs::create_directories(bin);
    // The link targets are build paths given as macros; each test has a new folder, so the links
    // do not exist yet.
    fs::create_symlink(LQN_YEKDLL_PATH, bin / "YekDll.so");
    fs::create_symlink(LQN_TABVOR_PATH, bin / "Tabvor.so");
    rtl::TRegistry registry;
    // A failure here ends SetUp, and no data object is created.
    ASSERT_TRUE(registry.OpenKey("Software\\Varlo", true));
    registry.WriteString("DataDir", DataDir());
    registry.WriteString("DataFile", "K001.KOJ");
    data_ = std::make_unique<TYekData>();
    KojData2().Load();
    // Loads the project file from the data folder just named in the registry.
    koj_.Load(DataDir() + "K001.KOJ");
    ini_ = std::make_unique<TExtIniFile>(host_.Win() + "LQN21000.ini");
    // Built last, once every object it refers to exists.
    prf_ = std::make_unique<TStubPrf>(*data_, koj_, *ini_);
  }
  void TearDown() override {
    ResetYekHostFunctions();
    unsetenv("LQN_HOST_ROOT");
    unsetenv("LQN_REGISTRY");
  }

  // Windows-style with a trailing backslash, so a file name can be appended directly.
  std::string DataDir() const { return host_.Win() + "Data\\"; }
  // Opens a data set of the sample project, or one written from UTF-8 JSON.
  void OpenSample(const std::string& name) {
    // The folder is set on each call, so one data_ object can open data sets in turn and prf_
    // keeps pointing at the current data.
    data_->SetDataFolder(DataDir() + "K001");
    data_->OpenDataFile(name);
  }
  void OpenJson(const std::string& json) {
    // Each call overwrites test.json in the same K001 folder and reopens it, replacing whatever
    // was open.
    host_.Write("Data/K001/test.json", json);
    OpenSample("test.json");
  }

  // Declared first and so destroyed last: the files and links outlive everything opened from them.
  // prf_, declared last, goes first, while the objects it refers to still exist.
  TempFolder host_;
  std::unique_ptr<TYekData> data_;
  TQDVKojDat koj_;
  std::unique_ptr<TExtIniFile> ini_;
  std::unique_ptr<TStubPrf> prf_;
};
