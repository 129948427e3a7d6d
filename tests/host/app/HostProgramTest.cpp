// The host program run as a command on the sample project with the test
// plug-in, whose two pages have two sheets on A4 portrait and one sheet of
// an A3 portrait form printed on A3 landscape.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "platform/files/LockedFolders.h"
#include "platform/registry/Registry.h"
#include "tests/support/BoundedRun.h"
#include "tests/support/HostCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using Outcome = ProgramOutcome;

constexpr PaperPt kA4Portrait{595.28, 841.89}, kA3Landscape{1190.55, 841.89};

class HostProgram : public HostCommandTest {
protected:
  void SetUp() override {
    HostCommandTest::SetUp();
    dir_.Write("settings/Yek/Prf3/Sys/TestPrf0.ini", "[Form Information]\r\nName=Test\r\n");
    WritePage(1, "PaperSize=4\r\nSheets=2\r\n");
    WritePage(2, "PaperSize=67\r\nPaperOrgn=3\r\nSheets=1\r\n");
    dir_.MakeDir("out");
  }

  void WritePage(int n, const std::string& keys) {
    dir_.Write("settings/Yek/Prf3/Sys/TestPrf" + std::to_string(n) + ".ini", "[Form Information]\r\n" + keys);
  }

  // Runs the host program with the arguments, its standard output and error captured.
  Outcome Run(const std::vector<std::string>& args) { return RunProgram(LQN_HOST_PROGRAM, args, dir_); }
  // The usual job with the test plug-in on the sample data set, plus extra options.
  Outcome Print(std::vector<std::string> options, const std::string& plugin = LQN_TEST_PRF,
                const std::string& dataSet = DataSet()) {
    options.insert(options.end(), {"--settings", dir_ / "settings", plugin, dataSet});
    return Run(options);
  }
  static std::string DataSet() { return std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"; }
  // A folder for the runtime files of a dialog's run, which Qt would make
  // in the temporary folder without one.
  std::string QtRuntimeFolder() {
    dir_.MakeDir("runtime");
    fs::permissions(dir_ / "runtime", fs::perms::owner_all);
    return dir_ / "runtime";
  }

  // Names in a folder of the test's.
  std::vector<std::string> Listing(const std::string& rel) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_ / rel)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Width and height from a PNG file's header.
std::pair<int, int> PngSize(const std::string& bytes) {
  auto at = [&](size_t i) {
    return int(uint8_t(bytes[i])) << 24 | int(uint8_t(bytes[i + 1])) << 16 | int(uint8_t(bytes[i + 2])) << 8 |
           int(uint8_t(bytes[i + 3]));
  };
  return bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 ? std::pair{0, 0} : std::pair{at(16), at(20)};
}

TEST_F(HostProgram, PrintsEverySheetOnItsPrintPaperIntoOnePdf) {
  const std::string pdf = dir_ / "out/forms.pdf";
  Outcome r = Print({"--output", pdf});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  ExpectSizes(PdfPageSizes(pdf), {kA4Portrait, kA4Portrait, kA3Landscape});
  // The host's data functions answer for the data set it opened: 5 items.
  std::string text = Command("pdftotext '" + pdf + "' -");
  for (const char* sheet : {"page 1 sheet 1", "page 1 sheet 2", "page 2 sheet 1"})
    EXPECT_NE(text.find(std::string("TestPrf ") + sheet + " items 5"), std::string::npos) << sheet;
  // Titled with the plug-in's code and the data set's name.
  EXPECT_NE(Command("pdfinfo '" + pdf + "'").find("Title:           TestPrf earthwork.json"), std::string::npos);
  EXPECT_EQ(Listing("out"), std::vector<std::string>{"forms.pdf"});
  EXPECT_TRUE(Listing("tmp").empty());  // the temporary host folder is gone
}

TEST_F(HostProgram, PrintsTheChosenPagesAndSheets) {
  struct Case {
    std::vector<std::string> options;
    std::vector<PaperPt> sizes;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {{"--pages=2"}, {kA3Landscape}, {"page 2 sheet 1"}},
      {{"--sheets=2"}, {kA4Portrait}, {"page 1 sheet 2"}},
      {{"--pages", "1,2", "--sheets", "1"}, {kA4Portrait, kA3Landscape}, {"page 1 sheet 1", "page 2 sheet 1"}},
  };
  for (const Case& c : cases) {
    const std::string pdf = dir_ / "out/chosen.pdf";
    std::vector<std::string> options = c.options;
    options.insert(options.end(), {"-o", pdf});
    Outcome r = Print(options);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectSizes(PdfPageSizes(pdf), c.sizes);
    std::string text = Command("pdftotext '" + pdf + "' -");
    for (const std::string& t : c.texts) EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

TEST_F(HostProgram, RangesUpToTheLargestNumberAreClippedToWhatExists) {
  const std::string pdf = dir_ / "out/all.pdf";
  Outcome r = Print({"--pages", "1-2147483647", "--sheets", "2-2147483647", "-o", pdf});
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectSizes(PdfPageSizes(pdf), {kA4Portrait});
  EXPECT_NE(Command("pdftotext '" + pdf + "' -").find("page 1 sheet 2"), std::string::npos);

  Outcome beyond = Print({"--pages", "1,2147483647", "-o", pdf});
  EXPECT_EQ(beyond.status, 1);
  EXPECT_EQ(beyond.err, "lqnhost: there is no page 2147483647: the plug-in has 2 page(s)\n");
}

TEST_F(HostProgram, WritesOnePngPictureOfThePaperPerSheet) {
  Outcome r = Print({"--png", dir_ / "out/pics", "--dpi", "50"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Listing("out/pics"),
            (std::vector<std::string>{"TestPrf-p1-s1.png", "TestPrf-p1-s2.png", "TestPrf-p2-s1.png"}));
  // 210 x 297 mm and 420 x 297 mm at 50 pixels per inch.
  EXPECT_EQ(PngSize(dir_.Read("out/pics/TestPrf-p1-s2.png")), (std::pair{413, 585}));
  EXPECT_EQ(PngSize(dir_.Read("out/pics/TestPrf-p2-s1.png")), (std::pair{827, 585}));
}

// A picture folder is where the kernel takes its path: "link/.." is the
// folder above the link's target, made there when missing.
TEST_F(HostProgram, APictureFolderIsTakenAsGiven) {
  dir_.MakeDir("a/b");
  fs::create_directory_symlink(dir_ / "a/b", dir_ / "link");
  for (const char* given : {"link/../pics", "link/../pics/", "link/./../pics/new"}) {
    SCOPED_TRACE(given);
    Outcome r = Print({"--png", dir_ / given, "--dpi", "20", "--pages", "1", "--sheets", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Listing((fs::path("a") / given).lexically_normal().string()),
              std::vector<std::string>{"TestPrf-p1-s1.png"});
    EXPECT_FALSE(fs::exists(dir_ / "pics"));
    fs::remove_all(dir_ / "a/pics");
  }
}

// Pictures an earlier print left in the folder stay beside the new ones, and
// the job says in one line how many pictures of the same plug-in it did not
// write; pictures of another plug-in and other files do not count.
TEST_F(HostProgram, PicturesOfAnEarlierPrintInThePngFolderAreCounted) {
  const std::string pics = dir_ / "out/pics";
  ASSERT_EQ(Print({"--png", pics, "--dpi", "10"}).status, 0);
  for (const char* other : {"LQN2000-p1-s1.png", "TestPrf-p1-s1.png.bak", "TestPrf-p-s1.png", "TestPrf-p9-s1.PNG"})
    dir_.Write("out/pics/" + std::string(other), "x");
  dir_.MakeDir("out/pics/TestPrf-p7-s1.png");
  struct Case {
    std::string pages, err;
  };
  const std::string earlier = " of TestPrf that this print did not write (of an earlier print); they stay beside its own\n";
  const Case cases[] = {
      {"2", "lqnhost: the folder " + pics + " holds 2 pictures" + earlier},
      {"1", "lqnhost: the folder " + pics + " holds 1 picture" + earlier},
      {"1-2", ""},
  };
  for (const Case& c : cases) {
    const Outcome r = Print({"--png", pics, "--dpi", "10", "--pages", c.pages});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, c.err) << c.pages;
  }
  EXPECT_EQ(Listing("out/pics").size(), 8u);
}

TEST_F(HostProgram, PreparesAKeptHostFolderAndTheRegistry) {
  const std::string host = dir_ / "host";
  Outcome r = Print({"--host-folder", host, "-o", dir_ / "out/a.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* file : {"Yek/Prf3/Sys/TestPrf1.ini", "Yek/Prf3/Usr/TestPrf1.ini", "Yek/Prf3/Usr/TestPrf0.ini",
                           "Data/K001.KOJ", "Data/K001/earthwork.json", "Data/K001/pavement.json",
                           "KOJ/Def/KOJSET.SET", "Common Files/Bin/YekDll.so", "Common Files/Bin/Tabvor.so",
                           "Common Files/Bin/Lumbra.so", "EInkan/EInkan.EIL", "EInkan/KAKUNIN.INB"})
    EXPECT_TRUE(fs::is_regular_file(host + "/" + file)) << file;
  EXPECT_TRUE(fs::is_regular_file(host + "/" + Utf8(u8"EInkan/測定.INB")));
  EXPECT_TRUE(fs::is_regular_file(host + "/" + Utf8(u8"Data/K001/略図/earthwork.Rk0")));

  rtl::TRegistry registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly("Software\\Varlo\\lqnhost\\Preview"));
  EXPECT_EQ(registry.ReadString("PrfCode"), "TestPrf");
  ASSERT_TRUE(registry.OpenKeyReadOnly("\\Software\\Varlo"));
  EXPECT_EQ(registry.ReadString("DataDir"), rtl::FromLinuxPath(host) + "\\Data\\");
  EXPECT_EQ(registry.ReadString("DataFile"), "K001.KOJ");

  // A user settings file and a seal register made in the kept folder stay for the next run.
  TempFolder::WriteFile(host + "/Yek/Prf3/Usr/TestPrf1.ini", "[Form Information]\r\nPaperSize=4\r\nSheets=3\r\n");
  TempFolder::WriteFile(host + "/EInkan/EInkan.EIL", "own\r\nown.INB\r\n100\r\n");
  const std::string pdf = dir_ / "out/b.pdf";
  ASSERT_EQ(Print({"--host-folder", host, "-o", pdf}).status, 0);
  EXPECT_EQ(PdfPageSizes(pdf).size(), 4u);
  EXPECT_EQ(dir_.Read("host/EInkan/EInkan.EIL"), "own\r\nown.INB\r\n100\r\n");
}

// The host folder gets what the job reads of the data set's project and
// nothing else: no unrelated files, nothing through links that leave the
// project's folders.
TEST_F(HostProgram, CopiesOnlyWhatTheJobReads) {
  dir_.MakeDir("proj");
  for (const char* folder : {"KOJ", "Data", "EInkan"})
    fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, dir_ / ("proj/" + std::string(folder)), fs::copy_options::recursive);
  // Of the seals only the register and the files it names in the seal folder.
  dir_.Write("proj/EInkan/unregistered.INB", "not named");
  dir_.Write("proj/EInkan/sub/a.INB", "in a sub-folder");
  dir_.Write("proj/outside.INB", "outside");
  std::ofstream(dir_ / "proj/EInkan/EInkan.EIL", std::ios::app) << "x\r\n..\\outside.INB\r\n100\r\ny\r\nsub\r\n100\r\n";
  const std::string sketches = dir_ / Utf8(u8"proj/Data/略図");
  dir_.Write("proj/Data/K001/notes.txt", "unrelated");
  fs::remove(dir_ / "proj/Data/K001/earthwork.INI");  // the sample's own, replaced by one in another letter case
  dir_.Write("proj/Data/K001/earthwork.ini", "[Common Setting]\r\nKmkSel=11111\r\n");
  dir_.Write("outside.Rk0", "outside");
  fs::create_symlink("user@host.1234:1700000000", dir_ / "proj/Data/K001/.#earthwork.json");  // an editor's lock
  fs::create_directory_symlink(dir_ / "tmp", dir_ / "proj/Data/K001/tmp");
  fs::create_symlink(dir_ / "outside.Rk0", sketches + "/outside.Rk0");
  fs::create_symlink(sketches + "/site.Rk0", sketches + "/inside.Rk0");

  const std::string host = dir_ / "host";
  Outcome r = Print({"--host-folder", host, "-o", dir_ / "out/a.pdf"}, LQN_TEST_PRF, dir_ / "proj/Data/K001/earthwork.json");
  ASSERT_EQ(r.status, 0) << r.err;
  auto listing = [&](const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(host + "/" + folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_EQ(listing("Data/K001"), (std::vector<std::string>{"earthwork.ini", "earthwork.json", "pavement.json",
                                                            "surface.json", Utf8(u8"略図")}));
  EXPECT_EQ(listing("Data"), (std::vector<std::string>{"K001", "K001.KOJ"}));
  EXPECT_EQ(listing("KOJ/Def"), (std::vector<std::string>{"BACKUP.KOJ", "KOJSET.SET"}));
  EXPECT_EQ(listing("EInkan"),
            (std::vector<std::string>{"EInkan.EIL", "KAKUNIN.INB", "SHONIN.INB", Utf8(u8"測定.INB")}));
  EXPECT_EQ(listing(Utf8(u8"Data/K001/略図")), (std::vector<std::string>{"earthwork.Rk0", "earthwork.Rk1"}));
}

// A file no job reads, however large, is neither bounded nor copied: of the
// sketch folders only the sketch the data set names goes into the host
// folder, of the settings folder only the files of the plug-in's code.
TEST_F(HostProgram, AnUnrelatedLargeFileIsNeitherBoundedNorCopied) {
  dir_.MakeDir("proj");
  for (const char* folder : {"KOJ", "Data", "EInkan"})
    fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, dir_ / ("proj/" + std::string(folder)), fs::copy_options::recursive);
  dir_.Write("settings/Yek/Prf3/Sys/LQN21001.ini", "[Form Information]\r\nSheets=1\r\n");
  const std::string unrelated[] = {Utf8(u8"proj/Data/略図/aerial.jpg"), "settings/backup.zip",
                                   "settings/Yek/Prf3/Sys/TestPrf1.ini.zip"};
  for (const std::string& file : unrelated) {
    dir_.Write(file, "");
    fs::resize_file(dir_ / file, std::uintmax_t{1} << 30);  // sparse: takes no room
  }
  const std::string host = dir_ / "host";
  Outcome r =
      Print({"--host-folder", host, "-o", dir_ / "out/a.pdf"}, LQN_TEST_PRF, dir_ / "proj/Data/K001/earthwork.json");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Listing(Utf8(u8"host/Data/K001/略図")), (std::vector<std::string>{"earthwork.Rk0", "earthwork.Rk1"}));
  EXPECT_EQ(Listing("host/Yek/Prf3/Sys"), (std::vector<std::string>{"TestPrf0.ini", "TestPrf1.ini", "TestPrf2.ini"}));
  EXPECT_FALSE(fs::exists(host + "/backup.zip"));
}

// A related data set must lie in the data set's folder, also through links.
TEST_F(HostProgram, RelatedDataSetsOutsideTheFolderAreRefused) {
  dir_.Write("other.json", "{}");
  dir_.Write("set/a.json", R"({"items": [], "points": [], "related": ["../other.json"]})");
  dir_.Write("set/b.json", R"({"items": [], "points": [], "related": ["link.json"]})");
  const std::string other = dir_ / "other.json";
  dir_.Write("set/c.json", R"({"items": [], "points": [], "related": [")" + other + R"("]})");
  fs::create_symlink(dir_ / "other.json", dir_ / "set/link.json");
  for (const auto& [set, name] : {std::pair{"set/a.json", "../other.json"}, std::pair{"set/b.json", "link.json"},
                                  std::pair{"set/c.json", other.c_str()}}) {
    Outcome r = Print({"-o", dir_ / "out/x.pdf"}, LQN_TEST_PRF, dir_ / set);
    EXPECT_EQ(r.status, 1) << set;
    EXPECT_EQ(r.err, "lqnhost: the data set " + std::string(name) + " named in " + (dir_ / "set") +
                         " lies outside that folder\n");
    EXPECT_TRUE(Listing("out").empty());
    EXPECT_TRUE(Listing("tmp").empty());
  }
}

// A related data set that is no file is refused before a byte of it is read.
TEST_F(HostProgram, ARelatedDataSetThatIsNoFileIsRefusedUnread) {
  dir_.Write("set/a.json", R"({"items": [], "points": [], "related": ["/dev/zero"]})");
  Outcome r = Print({"-o", dir_ / "out/x.pdf"}, LQN_TEST_PRF, dir_ / "set/a.json");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "lqnhost: " + (dir_ / "set/a.json") + ": related[0]: /dev/zero: not a regular file\n");
  EXPECT_TRUE(Listing("out").empty());
}

// The registry values of a job with a temporary host folder are its own:
// the registry file keeps what it held, also when the job is interrupted
// while it prints.
TEST_F(HostProgram, ATemporaryHostFolderLeavesTheRegistryAsFound) {
  for (const bool userValues : {false, true}) {
    fs::remove(dir_ / "registry.txt");
    if (userValues) WriteOtherHostChoice();
    const std::string found = dir_.Read("registry.txt");
    ASSERT_EQ(Print({"-o", dir_ / "out/a.pdf"}).status, 0);
    EXPECT_EQ(dir_.Read("registry.txt"), found) << userValues;

    WritePage(1, "PaperSize=4\r\nSheets=1000000\r\n");
    const pid_t pid = StartProgram(
        LQN_HOST_PROGRAM, {"-o", dir_ / "out/b.pdf", "--settings", dir_ / "settings", LQN_TEST_PRF, DataSet()}, dir_);
    // Interrupted while it prints, its registry values long written.
    auto printing = [&] { return Listing("out").size() == 2 && Listing("tmp").size() == 1; };
    for (int wait = 0; wait < 600 && !printing(); ++wait) usleep(100000);
    usleep(1000000);
    kill(pid, SIGINT);
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(dir_.Read("registry.txt"), found) << userValues;
    WritePage(1, "PaperSize=4\r\nSheets=2\r\n");
  }
}

// A data set in the very folder that holds the temporary host folder.
TEST_F(HostProgram, PrintsADataSetBesideTheTemporaryHostFolder) {
  for (const char* set : {"earthwork.json", "pavement.json", "surface.json"})
    fs::copy(fs::path(DataSet()).parent_path() / set, dir_ / ("tmp/" + std::string(set)));
  Outcome r = Print({"-o", dir_ / "out/x.pdf"}, LQN_TEST_PRF, dir_ / "tmp/earthwork.json");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Listing("tmp"), (std::vector<std::string>{"earthwork.json", "pavement.json", "surface.json"}));
}

