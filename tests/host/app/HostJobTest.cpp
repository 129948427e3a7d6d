// The host program with LQN2100 on a copy of the sample project: the files
// a job writes never replace those it reads or writes, its host folder
// stays out of the user's folders, names the plug-in would misread are
// refused, the sketch is found once, by the host, as the data set names it,
// or said, the temporary folder comes from TMPDIR alone, and an outside
// library of the installation cut short or an output folder that cannot be
// searched ends the job in one line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/HostCommand.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SamplePrint.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class HostJob : public ReproducibleHostCommandTest {
protected:
  void SetUp() override {
    ReproducibleHostCommandTest::SetUp();
    CopySample(dir_ / "project");
  }

  // Copies the sample project to the folder project.
  static void CopySample(const fs::path& project) {
    fs::create_directories(project);
    for (const char* folder : {"KOJ", "Data", "EInkan"})
      fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, project / folder, fs::copy_options::recursive);
  }

  std::string DataSet() const { return dir_ / "project/Data/K001/earthwork.json"; }
  // Makes the data set name its sketch so (a JSON string's contents).
  void NameSketch(const std::string& json) const { NameSketch(json, DataSet()); }
  static void NameSketch(const std::string& json, const std::string& dataSet) {
    std::string set = TempFolder::ReadFile(dataSet);
    ReplaceOnce(set, R"("sketch": "earthwork")", R"("sketch": ")" + json + R"(")");
    TempFolder::WriteFile(dataSet, set);
  }

  // Runs the host program on the data set with the options.
  ProgramOutcome Host(std::vector<std::string> options, const std::string& dataSet) const {
    options.insert(options.end(), {LQN2100_LIBRARY, dataSet});
    return RunProgram(LQN_HOST_PROGRAM, options, run_);
  }
  // Prints the first sheet of the list, which carries the sketch, into pdf.
  ProgramOutcome Print(const std::string& pdf, std::vector<std::string> options = {}) const {
    options.insert(options.end(), {"-o", pdf, "--pages", "3", "--sheets", "1"});
    return Host(options, DataSet());
  }
  // Renders the common settings dialog offscreen into picture with the
  // host folder host. The plug-ins keep process-wide caches until they are
  // unloaded, which a sanitizer build's leak check would count: it is off.
  ProgramOutcome Screenshot(const std::string& picture, const std::string& host) const {
    const ScopedEnvironment offscreen{{"LSAN_OPTIONS", "detect_leaks=0"},
                                      {"XDG_RUNTIME_DIR", runtime_.Linux().c_str()},
                                      {"DISPLAY", nullptr},
                                      {"WAYLAND_DISPLAY", nullptr}};
    return Host({"--dialog", "common", "--host-folder", host, "--screenshot", picture}, DataSet());
  }

  TempFolder run_, runtime_;
};

bool IsPng(const std::string& file) { return TempFolder::ReadFile(file).substr(1, 3) == "PNG"; }

// Keeps of the CR LF lines of a file those that keep says.
void KeepLines(const fs::path& file, const std::function<bool(const std::string&)>& keep) {
  std::istringstream lines(TempFolder::ReadFile(file));
  std::string kept;
  for (std::string line; std::getline(lines, line, '\n');)
    if (keep(line)) kept += line + "\n";
  TempFolder::WriteFile(file, kept);
}

