/*
 * Tests the loader and wrappers around the Orkest library, which is loaded at run time from the
 * Bin folder below the host root. SetUp points the host root and the registry into a fresh
 * temporary folder through environment variables, so each test starts with no library installed
 * and its own registry. InstallFake copies a library that logs its calls into that folder. Calls
 * reads and clears that log through the copy already loaded in the process. The tests show that,
 * without the library or a function in it, the wrappers return kOrkestUnavailable rather than
 * calling anything.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "lib/drawing/DxfPen.h"
#include "lib/drawing/Orkester.h"
#include "lib/drawing/OrkestUtils.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Errors.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class OrkestTest : public ::testing::Test {
protected:
  TempFolder dir;

  // The last argument 1 overwrites any existing value; TearDown removes both variables so no
  // test's folder leaks into the next.
  void SetUp() override {
    ::setenv("LQN_HOST_ROOT", dir.path().c_str(), 1);
    ::setenv("LQN_REGISTRY", (dir / "registry.txt").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("LQN_HOST_ROOT");
    ::unsetenv("LQN_REGISTRY");
  }
  // A Windows-style folder path with a trailing backslash: the same folder InstallFake fills, in
  // the form TOrkestLibrary is given.
  std::string BinFolder() const { return dir.Win() + "Common Files\\Bin\\"; }
  void InstallFake() {
    fs::create_directories(dir.path() / "Common Files" / "Bin");
    fs::copy_file(FAKE_ORKEST, dir.path() / "Common Files" / "Bin" / "Orkest.so");
  }
  // The calls the installed stand-in has logged since the last look.
  std::string Calls() const {
    // RTLD_NOLOAD returns a handle only if the library is already loaded, so Calls never loads it
    // itself, and "<not loaded>" shows the code under test never did. dlclose drops only the
    // reference this dlopen added.
    void* handle = ::dlopen((dir / "Common Files/Bin/Orkest.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return "<not loaded>";
    auto log = reinterpret_cast<const char* (*)()>(::dlsym(handle, "FakeOrkestLog"));
    auto clear = reinterpret_cast<void (*)()>(::dlsym(handle, "FakeOrkestClear"));
    // Reading the log and then clearing it makes each call return only what was logged since the
    // previous one.
    std::string calls = log();
    clear();
    ::dlclose(handle);
    return calls;
  }
};

// The free functions must answer without a library, and the void ones must simply return.
TEST_F(OrkestTest, WithoutTheLibraryEveryWrapperAnswers1001) {
  double a = 0, b = 0, c = 0, d = 0;
  EXPECT_FALSE(LoadOrkest());
  EXPECT_EQ(OrkestSetPenColor(1, 0, 1), kOrkestUnavailable);
  EXPECT_EQ(OrkestSetLineStyle(1, 0xFFFFFFFF), kOrkestUnavailable);
  EXPECT_EQ(OrkestSetDXFPen(1, 1), kOrkestUnavailable);
  EXPECT_EQ(OrkestSetDXFStyle("DOT", 5), kOrkestUnavailable);
  EXPECT_EQ(OrkestGetFreeFigNo(), kOrkestUnavailable);
  EXPECT_EQ(OrkestOpenDxf(0, "a.dxf"), kOrkestUnavailable);
  EXPECT_EQ(OrkestCloseFig(0), kOrkestUnavailable);
  EXPECT_EQ(OrkestGetFigMinMax(0, a, b, c, d), kOrkestUnavailable);
  EXPECT_EQ(OrkestSetViewMinMax(0, 0, 0, 1, 1), kOrkestUnavailable);
  EXPECT_EQ(OrkestDraw(0, nullptr, 0, 0, 1, 1), kOrkestUnavailable);
  OrkestSetPenScale(2, 2);
  OrkestUtilsInitialization();
}

// The first call fails to load and that failure is kept. Installing the library afterwards does
// not help, and even an explicit Load returns false.
TEST_F(OrkestTest, AFailedLoadIsNeverRetried) {
  TOrkestLibrary orkest(BinFolder());
  EXPECT_EQ(orkest.SetPenColor(1, 0, 1), kOrkestUnavailable);
  InstallFake();
  EXPECT_EQ(orkest.SetPenColor(1, 0, 1), kOrkestUnavailable);
  EXPECT_FALSE(orkest.Load());
  EXPECT_EQ(Calls(), "<not loaded>");
}

TEST_F(OrkestTest, LoadingSetsTheDefaultFontFlag) {
  InstallFake();
  TOrkestLibrary orkest(BinFolder());
  EXPECT_TRUE(orkest.Load());
  // Loading sends exactly one call, and nothing else.
  EXPECT_EQ(Calls(), "rwOrkestFlags(119,DXF_DEFAULT_FONT,1);");
}

// Wrappers whose functions are absent from the installed library return kOrkestUnavailable without
// calling it, while SetPenColor, which is present, returns 0.
TEST_F(OrkestTest, FunctionsTheLibraryLacksAreNotCalled) {
  InstallFake();
  TOrkestLibrary orkest(BinFolder());
  double a = 0, b = 0, c = 0, d = 0;
  EXPECT_EQ(orkest.GetFreeFigNo(), kOrkestUnavailable);
  EXPECT_EQ(orkest.OpenDxf(0, "a.dxf"), kOrkestUnavailable);
  EXPECT_EQ(orkest.GetFigMinMax(0, a, b, c, d), kOrkestUnavailable);
  EXPECT_EQ(orkest.Draw(0, nullptr, 0, 0, 1, 1), kOrkestUnavailable);
  EXPECT_EQ(orkest.SetPenColor(2, 0, 1), 0);
}

// Pen 3 is cached at width 1. Pen 99 is answered with 5 and is never resent, so it is not cached.
TEST_F(OrkestTest, PenScaleSendsTheCachedPensScaled) {
  InstallFake();
  TOrkestLibrary orkest(BinFolder());
  ASSERT_EQ(orkest.SetPenColor(3, 255, 1), 0);
  EXPECT_EQ(orkest.SetPenColor(99, 7, 7), 5);
  Calls();
  orkest.SetPenScale(0.4, 0.5);
  std::string calls = Calls();
  // Trunc(0.9000004) = 0 is raised to 1; 50 percent is raised to 100.
  EXPECT_NE(calls.find("SetPenColor(3,255,1);SetLineStyleScale(3,100);"), std::string::npos) << calls;
  EXPECT_NE(calls.find("SetPenColor(0,0,1);"), std::string::npos) << calls;
  EXPECT_EQ(calls.find("SetPenColor(99"), std::string::npos) << calls;
  // Only the second factor changes here, and nothing is sent.
  orkest.SetPenScale(0.4, 3);
  EXPECT_EQ(Calls(), "");
  orkest.SetPenScale(3, 2);
  EXPECT_NE(Calls().find("SetPenColor(3,255,3);SetLineStyleScale(3,200);"), std::string::npos);
  // The cache kept width 1, not the scaled 3.
  orkest.SetPenScale(2, 1);
  EXPECT_NE(Calls().find("SetPenColor(3,255,2);"), std::string::npos);
}

// A pen set after a scale counts as set at scale 1, so a following scale of 1 sends nothing.
TEST_F(OrkestTest, PenScaleOfANewPenSettingStartsFromOne) {
  InstallFake();
  TOrkestLibrary orkest(BinFolder());
  orkest.SetPenScale(2, 1);
  ASSERT_EQ(orkest.SetPenColor(1, 0, 2), 0);
  Calls();
  orkest.SetPenScale(1, 1);
  EXPECT_EQ(Calls(), "");
  orkest.SetPenScale(-5, 1);  // counts as 0: every width becomes 1
  EXPECT_NE(Calls().find("SetPenColor(1,0,1);"), std::string::npos);
  orkest.SetPenScale(0, 1);
  EXPECT_EQ(Calls(), "");
}

// The registry entries LC6 and LW6 show up as pen 7 and again as pen 0, with colour 0x123456
// (1193046) and width 4. The default pen 1 is sent in both passes.
TEST_F(OrkestTest, StartUpSetsPensStylesAndDxfMappings) {
  InstallFake();
  rtl::TRegistry registry;
  ASSERT_TRUE(registry.OpenKey("Software\\Varlo\\DXFPEN", true));
  registry.WriteString("LC6", "$00123456");
  registry.WriteInteger("LW6", 4);
  TOrkestLibrary orkest(BinFolder());
  OrkestDefaults(orkest);
  std::string calls = Calls();
  for (const char* call : {"SetPenColor(1,16711680,1);", "SetLineStyle(3,4052742543);", "SetDXFPen(-1,-1);SetDXFPen(0,0);",
                           "SetDXFPen(15,15);SetDXFPen(999,1);SetDXFStyle(,-1);SetDXFStyle(CONTINUOUS,1);",
                           "SetDXFStyle(PHANTOM,9);SetDXFStyle(,1);"})
    EXPECT_NE(calls.find(call), std::string::npos) << call;
  OrkestDxfPens(orkest);
  calls = Calls();
  EXPECT_NE(calls.find("SetPenColor(1,16711680,1);"), std::string::npos) << calls;
  EXPECT_NE(calls.find("SetPenColor(7,1193046,4);"), std::string::npos) << calls;
  EXPECT_NE(calls.find(";SetPenColor(0,1193046,4);"), std::string::npos) << calls;
}

// The registry file cannot be read, so loading the pen table throws, yet start-up still finishes
// without throwing.
TEST_F(OrkestTest, ADamagedRegistryDoesNotStopTheStartUp) {
  dir.Write("registry.txt", "not a registry");
  ASSERT_THROW(LoadDxfPenTable(), rtl::EInOutError);
  EXPECT_NO_THROW(OrkestUtilsInitialization());
}

}  // namespace