TEST_F(HostProgram, PrintsADataSetThatBelongsToNoProject) {
  fs::copy(fs::path(DataSet()).parent_path(), dir_ / "loose");
  const std::string pdf = dir_ / "out/loose.pdf";
  Outcome r = Print({"-o", pdf}, LQN_TEST_PRF, dir_ / "loose/earthwork.json");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(Command("pdftotext '" + pdf + "' -").find("page 2 sheet 1 items 5"), std::string::npos);
}

TEST_F(HostProgram, BadInputGivesOneMessageAndNoOutput) {
  dir_.Write("notalib.so", "not a library");
  std::ifstream built(LQN_TEST_PRF, std::ios::binary);
  const std::string library{std::istreambuf_iterator<char>(built), {}};
  dir_.Write("cut/TestPrf.so", library.substr(0, library.size() / 2));  // an interrupted copy
  dir_.Write("out/taken.pdf/keep");
  dir_.Write("broken.json", "{\"items\": [");
  struct Case {
    std::vector<std::string> args;
    std::string message;
    int status = 1;
  };
  const std::string pdf = dir_ / "out/x.pdf";
  const std::string settings = dir_ / "settings";
  const Case cases[] = {
      {{"-o", pdf, "--settings", settings, LQN_TEST_PRF, dir_ / "none.json"}, "no data set at " + (dir_ / "none.json")},
      {{"-o", pdf, "--settings", settings, LQN_TEST_PRF, dir_ / "broken.json"}, dir_ / "broken.json"},
      {{"-o", pdf, "--settings", settings, dir_ / "LQN9999.so", DataSet()}, "no plug-in library at " + (dir_ / "LQN9999.so")},
      {{"-o", pdf, "--settings", settings, dir_ / "notalib.so", DataSet()}, "cannot load the plug-in " + (dir_ / "notalib.so")},
      {{"-o", pdf, "--settings", settings, dir_ / "cut/TestPrf.so", DataSet()},
       "cannot load the plug-in " + (dir_ / "cut/TestPrf.so") + ": the file is cut short"},
      {{"-o", pdf, "--settings", settings, LQN_NULL_PRF, DataSet()}, "could not be created"},
      {{"-o", pdf, LQN_TEST_PRF, DataSet()}, "no settings for the plug-in TestPrf"},
      {{"-o", pdf, "--settings", dir_ / "out", LQN_TEST_PRF, DataSet()}, "could not be created"},
      {{"-o", pdf, "--settings", settings, "--pages", "3", LQN_TEST_PRF, DataSet()}, "there is no page 3"},
      {{"-o", pdf, "--settings", settings, "--sheets", "4", LQN_TEST_PRF, DataSet()}, "has no sheet to print"},
      {{"-o", dir_ / "out/taken.pdf", "--settings", settings, LQN_TEST_PRF, DataSet()},
       "the output " + (dir_ / "out/taken.pdf") + " exists and is not a regular file", 2},
      {{"-o", dir_ / "out/no/x.pdf", "--settings", settings, LQN_TEST_PRF, DataSet()}, "cannot write " + (dir_ / "out/no/x.pdf")},
      {{"--png", dir_ / "notalib.so", "--settings", settings, LQN_TEST_PRF, DataSet()},
       "the picture folder " + (dir_ / "notalib.so") + " exists and is not a folder", 2},
      // Page 1 is A4, which takes 2400 pixels per inch; page 2 A3, 420 mm long.
      {{"--png", dir_ / "out", "--dpi", "2400", "--settings", settings, LQN_TEST_PRF, DataSet()},
       "--dpi 2400 is too fine for the paper of page 2: a picture has at most 32767 pixels a side, so at most 1981 pixels per inch"},
  };
  for (const Case& c : cases) {
    Outcome r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.message;
    EXPECT_EQ(r.err.find("lqnhost: "), 0u) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(Listing("out"), std::vector<std::string>{"taken.pdf"}) << c.message;
    EXPECT_TRUE(Listing("tmp").empty()) << c.message;
  }
}