// An output goes to a temporary file renamed into place, so a link there is
// replaced, never written through; an output that is a file of a sketch the
// data set names, or a file of the host folder once it is prepared, is
// refused.
TEST_F(HostJob, AnOutputNeverReplacesAFileTheJobReads) {
  const std::string set = DataSet(), before = TempFolder::ReadFile(DataSet());
  fs::create_symlink(set, dir_ / "shot.png");
  ProgramOutcome linked = Screenshot(dir_ / "shot.png", dir_ / "linked");
  ASSERT_EQ(linked.status, 0) << linked.err;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / "shot.png")));
  EXPECT_TRUE(IsPng(dir_ / "shot.png"));
  EXPECT_EQ(TempFolder::ReadFile(set), before);

  const std::string host = dir_ / "fresh", page = host + "/Yek/Prf3/Sys/LQN21001.ini";
  ProgramOutcome shot = Screenshot(page, host);
  EXPECT_EQ(shot.status, 2);
  EXPECT_EQ(shot.err, "lqnhost: the output " + page + " is the input file " + page + "\n");
  EXPECT_FALSE(IsPng(page));
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(host + "/Yek/Prf3/Sys")) left.push_back(e.path().filename().string());
  EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const std::string& n) { return n[0] == '.'; }), 0);

  const std::string sketches = dir_ / Utf8(u8"project/Data/略図");
  fs::copy(sketches, dir_ / "q");
  struct Case {
    std::string sketch, output;
    bool screenshot;
  };
  const Case cases[] = {
      {Utf8(u8"../略図/earthwork"), sketches + "/earthwork.Rk1", false},
      {Utf8(u8"..\\\\略図\\\\wall.Kz0"), sketches + "/wall.Kz1", true},
      {dir_ / "q/site", dir_ / "q/site.Rk0", false},
      {dir_ / "q/site", dir_ / "q/site.Rk1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    TempFolder::WriteFile(set, before);
    NameSketch(c.sketch);
    const std::string kept = TempFolder::ReadFile(c.output);
    const ProgramOutcome r = c.screenshot ? Screenshot(c.output, dir_ / "host") : Print(c.output);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "lqnhost: the output " + c.output + " is the sketch file " + c.output + "\n");
    EXPECT_EQ(TempFolder::ReadFile(c.output), kept);
  }
}

// A host folder that is, lies inside or holds a folder the job reads is
// refused before anything is written into it.
TEST_F(HostJob, AHostFolderAmongTheUsersFoldersIsRefused) {
  fs::copy(LQN_SOURCE_DIR "/plugins/LQN2100/settings", dir_ / "settings", fs::copy_options::recursive);
  const std::string project = dir_ / "project", settings = dir_ / "settings";
  struct Case {
    std::string host, relation, folder;
  };
  const Case cases[] = {
      {project, "holds", project + "/Data/K001"},
      {settings, "is", settings},
      {project + "/Data/K001", "is", project + "/Data/K001"},
      {project + "/Data", "holds", project + "/Data/K001"},
      {project + "/Data/K001/host", "lies inside", project + "/Data/K001"},
      {dir_.Linux(), "holds", project + "/Data/K001"},
  };
  const std::string ini = TempFolder::ReadFile(project + "/Data/K001/earthwork.INI");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    const ProgramOutcome r = Print(dir_ / "x.pdf", {"--settings", settings, "--host-folder", c.host});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "lqnhost: the host folder " + c.host + " " + c.relation + " the folder " + c.folder +
                         " that the job reads\n");
    EXPECT_FALSE(fs::exists(c.host + "/Common Files"));
    EXPECT_FALSE(fs::exists(project + "/Data/K001/host"));
    EXPECT_FALSE(fs::exists(dir_ / "x.pdf"));
  }
  EXPECT_EQ(TempFolder::ReadFile(project + "/Data/K001/earthwork.INI"), ini);
}

// The plug-ins take "\" for a folder separator: a data set, a data folder or
// a host folder whose name holds one is refused, naming it.
TEST_F(HostJob, ABackslashInANameIsRefused) {
  const std::string data = dir_ / "project/Data";
  fs::copy_file(DataSet(), data + "/K001/x\\y.json");
  fs::copy(data + "/K001", data + "/K\\001");
  struct Case {
    std::string dataSet, host, message;
  };
  const Case cases[] = {
      {data + "/K001/x\\y.json", "", "the data set " + data + "/K001/x\\y.json"},
      {data + "/K\\001/earthwork.json", "", "the folder of the data set " + data + "/K\\001"},
      {DataSet(), dir_ / "h\\x", "the host folder " + (dir_ / "h\\x")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> options{"-o", dir_ / "x.pdf", "--pages", "3"};
    if (!c.host.empty()) options.insert(options.end(), {"--host-folder", c.host});
    const ProgramOutcome r = Host(options, c.dataSet);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "lqnhost: " + c.message + " has a name with a \"\\\", which the plug-ins take for a folder "
                                               "separator\n");
    EXPECT_FALSE(fs::exists(dir_ / "x.pdf"));
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
  }
}

