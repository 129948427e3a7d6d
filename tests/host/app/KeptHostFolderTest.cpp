// The host program with LQN2100 on a copy of the sample project into a host
// folder kept from job to job: once the settings or the sketch lost a file,
// or a host's copy there was changed or damaged, a job prints and says what
// a job into a fresh host folder prints and says; the user's settings stay.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "lib/foundation/ExtString.h"
#include "platform/rtl/Encoding.h"
#include "tests/support/HostCommand.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SamplePrint.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class KeptHostFolder : public ReproducibleHostCommandTest {
protected:
  void SetUp() override {
    ReproducibleHostCommandTest::SetUp();
    CopyInputs();
  }

  // A fresh copy of the sample project and of LQN2100's shipped settings.
  void CopyInputs() const {
    for (const char* folder : {"project", "settings"}) fs::remove_all(dir_ / folder);
    fs::create_directory(dir_ / "project");
    for (const char* folder : {"KOJ", "Data", "EInkan"})
      fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, dir_ / ("project/" + std::string(folder)),
               fs::copy_options::recursive);
    fs::copy(LQN_SOURCE_DIR "/plugins/LQN2100/settings", dir_ / "settings", fs::copy_options::recursive);
  }
  std::string DataSet() const { return dir_ / "project/Data/K001/earthwork.json"; }
  std::string Settings(const std::string& rel) const { return dir_ / ("settings/Yek/Prf3/" + rel); }
  std::string Sketches(const std::string& rel) const { return dir_ / (Utf8(u8"project/Data/略図/") + rel); }

  // Prints sheet 1 of the pages into pdf with the host folder host.
  ProgramOutcome Print(const std::string& host, const std::string& pdf, const std::string& pages) const {
    return RunProgram(LQN_HOST_PROGRAM,
                      {"-o", pdf, "--host-folder", host, "--settings", dir_ / "settings", "--pages", pages, "--sheets",
                       "1", LQN2100_LIBRARY, DataSet()},
                      run_);
  }

  TempFolder run_;
};

// Makes the data set at dataSet name the sketch name (a JSON string's contents).
void NameSketchOf(const std::string& dataSet, const std::string& name) {
  std::string set = TempFolder::ReadFile(dataSet);
  ReplaceOnce(set, R"("sketch": "earthwork")", R"("sketch": ")" + name + R"(")");
  TempFolder::WriteFile(dataSet, set);
}

// The outside libraries of the built host program, which its build's file
// beside it names.
std::vector<std::string> OutsideLibraries() {
  std::istringstream lines(TempFolder::ReadFile(fs::path(LQN_HOST_PROGRAM).parent_path() / "lqn-build-tree.txt"));
  std::vector<std::string> libraries;
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("library=")) libraries.push_back(line.substr(line.find('=') + 1));
  return libraries;
}

// A page drawing of one picture, photo.png in the folder beside it named like it.
std::string PageDrawingOfAPicture() {
  const auto at = [](int value) { return TKstring::EncodeInt5(value * 100); };
  return "sketch\r\n9\r\n" + at(2100) + at(2970) + "\r\n2\r\nP" + at(0) + at(0) + at(1000) + at(800) +
         "\r\n$photo.png\r\n1\r\n0001\r\n";
}