// What the job cannot use is said in the user's terms, and the job goes on
// as without a missing file where it can: a per-data settings file, a
// first-run changes, help or page file or a seal register that is a pipe,
// a folder or a device is said in one line naming it, and a loop of links
// in the words any input that cannot be read gets; a name in code page 932
// bytes is refused as not UTF-8, saying how to rename it, a temporary
// folder's as the variable that chose it; a registry file below a
// HOME that is not there or cannot be written says HOME, which is never
// made; a picture folder the job made goes when it fails. Nothing stays in
// TMPDIR.
TEST_F(HostProgram, WhatTheJobCannotUseIsSaidInTheUsersTerms) {
  dir_.MakeDir("proj");
  for (const char* folder : {"KOJ", "Data", "EInkan"})
    fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, dir_ / ("proj/" + std::string(folder)), fs::copy_options::recursive);
  const std::string set = dir_ / "proj/Data/K001/earthwork.json", ini = dir_ / "proj/Data/K001/earthwork.INI",
                    def = dir_ / "settings/Yek/Prf3/Def/TestPrf.ini", seals = dir_ / "proj/EInkan/EInkan.EIL";
  const std::string cp932 = "\x8c\x9a\x90\xdd";  // "建設" in code page 932
  fs::copy(dir_ / "proj/Data/K001", dir_ / ("proj/Data/" + cp932));
  dir_.Write("settings/Yek/Prf3/Def/TestPrf.ini", "");
  const std::string help = dir_ / "settings/Yek/Prf3/Hlp/TestPrf.pdf",
                    tin = dir_ / "settings/Yek/Prf3/Sys/TestPrf1.tin";
  dir_.Write("settings/Yek/Prf3/Hlp/TestPrf.pdf", "");
  dir_.Write("settings/Yek/Prf3/Sys/TestPrf1.tin", "[Form Information]\r\nPaperSize=4\r\nSheets=2\r\n");
  const std::string cp932Temp = dir_ / (cp932 + "tmp");
  fs::create_directory(cp932Temp);
  const auto job = [&](std::vector<std::string> options, const std::string& dataSet) {
    options.insert(options.end(), {"--settings", dir_ / "settings", LQN_TEST_PRF, dataSet});
    return options;
  };
  const std::vector<std::string> print = job({LQN_HOST_PROGRAM, "-o", dir_ / "out/x.pdf"}, set);
  const std::string home = dir_ / "home", rename = ": rename it in UTF-8, as convmv -f cp932 -t utf-8 --notest does\n";
  const auto withHome = [&](std::vector<std::string> before) {
    before.insert(before.end(), {"env", "-u", "LQN_REGISTRY", "-u", "XDG_CONFIG_HOME", "HOME=" + home});
    before.insert(before.end(), print.begin(), print.end());
    before.insert(before.end() - 4, {"--host-folder", dir_ / "host"});
    return before;
  };
  const std::string said = "lqnhost: the per-data settings file " + ini, without = ": the job goes on without it\n";
  const std::string loop = " cannot be read (Too many levels of symbolic links)";
  const std::string register_ = "lqnhost: the seal register " + seals;
  const std::string unsealed = ": the forms are printed without its seals\n";
  enum class Kind { Pipe, Folder, Device, Loop, None };
  struct Case {
    std::string path;  // the input made what kind is
    Kind kind;
    std::vector<std::string> command;
    int status;
    std::string err;
  };
  std::vector<Case> cases{
      {ini, Kind::Pipe, print, 0, said + " is not a regular file" + without},
      {ini, Kind::Folder, print, 0, said + " is not a regular file" + without},
      {ini, Kind::Device, print, 0, said + " is not a regular file" + without},
      {ini, Kind::Loop, print, 0, said + loop + without},
      {def, Kind::Pipe, print, 0, "lqnhost: the settings file " + def + " is not a regular file" + without},
      {def, Kind::Loop, print, 0, "lqnhost: the settings file " + def + loop + without},
      {def, Kind::Folder, print, 0, "lqnhost: the settings file " + def + " is not a regular file" + without},
      {help, Kind::Folder, print, 0, "lqnhost: the settings file " + help + " is not a regular file" + without},
      {tin, Kind::Folder, print, 0, "lqnhost: the settings file " + tin + " is not a regular file" + without},
      {seals, Kind::Folder, print, 0, register_ + " is not a regular file" + unsealed},
      {seals, Kind::Loop, print, 0, register_ + loop + unsealed},
      {set, Kind::Loop, print, 1, "lqnhost: cannot open " + set + ": Too many levels of symbolic links\n"},
      {"", Kind::None,
       job({LQN_HOST_PROGRAM, "-o", dir_ / "out/x.pdf"}, dir_ / ("proj/Data/" + cp932 + "/earthwork.json")), 1,
       "lqnhost: the folder of the data set " + fs::canonical(dir_ / "proj/Data").string() + "/" + cp932 +
           " has a name that is not UTF-8 (a name written in code page 932 is)" + rename},
      {"", Kind::None, job({LQN_HOST_PROGRAM, "--host-folder", dir_ / cp932, "-o", dir_ / "out/x.pdf"}, set), 1,
       "lqnhost: the host folder " + (dir_ / cp932) +
           " has a name that is not UTF-8 (a name written in code page 932 is)" + rename},
      // The temporary folder is said as the variable that chose it, not as the folder the job made there.
      {"", Kind::None, job({"env", "TMPDIR=" + cp932Temp, LQN_HOST_PROGRAM, "-o", dir_ / "out/x.pdf"}, set), 1,
       "lqnhost: the temporary folder TMPDIR=" + cp932Temp +
           " has a name that is not UTF-8 (a name written in code page 932 is)" + rename},
      {"", Kind::None, job({LQN_HOST_PROGRAM, "--png", dir_ / "out/new/pics", "--pages", "3"}, set), 1,
       "lqnhost: there is no page 3: the plug-in has 2 page(s)\n"},
      {"", Kind::None, withHome({}), 1,
       "lqnhost: cannot make the folder " + home + "/.config/lqn of the registry file: HOME=" + home +
           " is not a folder\n"},
  };
  // A HOME that cannot be written: a file system mounted read-only there.
  if (RunProgram("unshare", {"--user", "--map-root-user", "--mount", "true"}, dir_).status == 0)
    cases.push_back({"", Kind::None,
                     withHome({"unshare", "--user", "--map-root-user", "--mount", "sh", "-c",
                               R"(mkdir "$0" && mount -t tmpfs -o ro tmpfs "$0" && exec "$@")", home}),
                     1,
                     "lqnhost: cannot make the folder " + home + "/.config/lqn of the registry file: HOME=" + home +
                         " cannot be written (Read-only file system)\n"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const std::string saved = c.path.empty() ? "" : TempFolder::ReadFile(c.path);
    if (!c.path.empty()) fs::remove(c.path);
    switch (c.kind) {
      case Kind::Pipe: ASSERT_EQ(mkfifo(c.path.c_str(), 0600), 0); break;
      case Kind::Folder: fs::create_directory(c.path); break;
      case Kind::Device: fs::create_symlink("/dev/null", c.path); break;
      case Kind::Loop: fs::create_symlink(fs::path(c.path).filename(), c.path); break;
      case Kind::None: break;
    }
    const Outcome r = RunProgram(c.command[0], std::vector<std::string>(c.command.begin() + 1, c.command.end()), dir_);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    EXPECT_TRUE(Listing("tmp").empty());
    EXPECT_EQ(Listing("out"), c.status == 0 ? std::vector<std::string>{"x.pdf"} : std::vector<std::string>{});
    if (!c.path.empty()) {
      fs::remove(c.path);
      TempFolder::WriteFile(c.path, saved);
    }
    fs::remove_all(dir_ / "out/x.pdf");
  }
  EXPECT_FALSE(fs::exists(dir_ / cp932));
  EXPECT_TRUE(fs::is_empty(cp932Temp));
  EXPECT_FALSE(fs::exists(dir_ / "home/.config"));
}

