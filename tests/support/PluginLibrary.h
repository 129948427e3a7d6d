// A print-form plug-in library as a host sees it: loaded with dlopen from a
// host folder, driven through CreatePrf's object, unloaded with dlclose.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "prf/src/PrfExports.h"
#include "tests/support/PluginHost.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

class PluginLibraryHost : public PluginHost {
protected:
  // The library file and its shipped settings folder.
  PluginLibraryHost(std::string library, std::string settings)
      : library_(std::move(library)), settings_(std::move(settings)) {}

  void TearDown() override {
    Unload();
    PluginHost::TearDown();
  }

  // Loads the library and returns what CreatePrf gives.
  TPrfExports* Load() {
    const LibraryCaches exempt;
    handle_ = dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(handle_, nullptr) << dlerror();
    if (!handle_) return nullptr;
    create_ = reinterpret_cast<TPrfExports* (*)()>(dlsym(handle_, "CreatePrf"));
    EXPECT_NE(create_, nullptr);
    return create_ ? create_() : nullptr;
  }
  void Unload() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
    ASSERT_EQ(dlopen(library_.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library stayed loaded";
  }

  // The shipped settings of the plug-in, installed as a host installs them.
  void InstallShippedSettings() const {
    namespace fs = std::filesystem;
    fs::copy(settings_, host_.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  // For each host choice, none ("") or a code: loads the library with the
  // shipped settings installed, checks the object it gives, unloads it, and
  // expects that no settings file was made, read into a user copy or changed.
  void ExpectEmptyObjects(std::initializer_list<const char*> choices,
                          const std::function<void(TPrfExports&)>& check) {
    namespace fs = std::filesystem;
    InstallShippedSettings();
    for (const char* chosen : choices) {
      if (*chosen) ChoosePlugin(chosen);
      const std::string before = SettingsSnapshot();
      TPrfExports* plugin = Load();
      ASSERT_NE(plugin, nullptr) << chosen;
      EXPECT_EQ(plugin->PageCount(), 0) << chosen;
      EXPECT_EQ(plugin->GetPageIni(0), nullptr) << chosen;
      check(*plugin);
      Unload();
      EXPECT_EQ(SettingsSnapshot(), before) << chosen;
      EXPECT_FALSE(fs::exists(host_ / "Yek/Prf3/Usr")) << chosen;
    }
  }

  // The library's process-wide caches (fonts, the font measuring surface,
  // settings files) live until it is unloaded, and after dlclose nothing
  // points at them any more: what loading the library, or a first use that
  // fills them, allocates in this scope is not counted as leaked.
  struct LibraryCaches {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler disabler;
#endif
  };

  void* handle_ = nullptr;
  TPrfExports* (*create_)() = nullptr;

private:
  std::string library_, settings_;
};
