// Where the host program finds its parts: relative to its own folder when
// installed, through the build's file beside it in the build tree.
#include "host/app/Installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(Installation, AnInstalledProgramFindsItsPartsRelativeToItsFolder) {
  TempFolder dir;
  const fs::path prefix = dir.path();
  // The program file need not exist: only its place is used, going up from the bin folder to the
  // prefix and down to the build's library and data folders.
  const host::Installation parts = host::InstallationOf(dir / (std::string(LQN_INSTALL_BINDIR) + "/lqnhost"));
  const fs::path libraries = prefix / LQN_INSTALL_LIBDIR, data = prefix / LQN_INSTALL_DATADIR;
  EXPECT_EQ(parts.PluginFile("LQN2000"), (libraries / "LQN2000.so").string());
  EXPECT_EQ(parts.SettingsFolder("LQN2000"), (data / "settings/LQN2000").string());
  // The outside libraries are compared as a list, so their order counts too.
  EXPECT_EQ(parts.outsideLibraries, (std::vector<std::string>{(libraries / "YekDll.so").string(),
                                                              (libraries / "Tabvor.so").string(),
                                                              (libraries / "Lumbra.so").string()}));
  EXPECT_EQ(parts.samples, (data / "samples").string());
}

TEST(Installation, AProgramWithTheBuildsFileBesideItFindsThePartsItNames) {
  TempFolder dir;
  // Library lines gather in order, a key it does not know and a line without "=" are passed over,
  // and <code> stands for the code asked for wherever it appears.
  dir.Write(std::string("bin/") + host::kBuildTreeFile,
            "plugin=/b/<code>/<code>.so\nsettings=/s/<code>/settings\nlibrary=/b/Y.so\nlibrary=/b/T.so\n"
            "unknown=/x\nnot a line\nsamples=/s/samples\n");
  // The program's own name does not matter: only the build's file in its folder decides.
  const host::Installation parts = host::InstallationOf(dir / "bin/anyname");
  EXPECT_EQ(parts.PluginFile("LQN2100"), "/b/LQN2100/LQN2100.so");
  EXPECT_EQ(parts.SettingsFolder("LQN2100"), "/s/LQN2100/settings");
  EXPECT_EQ(parts.outsideLibraries, (std::vector<std::string>{"/b/Y.so", "/b/T.so"}));
  EXPECT_EQ(parts.samples, "/s/samples");
}

TEST(Installation, TheBuildTreeHostNamesPartsThatExist) {
  // The real host of the build tree, so each path its build file names must exist on disk.
  const host::Installation parts = host::InstallationOf(LQN_HOST_PROGRAM);
  for (const char* code : {"LQN2100", "LQN2000"}) {
    EXPECT_TRUE(fs::is_regular_file(parts.PluginFile(code))) << parts.PluginFile(code);
    // A settings folder counts only if it holds the Yek/Prf3/Sys folder below it.
    EXPECT_TRUE(fs::is_directory(parts.SettingsFolder(code) + "/Yek/Prf3/Sys")) << parts.SettingsFolder(code);
  }
  EXPECT_EQ(parts.outsideLibraries.size(), 3u);
  for (const std::string& library : parts.outsideLibraries) EXPECT_TRUE(fs::is_regular_file(library)) << library;
  EXPECT_TRUE(fs::is_regular_file(parts.samples + "/Data/K001/earthwork.json")) << parts.samples;
}

TEST(Installation, APluginArgumentIsACodeOrAPath) {
  // Only the plug-in pattern is given, since the other parts play no role in choosing the file.
  const host::Installation parts{"/lib/lqn/<code>.so", "", {}, ""};
  const struct {
    std::string argument, file;
  } cases[] = {
      {"LQN2100", "/lib/lqn/LQN2100.so"},
      {"my_plug-in2", "/lib/lqn/my_plug-in2.so"},
      {"LQN2100.so", "LQN2100.so"},
      {"./LQN2100", "./LQN2100"},
      {"plugins/LQN2100.so", "plugins/LQN2100.so"},
      {"/opt/LQN2100.so", "/opt/LQN2100.so"},
      {"..", ".."},
      {"LQN 2100", "LQN 2100"},
      {"\x82\x60", "\x82\x60"},
      {"", ""},
  };
  // A plain code of letters, digits, "_" and "-" fills the pattern, so "my_plug-in2" gives
  // "/lib/lqn/my_plug-in2.so". An argument with a dot, slash, space or other bytes, or an empty
  // one, comes back unchanged as a path.
  for (const auto& c : cases) EXPECT_EQ(host::PluginArgumentFile(c.argument, parts), c.file) << c.argument;
}

}  // namespace