// A JSON file without the lists of a data set, also where its points name
// items, with a member given twice in any of its objects, or with bytes
// after its value, is refused in one line saying what is wrong.
TEST_F(HostProgram, AJsonFileThatIsNoDataSetIsRefused) {
  const std::string item = R"({"id": "a", "name": "x"})";
  struct Case {
    std::string document, fault;
  };
  const Case cases[] = {
      {"{}", "not a data set: the members \"items\" and \"points\" are missing"},
      {R"({"workType": "w", "category": "c", "related": []})",
       "not a data set: the members \"items\" and \"points\" are missing"},
      {R"({"items": [)" + item + "]}", "not a data set: the member \"points\" is missing"},
      {R"({"items": null, "points": []})", "not a data set: the member \"items\" is missing"},
      {R"({"points": [{"name": "No.0", "values": {"haba": {}}}]})", "not a data set: the member \"items\" is missing"},
      {std::string(R"({"items": [], "points": []})") + '\0' + R"(, "items": [)" + item + "]}",
       "not valid JSON (a NUL byte at byte 27)"},
      {R"({"items": [)" + item + R"(], "points": [{"name": "No.0", "values": {"a": {"design": 1e20, "design": 12.5}}}]})",
       "points[0].values.a.design: the member is given twice"},
      {R"({"items": [{"id": "a", "name": "x", "name": "y"}], "points": []})", "items[0].name: the member is given twice"},
      {R"({"items": [{"id": "a", "name": "x", "conditions": [{"tolerances": [[-1, 1]], "tolerances": []}]}], "points": []})",
       "items[0].conditions[0].tolerances: the member is given twice"},
      {R"({"items": [)" + item + R"(], "points": [{"name": "No.0", "values": {"a": {}, "a": {}}}]})",
       "points[0].values.a: the member is given twice"},
      {R"({"items": [{"id": "a", "name": "x", "valueFormat": "%.4fF"}], "points": []})",
       "items[0].valueFormat: not a number format the host prints (\"%.4fF\" of the item \"x\"): "
       "a number format is one directive \"%\", an optional \"-\", an optional width (up to 40), an optional "
       "\".\" with the decimals of \"f\" (0 to 18) or the significant digits of \"e\" or \"g\" (1 to 18), and "
       "\"f\", \"e\", \"g\", or \"F\" at the very end for thousands separators, with any text around it "
       "(\"%%\" for a percent sign), such as \"%.3f\", \"%8.1F\" or \"%.3f m\""},
  };
  for (const Case& c : cases) {
    dir_.Write("set/set.json", c.document);
    const Outcome r = Print({"-o", dir_ / "out/x.pdf"}, LQN_TEST_PRF, dir_ / "set/set.json");
    EXPECT_EQ(r.status, 1) << c.document;
    EXPECT_EQ(r.err, "lqnhost: " + (dir_ / "set/set.json") + ": " + c.fault + "\n");
    EXPECT_TRUE(Listing("out").empty()) << c.document;
  }
}

