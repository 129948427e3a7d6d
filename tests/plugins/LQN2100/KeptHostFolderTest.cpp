// The host program printing a copy of the sample project with the plug-in
// and its shipped settings into a kept host folder that someone else has
// tampered with or that names seals that cannot print, and what a job reads
// of its data sets.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/HostCommand.h"
#include "tests/support/SamplePrint.h"
#include "tests/support/SealNotes.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class KeptHostFolder : public HostCommandTest {
protected:
  void SetUp() override {
    HostCommandTest::SetUp();
    dir_.MakeDir("project");
    for (const char* folder : {"KOJ", "Data", "EInkan"})
      fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, dir_.path() / "project" / folder, fs::copy_options::recursive);
  }

  std::string Host(const std::string& rel = {}) const { return dir_ / ("host" + (rel.empty() ? "" : "/" + rel)); }
  // Prints the project's earthwork data set, the pages given, into the kept host folder.
  HostOutcome Print(const std::string& pages) const {
    return RunHostProgram(LQN_HOST_PROGRAM,
                          {"-o", dir_ / "forms.pdf", "--pages", pages, "--host-folder", Host(), "--settings",
                           LQN2100_SETTINGS, LQN2100_LIBRARY, dir_ / "project/Data/K001/earthwork.json"},
                          dir_ / "stderr.txt");
  }
};

// A link planted in the host folder on the way to the temporary seal folder
// is never followed: the job stops with its message. One planted inside the
// seal folder goes when the job empties that folder. Either way the folder
// the link leads to keeps what it holds.
TEST_F(KeptHostFolder, ALinkOnTheWayToTheSealFolderLeadsNowhere) {
  struct Case {
    std::string link, target;
    bool stops;
  };
  const Case links[] = {{"Yek/TEMPORARY", "other", true},
                        {Utf8(u8"Yek/TEMPORARY/EINK/略図"), Utf8(u8"other/略図"), false}};
  for (const auto& [link, target, stops] : links) {
    fs::remove_all(Host());
    fs::remove_all(dir_ / "other");
    dir_.Write("other/EINK/keep.txt", "theirs");
    dir_.MakeDir(Utf8(u8"other/略図"));
    fs::create_directories(fs::path(Host(link)).parent_path());
    fs::create_directory_symlink(dir_ / target, Host(link));
    const HostOutcome r = Print("2");
    EXPECT_EQ(r.status, stops ? 1 : 0) << link << r.err;
    EXPECT_EQ(r.err.find(": a link, not a folder\n") != std::string::npos, stops) << r.err;
    EXPECT_FALSE(fs::is_symlink(Host(link)) && !stops) << link;
    EXPECT_EQ(dir_.Read("other/EINK/keep.txt"), "theirs") << link;
    EXPECT_TRUE(fs::is_empty(dir_ / Utf8(u8"other/略図"))) << link;
  }
}

// A seal the settings name that cannot print leaves its boxes empty and is
// said once, by the seal, its column and its file as the settings name it.
TEST_F(KeptHostFolder, ASealThatCannotPrintIsSaidOnceByItsName) {
  const std::string settings = dir_ / "project/Data/K001/earthwork.INI";
  const std::string original = TempFolder::ReadFile(settings);
  fs::create_directories(Host("EInkan/FOLDER.INB"));
  dir_.Write("host/outside.INB", TempFolder::ReadFile(dir_ / "project/EInkan/SHONIN.INB"));
  const std::pair<const char*, const char*> seals[] = {
      {"EInkan\\NONE.INB", "EInkan/NONE.INB is missing or not a regular file"},
      {"EInkan\\FOLDER.INB", "EInkan/FOLDER.INB is missing or not a regular file"},
      {"EInkan\\..\\outside.INB",
       "EInkan/../outside.INB is missing or outside the seal folder, and the seal folder holds no outside.INB"}};
  for (const auto& [fileName, why] : seals) {
    std::string changed = original;
    ReplaceOnce(changed, "FileName=EInkan\\SHONIN.INB", std::string("FileName=") + fileName);
    TempFolder::WriteFile(settings, changed);
    const HostOutcome r = Print("2-6");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, SealNotFoundNote(Utf8(u8"承認"), Utf8(u8"印鑑欄 0"), why));
  }
}

