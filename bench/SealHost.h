// A private host folder for the seal benchmark and sample: the sample
// project's seals and item definitions, the picture viewer, the settings of a
// plug-in object with one A4 page, and that object, chosen by the registry.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "lib/drawing/LumbraMgr.h"
#include "platform/files/Path.h"
#include "platform/registry/Registry.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "prf/src/dialogs/SealMetafile.h"

namespace seal_bench {

namespace fs = std::filesystem;

// A page whose sheets the caller draws.
class TPlainPage : public TFrmOrigin {
public:
  using TFrmOrigin::TFrmOrigin;
  void DrawSheet(int32_t) override {}
};

class TPlugin : public TPrfOrigin {
public:
  TPlugin() : TPrfOrigin("LQN2100", TDtlOriginClass(), TComOriginClass()) { AddFormPage(MakeFormPage<TPlainPage>); }
  int32_t SheetCount(int32_t) override { return 1; }
};

class THost {
public:
  THost() : path_(fs::temp_directory_path() / ("lqn-seal-bench-" + std::to_string(getpid()))) {
    fs::create_directories(path_);
    fs::permissions(path_, fs::perms::owner_all);
    setenv("LQN_HOST_ROOT", path_.c_str(), 1);
    setenv("LQN_REGISTRY", (path_ / "registry.txt").c_str(), 1);
    for (const char* folder : {"KOJ", "EInkan"})
      fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, path_ / folder, fs::copy_options::recursive);
    fs::create_directories(path_ / "Common Files/Bin");
    fs::copy_file(LUMBRA_LIBRARY, path_ / "Common Files/Bin/Lumbra.so");
    fs::create_directories(path_ / "Yek/Prf3/Sys");
    std::ofstream(path_ / "Yek/Prf3/Sys/LQN21000.ini") << "[Pref Information]\r\nName=seals\r\n";
    std::ofstream(path_ / "Yek/Prf3/Sys/LQN21001.ini") << "[Form Information]\r\nPaperSize=68\r\n";
    rtl::TRegistry registry;
    registry.OpenKey("Software\\Varlo\\" + rtl::HostExeName() + "\\Preview", true);
    registry.WriteString("PrfCode", "LQN2100");
    TGraphicINB::Register();
    SetSealService(std::make_unique<TSealMetafiles>());
    LumbraInitialization();
    plugin_ = std::make_unique<TPlugin>();
    plugin_->LoadSettings();
  }
  ~THost() {
    plugin_.reset();
    ClearSealTempFolder();
    LumbraFinalization();
    fs::remove_all(path_);
  }
  THost(const THost&) = delete;
  THost& operator=(const THost&) = delete;

  TPlugin& Plugin() { return *plugin_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // A seal of the samples (file in CP932: "測定.INB", ...) chosen under suffix.
  TEInkanInformation Seal(const std::string& file, int32_t pin, const std::string& suffix) const {
    return {"seal", rtl::FromLinuxPath((path_ / "EInkan").string()) + "\\" + file, pin, suffix};
  }

private:
  fs::path path_;
  std::unique_ptr<TPlugin> plugin_;
};

}  // namespace seal_bench
