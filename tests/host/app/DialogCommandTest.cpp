// lqnhost and the window system: --dialog run as a command (its usage
// errors, the refusal without a display, the dialogs of both plug-ins
// rendered offscreen), and printing, which needs no display.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <set>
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
      {"--dialog=detail", "--host-folder", "h", "--output", "x.pdf", "--png", "p"},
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

// The pictures a folder holds.
std::set<std::string> Pictures(const fs::path& folder) {
  std::set<std::string> pictures;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder)) pictures.insert(entry.path().filename().string());
  return pictures;
}

// Marks a form left out in the [Form Information] of its page file in the
// host folder, as the detail dialog's 印刷切替 writes it.
void LeaveOut(const fs::path& pageFile) {
  std::string ini = TempFolder::ReadFile(pageFile);
  const size_t section = ini.find("[Form Information]");
  const size_t key = ini.find("\r\nVisible=", section);
  ASSERT_TRUE(section != std::string::npos && key < ini.find("\r\n[", section)) << pageFile;
  ini.replace(key, ini.find("\r\n", key + 2) - key, "\r\nVisible=False");
  TempFolder::WriteFile(pageFile, ini);
}

// The detail dialog and the print in one run, for both plug-ins: after OK
// the print leaves out the form the dialog shows left out (度数表), without
// 次回の印刷でも、現在の選択を有効にする ticked, and says so; the plug-in
// then marks every form printed again as it unloads, so the next print has
// every form. A dialog ended otherwise prints nothing. Each run starts from
// the form left out.
TEST_F(DialogCommand, TheFormSelectionOfTheDialogReachesThePrintOfItsRun) {
  const ScopedEnvironment noDisplay{{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}};
  struct Plugin {
    const char* code;
    const char* library;
    std::string pageFile;  // of 度数表
    int page;
  };
  const Plugin plugins[] = {{"LQN2100", LQN2100_LIBRARY, "Yek/Prf3/Usr/LQN21006.ini", 6},
                            {"LQN2000", LQN2000_LIBRARY, "Yek/Prf3/Usr/LQN20008.ini", 8}};
  for (const Plugin& p : plugins) {
    SCOPED_TRACE(p.code);
    fs::remove_all(HostFolder());
    const std::string host = HostFolder();
    const fs::path pictures = dir_ / p.code;
    const auto print = [&](const std::string& folder, std::vector<std::string> dialog = {}) {
      dialog.insert(dialog.end(), {"--host-folder", host, "--png", pictures / folder, "--dpi", "8", "--sheets", "1"});
      return Run(dialog, p.library);
    };
    const ProgramOutcome first = print("all");
    ASSERT_EQ(first.status, 0) << first.err;
    const std::set<std::string> all = Pictures(pictures / "all");
    std::set<std::string> others;
    for (const std::string& name : all)
      if (name.find("-p" + std::to_string(p.page) + "-") == std::string::npos) others.insert(name);
    ASSERT_LT(others.size(), all.size());
    const std::string leftOut = "lqnhost: left out by the form selection: " + Utf8(u8"度数表") + " (page " +
                                std::to_string(p.page) + ")\n";

    LeaveOut(fs::path(host) / p.pageFile);
    const ProgramOutcome ok = print("ok", {"--dialog=detail", "--answer=ok"});
    ASSERT_EQ(ok.status, 0) << ok.err;
    EXPECT_EQ(ok.out.substr(0, ok.out.find('\n')), "result: OK");
    EXPECT_EQ(Pictures(pictures / "ok"), others);
    EXPECT_NE(ok.err.find(leftOut), std::string::npos) << ok.err;

    const ProgramOutcome next = print("next");
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(Pictures(pictures / "next"), all);
    EXPECT_EQ(next.err.find("left out"), std::string::npos) << next.err;

    for (const char* answer : {"cancel", "restore"}) {
      LeaveOut(fs::path(host) / p.pageFile);
      const ProgramOutcome ended = print(answer, {"--dialog=detail", std::string("--answer=") + answer});
      ASSERT_EQ(ended.status, 0) << answer << "\n" << ended.err;
      EXPECT_FALSE(fs::exists(pictures / answer)) << answer;
      EXPECT_EQ(ended.err.find("left out"), std::string::npos) << ended.err;
    }

    LeaveOut(fs::path(host) / p.pageFile);
    const fs::path pdf = pictures / "ok.pdf";
    const ProgramOutcome toPdf = Run({"--dialog=detail", "--answer=ok", "--host-folder", host, "--output", pdf},
                                     p.library);
    ASSERT_EQ(toPdf.status, 0) << toPdf.err;
    EXPECT_EQ(toPdf.out.substr(0, toPdf.out.find('\n')), "result: OK");
    EXPECT_EQ(TempFolder::ReadFile(pdf).substr(0, 5), "%PDF-");
    EXPECT_NE(toPdf.err.find(leftOut), std::string::npos) << toPdf.err;
  }
}

