// A host folder for a print-form plug-in: the sample project, the settings
// folders "Yek\Prf3\Sys" (shipped) and "Yek\Prf3\Usr" (user copies), and the
// host's choice of plug-in in the registry.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/Path.h"
#include "platform/registry/Registry.h"
#include "tests/support/HostProject.h"

class PluginHost : public HostProject {
protected:
  // Writes PrfCode under "<host exe name>\Preview", as a host does before loading a plug-in.
  static void ChoosePlugin(const std::string& code) {
    rtl::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Varlo\\" + rtl::HostExeName() + "\\Preview", true));
    registry.WriteString("PrfCode", code);
  }

  // Settings files by name below "Yek/Prf3/Sys" and "Yek/Prf3/Usr" (text as it stands, CP932).
  void WriteSys(const std::string& name, const std::string& text) const { host_.Write(Sys(name), text); }
  // A user copy is kept only while it is newer than its template; a template
  // written in the same clock tick would replace it, so the template is dated
  // an hour back.
  void WriteUsr(const std::string& name, const std::string& text) const {
    host_.Write(Usr(name), text);
    namespace fs = std::filesystem;
    if (fs::exists(host_ / Sys(name)))
      fs::last_write_time(host_ / Sys(name), fs::last_write_time(host_ / Usr(name)) - std::chrono::hours(1));
  }
  std::string ReadUsr(const std::string& name) const { return host_.Read(Usr(name)); }
  bool UsrExists(const std::string& name) const { return std::filesystem::exists(host_ / Usr(name)); }
  static std::string Sys(const std::string& name) { return "Yek/Prf3/Sys/" + name; }
  static std::string Usr(const std::string& name) { return "Yek/Prf3/Usr/" + name; }

  // Every file below the host folder's "Yek" with its last write time.
  std::string SettingsSnapshot() const {
    namespace fs = std::filesystem;
    std::string snapshot;
    if (!fs::exists(host_ / "Yek")) return snapshot;
    for (const auto& entry : fs::recursive_directory_iterator(host_ / "Yek"))
      snapshot += entry.path().string() + " " +
                  std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count()) + "\n";
    return snapshot;
  }
};
