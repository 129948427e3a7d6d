/*
 * Loads the library with dlopen and binds its five entry points by name. It then calls each of
 * them with a request and checks the answers that come from the sample data file named in
 * LQN_DATA_FILE.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

#include "prf/src/Tools_YekWin/YekDll.h"

namespace {

// The library as the plug-ins bind it: by its five exported names.
TEST(YekDllLibrary, AnswersFromTheDataFileOfTheEnvironment) {
  // The variable is set before the library is loaded, so it is in place for every call below.
  setenv("LQN_DATA_FILE", LQN_SAMPLE_DATA_DIR "/earthwork.json", 1);
  // RTLD_NOW resolves every symbol at load, so a missing dependency fails here and shows dlerror's
  // text.
  void* library = dlopen(LQN_YEKDLL_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto version = reinterpret_cast<TGetYekDllVersion>(dlsym(library, kYekDllVersionName));
  auto data = reinterpret_cast<TGetYekDllData>(dlsym(library, kYekDllDataName));
  auto related = reinterpret_cast<TGetYekDllKshData>(dlsym(library, kYekDllKshDataName));
  auto moji = reinterpret_cast<TGetYekDllKmkTextData>(dlsym(library, kYekDllKmkTextDataName));
  auto title = reinterpret_cast<TGetYekDllKikTitleData>(dlsym(library, kYekDllKikTitleDataName));
  // The test stops here if any name is missing, so no call is made through a null pointer.
  ASSERT_TRUE(version && data && related && moji && title);

  EXPECT_GE(version(nullptr), kYekDllMinVersion);
  TYekDll r;
  InitYekDll(r);
  r.Code = YekCode::Item;
  r.SubCode = YekItemSub::Count;
  EXPECT_EQ(data(&r), 0);
  EXPECT_EQ(r.ResultInt, 5);

  // r is reset with InitYekDll before each request, so no field carries over from the last one.
  InitYekDll(r);
  r.Code = YekCode::OpenData;
  std::strcpy(r.Text0, "/no/such/file.json");
  EXPECT_EQ(data(&r), 1);  // reported, not thrown
  // A failed open and a null request both give 1.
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
}

}  // namespace
