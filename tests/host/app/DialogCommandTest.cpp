// lqnhost and the window system: --dialog run as a command (its usage
// errors, the refusal without a display, the dialogs of both plug-ins
// rendered offscreen), and printing, which needs no display.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/HostCommand.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScopedEnvironment.h"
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
    const ScopedEnvironment noLeakCheck{{"LSAN_OPTIONS", "detect_leaks=0"}};
    return RunProgram(LQN_HOST_PROGRAM, options, dir_);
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
      {"--answer=ok", "--output", "x.pdf"},
      {"--dialog=common", "--host-folder", "h", "--answer=later"},
  };
  for (const auto& options : cases) {
    ProgramOutcome r = Run(options);
    EXPECT_EQ(r.status, 2) << options[0] << "\n" << r.err;
  }
}

TEST_F(DialogCommand, WithoutADisplayItSaysSoInOneLine) {
  const ScopedEnvironment noDisplay{{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}};
  ProgramOutcome r = Run({"--dialog=common", "--host-folder", HostFolder()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "lqnhost: no display to show the dialog on (DISPLAY and WAYLAND_DISPLAY are unset); "
            "--screenshot FILE.png or --answer renders it without one\n");
  EXPECT_FALSE(fs::exists(HostFolder())) << "nothing is prepared for a dialog that cannot show";
}

// The host answers a dialog without a person and says how it ended and
// whether a file changed, apart: an OK that writes the bytes already there
// changes no file.
TEST_F(DialogCommand, AnAnsweredDialogSaysItsResultAndWhetherFilesChanged) {
  const ScopedEnvironment noDisplay{{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}};
  const std::pair<const char*, const char*> runs[] = {
      {"ok", "result: OK\nfiles: changed\n"},
      {"ok", "result: OK\nfiles: unchanged\n"},
      {"cancel", "result: Cancel\nfiles: unchanged\n"},
      {"restore", "result: restore\nfiles: changed\n"},
  };
  for (const auto& [answer, said] : runs) {
    ProgramOutcome r =
        Run({"--dialog=detail", "--host-folder", HostFolder(), std::string("--answer=") + answer}, LQN2000_LIBRARY);
    ASSERT_EQ(r.status, 0) << answer << "\n" << r.err;
    EXPECT_EQ(r.out, said) << answer;
  }
}

// Qt would abort a program that made a QApplication on the X11 platform
// without a display.
TEST_F(DialogCommand, PrintingNeedsNoDisplay) {
  const ScopedEnvironment noDisplay{{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"QT_QPA_PLATFORM", "xcb"}};
  ProgramOutcome r = Run({"--output", dir_ / "sample.pdf", "--pages=2", "--sheets=1"});
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(DialogCommand, BothPluginsRenderTheirDialogsOffscreen) {
  const std::pair<const char*, const char*> plugins[] = {{"LQN2100", LQN2100_LIBRARY}, {"LQN2000", LQN2000_LIBRARY}};
  for (const auto& [code, plugin] : plugins)
    for (const char* dialog : {"common", "detail"}) {
      const std::string picture = dir_ / (std::string(code) + "-" + dialog + ".png");
      ProgramOutcome r = Run({"--dialog", dialog, "--host-folder", HostFolder(), "--screenshot", picture}, plugin);
      ASSERT_EQ(r.status, 0) << code << " " << dialog << "\n" << r.err;
      EXPECT_EQ(r.out, "result: Cancel\nfiles: unchanged\n");
      ASSERT_TRUE(fs::exists(picture)) << picture;
      const std::string png = TempFolder::ReadFile(picture);
      EXPECT_EQ(png.substr(1, 3), "PNG");
      if (std::string(dialog) == "common") {
        // The dialog, not the message box that stood for it: its size from the header.
        ASSERT_GE(png.size(), 24u);
        const auto at = [&](size_t i) {
          return (static_cast<unsigned char>(png[i]) << 8) | static_cast<unsigned char>(png[i + 1]);
        };
        EXPECT_EQ(std::make_pair(at(18), at(22)), std::make_pair(676, 500)) << code;
      }
      // Kept with the build for looking at.
      fs::create_directories(LQN_SCREENSHOT_DIR);
      fs::copy_file(picture, fs::path(LQN_SCREENSHOT_DIR) / ("lqnhost-" + fs::path(picture).filename().string()),
                    fs::copy_options::overwrite_existing);
    }
}

}  // namespace