// A message the plug-in raises on every sheet of the print after a
// dialog's OK (a section of a pre-printed form without lines) asks once and
// is said once, with no line of Qt's; a run without XDG_RUNTIME_DIR (su,
// cron, ssh) gives Qt a runtime folder of its own, which goes with the run.
TEST_F(DialogCommand, AMessageOfEverySheetAfterADialogIsSaidOnce) {
  const ScopedEnvironment session{{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"XDG_RUNTIME_DIR", nullptr}};
  fs::copy(LQN_SOURCE_DIR "/plugins/LQN2100/settings", dir_ / "settings", fs::copy_options::recursive);
  for (const char* page : {"2", "3"})
    dir_.Write("settings/Yek/Prf3/Frm/LQN2100" + std::string(page) + ".DAT", "[Form 67]\r\n");
  const ProgramOutcome r = Run({"--dialog=common", "--answer=ok", "--host-folder", HostFolder(), "--pages", "2-3",
                                "--output", dir_ / "x.pdf", "--settings", dir_ / "settings"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, Utf8(u8"lqnhost: フォーム情報ファイルが見つかりません。 システムを再インストールして下さい。\n"));
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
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

// Under a process limit that leaves no thread to start (ulimit -u, which
// counts threads), Qt cannot start the threads it paints with: the run
// ends in one line saying the limit stopped it, with 1, and leaves nothing,
// never waiting for ever. The limit applies to the run's process only;
// where the test runs as root, whom it does not bind, the run is the user
// nobody's.
TEST_F(DialogCommand, AProcessLimitStopsTheDialogInOneLine) {
  const bool root = geteuid() == 0;
  const std::string user = dir_ / "user";
  for (const char* folder : {"user/tmp", "user/out", "user/runtime"}) dir_.MakeDir(folder);
  fs::permissions(user + "/runtime", fs::perms::owner_all);
  if (root) {
    ASSERT_EQ(chmod(dir_.Linux().c_str(), 0755), 0);
    for (const char* folder : {"", "/tmp", "/out", "/runtime"}) ASSERT_EQ(chown((user + folder).c_str(), 65534, 65534), 0);
  }
  const auto limited = [root] {
    const rlimit oneProcess{1, 1};
    setrlimit(RLIMIT_NPROC, &oneProcess);
    if (root && (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                 setresuid(65534, 65534, 65534) != 0))
      _exit(126);
  };
  const ScopedEnvironment environment{{"LSAN_OPTIONS", "detect_leaks=0"}, {"HOME", user.c_str()},
                                      {"TMPDIR", (user + "/tmp").c_str()},
                                      {"LQN_REGISTRY", (user + "/registry.txt").c_str()},
                                      {"XDG_RUNTIME_DIR", (user + "/runtime").c_str()}};
  const std::vector<std::string> runs[] = {{"--screenshot", user + "/out/common.png"},
                                           {"--answer", "ok", "-o", user + "/out/forms.pdf"}};
  for (const std::vector<std::string>& run : runs) {
    SCOPED_TRACE(run[0]);
    std::vector<std::string> args{"--dialog", "common", "--host-folder", user + "/host"};
    args.insert(args.end(), run.begin(), run.end());
    args.insert(args.end(), {LQN2100_LIBRARY, std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"});
    const ProgramOutcome r = RunProgram(LQN_HOST_PROGRAM, args, dir_, limited);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(std::regex_match(r.err, std::regex("lqnhost: the limit on processes \\(ulimit -u\\) or on memory "
                                                   "\\(ulimit -v\\) stopped the dialog: Qt cannot start a thread "
                                                   "\\([^\n]+\\)\n")))
        << r.err;
    EXPECT_TRUE(fs::is_empty(user + "/tmp"));
    EXPECT_TRUE(fs::is_empty(user + "/out"));
  }
}

// Qt does not check its allocations: a dialog that could run out half-way
// (ulimit -v) ends in one line before it starts, leaving nothing.
TEST_F(DialogCommand, WithoutTheRoomItTakesTheDialogEndsInOneLine) {
  dir_.MakeDir("runtime");
  fs::permissions(dir_ / "runtime", fs::perms::owner_all);
  const char* asan = getenv("ASAN_OPTIONS");
  // The preloaded library comes before the sanitizer's, which is said to
  // have to come first: it only passes on to the sanitizer's.
  const ScopedEnvironment environment{
      {"LD_PRELOAD", LQN_NO_MEMORY_AT}, {"LQN_NO_MEMORY_AT", "room"}, {"LSAN_OPTIONS", "detect_leaks=0"},
      {"XDG_RUNTIME_DIR", (dir_ / "runtime").c_str()},
      {"ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str()}};
  dir_.MakeDir("out");
  const ProgramOutcome r = RunProgram(LQN_HOST_PROGRAM,
                                      {"--dialog", "detail", "--answer", "ok", "--host-folder", dir_ / "host", "-o",
                                       dir_ / "out/forms.pdf", LQN2100_LIBRARY,
                                       std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"},
                                      dir_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "lqnhost: out of memory: the dialog cannot go on\n");
  EXPECT_TRUE(fs::is_empty(dir_ / "out"));
}

}  // namespace