// A sketch named with a relative folder is found against the data set's
// folder, in either separator; one that cannot be found is said once by its
// name as the data set gives it, and the sheet prints without it.
TEST_F(HostJob, TheSketchIsFoundAgainstTheDataSetsFolderOrSaid) {
  const std::string with = dir_ / "with.pdf", without = dir_ / "without.pdf", set = TempFolder::ReadFile(DataSet());
  ASSERT_EQ(Print(with).status, 0);
  NameSketch("");
  ASSERT_EQ(Print(without).status, 0);
  ASSERT_NE(dir_.Read("with.pdf"), dir_.Read("without.pdf"));
  struct Case {
    std::string sketch;  // as the JSON string holds it
    std::string pdf, err;
  };
  const Case cases[] = {
      {Utf8(u8"../略図/earthwork"), with, ""},
      {Utf8(u8"..\\\\略図\\\\earthwork.Rk0"), with, ""},
      {Utf8(u8"../略図/gone"), without, Utf8(u8"lqnhost: the sketch ../略図/gone is not printed: it is missing\n")},
      {"gone", without, "lqnhost: the sketch gone is not printed: it is missing\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sketch);
    TempFolder::WriteFile(DataSet(), set);
    NameSketch(c.sketch);
    const ProgramOutcome r = Print(dir_ / "x.pdf");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_TRUE(dir_.Read("x.pdf") == TempFolder::ReadFile(c.pdf));
  }
}

// The host finds the sketch once and the plug-in draws the host folder's
// copy of what it found, whatever lies in the working folder, through links
// to a sketch library, below a folder with a "\" in its name. A sketch that
// cannot be drawn prints the sheet without it, said in one line by its name
// as the data set gives it, also one whose lines draw nothing.
TEST_F(HostJob, ThePluginDrawsTheSketchTheHostFound) {
  const std::string with = dir_ / "with.pdf", without = dir_ / "without.pdf";
  ASSERT_EQ(Print(with).status, 0);
  NameSketch("");
  ASSERT_EQ(Print(without).status, 0);
  ASSERT_NE(dir_.Read("with.pdf"), dir_.Read("without.pdf"));
  const fs::path work = dir_ / "work", library = dir_ / "library";
  using Arrange = std::function<std::string(const fs::path& sketches)>;  // gives the fault said, empty when it prints
  const Arrange prints = [](const fs::path&) { return std::string(); };
  struct Case {
    const char* what;
    std::string project;  // below the test's folder
    std::string sketch;   // as the JSON string holds it
    Arrange arrange;
  };
  const Case cases[] = {
      {"a folder named like it in the working folder", "project", "earthwork",
       [&](const fs::path&) {
         fs::create_directories(work / "earthwork");
         return std::string();
       }},
      {"links to a sketch library", "project", "earthwork",
       [&](const fs::path& sketches) {
         fs::create_directories(library);
         for (const char* file : {"earthwork.Rk0", "earthwork.Rk1"}) {
           fs::rename(sketches / file, library / file);
           fs::create_symlink(library / file, sketches / file);
         }
         return std::string();
       }},
      {"a \\ in a folder above the data set", "a\\b/project", Utf8(u8"..\\\\略図\\\\earthwork"), prints},
      {"an empty header", "project", "earthwork",
       [](const fs::path& sketches) {
         TempFolder::WriteFile(sketches / "earthwork.Rk0", "");
         return (sketches / "earthwork.Rk0").string() + " is empty or damaged";
       }},
      {"a damaged drawing", "project", "earthwork",
       [](const fs::path& sketches) {
         TempFolder::WriteFile(sketches / "earthwork.Rk1", "L\x01\x02\r\nXYZ\r\n");
         return (sketches / "earthwork.Rk1").string() + " is empty or damaged";
       }},
      {"a drawing of continuation lines alone", "project", "earthwork",
       [](const fs::path& sketches) {
         KeepLines(sketches / "earthwork.Rk1", [](const std::string& line) { return line.starts_with('l'); });
         return (sketches / "earthwork.Rk1").string() + " is empty or damaged";
       }},
      {"a drawing of texts without their text lines", "project", "earthwork",
       [](const fs::path& sketches) {
         KeepLines(sketches / "earthwork.Rk1", [](const std::string& line) { return line.starts_with('T'); });
         return (sketches / "earthwork.Rk1").string() + " is empty or damaged";
       }},
      {"a missing drawing", "project", "earthwork",
       [](const fs::path& sketches) {
         fs::remove(sketches / "earthwork.Rk1");
         return (sketches / "earthwork.Rk1").string() + " is missing";
       }},
      {"a picture that is none", "project", "photo.bmp",
       [](const fs::path& sketches) {
         TempFolder::WriteFile(sketches / "photo.bmp", "BM not a picture");
         return (sketches / "photo.bmp").string() + " is not a picture that can be drawn";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_ / "project");
    const fs::path project = dir_ / c.project;
    CopySample(project);
    const std::string dataSet = project / "Data/K001/earthwork.json";
    NameSketch(c.sketch, dataSet);
    const std::string fault = c.arrange(project / Utf8(u8"Data/略図"));
    fs::create_directories(work);
    const ProgramOutcome r = RunProgram("sh",
                                        {"-c", R"(cd "$0" && exec "$@")", work, LQN_HOST_PROGRAM, "-o", dir_ / "x.pdf",
                                         "--pages", "3", "--sheets", "1", LQN2100_LIBRARY, dataSet},
                                        run_);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, fault.empty() ? "" : "lqnhost: the sketch " + c.sketch + " is not printed: " + fault + "\n");
    EXPECT_TRUE(dir_.Read("x.pdf") == TempFolder::ReadFile(fault.empty() ? with : without));
  }
}

// TMPDIR names the system temporary folder: empty, it counts as unset; a
// relative one in a working folder that is gone ends the job in one line.
TEST_F(HostJob, TheTemporaryFolderComesFromTMPDIR) {
  const std::string script = R"(cd "$0" && rmdir "$0" && tmp=$1 && shift && TMPDIR=$tmp exec "$@")";
  struct Case {
    std::string tmpdir;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"", 0, ""},
      {"t", 1,
       "lqnhost: the temporary folder TMPDIR=t is relative to the working folder, which cannot be found: No such "
       "file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpdir);
    dir_.MakeDir("gone");
    fs::remove(dir_ / "x.pdf");
    const ProgramOutcome r = RunProgram(
        "sh", {"-c", script, dir_ / "gone", c.tmpdir, LQN_HOST_PROGRAM, "-o", dir_ / "x.pdf", "--pages", "1",
               LQN2100_LIBRARY, DataSet()},
        run_);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(fs::exists(dir_ / "x.pdf"), c.status == 0);
  }
}

// The system temporary folder is TMPDIR alone, or /tmp: never TMP, TEMP or
// TEMPDIR; it is normalised as a given host folder is, so the seals print
// from a TMPDIR with "//"; a message names the variable and the folder.
TEST_F(HostJob, TheTemporaryFolderIsTMPDIRAloneNormalised) {
  const std::string sealed = dir_ / "sealed.pdf";
  ASSERT_EQ(Print(sealed).status, 0);
  const std::string none = dir_ / "none";
  struct Case {
    std::optional<std::string> tmpdir;  // unset when nullopt
    std::string tmp;                    // TMP, TEMP and TEMPDIR
    int status;
    std::string err;
  };
  const Case cases[] = {
      {dir_.Linux() + "//tmp", "", 0, ""},
      {dir_.Linux() + "/./tmp/", "", 0, ""},
      {std::nullopt, "relative", 0, ""},
      {"", "", 0, ""},
      {none, "", 1, "lqnhost: cannot use the temporary folder TMPDIR=" + none + ": No such file or directory\n"},
      {sealed, "", 1, "lqnhost: cannot use the temporary folder TMPDIR=" + sealed + ": Not a directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpdir.value_or("unset") + " " + c.tmp);
    const ScopedEnvironment temp{{"TMPDIR", c.tmpdir ? c.tmpdir->c_str() : nullptr},
                                 {"TMP", c.tmp.c_str()},
                                 {"TEMP", c.tmp.c_str()},
                                 {"TEMPDIR", c.tmp.c_str()}};
    fs::remove(dir_ / "x.pdf");
    const ProgramOutcome r = Print(dir_ / "x.pdf");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    if (c.status == 0) {
      EXPECT_TRUE(dir_.Read("x.pdf") == TempFolder::ReadFile(sealed));
    }
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
  }
}

// An output is checked against every file the job reads or writes: a
// picture of --png against the sketch, an output against the registry file
// the job will make, also where a link leads to it, and, once the job is
// done, against the settings files the plug-in wrote into a kept host
// folder.
TEST_F(HostJob, AnOutputNeverReplacesAFileTheJobReadsOrWrites) {
  const std::string pics = dir_ / "pics", sketch = pics + "/LQN2100-p3-s1.png";
  fs::create_directory(pics);
  fs::copy_file(LQN_SOURCE_DIR "/tests/data/lib/drawing/DashedSheet.png", sketch);
  // A registry file not made yet, and a settings file that the plug-in
  // makes in the folder a kept host folder has for it.
  const std::string registry = dir_ / "new/registry.txt";
  const std::string usr = dir_ / "fresh/Yek/Prf3/Usr/LQN21001.ini";
  dir_.MakeDir("new");
  dir_.MakeDir("fresh/Yek/Prf3/Usr");
  // Links to a registry file not made yet, the second through the first.
  const std::string link = dir_ / "link.txt", linkToLink = dir_ / "new/link.txt";
  fs::create_symlink("new/registry.txt", link);
  fs::create_symlink("../link.txt", linkToLink);
  struct Case {
    std::vector<std::string> options;
    std::string registry, output, what;
  };
  const Case cases[] = {
      {{"--png", pics, "--dpi", "20"}, dir_ / "registry.txt", sketch, "the sketch file " + sketch},
      {{"-o", registry, "--host-folder", dir_ / "kept"}, registry, registry, "the registry file " + registry},
      {{"-o", registry}, link, registry, "the registry file " + link},
      {{"-o", registry, "--host-folder", dir_ / "kept"}, linkToLink, registry, "the registry file " + linkToLink},
      {{"-o", usr, "--host-folder", dir_ / "fresh"}, dir_ / "registry.txt", usr, "the file the job wrote " + usr},
  };
  NameSketch(sketch);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    const std::string kept = TempFolder::ReadFile(c.output);
    const ScopedEnvironment env{{"LQN_REGISTRY", c.registry.c_str()}};
    std::vector<std::string> options = c.options;
    options.insert(options.end(), {"--pages", "3", "--sheets", "1"});
    const ProgramOutcome r = Host(options, DataSet());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "lqnhost: the output " + c.output + " is " + c.what + "\n");
    if (!kept.empty()) {
      EXPECT_TRUE(TempFolder::ReadFile(c.output) == kept);
    }
    EXPECT_NE(TempFolder::ReadFile(c.output).substr(0, 4), "%PDF");
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(pics), fs::directory_iterator()), 1);
}