// A data set that would print wrong, or not at all, for an ordinary slip of
// its writer is refused in one line in the writer's terms: a misspelt member
// at any level (it would leave its values out of every form unseen) names
// its place and the member it resembles; a file saved as code page 932 or
// UTF-16, or an empty one, says so, without the JSON library's words.
TEST_F(HostProgram, ABrokenDataSetIsSaidInTheWritersTerms) {
  const std::string item = R"({"id": "a", "name": "x"})";
  const std::string like = ": not a member of a data set (did you mean ";
  const std::string saveAsUtf8 = "; save the data set as UTF-8";
  const std::string utf16 = "a data set must be UTF-8, and this file is UTF-16" + saveAsUtf8;
  const auto asUtf16 = [](const std::string& ascii, bool littleEndian, bool mark) {
    std::string bytes = mark ? (littleEndian ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (const char c : ascii) bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    return bytes;
  };
  const std::string lists = R"({"items": [], "points": []})";
  struct Case {
    std::string document, fault;
  };
  const Case cases[] = {
      {R"({"workTyp": "w", "items": [], "points": []})", "workTyp" + like + "\"workType\"?)"},
      {R"({"items": [{"id": "a", "name": "x", "diferenceFactor": 1000}], "points": []})",
       "items[0].diferenceFactor" + like + "\"differenceFactor\"?)"},
      {R"({"items": [{"id": "a", "name": "x", "conditions": [{"tolerance": [[-1, 1]]}]}], "points": []})",
       "items[0].conditions[0].tolerance" + like + "\"tolerances\"?)"},
      {R"({"items": [], "points": [{"nmae": "No.0"}]})", "points[0].nmae" + like + "\"name\"?)"},
      {R"({"items": [)" + item + R"(], "points": [{"name": "No.0", "values": {"a": {"mesured": [1]}}}]})",
       "points[0].values.a.mesured" + like + "\"measured\"?)"},
      {R"({"items": [], "points": [{"name": "No.0", "comment": "x"}]})",
       "points[0].comment: not a member of a data set (the members of a survey point are \"name\", \"remark\", "
       "\"date\" and \"values\")"},
      {"{\n  \"workType\": \"" + std::string("道路土工") + R"(", "items": [], "points": []})",
       "a data set must be UTF-8, and this file reads as code page 932 (Shift_JIS) from line 2, column 16" + saveAsUtf8},
      {R"({"workType": "a)" + std::string("\x81 ") + R"(", "items": [], "points": []})",
       "a data set must be UTF-8, and this file is not (line 1, column 16)" + saveAsUtf8},
      {asUtf16(lists, true, true), utf16},
      {asUtf16(lists, true, false), utf16},
      {asUtf16(lists, false, false), utf16},
      {"", "the file is empty"},
      {" \r\n\t", "the file is empty (it holds only blanks and line breaks)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    dir_.Write("set/set.json", c.document);
    const Outcome r = Print({"-o", dir_ / "out/x.pdf"}, LQN_TEST_PRF, dir_ / "set/set.json");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "lqnhost: " + (dir_ / "set/set.json") + ": " + c.fault + "\n");
    for (const char* libraryWord : {"json", "exception", "parse", "\xEF\xBF\xBD", "last read"})
      EXPECT_EQ(r.err.find(libraryWord, r.err.find("set.json: ") + 10), std::string::npos) << libraryWord;
    EXPECT_TRUE(Listing("out").empty());
  }
  // A fault of the syntax is the parser's, without its exception id.
  dir_.Write("set/set.json", R"({"items": [], "points": [})");
  const Outcome r = Print({"-o", dir_ / "out/x.pdf"}, LQN_TEST_PRF, dir_ / "set/set.json");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.find("lqnhost: " + (dir_ / "set/set.json") + ": not valid JSON (parse error at line 1, column 26: "),
            0u)
      << r.err;
}

// A related data set is read by the rules of a data set: a member given
// twice at any depth, or bytes after its value, refuse the job in one line;
// one that lacks a member the forms print of it is said in one line.
TEST_F(HostProgram, RelatedDataSetsFollowTheRulesOfADataSet) {
  dir_.MakeDir("proj");
  for (const char* folder : {"KOJ", "Data"})
    fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, dir_ / ("proj/" + std::string(folder)), fs::copy_options::recursive);
  const std::string set = dir_ / "proj/Data/K001/set.json", related = dir_ / "proj/Data/K001/related.json";
  TempFolder::WriteFile(set, R"({"items": [], "points": [], "related": ["related.json"]})");
  const std::string refused = "lqnhost: " + set + ": related[0]: " + related + ": ";
  struct Case {
    std::string related;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {R"({"workType": "a", "category": "c", "workType": "b"})", 1,
       refused + "workType: the member is given twice\n"},
      {R"({"workType": "a", "category": "c", "points": [{"name": "0"}, {"values": {"a": {"design": 1, "design": 2}}}]})",
       1, refused + "points[1].values.a.design: the member is given twice\n"},
      {std::string(R"({"workType": "a", "category": "c"})") + '\0' + R"(, "workType": "b"})", 1,
       refused + "not valid JSON (a NUL byte at byte 34)\n"},
      {R"({"workType": "a", "category": "c"})", 0, ""},
      {R"({"workType": "a", "category": null})", 0,
       "lqnhost: the related data set " + related + " lacks the member \"category\" that the forms print of it\n"},
      {R"({"items": [], "points": []})", 0,
       "lqnhost: the related data set " + related +
           " lacks the members \"workType\" and \"category\" that the forms print of it\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.related);
    fs::remove(dir_ / "out/x.pdf");
    TempFolder::WriteFile(related, c.related);
    const Outcome r = Print({"-o", dir_ / "out/x.pdf"}, LQN_TEST_PRF, set);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(fs::exists(dir_ / "out/x.pdf"), c.status == 0);
  }
}

// Hostile texts and numbers are refused by the same rules in a data set and
// in a related data set, each in one short line: an escaped NUL in any text
// (a value, a member name) as a NUL byte is, since a text would end there;
// a number out of range or a fault of the syntax quoted cut short, however
// long the number is.
TEST_F(HostProgram, HostileTextsAndNumbersAreRefusedInOneShortLine) {
  dir_.MakeDir("proj");
  for (const char* folder : {"KOJ", "Data"})
    fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, dir_ / ("proj/" + std::string(folder)), fs::copy_options::recursive);
  const std::string set = dir_ / "proj/Data/K001/set.json", related = dir_ / "proj/Data/K001/related.json";
  const std::string digits = "1" + std::string(999999, '0'), cut = "1" + std::string(39, '0') + "...";
  const std::string lists = R"({"items": [{"id": "a", "name": "x"}], "points": [], )";
  // The fault said of a text with an escaped NUL: where the text begins and where the NUL is.
  const auto nul = [](const std::string& document, const std::string& text) {
    return "the text that begins at byte " + std::to_string(document.find(text)) +
           " holds a NUL character (\\u0000 at byte " + std::to_string(document.find("\\u0000")) +
           "), which no text of a data set may hold";
  };
  const std::string inValue = lists + R"("workType": ")" + Utf8(u8"道路") + R"(\u0000)" + Utf8(u8"土工") + R"("})";
  const std::string inName = lists + R"("remark\u0000x": 1})";
  struct Case {
    std::string document, fault;
    std::vector<bool> related;  // read as a related data set, as the data set itself
  };
  const Case cases[] = {
      {inValue, nul(inValue, Utf8(u8"道路")), {false, true}},
      {inName, nul(inName, "remark"), {true}},
      {lists + R"("dateStyle": )" + digits + "}", "dateStyle: the number " + cut + " is out of range", {false, true}},
      {lists + R"("dateStyle": 1e999})", "dateStyle: the number 1e999 is out of range", {true}},
  };
  for (const Case& c : cases)
    for (const bool isRelated : c.related) {
      SCOPED_TRACE(c.fault + (isRelated ? " (related)" : ""));
      const std::string naming = R"({"items": [], "points": [], "related": ["related.json"]})";
      TempFolder::WriteFile(set, isRelated ? naming : c.document);
      TempFolder::WriteFile(related, c.document);
      const Outcome r = Print({"-o", dir_ / "out/x.pdf"}, LQN_TEST_PRF, set);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, "lqnhost: " + set + ": " + (isRelated ? "related[0]: " + related + ": " : "") + c.fault + "\n");
      EXPECT_TRUE(Listing("out").empty());
    }
  // A fault of the syntax in a long number.
  TempFolder::WriteFile(set, lists + R"("dateStyle": )" + digits + "ex}");
  const Outcome r = Print({"-o", dir_ / "out/x.pdf"}, LQN_TEST_PRF, set);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.find("lqnhost: " + set + ": not valid JSON ("), 0u) << r.err.substr(0, 300);
  EXPECT_NE(r.err.find("'" + cut + "'"), std::string::npos) << r.err.substr(0, 300);
  EXPECT_LT(r.err.size(), set.size() + 300);
}

TEST_F(HostProgram, AFailingSheetLeavesNoPartialOutput) {
  WritePage(2, "PaperSize=4\r\nSheets=1\r\nFail=1\r\n");
  Outcome pdf = Print({"-o", dir_ / "out/x.pdf"});
  Outcome png = Print({"--png", dir_ / "out"});
  for (const Outcome& r : {pdf, png}) {
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, Utf8(u8"lqnhost: 描画できません。\n"));
  }
  EXPECT_TRUE(Listing("out").empty());
}

// Allocations above 256 MiB fail in the job: under the address sanitizer by
// its allocator's bound, else by an address-space limit.
void LargeAllocationsFail() {
#if defined(__SANITIZE_ADDRESS__)
  const char* asan = getenv("ASAN_OPTIONS");
  setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":allocator_may_return_null=1:max_allocation_size_mb=256").c_str(),
         1);
