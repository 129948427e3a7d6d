// A project of a user's own, written from samples/README.md's description
// of the project files alone, printed by the host program with the plug-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/HostCommand.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SamplePrint.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The shell commands samples/README.md gives for the smallest project: the
// indented lines after the sentence that introduces them, up to the first
// line that is not indented.
std::string SmallestProjectCommands() {
  std::ifstream readme(fs::path(LQN_SAMPLES_DIR) / "README.md");
  std::string line, commands;
  bool found = false;
  while (std::getline(readme, line)) {
    if (line.starts_with("The smallest project that prints names of your own")) {
      found = true;
    } else if (found && line.starts_with("    ")) {
      commands += line.substr(4) + "\n";
    } else if (found && !commands.empty() && !line.empty()) {
      break;
    }
  }
  return commands;
}

class OwnProject : public ReproducibleHostCommandTest {};

// The names of the user's own project print where the forms print them, and
// nothing of the sample's; the job says nothing about the project files.
TEST_F(OwnProject, TheSmallestProjectOfTheDescriptionPrintsItsOwnNames) {
  const std::string commands = SmallestProjectCommands();
  ASSERT_NE(commands.find("iconv"), std::string::npos) << commands;
  TempFolder shell;
  const ProgramOutcome written = RunProgram("sh", {"-c", "cd '" + (dir_ / ".") + "' && " + commands}, shell);
  ASSERT_EQ(written.status, 0) << written.err << commands;
  dir_.Write("myproject/Data/ROAD/road.json", R"({"workType": "w", "category": "c", "items": [], "points": []})");
  const HostOutcome r = RunHostProgram(LQN_HOST_PROGRAM,
                                       {"-o", dir_ / "road.pdf", "--pages", "1", "--settings", LQN2100_SETTINGS,
                                        LQN2100_LIBRARY, dir_ / "myproject/Data/ROAD/road.json"},
                                       dir_ / "stderr.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string text = PdfPageText(dir_ / "road.pdf", 1);
  for (const char8_t* own : {u8"県道４５６号西町地区舗装工事", u8"西町土木事務所", u8"有限会社西町舗装"})
    EXPECT_NE(text.find(Utf8(own)), std::string::npos) << Utf8(own) << "\n" << text;
  for (const char8_t* sample : {u8"東山地区改良工事", u8"東山河川国道事務所", u8"見本建設"})
    EXPECT_EQ(text.find(Utf8(sample)), std::string::npos) << Utf8(sample);
}

}  // namespace
