// A host folder with a copy of the sample project (its project files and
// measurement data sets), named by the registry values a host writes, and the
// host's own data functions handed to the plug-in side. The process-wide data
// engine starts and ends each test with no data open.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/data/HostFunctions.h"
#include "platform/registry/Registry.h"
#include "prf/src/Tools_YekWin/YekData.h"
#include "tests/support/TempFolder.h"

class HostProject : public ::testing::Test {
protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    for (const char* folder : {"KOJ", "Data"})
      fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, host_.path() / folder, fs::copy_options::recursive);
    setenv("LQN_HOST_ROOT", host_.path().c_str(), 1);
    setenv("LQN_REGISTRY", (host_ / "registry.txt").c_str(), 1);
    NameProject(host_.Win() + "Data\\", "K001.KOJ");
    host::ProcessEngine() = host::DataEngine();
    TYekData::SetHostFunctions(host::HostVersion, host::HostData, host::HostKshData);
  }
  void TearDown() override {
    ResetYekHostFunctions();
    host::ProcessEngine() = host::DataEngine();
    unsetenv("LQN_HOST_ROOT");
    unsetenv("LQN_REGISTRY");
  }

  // Writes the registry values DataDir and DataFile.
  static void NameProject(const std::string& dataDir, const std::string& dataFile) {
    rtl::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Varlo", true));
    registry.WriteString("DataDir", dataDir);
    registry.WriteString("DataFile", dataFile);
  }
  // The sample project's data sub-folder, Windows form with a trailing "\".
  std::string DataFolder() const { return host_.Win() + "Data\\K001\\"; }

  TempFolder host_;
};