#else
  const rlimit oneGiB{1L << 30, 1L << 30};
  setrlimit(RLIMIT_AS, &oneGiB);
#endif
}

// Memory that runs out is said as such, not by the name of an exception
// type nor as a device that cannot be made: while a sheet draws, and for
// the picture of a sheet, which is named with its size. No output is left.
TEST_F(HostProgram, MemoryThatRunsOutIsSaidAsSuch) {
  WritePage(2, "PaperSize=4\r\nSheets=1\r\nFail=2\r\n");
  const Outcome drawing = Print({"-o", dir_ / "out/x.pdf"});
  EXPECT_EQ(drawing.status, 1);
  EXPECT_EQ(drawing.err, "lqnhost: out of memory\n");
  const Outcome picture = RunProgram(LQN_HOST_PROGRAM,
                                     {"--png", dir_ / "out", "--dpi", "1800", "--pages", "1", "--settings",
                                      dir_ / "settings", LQN_TEST_PRF, DataSet()},
                                     dir_, LargeAllocationsFail);
  EXPECT_EQ(picture.status, 1);
  EXPECT_TRUE(std::regex_match(
      picture.err, std::regex("(==[0-9]+==WARNING: AddressSanitizer failed to allocate [^\n]*\n)?"
                              "lqnhost: out of memory for the picture of page 1, sheet 1 \\([0-9]+ x [0-9]+ pixels\\)\n")))
      << picture.err;
  EXPECT_TRUE(Listing("out").empty());
  EXPECT_TRUE(Listing("tmp").empty());
}

// Memory that runs out in a library is said as such: inside fontconfig,
// which then answers null, or before a call into it (which would go on
// with a null pointer of its own); in iconv as it opens a conversion, which
// is not a conversion iconv lacks. The job does not go on.
TEST_F(HostProgram, MemoryThatRunsOutInALibraryIsSaidAsSuch) {
  const char* asan = getenv("ASAN_OPTIONS");
  for (const char* call : {"FcPatternCreate", "room", "iconv_open"}) {
    SCOPED_TRACE(call);
    // The preloaded library comes before the sanitizer's, which is said to
    // have to come first: it only passes on to the sanitizer's.
    const ScopedEnvironment environment{
        {"LD_PRELOAD", LQN_NO_MEMORY_AT},
        {"LQN_NO_MEMORY_AT", call},
        {"ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str()}};
    const Outcome runs[] = {Print({"-o", dir_ / "out/x.pdf"}),
                            Run({"-o", dir_ / "out/x.pdf", LQN2100_LIBRARY, DataSet()})};
    for (const Outcome& r : runs) {
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, "lqnhost: out of memory\n");
      EXPECT_TRUE(Listing("out").empty());
      EXPECT_TRUE(Listing("tmp").empty());
    }
  }
}

// A sheet the output device refuses to draw (a text too large for the font
// engine) fails the job naming its page and sheet, rather than leaving the
// sheet and every later one blank.
TEST_F(HostProgram, ASheetTheDeviceRefusesFailsTheJob) {
  WritePage(2, "PaperSize=4\r\nSheets=1\r\nTextHeight=1000000000\r\n");
  // The font library's refusal leaves an allocation of cairo's behind, which
  // the leak check knows by its full stack only.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string saved = asan ? asan : "";
  setenv("ASAN_OPTIONS", (saved + ":fast_unwind_on_malloc=0").c_str(), 1);
  for (const std::vector<std::string>& output : {std::vector<std::string>{"-o", dir_ / "out/x.pdf"},
                                                 std::vector<std::string>{"--png", dir_ / "out"}}) {
    Outcome r = Print(output);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.find("lqnhost: cannot draw page 2, sheet 1: "), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(Listing("out").empty());
  }
  setenv("ASAN_OPTIONS", saved.c_str(), 1);
}

// A page without sheets prints nothing and is said on the terminal; the
// other pages print.
TEST_F(HostProgram, APageWithoutSheetsIsSaid) {
  WritePage(1, "PaperSize=4\r\nSheets=0\r\n");
  const std::string pdf = dir_ / "out/forms.pdf";
  Outcome r = Print({"-o", pdf});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "lqnhost: page 1 has no sheet to print\n");
  ExpectSizes(PdfPageSizes(pdf), {kA3Landscape});
}

// The output or the temporary folder lies on a file system that is full: a
// tmpfs of its own, in a mount namespace of the job's (skipped where none
// can be made). The job fails saying so, the temporary folder by the
// variable that chose it, and leaves nothing there. A print after a
// dialog's OK fails alike, once the run said how the dialog ended, and so
// does a dialog's picture.
TEST_F(HostProgram, AFullDiskFailsTheJobAndKeepsTheOldFile) {
  if (RunProgram("unshare", {"--user", "--map-root-user", "--mount", "true"}, dir_).status != 0)
    GTEST_SKIP() << "no mount namespace for a small file system";
  // Mounts a full disk at $1 holding an old forms.pdf, runs the rest of the
  // arguments, then shows the old file and what the disk holds.
  const std::string script = R"(
    disk=$1; shift
    mount -t tmpfs -o size=64k tmpfs "$disk" || exit 99
    printf old > "$disk/forms.pdf"
    cat /dev/zero > "$disk/filler" 2>/dev/null
    "$@"; status=$?
    cat "$disk/forms.pdf"; ls -A "$disk"
    exit $status)";
  dir_.MakeDir("disk");
  const std::string disk = dir_ / "disk", program = LQN_HOST_PROGRAM;
  const auto job = [&](std::vector<std::string> command) {
    command.insert(command.end(), {"--settings", dir_ / "settings", LQN_TEST_PRF, DataSet()});
    return command;
  };
  struct Case {
    std::vector<std::string> command;  // the host program and its arguments
    std::string err;                   // a pattern
    std::string said;                  // on standard output before the disk's files
  };
  const std::string full = "lqnhost: cannot write " + disk + "/forms.pdf: No space left on device\n";
  const Case cases[] = {
      {job({program, "-o", disk + "/forms.pdf"}), full, ""},
      {job({program, "--png", disk}),
       "lqnhost: cannot write " + disk + "/TestPrf-p1-s1.png: No space left on device\n", ""},
      {job({"env", "TMPDIR=" + disk, program, "-o", dir_ / "out/forms.pdf"}),
       "lqnhost: cannot prepare the temporary host folder in the temporary folder TMPDIR=" + disk +
           ": cannot copy \\S+ to " + disk + "/lqnhost-[A-Za-z0-9]{6}/\\S+: No space left on device\n", ""},
      // The detail dialog of a fresh host folder ended with OK, then the print of its first page.
      {{"env", "LSAN_OPTIONS=detect_leaks=0", "XDG_RUNTIME_DIR=" + QtRuntimeFolder(), program, "--dialog", "detail",
        "--answer", "ok", "--host-folder", dir_ / "host", "--pages", "1", "-o", disk + "/forms.pdf", LQN2000_LIBRARY,
        DataSet()},
       full, "result: OK\nfiles: changed\n"},
      // The detail dialog rendered into a picture on the full disk.
      {{"env", "LSAN_OPTIONS=detect_leaks=0", "XDG_RUNTIME_DIR=" + QtRuntimeFolder(), program, "--dialog", "detail",
        "--host-folder", dir_ / "host", "--screenshot", disk + "/shot.png", LQN2000_LIBRARY, DataSet()},
       "lqnhost: cannot write " + disk + "/shot.png: No space left on device\n", "result: Cancel\nfiles: unchanged\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    std::vector<std::string> args{"--user", "--map-root-user", "--mount", "sh", "-c", script, "sh", disk};
    args.insert(args.end(), c.command.begin(), c.command.end());
    Outcome r = RunProgram("unshare", args, dir_);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(std::regex_match(r.err, std::regex(c.err))) << r.err;
    EXPECT_EQ(r.out, c.said + "oldfiller\nforms.pdf\n");
    EXPECT_TRUE(Listing("out").empty());
    EXPECT_TRUE(Listing("tmp").empty());
  }
}

