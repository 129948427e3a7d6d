// The programs installed as a user installs them (cmake --install into a
// prefix) and the installed host run from there with the build and source
// trees hidden: it finds the plug-ins, their shipped settings, our outside
// libraries and the sample project relative to its own folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/HostCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The regular files below folder, as paths relative to it after prefix.
std::set<std::string> FilesBelow(const fs::path& folder, const std::string& prefix = {}) {
  std::set<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files.insert(prefix + e.path().lexically_relative(folder).string());
  return files;
}

class InstalledHost : public HostCommandTest {
protected:
  // One installation for the suite: the programs of a sanitizer build are large.
  static void SetUpTestSuite() {
    prefix_ = std::make_unique<TempFolder>();
    log_ = std::make_unique<TempFolder>();
    installed_ = RunProgram(LQN_CMAKE_COMMAND, {"--install", LQN_BUILD_DIR, "--prefix", prefix_->Linux()}, *log_);
  }
  static void TearDownTestSuite() {
    prefix_.reset();
    log_.reset();
  }
  void SetUp() override {
    HostCommandTest::SetUp();
    ASSERT_EQ(installed_.status, 0) << installed_.out << installed_.err;
    // The leak checker's suppressions of a sanitizer build, from outside the hidden trees.
    fs::copy_file(fs::path(LQN_SOURCE_DIR) / "tests/lsan.supp", dir_ / "lsan.supp");
    if (const char* lsan = getenv("LSAN_OPTIONS")) lsan_ = lsan;
    setenv("LSAN_OPTIONS", ("suppressions=" + (dir_ / "lsan.supp")).c_str(), 1);
  }
  void TearDown() override {
    setenv("LSAN_OPTIONS", lsan_.c_str(), 1);
    HostCommandTest::TearDown();
  }

  static std::string Installed(const std::string& dir, const std::string& rel) {
    return prefix_->Linux(dir + "/" + rel);
  }

  // Runs the installed host with the arguments in a mount namespace of its
  // own in which an empty folder lies over the source tree and over the
  // build tree (the deeper one first, as one may hold the other).
  ProgramOutcome RunHidden(const std::vector<std::string>& args) {
    std::vector<std::string> trees{LQN_SOURCE_DIR, LQN_BUILD_DIR};
    std::sort(trees.begin(), trees.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    std::vector<std::string> command{
        "--mount", "--propagation", "private", "sh", "-c",
        R"(mount -t tmpfs tmpfs "$1" && mount -t tmpfs tmpfs "$2" && ! [ -e "$3" ] && ! [ -e "$4" ] &&
           shift 4 && exec "$@")",
        "sh", trees[0], trees[1], std::string(LQN_SOURCE_DIR) + "/CMakeLists.txt",
        std::string(LQN_BUILD_DIR) + "/CMakeCache.txt", Installed(LQN_INSTALL_BINDIR, "lqnhost")};
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram("unshare", command, dir_);
  }

  std::string lsan_;
  static inline std::unique_ptr<TempFolder> prefix_, log_;
  static inline ProgramOutcome installed_;
};

TEST_F(InstalledHost, HoldsTheProgramsPluginsSettingsSampleAndDocumentationOnly) {
  std::set<std::string> expected{std::string(LQN_INSTALL_BINDIR) + "/lqnhost",
                                 std::string(LQN_INSTALL_BINDIR) + "/UninstAdjust",
                                 std::string(LQN_INSTALL_DOCDIR) + "/README.md",
                                 std::string(LQN_INSTALL_DOCDIR) + "/walk-through.md"};
  for (const char* library : {"LQN2100.so", "LQN2000.so", "YekDll.so", "Tabvor.so", "Lumbra.so"})
    expected.insert(std::string(LQN_INSTALL_LIBDIR) + "/" + library);
  for (const char* code : {"LQN2100", "LQN2000"})
    expected.merge(FilesBelow(fs::path(LQN_SOURCE_DIR) / "plugins" / code / "settings",
                              std::string(LQN_INSTALL_DATADIR) + "/settings/" + code + "/"));
  expected.merge(FilesBelow(fs::path(LQN_SOURCE_DIR) / "samples", std::string(LQN_INSTALL_DATADIR) + "/samples/"));
  EXPECT_EQ(FilesBelow(prefix_->path()), expected);
}

TEST_F(InstalledHost, PrintsTheInstalledSampleByCodeAndByPathWithTheTreesHidden) {
  const ProgramOutcome namespaces = RunProgram("unshare", {"--mount", "true"}, dir_);
  ASSERT_EQ(namespaces.status, 0) << "the build and source trees cannot be hidden: unshare --mount needs root or "
                                     "unprivileged user namespaces, which this machine refuses: "
                                  << namespaces.err;
  for (const std::string tree : {LQN_SOURCE_DIR, LQN_BUILD_DIR})
    ASSERT_NE(dir_.Linux().rfind(tree + "/", 0), 0u) << "the test's own folder lies in " << tree;

  const std::string sample = Installed(LQN_INSTALL_DATADIR, "samples/Data/K001/earthwork.json");
  struct Case {
    std::string plugin;
    size_t pages;  // the sample's sheets with the plug-in's shipped settings
  };
  const Case cases[] = {
      {"LQN2100", 25},
      {Installed(LQN_INSTALL_LIBDIR, "LQN2000.so"), 17},
  };
  for (const Case& c : cases) {
    const std::string pdf = dir_ / "out.pdf";
    const ProgramOutcome r = RunHidden({"--output", pdf, c.plugin, sample});
    ASSERT_EQ(r.status, 0) << c.plugin << ": " << r.err;
    EXPECT_EQ(PdfPageSizes(pdf).size(), c.pages) << c.plugin;
  }

  // Its help names where it finds its parts: below its own prefix.
  const ProgramOutcome help = RunHidden({"--help"});
  ASSERT_EQ(help.status, 0) << help.err;
  for (const std::string& part : {Installed(LQN_INSTALL_LIBDIR, "<code>.so"),
                                  Installed(LQN_INSTALL_DATADIR, "settings/<code>"),
                                  Installed(LQN_INSTALL_DATADIR, "samples")})
    EXPECT_NE(help.out.find(part + "\n"), std::string::npos) << part << "\n" << help.out;
}

}  // namespace