// Each data set file of the project (the data set, its related data sets,
// its settings file) is opened once a job, by the host, whichever plug-in
// prints to whichever output or shows a dialog; the host data library the
// plug-in asks answers from what the host read, and the copies in the host
// folder, written from the bytes read, are never read back.
TEST_F(KeptHostFolder, EachDataSetFileIsReadOnceAJob) {
  struct Case {
    const char* plugin;
    const char* settings;
    std::vector<std::string> options;
  };
  const std::string png = dir_ / "png", shot = dir_ / "dialog.png";
  const Case cases[] = {{LQN2100_LIBRARY, LQN2100_SETTINGS, {"-o", dir_ / "forms.pdf", "--pages", "1-2"}},
                        {LQN2100_LIBRARY, LQN2100_SETTINGS, {"--png", png, "--pages", "2"}},
                        {LQN2000_LIBRARY, LQN2000_SETTINGS, {"-o", dir_ / "forms.pdf", "--pages", "1-2"}},
                        {LQN2000_LIBRARY, LQN2000_SETTINGS, {"--png", png, "--pages", "2"}},
                        {LQN2100_LIBRARY, LQN2100_SETTINGS, {"--dialog", "detail", "--screenshot", shot}},
                        {LQN2000_LIBRARY, LQN2000_SETTINGS, {"--dialog", "common", "--screenshot", shot}}};
  const std::map<std::string, int> once{{"project/earthwork.INI", 1},
                                        {"project/earthwork.json", 1},
                                        {"project/pavement.json", 1},
                                        {"project/surface.json", 1}};
  for (const Case& c : cases) {
    fs::remove_all(Host());
    fs::create_directories(Host("Data/K001"));
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    std::map<int, std::string> folders;
    for (const char* folder : {"project", "host"})
      folders[inotify_add_watch(watch, (dir_.path() / folder / "Data/K001").c_str(), IN_OPEN)] = folder;
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"--host-folder", Host(), "--settings", c.settings, c.plugin,
                             dir_ / "project/Data/K001/earthwork.json"});
    const HostOutcome r = RunHostProgram(LQN_HOST_PROGRAM, args, dir_ / "stderr.txt");
    ASSERT_EQ(r.status, 0) << c.plugin << " " << c.options[0] << r.err;
    std::map<std::string, int> opened;
    alignas(inotify_event) char buffer[65536];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        const fs::path name = event->len > 0 ? event->name : "";
        // The plug-in reads the settings file of the host folder as its pages need it.
        const bool plugins = folders[event->wd] == "host" && name.extension() == ".INI";
        if ((name.extension() == ".json" || name.extension() == ".INI") && !plugins)
          ++opened[folders[event->wd] + "/" + name.string()];
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    close(watch);
    // A dialog run reads the host folder's files before and after the
    // dialog to tell whether it changed any; a third open would be a read back.
    std::map<std::string, int> expected = once;
    if (c.options[0] == "--dialog")
      for (const char* copy : {"host/earthwork.json", "host/pavement.json", "host/surface.json"}) expected[copy] = 2;
    EXPECT_EQ(opened, expected) << c.plugin << " " << c.options[0];
  }
}

// A fault of a data set file that the host data library meets (a stray
// file in the host folder's data folder, which it lists) is said on the
// standard error with the file and the fault, as the library says it; the
// job prints.
TEST_F(KeptHostFolder, AFaultTheHostDataLibraryMeetsIsSaid) {
  dir_.Write("host/Data/K001/stray.json", "{");
  const HostOutcome r = Print("1");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find(Host("Data/K001/stray.json") + ": not valid JSON ("), std::string::npos) << r.err;
}

}  // namespace