// A host folder is compared with the folders the job reads as the outputs
// are, by what it is: a bind mount of the project (made in a mount
// namespace of the job's, skipped where none can be made) is refused.
TEST_F(HostJob, AHostFolderThatIsABindMountOfTheProjectIsRefused) {
  if (RunProgram("unshare", {"--user", "--map-root-user", "--mount", "true"}, run_).status != 0)
    GTEST_SKIP() << "no mount namespace for a bind mount";
  const std::string project = dir_ / "project", bound = dir_ / "bound";
  struct Case {
    std::string source, host, relation, folder;
  };
  const Case cases[] = {
      {project + "/Data/K001", bound, "is", project + "/Data/K001"},
      {project + "/Data", bound + "/K001/host", "lies inside", project + "/Data/K001"},
      {project, bound + "/Data", "holds", project + "/Data/K001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    fs::create_directories(bound);
    const ProgramOutcome r = RunProgram(
        "unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", R"(mount --bind "$1" "$2" && shift 2 && exec "$@")",
                    "sh", c.source, bound, LQN_HOST_PROGRAM, "-o", dir_ / "x.pdf", "--host-folder", c.host,
                    "--pages", "3", LQN2100_LIBRARY, DataSet()},
        run_);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "lqnhost: the host folder " + c.host + " " + c.relation + " the folder " + c.folder +
                         " that the job reads\n");
    EXPECT_FALSE(fs::exists(project + "/Data/K001/Common Files"));
    EXPECT_FALSE(fs::exists(project + "/Data/Common Files"));
    EXPECT_FALSE(fs::exists(project + "/Data/K001/host"));
    EXPECT_FALSE(fs::exists(dir_ / "x.pdf"));
  }
}

