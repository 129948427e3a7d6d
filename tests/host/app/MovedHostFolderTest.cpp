// A seal chosen in a host folder that is then moved or copied: the seal
// dialogs store the chosen seal file by its full path into that host folder,
// and the print from the moved or copied folder still carries the seal, by
// its name in its own seal folder. A seal whose file is in neither place is
// said in one line, by the seal and its place, and the print goes on
// without it. Both plug-ins, through the built host program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lib/foundation/ExtString.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "tests/support/HostCommand.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SamplePrint.h"
#include "tests/support/SealNotes.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kApprovePin = 58132134;  // the sample's seal 承認, SHONIN.INB

struct TPluginCase {
  const char* library;
  const char* settings;  // the plug-in's shipped settings, below the sources
  const char* pages;     // pages whose seal column holds the chosen seal
  // Chooses the seal 承認 as the seal dialog stores it into the host folder
  // whose Windows-form path (with a trailing "\") is given.
  void (*choose)(const fs::path& host, const std::string& windowsHost);
  const char8_t* place;  // the chosen seal's place, as the line names it
};

void PrintTo(const TPluginCase& c, std::ostream* out) { *out << c.library; }

// LQN2100: the sample data set's own choice for column 0 of the seal
// column, with the full path the chooser returns.
void ChooseForLqn2100(const fs::path& host, const std::string& windowsHost) {
  const fs::path settings = host / "Data/K001/earthwork.INI";
  std::string ini = TempFolder::ReadFile(settings);
  ReplaceOnce(ini, "FileName=EInkan\\SHONIN.INB", "FileName=" + windowsHost + "EInkan\\SHONIN.INB");
  TempFolder::WriteFile(settings, ini);
}

// LQN2000: the default seal of column 1 in the plug-in's user settings,
// electronic seals on.
void ChooseForLqn2000(const fs::path& host, const std::string& windowsHost) {
  const fs::path settings = host / "Yek/Prf3/Usr/LQN20000.ini";
  std::string ini = TempFolder::ReadFile(settings);
  ReplaceOnce(ini, "EInkOn=False", "EInkOn=True");
  ini += "\r\n[EInkan_Def]\r\nE 1_Name=$承認\r\nE 1_FileName=" + windowsHost +
         "EInkan\\SHONIN.INB\r\nE 1_PassCode=" + TKstring::EncodeInt5(kApprovePin) + "\r\n";
  TempFolder::WriteFile(settings, ini);
}

// Copies the folder as "cp -a" does: the files keep their times, so that the
// user's settings in the copy stay newer than the system's they came from.
void CopyKeepingTimes(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from))
    if (entry.is_regular_file()) fs::last_write_time(to / fs::relative(entry.path(), from), entry.last_write_time());
}

class MovedHostFolder : public ReproducibleHostCommandTest, public ::testing::WithParamInterface<TPluginCase> {
protected:
  void SetUp() override {
    ReproducibleHostCommandTest::SetUp();
    fs::create_directory(dir_ / "project");
    for (const char* folder : {"KOJ", "Data", "EInkan"})
      fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, dir_ / ("project/" + std::string(folder)),
               fs::copy_options::recursive);
  }

  // Prints the pages into pdf with the host folder host.
  ProgramOutcome Print(const std::string& host, const std::string& pdf) const {
    return RunProgram(LQN_HOST_PROGRAM,
                      {"-o", pdf, "--host-folder", host, "--settings",
                       std::string(LQN_SOURCE_DIR) + "/" + GetParam().settings, "--pages", GetParam().pages,
                       "--sheets", "1", GetParam().library, dir_ / "project/Data/K001/earthwork.json"},
                      run_);
  }

  TempFolder run_;
};

TEST_P(MovedHostFolder, TheSealPrintsFromTheMovedOrCopiedFolderAndAMissingOneIsSaid) {
  const std::string first = dir_ / "first", moved = dir_ / "moved", copied = dir_ / "copied";
  ASSERT_EQ(Print(first, dir_ / "x.pdf").status, 0);
  GetParam().choose(first, rtl::FromLinuxPath(first) + "\\");
  const ProgramOutcome chosen = Print(first, dir_ / "chosen.pdf");
  ASSERT_EQ(chosen.status, 0) << chosen.err;
  ASSERT_EQ(chosen.err, "");

  // The copy names the seal file of the folder it was copied from, which is still there.
  CopyKeepingTimes(first, copied);
  const ProgramOutcome fromCopy = Print(copied, dir_ / "copied.pdf");
  EXPECT_EQ(fromCopy.status, 0);
  EXPECT_EQ(fromCopy.err, "");
  EXPECT_TRUE(dir_.Read("copied.pdf") == dir_.Read("chosen.pdf")) << "the seal as chosen";

  fs::rename(first, moved);
  const ProgramOutcome fromMoved = Print(moved, dir_ / "moved.pdf");
  EXPECT_EQ(fromMoved.status, 0);
  EXPECT_EQ(fromMoved.err, "");
  EXPECT_TRUE(dir_.Read("moved.pdf") == dir_.Read("chosen.pdf")) << "the seal as chosen";

  fs::remove(dir_ / "project/EInkan/SHONIN.INB");
  fs::remove(fs::path(moved) / "EInkan/SHONIN.INB");
  const ProgramOutcome without = Print(moved, dir_ / "without.pdf");
  EXPECT_EQ(without.status, 0);
  EXPECT_EQ(without.err, SealNotFoundNote(Utf8(u8"承認"), Utf8(GetParam().place),
                                          first + "/EInkan/SHONIN.INB is missing or outside the seal folder, and the "
                                                  "seal folder holds no SHONIN.INB"));
  EXPECT_FALSE(dir_.Read("without.pdf") == dir_.Read("chosen.pdf")) << "no seal";
}

INSTANTIATE_TEST_SUITE_P(
    Plugins, MovedHostFolder,
    ::testing::Values(TPluginCase{LQN2100_LIBRARY, "plugins/LQN2100/settings", "2", ChooseForLqn2100, u8"印鑑欄 0"},
                      TPluginCase{LQN2000_LIBRARY, "plugins/LQN2000/settings", "4", ChooseForLqn2000, u8"印鑑欄 1"}),
    [](const auto& info) { return std::string(info.index == 0 ? "LQN2100" : "LQN2000"); });

}  // namespace