// A kept host folder keeps none of the host's copies of files the settings
// or the sketch's folder no longer have: the marker file, an overlay, a page
// settings file, the first-run changes, a picture of a page drawing. Where
// the plug-in would turn the files into settings of its own (page files,
// first-run changes), the first job ends before it is loaded, but for one
// page whose user copy the first job leaves behind.
TEST_F(KeptHostFolder, SaysWhatAFreshOneSaysOnceTheSettingsLostAFile) {
  const std::function<void()> none = [] {};
  struct Case {
    const char* what;
    std::string pages;
    std::function<void()> add;  // the file to lose, beside the sample's
    std::string lost;
    bool firstPrints;
  };
  const Case cases[] = {
      {"the marker file", "4", none, Settings("Mark.Dat"), true},
      {"an overlay", "3", none, Settings("Frm/LQN21003.DAT"), true},
      {"a page settings file", "11", none, Settings("Sys/LQN2100B.ini"), false},
      {"a page settings file the plug-in made its user copy of", "5", none, Settings("Sys/LQN21005.ini"), true},
      {"the first-run changes", "3",
       [&] {
         TempFolder::WriteFile(Settings("Def/LQN2100.ini"),
                               "[SamePartsValueReplace]\r\n0.Inkan Attribute.InkanTitle0=承認#13#10検査\r\n");
       },
       Settings("Def/LQN2100.ini"), false},
      {"a picture of a page drawing", "3",
       [&] {
         TempFolder::WriteFile(Sketches("page.PWX"), PageDrawingOfAPicture());
         fs::create_directory(Sketches("page"));
         fs::copy_file(LQN_SOURCE_DIR "/tests/data/lib/drawing/DashedSheet.png", Sketches("page/photo.png"));
         NameSketchOf(DataSet(), "page.PWX");
       },
       Sketches("page/photo.png"), true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CopyInputs();
    c.add();
    const std::string kept = dir_ / ("kept" + std::to_string(++n)), fresh = dir_ / ("fresh" + std::to_string(n));
    for (const char* pdf : {"with.pdf", "kept.pdf", "fresh.pdf"}) fs::remove(dir_ / pdf);
    if (c.firstPrints) {
      const ProgramOutcome first = Print(kept, dir_ / "with.pdf", c.pages);
      ASSERT_EQ(first.status, 0) << first.err;
    } else {
      // An output that is a file of the host folder once it is prepared.
      fs::create_directories(kept + "/Yek/Prf3/Sys");
      ASSERT_EQ(Print(kept, kept + "/Yek/Prf3/Sys/LQN21001.ini", c.pages).status, 2);
    }
    fs::remove(c.lost);
    const ProgramOutcome again = Print(kept, dir_ / "kept.pdf", c.pages);
    const ProgramOutcome anew = Print(fresh, dir_ / "fresh.pdf", c.pages);
    EXPECT_EQ(again.status, anew.status);
    EXPECT_EQ(again.err, anew.err);
    EXPECT_TRUE(dir_.Read("kept.pdf") == dir_.Read("fresh.pdf"));
    if (c.firstPrints) {
      EXPECT_FALSE(dir_.Read("with.pdf") == dir_.Read("fresh.pdf"));
    }
  }
}

// The host's copy of a settings file in a kept host folder that differs
// from its source, however new, is replaced by it; the user's page settings
// the plug-in wrote there stay, as the dialogs left them.
TEST_F(KeptHostFolder, ChangedCopiesMirrorTheSettingsAndTheUsersSettingsStay) {
  const std::string kept = dir_ / "kept";
  ASSERT_EQ(Print(kept, dir_ / "x.pdf", "3").status, 0);
  struct Case {
    std::string file, source;  // below the host folder and the settings
  };
  const Case cases[] = {
      {"Yek/Prf3/Frm/LQN21003.DAT", Settings("Frm/LQN21003.DAT")},
      {"Yek/Prf3/Mark.Dat", Settings("Mark.Dat")},
      {"Yek/Prf3/Sys/LQN21003.ini", Settings("Sys/LQN21003.ini")},
      {"Yek/Prf3/Usr/LQN21003.ini", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path copy = fs::path(kept) / c.file;
    const std::string changed = TempFolder::ReadFile(copy) + "\r\n[Changed]\r\n";
    TempFolder::WriteFile(copy, changed);
    fs::last_write_time(copy, fs::file_time_type::clock::now() + std::chrono::hours(1));
    const ProgramOutcome again = Print(kept, dir_ / "x.pdf", "3");
    EXPECT_EQ(again.status, 0) << again.err;
    if (c.source.empty()) {
      EXPECT_NE(TempFolder::ReadFile(copy).find("[Changed]"), std::string::npos);
    } else {
      EXPECT_TRUE(TempFolder::ReadFile(copy) == TempFolder::ReadFile(c.source));
    }
  }
}

// The first-run changes of the settings reach a kept host folder once for
// each content the settings give them: the plug-in applies them once, a
// value the user sets afterwards stays through the later jobs, and changed
// first-run changes are applied once more; so are the same changes given
// again once the settings had dropped them.
TEST_F(KeptHostFolder, FirstRunChangesApplyOnceForEachContent) {
  const std::string kept = dir_ / "kept", pdf = dir_ / "x.pdf";
  const std::string user = kept + "/Yek/Prf3/Usr/LQN21000.ini";
  // The title of the first seal column the user's settings hold.
  const std::string key = "InkanTitle0=$'";
  const auto title = [&] {
    const std::string ini = TempFolder::ReadFile(user);
    const size_t at = ini.find(key);
    return at == std::string::npos ? ini : ini.substr(at + key.size(), ini.find('\'', at + key.size()) - at - key.size());
  };
  struct Job {
    const char* changes;   // the replacement the first-run changes of the settings make; nullptr: as before
    const char* userSets;  // the title the user sets before the job; nullptr: none
    const char* printed;   // the title the job prints
    bool dropped = false;  // the settings drop their first-run changes before the job
  };
  const Job jobs[] = {{"承認#13#10検査", nullptr, "検査"},
                      {nullptr, "承認", "承認"},
                      {nullptr, nullptr, "承認"},
                      {"承認#13#10検収", nullptr, "検収"},
                      {nullptr, "承認", "承認", true},
                      {"承認#13#10検収", nullptr, "検収"}};
  int n = 0;
  for (const Job& job : jobs) {
    SCOPED_TRACE("job " + std::to_string(++n));
    if (job.dropped) fs::remove(Settings("Def/LQN2100.ini"));
    if (job.changes)
      TempFolder::WriteFile(Settings("Def/LQN2100.ini"),
                            "[SamePartsValueReplace]\r\n0.Inkan Attribute.InkanTitle0=" + std::string(job.changes) +
                                "\r\n");
    if (job.userSets) {
      std::string ini = TempFolder::ReadFile(user);
      ReplaceOnce(ini, key + title() + "'", key + job.userSets + "'");
      TempFolder::WriteFile(user, ini);
    }
    const ProgramOutcome r = Print(kept, pdf, "2");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(title(), job.printed);
    EXPECT_NE(PdfPageText(pdf, 1).find(rtl::Cp932ToUtf8(job.printed)), std::string::npos);
  }
}

// A page's ".tin" beside its ".ini" in the settings, which the page loads
// as its user file in its place, is named when it does not read: a job
// into a kept host folder ends as one into a fresh host folder does; a job
// with a temporary host folder, which is gone when the line is read, names
// the settings' own file.
TEST_F(KeptHostFolder, APageFileThatDoesNotReadIsNamed) {
  const std::string kept = dir_ / "kept", fresh = dir_ / "fresh";
  ASSERT_EQ(Print(kept, dir_ / "x.pdf", "3").status, 0);
  fs::copy_file(Settings("Sys/LQN21003.ini"), Settings("Sys/LQN21003.tin"));
  for (const std::string& host : {kept, fresh}) {
    SCOPED_TRACE(host);
    const ProgramOutcome r = Print(host, dir_ / "x.pdf", "3");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "lqnhost: cannot read " + host + "/Yek/Prf3/Usr/LQN21003.tin: Read beyond end of file\n");
  }
  const ProgramOutcome r = RunProgram(LQN_HOST_PROGRAM,
                                      {"-o", dir_ / "x.pdf", "--settings", dir_ / "settings", "--pages", "3",
                                       LQN2100_LIBRARY, DataSet()},
                                      run_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "lqnhost: cannot read " + Settings("Sys/LQN21003.tin") + ": Read beyond end of file\n");
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
}

// A copy of an outside library in a kept host folder that differs from the
// installation's, cut short or changed and newer than it, is replaced: the
// job prints what it prints into a fresh host folder, seals and all.
TEST_F(KeptHostFolder, ACopyOfAnOutsideLibraryThatDiffersIsReplaced) {
  const ProgramOutcome anew = Print(dir_ / "fresh", dir_ / "fresh.pdf", "3");
  ASSERT_EQ(anew.status, 0) << anew.err;
  const std::vector<std::string> libraries = OutsideLibraries();
  ASSERT_EQ(libraries.size(), 3u);
  int n = 0;
  for (const std::string& library : libraries) {
    const std::string installed = TempFolder::ReadFile(library);
    std::string changed = installed;
    changed[changed.size() / 2] ^= 0x55;
    for (const std::string& damaged : {installed.substr(0, installed.size() / 2), changed}) {
      SCOPED_TRACE(library + (damaged.size() < installed.size() ? " cut short" : " changed"));
      const std::string kept = dir_ / ("kept" + std::to_string(++n));
      const fs::path copy = fs::path(kept) / "Common Files/Bin" / fs::path(library).filename();
      TempFolder::WriteFile(copy, damaged);
      fs::last_write_time(copy, fs::file_time_type::clock::now() + std::chrono::hours(1));
      fs::remove(dir_ / "kept.pdf");
      const ProgramOutcome again = Print(kept, dir_ / "kept.pdf", "3");
      EXPECT_EQ(again.status, 0) << again.err;
      EXPECT_EQ(again.err, "");
      EXPECT_TRUE(dir_.Read("kept.pdf") == dir_.Read("fresh.pdf"));
      EXPECT_TRUE(TempFolder::ReadFile(copy) == installed);
    }
  }
}

}  // namespace