// An output is compared with the registry file not made yet by the folder
// it goes into, by what that is: through a bind mount of the registry
// file's folder (made in a mount namespace of the job's, skipped where none
// can be made) the PDF file and a picture are refused.
TEST_F(HostJob, AnOutputThroughABindMountOfTheRegistrysFolderIsRefused) {
  if (RunProgram("unshare", {"--user", "--map-root-user", "--mount", "true"}, run_).status != 0)
    GTEST_SKIP() << "no mount namespace for a bind mount";
  const std::string folder = dir_ / "config", bound = dir_ / "bound";
  fs::create_directories(folder);
  fs::create_directories(bound);
  struct Case {
    std::string registry;
    std::vector<std::string> output;
    std::string refused;
  };
  const Case cases[] = {
      {folder + "/registry.txt", {"-o", bound + "/registry.txt"}, "the output " + bound + "/registry.txt"},
      {folder + "/LQN2100-p3-s1.png", {"--png", bound, "--dpi", "20"}, "the output " + bound + "/LQN2100-p3-s1.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.registry);
    const ScopedEnvironment env{{"LQN_REGISTRY", c.registry.c_str()}};
    std::vector<std::string> args{"--user", "--map-root-user", "--mount", "sh", "-c",
                                  R"(mount --bind "$1" "$2" && shift 2 && exec "$@")", "sh", folder, bound,
                                  LQN_HOST_PROGRAM};
    args.insert(args.end(), c.output.begin(), c.output.end());
    args.insert(args.end(), {"--pages", "3", "--sheets", "1", LQN2100_LIBRARY, DataSet()});
    const ProgramOutcome r = RunProgram("unshare", args, run_);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "lqnhost: " + c.refused + " is the registry file " + c.registry + "\n");
    EXPECT_FALSE(fs::exists(c.registry));
  }
}

