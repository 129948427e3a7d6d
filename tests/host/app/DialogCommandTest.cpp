// lqnhost --dialog run as a command: its usage errors, the refusal without
// a display, and the dialogs of both plug-ins rendered offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/HostCommand.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class DialogCommand : public HostCommandTest {
protected:
  // The plug-ins keep process-wide caches until they are unloaded, which a
  // sanitizer build's leak check would count (see RunHostProgram): it is off
  // for the host runs here. Memory errors still fail them.
  ProgramOutcome Run(std::vector<std::string> options, const std::string& plugin = LQN2100_LIBRARY) {
    options.insert(options.end(), {plugin, std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"});
    const char* lsan = std::getenv("LSAN_OPTIONS");
    const std::string saved = lsan ? lsan : "";
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    ProgramOutcome r = RunProgram(LQN_HOST_PROGRAM, options, dir_);
    setenv("LSAN_OPTIONS", saved.c_str(), 1);
    return r;
  }
  std::string HostFolder() const { return dir_ / "host"; }
};

TEST_F(DialogCommand, UsageErrorsEndWithStatusTwo) {
  const std::vector<std::string> cases[] = {
      {"--dialog=common"},
      {"--dialog=settings", "--host-folder", "h"},
      {"--dialog=detail", "--host-folder", "h", "--output", "x.pdf"},
      {"--dialog=detail", "--host-folder", "h", "--pages", "1"},
      {"--screenshot=x.png", "--output", "x.pdf"},
  };
  for (const auto& options : cases) {
    ProgramOutcome r = Run(options);
    EXPECT_EQ(r.status, 2) << options[0] << "\n" << r.err;
  }
}

TEST_F(DialogCommand, WithoutADisplayItSaysSoInOneLine) {
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY"};
  std::vector<std::pair<const char*, std::string>> saved;
  for (const char* name : names)
    if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
  for (const char* name : names) unsetenv(name);
  ProgramOutcome r = Run({"--dialog=common", "--host-folder", HostFolder()});
  for (const auto& [name, value] : saved) setenv(name, value.c_str(), 1);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "lqnhost: no display to show the dialog on (DISPLAY and WAYLAND_DISPLAY are unset); "
            "--screenshot FILE.png renders it without one\n");
  EXPECT_FALSE(fs::exists(HostFolder())) << "nothing is prepared for a dialog that cannot show";
}

TEST_F(DialogCommand, BothPluginsRenderTheirDialogsOffscreen) {
  const std::pair<const char*, const char*> plugins[] = {{"LQN2100", LQN2100_LIBRARY}, {"LQN2000", LQN2000_LIBRARY}};
  for (const auto& [code, plugin] : plugins)
    for (const char* dialog : {"common", "detail"}) {
      const std::string picture = dir_ / (std::string(code) + "-" + dialog + ".png");
      ProgramOutcome r = Run({"--dialog", dialog, "--host-folder", HostFolder(), "--screenshot", picture}, plugin);
      ASSERT_EQ(r.status, 0) << code << " " << dialog << "\n" << r.err;
      EXPECT_EQ(r.out, "settings unchanged\n");
      ASSERT_TRUE(fs::exists(picture)) << picture;
      const std::string png = TempFolder::ReadFile(picture);
      EXPECT_EQ(png.substr(1, 3), "PNG");
      // Kept with the build for looking at.
      fs::create_directories(LQN_SCREENSHOT_DIR);
      fs::copy_file(picture, fs::path(LQN_SCREENSHOT_DIR) / ("lqnhost-" + fs::path(picture).filename().string()),
                    fs::copy_options::overwrite_existing);
    }
}

}  // namespace
