// Settings files far larger than any the dialogs write, through the built
// host: a page file of 50,000 sections whose names differ only at their end
// and a plug-in file with two lines of 7 MiB (a section header and a value,
// inside the bound of a settings file) are read in one pass each, so the
// job prints its sheets. Finding each section by a walk over those before
// it took hours.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/BoundedRun.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(LargeSettingsFiles, ReadInOnePass) {
  TempFolder dir;
  dir.MakeDir("tmp");
  fs::copy(LQN2100_SETTINGS, dir / "settings", fs::copy_options::recursive);
  std::string page = dir.Read("settings/Yek/Prf3/Sys/LQN21002.ini");
  const std::string common(64, 'S');
  for (int i = 100000; i < 150000; ++i) page += "[" + common + std::to_string(i) + "]\r\nKey=1\r\n";
  dir.Write("settings/Yek/Prf3/Sys/LQN21002.ini", page);
  std::string plugin = dir.Read("settings/Yek/Prf3/Sys/LQN21000.ini");
  const std::string line(7 << 20, 'x');
  plugin = "[" + line + "]\r\nJunk=" + line + "\r\n" + plugin;
  dir.Write("settings/Yek/Prf3/Sys/LQN21000.ini", plugin);

  const BoundedOutcome r = RunBounded(
      LQN_HOST_PROGRAM,
      {"--output", dir / "out.pdf", "--settings", dir / "settings", "--pages", "2", LQN2100_LIBRARY,
       std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"},
      {"LQN_REGISTRY=" + (dir / "registry.txt"), "TMPDIR=" + (dir / "tmp")},
      dir / "stdout.txt", dir / "stderr.txt", 180, 2 * 1024 * 1024);
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.status, 0) << dir.Read("stderr.txt");
  EXPECT_EQ(PdfPageSizes(dir / "out.pdf").size(), 1u);
}

}  // namespace
