// A host folder with LQN2000's shipped settings and a plug-in object of
// LQN2000 made in this process, connected to the host's data functions.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/data/HostFunctions.h"
#include "platform/desktop/MessageBox.h"
#include "plugins/LQN2000/LQN20000.h"
#include "tests/support/PluginHost.h"

class PluginObjectHost : public PluginHost {
protected:
  void SetUp() override {
    PluginHost::SetUp();
    namespace fs = std::filesystem;
    fs::copy(LQN2000_SETTINGS, host_.path(), fs::copy_options::recursive);
    ChoosePlugin("LQN2000");
    rtl::desktop::MessageService::Instance().Reset();
  }
  void TearDown() override {
    rtl::desktop::MessageService::Instance().Reset();
    PluginHost::TearDown();
  }

  std::unique_ptr<TPrfDll> MakePlugin() const {
    auto plugin = std::make_unique<TPrfDll>("LQN2000", TDtlOriginClass(), TComOriginClass());
    plugin->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
    return plugin;
  }
  // Writes a data set "Sets/set.json" and its settings file; returns the data set's Windows-form path.
  std::string WriteDataSet(const std::string& json, const std::string& settings = "") const {
    host_.Write("Sets/set.json", json);
    if (!settings.empty()) host_.Write("Sets/set.INI", settings);
    return host_.Win() + "Sets\\set.json";
  }
  // Opens a data set and loads the settings as a host does.
  static void Open(TPrfDll& plugin, const std::string& path) {
    plugin.OpenData(path);
    plugin.SaveDataSettings();
    plugin.LoadSettings();
  }
};