// The disk of a kept host folder fills while a detail dialog is open: the
// settings its OK writes are lost, so the run says why, once it said how the
// dialog ended, fails and prints nothing. Both plug-ins, each on a tmpfs of
// its own made full after a print prepared the host folder there.
TEST_F(HostProgram, AnOkWhoseSettingsCannotBeSavedFailsTheRun) {
  if (RunProgram("unshare", {"--user", "--map-root-user", "--mount", "true"}, dir_).status != 0)
    GTEST_SKIP() << "no mount namespace for a small file system";
  // Mounts a disk at $1, prepares the host folder there with the command
  // in $2, makes the disk full and runs the rest of the arguments.
  const std::string script = R"(
    disk=$1; prepare=$2; shift 2
    mount -t tmpfs -o size=512m tmpfs "$disk" || exit 99
    sh -c "$prepare" || exit 98
    mount -o remount,size=$(df -k --output=used "$disk" | tail -n 1)k "$disk" || exit 97
    exec "$@")";
  dir_.MakeDir("disk");
  const std::string disk = dir_ / "disk", host = disk + "/host";
  for (const char* library : {LQN2000_LIBRARY, LQN2100_LIBRARY}) {
    SCOPED_TRACE(library);
    const std::string prepare = std::string(LQN_HOST_PROGRAM) + " --host-folder '" + host + "' -o '" +
                                (dir_ / "out/first.pdf") + "' --pages 1 '" + library + "' '" + DataSet() + "'";
    const Outcome r = RunProgram(
        "unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", script, "sh", disk, prepare, "env",
                    "LSAN_OPTIONS=detect_leaks=0", "XDG_RUNTIME_DIR=" + QtRuntimeFolder(), LQN_HOST_PROGRAM,
                    "--dialog", "detail", "--answer", "ok", "--host-folder", host, "--pages", "1", "-o",
                    dir_ / "out/forms.pdf", library, DataSet()},
        dir_);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "result: OK\nfiles: unchanged\n");
    EXPECT_TRUE(std::regex_match(r.err, std::regex("lqnhost: the settings could not be saved: cannot write " + host +
                                                   "/.+: No space left on device\n")))
        << r.err;
    EXPECT_EQ(Listing("out"), std::vector<std::string>{"first.pdf"});
    fs::remove(dir_ / "out/first.pdf");
  }
}

TEST_F(HostProgram, AnInterruptedJobLeavesNothingBehind) {
  WritePage(1, "PaperSize=4\r\nSheets=1000000\r\n");
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    pid_t pid = StartProgram(LQN_HOST_PROGRAM,
                             {"-o", dir_ / "out/forms.pdf", "--settings", dir_ / "settings", LQN_TEST_PRF, DataSet()},
                             dir_);
    // Interrupted while it prints: the partial output and the host folder exist.
    auto printing = [&] { return Listing("out").size() == 1 && Listing("tmp").size() == 1; };
    for (int wait = 0; wait < 600 && !printing(); ++wait) usleep(100000);
    ASSERT_TRUE(printing()) << sig;
    usleep(300000);
    kill(pid, sig);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << " " << status;
    EXPECT_TRUE(Listing("out").empty()) << sig;
    EXPECT_TRUE(Listing("tmp").empty()) << sig;
  }
}

// A signal that comes while the outputs are renamed into place, once the
// first of them is there, comes too late to leave nothing: the job ends as
// it ends by itself, with 0 and every output (a thousand pictures, or the
// PDF file), never with part of them nor killed by the signal; SIGQUIT,
// which would end it too, alike (sent to the shorter job).
TEST_F(HostProgram, AnInterruptWhileTheOutputsAreRenamedLeavesThemAll) {
  WritePage(1, "PaperSize=4\r\nSheets=1000\r\n");
  struct Case {
    std::vector<std::string> options;
    size_t outputs;
    std::vector<int> signals;
  };
  const Case cases[] = {
      {{"--png", dir_ / "out", "--dpi", "10", "--pages", "1"}, 1000, {SIGINT, SIGTERM, SIGHUP}},
      {{"-o", dir_ / "out/forms.pdf", "--pages", "2"}, 1, {SIGINT, SIGTERM, SIGHUP, SIGQUIT}},
  };
  for (const Case& c : cases)
    for (int sig : c.signals) {
      SCOPED_TRACE(c.options[0] + " " + std::to_string(sig));
      fs::remove_all(dir_ / "out");
      dir_.MakeDir("out");
      const int watch = inotify_init1(IN_CLOEXEC);
      ASSERT_GE(inotify_add_watch(watch, (dir_ / "out").c_str(), IN_MOVED_TO), 0);
      std::vector<std::string> args = c.options;
      args.insert(args.end(), {"--settings", dir_ / "settings", LQN_TEST_PRF, DataSet()});
      const pid_t pid = StartProgram(LQN_HOST_PROGRAM, args, dir_);
      // The first output renamed into place; the bound only ends a job that failed before.
      pollfd renamed{watch, POLLIN, 0};
      EXPECT_EQ(poll(&renamed, 1, kProgramTimeLimitSeconds * 1000), 1);
      close(watch);
      kill(pid, sig);
      int status = 0;
      waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << dir_.Read("stderr.txt");
      EXPECT_EQ(Listing("out").size(), c.outputs);
      EXPECT_TRUE(Listing("tmp").empty());
    }
}

// A signal ignored when the job starts (under nohup, or in the background
// of a script) stays ignored: sent again and again from the moment the job
// makes its output until it ends, it ends nothing, and the job ends with 0
// and every output; so does a dialog's run with the print after its OK. A
// signal that is not ignored still ends the job, which leaves nothing.
TEST_F(HostProgram, ASignalIgnoredAtTheStartStaysIgnored) {
  WritePage(1, "PaperSize=4\r\nSheets=100\r\n");
  const std::vector<std::string> print{"-o", dir_ / "out/forms.pdf", "--settings", dir_ / "settings", LQN_TEST_PRF,
                                       DataSet()};
  const std::vector<std::string> dialog{"--dialog", "detail", "--answer", "ok", "--host-folder", dir_ / "host", "-o",
                                        dir_ / "out/forms.pdf", "--pages", "1", LQN2000_LIBRARY, DataSet()};
  struct Case {
    std::vector<int> ignored, sent;  // sent in turn
    std::vector<std::string> args;
    bool ends;  // by itself, with its output
  };
  const Case cases[] = {
      {{SIGINT, SIGTERM, SIGHUP}, {SIGINT, SIGTERM, SIGHUP}, print, true},
      {{SIGHUP}, {SIGHUP}, dialog, true},
      {{SIGINT}, {SIGTERM}, print, false},
  };
  // The plug-ins of the dialog's run keep caches the leak check would count (see DialogCommandTest).
  const std::string runtime = QtRuntimeFolder();
  const ScopedEnvironment environment{{"LSAN_OPTIONS", "detect_leaks=0"}, {"XDG_RUNTIME_DIR", runtime.c_str()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.ignored) + " " + testing::PrintToString(c.sent) + " " + c.args[0]);
    // Started as a shell starts a job with the signals ignored.
    struct sigaction ignore {}, before[NSIG]{};
    ignore.sa_handler = SIG_IGN;
    for (int sig : c.ignored) ASSERT_EQ(sigaction(sig, &ignore, &before[sig]), 0);
    const pid_t pid = StartProgram(LQN_HOST_PROGRAM, c.args, dir_);
    for (int sig : c.ignored) sigaction(sig, &before[sig], nullptr);
    int status = 0;
    for (size_t n = 0; waitpid(pid, &status, WNOHANG) == 0; usleep(2000))
      if (!Listing("out").empty()) kill(pid, c.sent[n++ % c.sent.size()]);
    if (c.ends) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << dir_.Read("stderr.txt");
      EXPECT_EQ(Listing("out"), std::vector<std::string>{"forms.pdf"});
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sent[0]) << status;
      EXPECT_EQ(Listing("out"), std::vector<std::string>{});
    }
    EXPECT_EQ(Listing("tmp"), std::vector<std::string>{});
    fs::remove(dir_ / "out/forms.pdf");
  }
}