// The data set saved in place, again and again with the same bytes, while
// jobs start: each job prints what it checked, the print of the whole
// file, or ends in one line naming the user's file it found cut short;
// never a print of a copy cut short after the check.
TEST_F(HostJob, ADataSetSavedInPlaceWhileJobsStartPrintsWhatWasChecked) {
  const std::string reference = dir_ / "reference.pdf";
  const ProgramOutcome first = Host({"-o", reference, "--pages", "2"}, DataSet());
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string bytes = TempFolder::ReadFile(DataSet()), printed = TempFolder::ReadFile(reference);
  std::atomic<bool> stop = false;
  // Saves as an editor saving in place does: the file cut to nothing, then
  // written in two pieces.
  std::thread saver([&] {
    const size_t half = bytes.size() / 2;
    while (!stop) {
      const int fd = ::open(DataSet().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
      if (fd < 0) return;
      const bool written = ::write(fd, bytes.data(), half) == static_cast<ssize_t>(half);
      ::usleep(50000);
      const bool rest =
          ::write(fd, bytes.data() + half, bytes.size() - half) == static_cast<ssize_t>(bytes.size() - half);
      ::close(fd);
      if (!written || !rest) return;
      ::usleep(50000);
    }
  });
  for (int job = 0; job < 20; ++job) {
    SCOPED_TRACE(job);
    const std::string pdf = dir_ / ("job" + std::to_string(job) + ".pdf");
    const ProgramOutcome r = Host({"-o", pdf, "--pages", "2"}, DataSet());
    if (r.status == 0) {
      EXPECT_EQ(r.err, first.err);
      EXPECT_TRUE(TempFolder::ReadFile(pdf) == printed) << "a print other than the data set's";
    } else {
      EXPECT_EQ(r.status, 1);
      EXPECT_TRUE(r.err.starts_with("lqnhost: " + DataSet() + ": ")) << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      EXPECT_FALSE(fs::exists(pdf));
    }
  }
  stop = true;
  saver.join();
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

// An outside library of the installation cut short (an interrupted install),
// which the loader would map and crash on, ends the job in one line naming
// it as the job starts.
TEST_F(HostJob, AnOutsideLibraryCutShortEndsTheJobInOneLine) {
  // The built program beside the build's file naming its parts, with the
  // host data library in their place cut short.
  const std::string built = LQN_HOST_PROGRAM;
  std::istringstream lines(TempFolder::ReadFile(fs::path(built).parent_path() / "lqn-build-tree.txt"));
  std::string ours, yekDll;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("library=") && line.ends_with("/YekDll.so")) {
      yekDll = TempFolder::ReadFile(line.substr(line.find('=') + 1));
      line = "library=" + (dir_ / "install/YekDll.so");
    }
    ours += line + "\n";
  }
  ASSERT_FALSE(yekDll.empty());
  dir_.Write("install/YekDll.so", yekDll.substr(0, yekDll.size() / 2));
  dir_.Write("bin/lqn-build-tree.txt", ours);
  fs::copy_file(built, dir_ / "bin/lqnhost");
  fs::permissions(dir_ / "bin/lqnhost", fs::perms::owner_exec, fs::perm_options::add);
  const ProgramOutcome r =
      RunProgram(dir_ / "bin/lqnhost", {"-o", dir_ / "x.pdf", "--pages", "3", LQN2100_LIBRARY, DataSet()}, run_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "lqnhost: cannot load the outside library " + (dir_ / "install/YekDll.so") +
                       ": the file is cut short\n");
  EXPECT_FALSE(fs::exists(dir_ / "x.pdf"));
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

// A screenshot into a folder that loops or cannot be searched ends the run
// with the one line of any other output that cannot be written.
TEST_F(HostJob, AScreenshotIntoAFolderThatCannotBeSearchedEndsInOneLine) {
  fs::create_directory_symlink("loop", dir_ / "loop");
  const std::string longName(300, 'x');
  struct Case {
    std::string picture, error;
  };
  const Case cases[] = {
      {dir_ / "loop/shot.png", "Too many levels of symbolic links"},
      {dir_ / (longName + "/shot.png"), "File name too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const ProgramOutcome r = Screenshot(c.picture, dir_ / "host");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "lqnhost: cannot write " + c.picture + ": " + c.error + "\n");
  }
  fs::remove(dir_ / "loop");  // which the removal of the test's folder would not pass
}

}  // namespace
