// A host folder with LQN2000's shipped settings and a plug-in object of
// LQN2000 made in this process, connected to the host's data functions.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/data/HostFunctions.h"
#include "platform/desktop/MessageBox.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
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
  // The plug-in on a data set with a plug-in settings file of the
  // [Form Information] lines alone and no seal column.
  std::unique_ptr<TPrfDll> OpenPlugin(const std::string& formInfo, const std::string& path) {
    WriteUsr("LQN20000.ini", "[Form Information]\r\n" + formInfo + "[Inkan Setting]\r\nInkOn=False\r\n");
    auto plugin = MakePlugin();
    Open(*plugin, path);
    return plugin;
  }
  // What draw() draws on the plug-in's canvas, recorded on a screen at unit 1.
  template <typename F>
  static std::vector<rtl::gfx::Record> Draw(TPrfDll& plugin, F draw) {
    rtl::gfx::TRecordingDevice screen(rtl::gfx::ScreenCaps(3000, 3000, 96));
    rtl::gfx::TDeviceContext dc(screen);
    plugin.DrawCanvas->BeginDraw(dc);
    plugin.DrawCanvas->SetUnit(1);
    draw();
    plugin.DrawCanvas->EndDraw();
    return screen.Records();
  }
  // The texts of the text records, in drawing order.
  static std::vector<std::string> Texts(const std::vector<rtl::gfx::Record>& records) {
    std::vector<std::string> texts;
    for (const rtl::gfx::Record& r : records)
      if (r.kind == rtl::gfx::RecordKind::Text) texts.push_back(r.run.text);
    return texts;
  }
};