// A hidden output folder or temporary host folder that cannot be opened
// once made (made under the umask 0477 by a user without the power to open
// any folder) ends the job at once in one line naming the folder and the
// reason, and no folder is left. Where the test runs as root, the job runs
// as the user nobody.
TEST_F(HostProgram, AFolderThatCannotBeLockedEndsTheJobAtOnce) {
  const bool root = geteuid() == 0;
  if (root && RunProgram("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "true"}, dir_).status != 0)
    GTEST_SKIP() << "setpriv cannot run the job as the user nobody";
  const std::string user = dir_ / "user";
  dir_.MakeDir("user/out");
  dir_.MakeDir("user/tmp");
  if (root) {
    ASSERT_EQ(chmod(dir_.Linux().c_str(), 0755), 0);
    for (const std::string& folder : {user, user + "/out", user + "/tmp"}) ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
  }
  const std::string run = root ? R"(umask 0477 && exec setpriv --reuid=65534 --regid=65534 --clear-groups "$@")"
                               : R"(umask 0477 && exec "$@")";
  struct Case {
    std::vector<std::string> output;
    std::string err;  // a pattern
  };
  const Case cases[] = {
      {{"-o", user + "/out/forms.pdf"}, "lqnhost: cannot write " + user + "/out/forms.pdf: cannot lock the folder " +
                                            user + "/out/\\.lqnhost-output-[A-Za-z0-9]{6}: Permission denied\n"},
      {{"--png", user + "/out"}, "lqnhost: cannot create a temporary host folder in the temporary folder TMPDIR=" +
                                     user + "/tmp: cannot lock the folder " + user +
                                     "/tmp/lqnhost-[A-Za-z0-9]{6}: Permission denied\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output[0]);
    std::vector<std::string> args{"-c", run, "sh", LQN_HOST_PROGRAM};
    args.insert(args.end(), c.output.begin(), c.output.end());
    args.insert(args.end(), {"--settings", dir_ / "settings", LQN_TEST_PRF, DataSet()});
    const BoundedOutcome r = RunBounded("/bin/sh", args, {"TMPDIR=" + user + "/tmp", "LQN_REGISTRY=" + user + "/registry"},
                                        dir_ / "stdout.txt", dir_ / "stderr.txt", 60, 4L << 20);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 1);
    const std::string err = dir_.Read("stderr.txt");
    EXPECT_TRUE(std::regex_match(err, std::regex(c.err))) << err;
    EXPECT_TRUE(Listing("user/out").empty());
    EXPECT_TRUE(Listing("user/tmp").empty());
  }
}

// Only a temporary host folder the host made and marked as its own is taken
// for a dead job's: a user's folder of a like name in TMPDIR, and a folder
// given as the host folder (also one a killed job once made), stay with
// what was set in them through the next ordinary job.
TEST_F(HostProgram, AUsersFolderIsNeverTakenForADeadJobs) {
  const std::string mark = rtl::kLockedFolderMark;
  dir_.Write("tmp/lqnhost-Site01/Yek/Prf3/Usr/TestPrf1.ini", "[Form Information]\r\nSheets=3\r\n");
  dir_.Write("tmp/lqnhost-AbC123/" + mark);  // a killed job's
  dir_.Write("tmp/lqnhost-Xy12Zw/" + mark);
  for (const char* kept : {"lqnhost-myproj", "lqnhost-Xy12Zw"}) {
    const Outcome r = Print({"--host-folder", dir_ / ("tmp/" + std::string(kept)), "-o", dir_ / "out/a.pdf"});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  const Outcome r = Print({"-o", dir_ / "out/b.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Listing("tmp"), (std::vector<std::string>{"lqnhost-Site01", "lqnhost-Xy12Zw", "lqnhost-myproj"}));
  for (const char* kept : {"lqnhost-Site01", "lqnhost-Xy12Zw", "lqnhost-myproj"})
    EXPECT_TRUE(fs::is_regular_file(dir_ / ("tmp/" + std::string(kept) + "/Yek/Prf3/Usr/TestPrf1.ini"))) << kept;
}

// A job killed outright leaves its temporary output file and host folder;
// the next job on the same output removes them.
TEST_F(HostProgram, TheNextJobRemovesWhatAKilledJobLeft) {
  WritePage(1, "PaperSize=4\r\nSheets=1000000\r\n");
  pid_t pid = StartProgram(LQN_HOST_PROGRAM,
                           {"-o", dir_ / "out/forms.pdf", "--settings", dir_ / "settings", LQN_TEST_PRF, DataSet()}, dir_);
  auto printing = [&] { return Listing("out").size() == 1 && Listing("tmp").size() == 1; };
  for (int wait = 0; wait < 600 && !printing(); ++wait) usleep(100000);
  ASSERT_TRUE(printing());
  usleep(300000);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  ASSERT_TRUE(printing());
  WritePage(1, "PaperSize=4\r\nSheets=2\r\n");
  Outcome r = Print({"-o", dir_ / "out/forms.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Listing("out"), std::vector<std::string>{"forms.pdf"});
  EXPECT_TRUE(Listing("tmp").empty());
}

// A job of thousands of pictures holds no open file per picture: it prints
// within the usual limit of 1024 open files and leaves nothing else, and
// when it fails once they are drawn it leaves nothing at all.
TEST_F(HostProgram, ThousandsOfPicturesPrintWithinTheUsualLimitOfOpenFiles) {
  WritePage(1, "PaperSize=4\r\nSheets=2000\r\n");
  WritePage(2, "PaperSize=4\r\nSheets=1\r\nFail=1\r\n");
  struct Case {
    std::string pages;
    int status;
    size_t pictures;
  };
  for (const Case& c : {Case{"1,2", 1, 0}, Case{"1", 0, 2000}}) {
    SCOPED_TRACE(c.pages);
    const ProgramOutcome r =
        RunProgram("sh", {"-c", R"(ulimit -n 1024 && exec "$@")", "sh", LQN_HOST_PROGRAM, "--png", dir_ / "out",
                          "--dpi", "10", "--pages", c.pages, "--settings", dir_ / "settings", LQN_TEST_PRF, DataSet()},
                   dir_);
    EXPECT_EQ(r.status, c.status) << r.err;
    const std::vector<std::string> pictures = Listing("out");
    EXPECT_EQ(pictures.size(), c.pictures);
    EXPECT_EQ(std::count_if(pictures.begin(), pictures.end(), [](const std::string& n) { return n[0] == '.'; }), 0);
    EXPECT_TRUE(Listing("tmp").empty());
  }
}

// The hidden pictures of a job killed outright go when the next job writes
// into the same folder, whichever pictures it writes.
TEST_F(HostProgram, TheNextJobIntoAFolderRemovesThePicturesAKilledJobLeft) {
  WritePage(1, "PaperSize=4\r\nSheets=100000\r\n");
  const pid_t pid = StartProgram(LQN_HOST_PROGRAM,
                                 {"--png", dir_ / "out", "--dpi", "10", "--pages", "1", "--settings",
                                  dir_ / "settings", LQN_TEST_PRF, DataSet()},
                                 dir_);
  auto pending = [&] {
    size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir_ / "out")) files += e.is_regular_file();
    return files;
  };
  for (int wait = 0; wait < 600 && pending() < 3; ++wait) usleep(100000);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  ASSERT_GE(pending(), 3u);
  Outcome r = Print({"--png", dir_ / "out", "--dpi", "10", "--pages", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Listing("out"), std::vector<std::string>{"TestPrf-p2-s1.png"});
}

// A second job on a kept host folder waits for the first, saying so once;
// one interrupted while it waits ends as an interrupted job does.
TEST_F(HostProgram, AKeptHostFolderServesOneJobAtATime) {
  WritePage(1, "PaperSize=4\r\nSheets=1000000\r\n");  // the first job prints until it is stopped
  const std::string host = dir_ / "host";
  TempFolder runs[3];
  auto start = [&](int n, const std::vector<std::string>& pages) {
    std::vector<std::string> args{"-o", dir_ / ("out/" + std::to_string(n) + ".pdf"), "--host-folder", host};
    args.insert(args.end(), pages.begin(), pages.end());
    args.insert(args.end(), {"--settings", dir_ / "settings", LQN_TEST_PRF, DataSet()});
    return StartProgram(LQN_HOST_PROGRAM, args, runs[n]);
  };
  auto waitFor = [](const std::function<bool()>& done) {
    for (int wait = 0; wait < 600 && !done(); ++wait) usleep(100000);
    return done();
  };
  const std::string waiting = "lqnhost: the host folder " + host + " is in use by another job: waiting for it\n";
  const pid_t first = start(0, {});
  ASSERT_TRUE(waitFor([&] { return fs::exists(host + "/Common Files/Bin/Lumbra.so"); }));
  const pid_t second = start(1, {"--pages", "2"});
  const pid_t third = start(2, {"--pages", "2"});
  ASSERT_TRUE(waitFor([&] { return runs[1].Read("stderr.txt") == waiting && runs[2].Read("stderr.txt") == waiting; }));

  kill(third, SIGINT);
  int status = 0;
  waitpid(third, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  kill(first, SIGINT);
  waitpid(first, nullptr, 0);
  waitpid(second, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << runs[1].Read("stderr.txt");
  EXPECT_EQ(runs[1].Read("stderr.txt"), waiting);
  EXPECT_EQ(Listing("out"), std::vector<std::string>{"1.pdf"});
  EXPECT_EQ(PdfPageSizes(dir_ / "out/1.pdf").size(), 1u);
}

TEST_F(HostProgram, UsageErrorsHelpAndVersion) {
  Outcome usage = Run({"--pages=x", LQN_TEST_PRF, DataSet()});
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.err.find("Try 'lqnhost --help'"), std::string::npos);
  Outcome help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.find("Usage: lqnhost [OPTION]... PLUGIN DATASET\n"), 0u);
  Outcome version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "lqnhost 1.0\n");
}

}  // namespace
