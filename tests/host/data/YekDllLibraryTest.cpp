/*
 * Loads the plug-in data library with dlopen after pointing the registry at a temporary file,
 * whose project folder is the sample data's parent. It then drives the library only through its
 * five exported entry points: the version check, opening a data set and counting its items,
 * failure codes, and the related-data and text lookups. Finally it unloads the library and removes
 * its traces.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "platform/files/Path.h"
#include "platform/registry/Registry.h"
#include "prf/src/Tools_YekWin/YekDll.h"

namespace {

// The library as the plug-ins bind it, by its five exported names, with the
// sample project as the registry's current project.
TEST(YekDllLibrary, AnswersFromTheCurrentProjectsDataSets) {
  // The process id keeps parallel runs from sharing one registry file.
  std::string registryFile = testing::TempDir() + "/registry-" + std::to_string(::getpid()) + ".txt";
  setenv("LQN_REGISTRY", registryFile.c_str(), 1);
  {
    // The registry object is destroyed at the end of this scope, before the library is loaded.
    rtl::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Varlo", true));
    registry.WriteString("DataDir", rtl::FromLinuxPath(std::filesystem::path(LQN_SAMPLE_DATA_DIR).parent_path().string()) + "\\");
    registry.WriteString("DataFile", "K001.KOJ");
  }
  void* library = dlopen(LQN_YEKDLL_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto version = reinterpret_cast<TGetYekDllVersion>(dlsym(library, kYekDllVersionName));
  auto data = reinterpret_cast<TGetYekDllData>(dlsym(library, kYekDllDataName));
  auto related = reinterpret_cast<TGetYekDllKshData>(dlsym(library, kYekDllKshDataName));
  auto moji = reinterpret_cast<TGetYekDllKmkTextData>(dlsym(library, kYekDllKmkTextDataName));
  auto title = reinterpret_cast<TGetYekDllKikTitleData>(dlsym(library, kYekDllKikTitleDataName));
  ASSERT_TRUE(version && data && related && moji && title);

  EXPECT_GE(version(nullptr), kYekDllMinVersion);
  TYekDll r;
  // Each request starts from InitYekDll, so no field carries over from the previous one.
  InitYekDll(r);
  r.Code = YekCode::OpenData;
  std::strcpy(r.Text0, "earthwork.json");
  EXPECT_EQ(data(&r), 0);
  InitYekDll(r);
  r.Code = YekCode::Item;
  r.SubCode = YekItemSub::Count;
  EXPECT_EQ(data(&r), 0);
  EXPECT_EQ(r.ResultInt, 5);

  InitYekDll(r);
  r.Code = YekCode::OpenData;
  std::strcpy(r.Text0, "/no/such/file.json");
  // A missing file and a null request both come back as 1.
  EXPECT_EQ(data(&r), 1);  // reported, not thrown
  EXPECT_EQ(data(nullptr), 1);

  TYekKshRequest k{};
  k.Code = 4;
  k.Index = 3;
  EXPECT_EQ(related(&k), 0);
  EXPECT_STREQ(k.Texts[0], "surface.json");

  const char* empty = "";
  TYekKmkTextRequest m{0, 6, YekItemSub::KikakuMoji1, 5, empty};
  moji(&m);
  EXPECT_STREQ(m.Text, "±5分以内");
  TYekKikTitleRequest t{6, YekItemSub::KikakuTitle1 + 2, empty};
  title(&t);
  EXPECT_STREQ(t.Text, "社内規格値");
  dlclose(library);
  unsetenv("LQN_REGISTRY");
  std::remove(registryFile.c_str());
}

}  // namespace
