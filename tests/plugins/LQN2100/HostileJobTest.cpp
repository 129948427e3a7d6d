// The host program with the plug-ins on a copy of the sample project whose
// files, outputs and paths someone made hostile or odd: what is not a file
// is never read, an output never replaces what the job reads, a page list
// never ends early without a word, a seal prints or is said, a data set
// or any file read whole too large for its kind is refused unread, and a
// project below names that code page 932 cannot write prints whole.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/BoundedRun.h"
#include "tests/support/HostCommand.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SamplePrint.h"
#include "tests/support/SealNotes.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class HostileJob : public ReproducibleHostCommandTest {
protected:
  void SetUp() override {
    ReproducibleHostCommandTest::SetUp();
    CopyProject("project");
  }

  // A copy of the sample project (project files, data sets, seals) at rel.
  void CopyProject(const std::string& rel) const {
    dir_.MakeDir(rel);
    for (const char* folder : {"KOJ", "Data", "EInkan"})
      fs::copy(fs::path(LQN_SAMPLES_DIR) / folder, fs::path(dir_ / rel) / folder, fs::copy_options::recursive);
  }
  std::string DataSet(const std::string& name = "earthwork.json", const std::string& project = "project") const {
    return dir_ / (project + "/Data/K001/" + name);
  }
  // A copy of LQN2100's shipped settings to change.
  std::string Settings() const {
    if (!fs::exists(dir_ / "settings")) fs::copy(LQN2100_SETTINGS, dir_ / "settings", fs::copy_options::recursive);
    return dir_ / "settings";
  }

  // Runs the host program with the arguments, ended when it runs too long.
  ProgramOutcome Host(const std::vector<std::string>& args) const { return RunProgram(LQN_HOST_PROGRAM, args, run_); }
  // Prints pages of the data set with LQN2100 into pdf.
  ProgramOutcome Print(const std::string& pdf, const std::string& pages, const std::string& dataSet,
                       const std::vector<std::string>& more = {}) const {
    std::vector<std::string> args{"-o", pdf, "--pages", pages, "--sheets", "1"};
    args.insert(args.end(), more.begin(), more.end());
    if (std::find(more.begin(), more.end(), "--settings") == more.end())
      args.insert(args.end(), {"--settings", LQN2100_SETTINGS});
    args.insert(args.end(), {LQN2100_LIBRARY, dataSet});
    return Host(args);
  }

  // The pages of a print of the data set's first sheets into pictures, and
  // what the job said.
  struct PagesPrinted {
    int status;
    std::string err;
    std::set<int> pages;
  };
  PagesPrinted PrintPages(const std::string& name, const std::vector<std::string>& more) const {
    const std::string folder = dir_ / name;
    std::vector<std::string> args{"--png", folder, "--dpi", "8", "--sheets", "1"};
    args.insert(args.end(), more.begin(), more.end());
    args.insert(args.end(), {LQN2100_LIBRARY, DataSet()});
    const ProgramOutcome r = Host(args);
    PagesPrinted printed{r.status, r.err, {}};
    if (fs::is_directory(folder))
      for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string picture = entry.path().filename().string();  // LQN2100-p<page>-s1.png
        printed.pages.insert(std::stoi(picture.substr(picture.find("-p") + 2)));
      }
    return printed;
  }

  // What takes the place of a page file that is not a file.
  enum class NotAFile { Folder, Pipe };
  static void MakeNotAFile(const std::string& file, NotAFile what) {
    fs::remove_all(file);
    if (what == NotAFile::Folder)
      fs::create_directory(file);
    else
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  }

  TempFolder run_;
};

// Pages first to last.
std::set<int> Pages(int first, int last) {
  std::set<int> pages;
  for (int page = first; page <= last; ++page) pages.insert(page);
  return pages;
}

// The names of LQN2100's page files first to last, joined by ", ".
std::string PageFiles(int first, int last) {
  std::string names;
  for (int page = first; page <= last; ++page)
    names += (names.empty() ? "LQN2100" : ", LQN2100") + std::string(1, "0123456789ABCDEF"[page]) + ".ini";
  return names;
}

// A page file with its FormID line replaced by line.
std::string WithFormId(std::string ini, const std::string& line) {
  const size_t at = ini.find("FormID=");
  EXPECT_NE(at, std::string::npos);
  return at == std::string::npos ? ini : ini.replace(at, ini.find("\r\n", at) - at, line);
}

// A sketch file or registry file that is a device or a pipe ends the job
// with one message naming it; nothing waits on it or reads it without end.
TEST_F(HostileJob, AFileThatIsNotARegularFileIsRefusedUnread) {
  dir_.MakeDir("q");
  dir_.Write("q/site.Rk1", dir_.Read(Utf8(u8"project/Data/略図/site.Rk1")));
  std::string set = dir_.Read("project/Data/K001/earthwork.json");
  ReplaceOnce(set, R"("sketch": "earthwork")", R"("sketch": ")" + (dir_ / "q/site") + R"(")");
  dir_.Write("project/Data/K001/earthwork.json", set);
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  struct Case {
    std::string sketchHeader;  // what q/site.Rk0 is a link to
    std::string registry;      // LQN_REGISTRY
    std::string refused;
  };
  const Case cases[] = {
      {"/dev/null", dir_ / "registry.txt", dir_ / "q/site.Rk0"},
      {dir_ / "pipe", dir_ / "registry.txt", dir_ / "q/site.Rk0"},
      {"/dev/zero", dir_ / "pipe", dir_ / "q/site.Rk0"},
      {dir_ / Utf8(u8"project/Data/略図/site.Rk0"), dir_ / "pipe", dir_ / "pipe"},
  };
  for (const Case& c : cases) {
    fs::remove(dir_ / "q/site.Rk0");
    fs::create_symlink(c.sketchHeader, dir_ / "q/site.Rk0");
    setenv("LQN_REGISTRY", c.registry.c_str(), 1);
    const ProgramOutcome r = Print(dir_ / "x.pdf", "3", DataSet());
    EXPECT_EQ(r.status, 1) << c.refused;
    EXPECT_EQ(r.err, "lqnhost: cannot read " + c.refused + ": not a regular file\n");
    EXPECT_FALSE(fs::exists(dir_ / "x.pdf"));
  }
}

// An output that is a file the job reads, however spelled or linked, or
// that is not a regular file, is a fault of the command line: one line,
// exit 2, nothing written. A link to a regular file is replaced, as before.
TEST_F(HostileJob, AnOutputIsNeverAFileTheJobReads) {
  const std::string set = DataSet();
  fs::create_hard_link(set, dir_ / "hard.json");
  dir_.MakeDir("folder");
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  dir_.Write("registry.txt", "; LQN registry\r\n");
  const std::string related = DataSet("pavement.json");
  const std::string project = dir_ / "project";
  const std::string ini = project + "/Data/K001/earthwork.INI", kojset = project + "/KOJ/Def/KOJSET.SET",
                    seal = project + "/EInkan/SHONIN.INB", registry = dir_ / "registry.txt",
                    shipped = Settings() + "/Yek/Prf3/Sys/LQN21001.ini";
  struct Case {
    std::vector<std::string> output;
    std::string message;
  };
  const Case cases[] = {
      {{"-o", project + "/Data/K001/../K001/earthwork.json"},
       "the output " + project + "/Data/K001/../K001/earthwork.json is the data set " + set},
      {{"-o", dir_ / "hard.json"}, "the output " + (dir_ / "hard.json") + " is the data set " + set},
      {{"-o", related}, "the output " + related + " is the related data set " + related},
      {{"-o", ini}, "the output " + ini + " is the input file " + ini},
      {{"-o", kojset}, "the output " + kojset + " is the input file " + kojset},
      {{"-o", seal}, "the output " + seal + " is the input file " + seal},
      {{"-o", shipped}, "the output " + shipped + " is the input file " + shipped},
      {{"-o", registry}, "the output " + registry + " is the registry file " + registry},
      {{"-o", dir_ / "pipe"}, "the output " + (dir_ / "pipe") + " exists and is not a regular file"},
      {{"-o", dir_ / "folder"}, "the output " + (dir_ / "folder") + " exists and is not a regular file"},
      {{"--png", set}, "the picture folder " + set + " is the data set " + set},
      {{"--png", dir_ / "pipe"}, "the picture folder " + (dir_ / "pipe") + " exists and is not a folder"},
  };
  const std::string before = TempFolder::ReadFile(set);
  for (const Case& c : cases) {
    std::vector<std::string> args = c.output;
    args.insert(args.end(), {"--settings", Settings(), LQN2100_LIBRARY, set});
    const ProgramOutcome r = Host(args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, "lqnhost: " + c.message + "\n");
  }
  const std::vector<std::string> screenshot{"--dialog", "common", "--host-folder", dir_ / "host", "--screenshot",
                                            related, "--settings", Settings(), LQN2100_LIBRARY, set};
  dir_.MakeDir("runtime");
  fs::permissions(dir_ / "runtime", fs::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", (dir_ / "runtime").c_str(), 1);  // Qt's, for the offscreen window
  const ProgramOutcome shot = Host(screenshot);
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(shot.status, 2);
  EXPECT_EQ(shot.err, "lqnhost: the output " + related + " is the related data set " + related + "\n");
  EXPECT_EQ(TempFolder::ReadFile(set), before);
  EXPECT_EQ(TempFolder::ReadFile(dir_ / "hard.json"), before);
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));

  fs::create_symlink(set, dir_ / "link.pdf");
  const ProgramOutcome linked = Print(dir_ / "link.pdf", "1", set);
  ASSERT_EQ(linked.status, 0) << linked.err;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / "link.pdf")));
  EXPECT_EQ(TempFolder::ReadFile(set), before);
}

// The page list ends at the first page file that is missing or whose
// [Form Information] "FormID" is empty after trimming blanks or missing, in
// the settings or in a kept host folder: the pages before it print, and one
// line names the file the user can mend (the settings' shipped one, or the
// user copy of a kept host folder when that alone holds the empty FormID)
// and the later page files, which do not print. A page file changed in the
// settings reaches a kept host folder at once. A list that ends after its
// last file prints its pages and says nothing.
TEST_F(HostileJob, ThePageListEndsAtAMissingPageFileOrAnEmptyFormId) {
  const std::string host = dir_ / "host";
  const std::vector<std::string> settings{"--settings", Settings()};
  const std::vector<std::string> kept{"--settings", Settings(), "--host-folder", host};
  ASSERT_EQ(PrintPages("prepared", kept).status, 0);
  const std::string empty = "has an empty [Form Information] \"FormID\"";
  const std::string page5 = "lqnhost: the page list ends before page 5: the page file Yek/Prf3/";
  const std::string after5 = "LQN21005.ini " + empty + "; the page files after it do not print: " + PageFiles(6, 11) + "\n";
  struct Case {
    std::string file;  // a page file of the settings or of the host folder
    const std::vector<std::string>& options;
    const char* formId;  // its FormID line; nullptr: the file is removed
    std::set<int> pages;
    std::string says;
  };
  const Case cases[] = {
      {Settings() + "/Yek/Prf3/Sys/LQN21002.ini", settings, "FormID=$", {1},
       "lqnhost: the page list ends before page 2: the page file Yek/Prf3/Sys/LQN21002.ini " + empty +
           "; the page files after it do not print: " + PageFiles(3, 11) + "\n"},
      {Settings() + "/Yek/Prf3/Sys/LQN2100B.ini", settings, "FormID = $   ", Pages(1, 10),
       "lqnhost: the page list ends before page 11: the page file Yek/Prf3/Sys/LQN2100B.ini " + empty + "\n"},
      {Settings() + "/Yek/Prf3/Sys/LQN2100B.ini", settings, "", Pages(1, 10),
       "lqnhost: the page list ends before page 11: the page file Yek/Prf3/Sys/LQN2100B.ini " + empty + "\n"},
      {Settings() + "/Yek/Prf3/Sys/LQN21003.ini", settings, nullptr, {1, 2},
       "lqnhost: the page list ends before page 3: the page file Yek/Prf3/Sys/LQN21003.ini is missing; the page files after "
       "it do not print: " + PageFiles(4, 11) + "\n"},
      {Settings() + "/Yek/Prf3/Sys/LQN2100B.ini", settings, nullptr, Pages(1, 10), ""},
      {host + "/Yek/Prf3/Usr/LQN21005.ini", kept, "FormID=$", Pages(1, 4), page5 + "Usr/" + after5},
      {host + "/Yek/Prf3/Usr/LQN21005.ini", kept, "", Pages(1, 4), page5 + "Usr/" + after5},
      {Settings() + "/Yek/Prf3/Sys/LQN21005.ini", kept, "FormID=$", Pages(1, 4), page5 + "Sys/" + after5},
  };
  int run = 0;
  for (const Case& c : cases) {
    const std::string& file = c.file;
    SCOPED_TRACE(file + (c.formId ? std::string(" with \"") + c.formId + "\"" : " removed") + " " + c.options.back());
    const std::string before = TempFolder::ReadFile(file);
    if (c.formId)
      TempFolder::WriteFile(file, WithFormId(before, c.formId));
    else
      fs::remove(file);
    const PagesPrinted printed = PrintPages("run" + std::to_string(++run), c.options);
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.pages, c.pages);
    EXPECT_EQ(printed.err, c.says);
    TempFolder::WriteFile(file, before);
  }
}

// A page file without a [Form Information] that reads, whatever its bytes,
// or that is not a file at all, ends the job naming the file, before any
// output: while later page files exist and as the last page file alike, in
// the settings and in a kept host folder; "FormID" with blanks around "="
// is read as every other key of the file is.
TEST_F(HostileJob, APageFileThatNamesNoFormEndsTheJob) {
  struct Page {
    const char* file;
    std::string says;  // what the message says of the pages after it
  };
  const Page pages[] = {{"LQN21005.ini", "LQN21006.ini"}, {"LQN2100B.ini", Utf8(u8"ページ 11 を印刷できません。")}};
  const std::string pdf = dir_ / "x.pdf";
  for (const Page& p : pages) {
    const std::string file = Settings() + "/Yek/Prf3/Sys/" + p.file;
    const std::string shipped = TempFolder::ReadFile(file);
    std::string utf16 = "\xFF\xFE";
    for (char c : shipped) utf16 += std::string{c, '\0'};
    std::string noise;
    for (unsigned i = 0; i < 4096; ++i) noise += static_cast<char>((i * 2654435761u) >> 13);
    struct Case {
      const char* what;
      std::string bytes;
    };
    const Case cases[] = {{"byte-order mark", "\xEF\xBB\xBF" + shipped},
                          {"UTF-16", utf16},
                          {"empty", ""},
                          {"random bytes", noise}};
    for (const Case& c : cases) {
      TempFolder::WriteFile(file, c.bytes);
      const ProgramOutcome r = Print(pdf, "1", DataSet(), {"--settings", Settings()});
      EXPECT_EQ(r.status, 1) << p.file << ", " << c.what;
      EXPECT_NE(r.err.find(std::string("\\") + p.file), std::string::npos) << c.what << ": " << r.err;
      EXPECT_NE(r.err.find(p.says), std::string::npos) << c.what << ": " << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
      EXPECT_FALSE(fs::exists(pdf)) << p.file << ", " << c.what;
    }
    for (const NotAFile& what : {NotAFile::Folder, NotAFile::Pipe}) {
      MakeNotAFile(file, what);
      const ProgramOutcome r = Print(pdf, "1", DataSet(), {"--settings", Settings()});
      EXPECT_EQ(r.status, 1) << p.file;
      EXPECT_EQ(r.err, "lqnhost: cannot read " + file + ": not a regular file\n");
      EXPECT_FALSE(fs::exists(pdf)) << p.file;
      fs::remove(file);
    }
    TempFolder::WriteFile(file, shipped);
  }

  const std::string page = Settings() + "/Yek/Prf3/Sys/LQN21005.ini";
  const std::string shipped = TempFolder::ReadFile(page);
  ASSERT_EQ(Print(pdf, "5", DataSet(), {"--settings", Settings()}).status, 0);
  const std::string whole = dir_.Read("x.pdf");
  fs::remove(pdf);

  // The user page file of a kept host folder.
  const std::string host = dir_ / "host";
  const std::string user = host + "/Yek/Prf3/Usr/LQN21005.ini";
  ASSERT_EQ(Print(dir_ / "kept.pdf", "5", DataSet(), {"--host-folder", host}).status, 0);
  for (const NotAFile& what : {NotAFile::Folder, NotAFile::Pipe}) {
    MakeNotAFile(user, what);
    const ProgramOutcome r = Print(pdf, "1", DataSet(), {"--host-folder", host});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "lqnhost: cannot read " + user + ": not a regular file\n");
    EXPECT_FALSE(fs::exists(pdf));
  }

  // Blanks around "=" and around the value.
  std::string blanks = shipped;
  ReplaceOnce(blanks, "FormID=$KouteiNouryokuzu", "FormID = $KouteiNouryokuzu ");
  TempFolder::WriteFile(page, blanks);
  const ProgramOutcome spaced = Print(pdf, "5", DataSet(), {"--settings", Settings()});
  ASSERT_EQ(spaced.status, 0) << spaced.err;
  EXPECT_EQ(dir_.Read("x.pdf"), whole);
}

// Each message box the plug-in raises in a print, where no one sees it, is
// said once in one line of its text, line breaks folded, however often it
// is raised; the job ends as it ends without the line.
TEST_F(HostileJob, EveryMessageThePluginRaisesIsSaidOnce) {
  const std::string page = Settings() + "/Yek/Prf3/Sys/LQN21002.ini";
  std::string unusedKey = TempFolder::ReadFile(page);
  ReplaceOnce(unusedKey, "[Header Attribute]\r\n", "[Header Attribute]\r\nTextZzz.Bogus=1\r\n");
  struct Change {
    std::string file, bytes;  // a file of the settings, changed or added for the case
  };
  struct Case {
    std::vector<Change> changes;
    int status;
    std::string says;
  };
  const Case cases[] = {
      {{{Settings() + "/Yek/Prf3/Frm/LQN21002.DAT", "[Form 67]\r\n"},
        {Settings() + "/Yek/Prf3/Frm/LQN21003.DAT", "[Form 67]\r\n"}},
       0,
       Utf8(u8"lqnhost: フォーム情報ファイルが見つかりません。 システムを再インストールして下さい。\n")},
      {{{page, unusedKey}},
       1,
       Utf8(u8"lqnhost: 表題設定で必要のない設定があるため、エラーが発生しました。 code=TextZzz.Bogus\n"
            u8"lqnhost: 使用されていない設定があります。\n")},
      {{{Settings() + "/Yek/Prf3/Def/LQN2100.ini", "[SamePartsValueReplace]\r\n0.Inkan Attribute.InkanTitle0=承認\r\n"}},
       0,
       Utf8(u8"lqnhost: 設定変更スクリプトの次の行は実行できませんでした。 [SamePartsValueReplace] 0.Inkan "
            u8"Attribute.InkanTitle0=承認: \"<old>#13#10<new>\" expected\n")},
  };
  for (const Case& c : cases) {
    std::vector<std::string> before;
    for (const Change& change : c.changes) {
      before.push_back(fs::exists(change.file) ? TempFolder::ReadFile(change.file) : "");
      TempFolder::WriteFile(change.file, change.bytes);
    }
    // Pages 2 and 3: three sheets, each raising its box.
    const ProgramOutcome r = Host({"-o", dir_ / "x.pdf", "--pages", "2-3", "--settings", Settings(), LQN2100_LIBRARY,
                                   DataSet()});
    EXPECT_EQ(r.status, c.status) << c.says;
    EXPECT_EQ(r.err, c.says);
    for (size_t i = 0; i < c.changes.size(); ++i)
      if (before[i].empty())
        fs::remove(c.changes[i].file);
      else
        TempFolder::WriteFile(c.changes[i].file, before[i]);
  }
}

// A relative TMPDIR is the same folder for every part of the job: the seals
// print as with an absolute one.
TEST_F(HostileJob, ARelativeTemporaryFolderKeepsTheSeals) {
  dir_.MakeDir("work/t");
  const ProgramOutcome absolute = Print(dir_ / "a.pdf", "2", DataSet());
  ASSERT_EQ(absolute.status, 0) << absolute.err;
  std::vector<std::string> args{"-c", "cd \"$0\" && TMPDIR=t exec \"$@\"", dir_ / "work", LQN_HOST_PROGRAM,
                                "-o", dir_ / "r.pdf", "--pages", "2", "--sheets", "1", "--settings",
                                LQN2100_SETTINGS, LQN2100_LIBRARY, DataSet()};
  const ProgramOutcome relative = RunProgram("sh", args, run_);
  EXPECT_EQ(relative.status, 0) << relative.err;
  EXPECT_EQ(relative.err, "");
  EXPECT_EQ(dir_.Read("r.pdf"), dir_.Read("a.pdf"));
  EXPECT_TRUE(fs::is_empty(dir_ / "work/t"));
}

// A seal that cannot print, whatever the reason, leaves its box empty and
// is said once by the seal file as the project names it, with what puts it
// right, in a line that starts as the job's others do: the print is the one
// without the project's seals. A settings dialog's run, which prints
// nothing, says the same line.
TEST_F(HostileJob, ASealThatCannotPrintIsSaidByTheProjectsFile) {
  const std::string seal = dir_ / "project/EInkan/SHONIN.INB";
  const std::string original = TempFolder::ReadFile(seal);
  fs::rename(dir_ / "project/EInkan", dir_ / "seals");
  const ProgramOutcome none = Print(dir_ / "none.pdf", "2", DataSet());
  ASSERT_EQ(none.status, 0) << none.err;
  const std::string missing =
      SealNotFoundNote(Utf8(u8"承認"), Utf8(u8"印鑑欄 0"), "EInkan/SHONIN.INB is missing or not a regular file");
  EXPECT_EQ(none.err, missing);
  dir_.MakeDir("runtime");
  fs::permissions(dir_ / "runtime", fs::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", (dir_ / "runtime").c_str(), 1);  // Qt's, for the offscreen window
  const ProgramOutcome dialog = Host({"--dialog", "common", "--host-folder", dir_ / "host", "--screenshot",
                                      dir_ / "common.png", "--settings", LQN2100_SETTINGS, LQN2100_LIBRARY, DataSet()});
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(dialog.status, 0) << dialog.err;
  EXPECT_NE(dialog.err.find(missing), std::string::npos) << dialog.err;
  EXPECT_EQ(dialog.err.find("is not printed"), std::string::npos) << dialog.err;
  fs::rename(dir_ / "seals", dir_ / "project/EInkan");
  std::string damaged = original;
  damaged.resize(damaged.size() / 2);
  struct Case {
    std::string bytes, why;
  };
  const Case cases[] = {{damaged, kSealUnreadable}, {"", kSealUnreadable}};
  for (const Case& c : cases) {
    TempFolder::WriteFile(seal, c.bytes);
    const ProgramOutcome r = Print(dir_ / "x.pdf", "2", DataSet());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, SealNote("EInkan/SHONIN.INB", c.why));
    EXPECT_EQ(dir_.Read("x.pdf"), dir_.Read("none.pdf"));
  }
}

// A project file that is missing or not a regular file is said in one line
// naming it, and the forms print without the project's names. Without the
// item definitions there is no project folder, so no seal folder either.
TEST_F(HostileJob, AMissingProjectFileIsSaid) {
  const std::string project = dir_ / "project";
  const std::string name = Utf8(u8"東山地区改良工事");
  struct Case {
    std::string file;
    std::string in;  // what takes its place: nothing, a folder or a pipe
    std::string said;
  };
  const std::string without = ": the forms are printed without the project's names\n";
  const std::string noSeal =
      SealNotFoundNote(Utf8(u8"承認"), Utf8(u8"印鑑欄 0"), "EInkan/SHONIN.INB is missing or not a regular file");
  const Case cases[] = {
      {project + "/Data/K001.KOJ", "", "the project file " + project + "/Data/K001.KOJ is missing" + without},
      {project + "/Data/K001.KOJ", "folder",
       "the project file " + project + "/Data/K001.KOJ is not a regular file" + without},
      {project + "/Data/K001.KOJ", "pipe",
       "the project file " + project + "/Data/K001.KOJ is not a regular file" + without},
      {project + "/KOJ/Def/KOJSET.SET", "",
       "no project file KOJ/Def/KOJSET.SET in " + project + "/Data or a folder above it" + without + noSeal},
      {project + "/KOJ/Def/KOJSET.SET", "folder",
       "the project file " + project + "/KOJ/Def/KOJSET.SET is not a regular file" + without},
  };
  for (const Case& c : cases) {
    const std::string kept = TempFolder::ReadFile(c.file);
    fs::remove(c.file);
    if (c.in == "folder") fs::create_directory(c.file);
    if (c.in == "pipe") {
      ASSERT_EQ(::mkfifo(c.file.c_str(), 0600), 0);
    }
    const ProgramOutcome r = Print(dir_ / "x.pdf", "1", DataSet());
    EXPECT_EQ(r.status, 0) << c.file << " " << c.in << ": " << r.err;
    EXPECT_EQ(r.err, "lqnhost: " + c.said);
    EXPECT_EQ(PdfPageText(dir_ / "x.pdf", 1).find(name), std::string::npos) << c.file << " " << c.in;
    fs::remove(c.file);
    TempFolder::WriteFile(c.file, kept);
  }
  ASSERT_EQ(Print(dir_ / "x.pdf", "1", DataSet()).status, 0);
  EXPECT_NE(PdfPageText(dir_ / "x.pdf", 1).find(name), std::string::npos);
}

// A project file that went since a kept host folder copied it is not
// printed from that copy: the forms print without the project's names, as
// the job says.
TEST_F(HostileJob, AKeptHostFolderDropsTheCopyOfAProjectFileThatWent) {
  const std::string project = dir_ / "project", host = dir_ / "kept";
  const std::string name = Utf8(u8"東山地区改良工事");
  for (const std::string& file : {project + "/Data/K001.KOJ", project + "/KOJ/Def/KOJSET.SET"}) {
    SCOPED_TRACE(file);
    ASSERT_EQ(Print(dir_ / "x.pdf", "1", DataSet(), {"--host-folder", host}).status, 0);
    ASSERT_NE(PdfPageText(dir_ / "x.pdf", 1).find(name), std::string::npos);
    const std::string kept = TempFolder::ReadFile(file);
    fs::remove(file);
    const ProgramOutcome r = Print(dir_ / "x.pdf", "1", DataSet(), {"--host-folder", host});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("project file"), std::string::npos) << r.err;
    EXPECT_EQ(PdfPageText(dir_ / "x.pdf", 1).find(name), std::string::npos);
    TempFolder::WriteFile(file, kept);
  }
}

// An overlay file or the marker file that is missing or not a regular file
// is said in one line naming it, with either plug-in; the sheets print
// without it.
TEST_F(HostileJob, AMissingOverlayOrMarkerFileIsSaid) {
  fs::copy(LQN2000_SETTINGS, dir_ / "settings2000", fs::copy_options::recursive);
  struct Case {
    std::string library, settings, file;  // file below the settings folder
    std::string in;                       // what takes its place: nothing, a folder or a pipe
    std::string said;
  };
  const std::string overlay = "lqnhost: the overlay file Yek/Prf3/Frm/LQN21003.DAT is not printed: it is missing or not a "
                              "regular file\n";
  const std::string marker = "lqnhost: the marker file Yek/Prf3/Mark.Dat is not read: it is missing or not a regular file; "
                             "charts print without their marks\n";
  const Case cases[] = {
      {LQN2100_LIBRARY, Settings(), "Yek/Prf3/Frm/LQN21003.DAT", "", overlay},
      {LQN2100_LIBRARY, Settings(), "Yek/Prf3/Frm/LQN21003.DAT", "folder", overlay},
      {LQN2100_LIBRARY, Settings(), "Yek/Prf3/Frm/LQN21003.DAT", "pipe", overlay},
      {LQN2100_LIBRARY, Settings(), "Yek/Prf3/Mark.Dat", "", marker},
      {LQN2100_LIBRARY, Settings(), "Yek/Prf3/Mark.Dat", "folder", marker},
      {LQN2100_LIBRARY, Settings(), "Yek/Prf3/Mark.Dat", "pipe", marker},
      {LQN2000_LIBRARY, dir_ / "settings2000", "Yek/Prf3/Frm/LQN20003.DAT", "",
       "lqnhost: the overlay file Yek/Prf3/Frm/LQN20003.DAT is not printed: it is missing or not a regular file\n"},
  };
  for (const Case& c : cases) {
    const std::string file = c.settings + "/" + c.file;
    const std::string kept = TempFolder::ReadFile(file);
    fs::remove(file);
    if (c.in == "folder") fs::create_directory(file);
    if (c.in == "pipe") {
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    }
    const ProgramOutcome r = Host({"-o", dir_ / "x.pdf", "--pages", "3", "--sheets", "1", "--settings", c.settings,
                                   c.library, DataSet()});
    EXPECT_EQ(r.status, 0) << c.file << " " << c.in << ": " << r.err;
    EXPECT_EQ(r.err, c.said) << c.file << " " << c.in;
    EXPECT_TRUE(fs::exists(dir_ / "x.pdf")) << c.file << " " << c.in;
    fs::remove(file);
    TempFolder::WriteFile(file, kept);
  }
}

// A data set above the size a data set may hold is refused before it is
// read, and a text longer than any a data set holds as soon as that much of
// it was read; neither is held in memory whole.
TEST_F(HostileJob, HugeDataSetsAndTextsAreRefusedUnread) {
  const std::string sparse = dir_ / "project/Data/K001/sparse.json";
  std::ofstream(sparse) << "{}";
  fs::resize_file(sparse, (std::uintmax_t{256} << 20) + 1);  // a hole: no disk taken
  std::string text = dir_.Read("project/Data/K001/earthwork.json");
  ReplaceOnce(text, Utf8(u8"山田 太郎"), std::string(size_t{48} << 20, 'x'));
  dir_.Write("project/Data/K001/long.json", text);
  struct Case {
    std::string set, message;
  };
  const Case cases[] = {
      {sparse, sparse + ": the file holds 268435457 bytes, more than the 268435456 bytes (256 MiB) a data set may hold"},
      {dir_ / "project/Data/K001/long.json",
       (dir_ / "project/Data/K001/long.json") + ": the text that begins at byte 74 is longer than the 4096 bytes any "
                                                 "text of a data set takes"},
  };
  for (const Case& c : cases) {
    const BoundedOutcome r = RunBounded(LQN_HOST_PROGRAM, {"-o", dir_ / "x.pdf", LQN2100_LIBRARY, c.set}, {},
                                        run_ / "out.txt", run_ / "err.txt", kProgramTimeLimitSeconds, 1L << 20);
    EXPECT_EQ(r.status, 1) << c.set;
    EXPECT_EQ(run_.Read("err.txt"), "lqnhost: " + c.message + "\n");
    // The 48 MiB text is read once, never copied.
    EXPECT_LT(r.peakKiB, RunBounded(LQN_HOST_PROGRAM, {"--version"}, {}, run_ / "out.txt", run_ / "err.txt", 60, 1L << 20)
                                 .peakKiB +
                             (80L << 10))
        << c.set;
  }
}

// A file the job reads whole that holds more than a file of its kind may is
// refused by its name as given and its kind's bound, before it is copied
// into the host folder or read: a file of the project, of the settings or
// the registry file, and a user file or a project file in a kept host folder.
TEST_F(HostileJob, HugeFilesOfEveryKindAreRefusedUncopied) {
  const std::string host = dir_ / "host";
  ASSERT_EQ(Print(dir_ / "x.pdf", "1", DataSet(), {"--settings", Settings(), "--host-folder", host}).status, 0);
  fs::remove(dir_ / "x.pdf");
  constexpr std::uintmax_t kMiB = std::uintmax_t{1} << 20;
  struct Case {
    std::string file;
    std::uintmax_t bound;
    const char* kind;
  };
  const Case cases[] = {
      {Settings() + "/Yek/Prf3/Sys/LQN21003.ini", 16 * kMiB, "a settings file"},
      {Settings() + "/Yek/Prf3/Frm/LQN21008.DAT", 16 * kMiB, "an overlay file"},
      {dir_ / "project/Data/K001/earthwork.INI", 16 * kMiB, "a settings file"},
      {dir_ / "project/EInkan/EInkan.EIL", 4 * kMiB, "a seal register"},
      {dir_ / "project/EInkan/SHONIN.INB", 16 * kMiB, "a seal file"},
      {dir_ / "project/KOJ/Def/KOJSET.SET", 16 * kMiB, "a project file"},
      {dir_ / "project/KOJ/Def/BACKUP.KOJ", 16 * kMiB, "a project file"},
      {dir_ / "project/Data/K001.KOJ", 16 * kMiB, "a project file"},
      {dir_ / Utf8(u8"project/Data/略図/earthwork.Rk1"), 64 * kMiB, "a sketch file"},
      {dir_ / "registry.txt", 16 * kMiB, "the registry file"},
      {host + "/Yek/Prf3/Usr/LQN21004.ini", 16 * kMiB, "a settings file"},
      {host + "/Data/K001.KOJ", 16 * kMiB, "a project file"},
      {host + "/KOJ/Def/KOJSET.SET", 16 * kMiB, "a project file"},
  };
  for (const Case& c : cases) {
    const std::string kept = TempFolder::ReadFile(c.file);
    fs::resize_file(c.file, c.bound + 1);  // a hole: no disk taken
    const ProgramOutcome r = Print(dir_ / "x.pdf", "1", DataSet(), {"--settings", Settings(), "--host-folder", host});
    EXPECT_EQ(r.status, 1) << c.file;
    EXPECT_EQ(r.err, "lqnhost: " + c.file + ": the file holds " + std::to_string(c.bound + 1) +
                         " bytes, more than the " + std::to_string(c.bound) + " bytes (" +
                         std::to_string(c.bound / kMiB) + " MiB) " + c.kind + " may hold\n");
    EXPECT_FALSE(fs::exists(dir_ / "x.pdf")) << c.file;
    // Nothing of it was copied (the outside libraries aside).
    for (auto it = fs::recursive_directory_iterator(host); it != fs::recursive_directory_iterator(); ++it) {
      if (it->path().filename() == "Common Files") it.disable_recursion_pending();
      if (it->is_regular_file() && it->path() != c.file) {
        EXPECT_LT(it->file_size(), kMiB) << it->path();
      }
    }
    TempFolder::WriteFile(c.file, kept);
  }
}

// A project below folders whose names code page 932 cannot write prints
// whole with both plug-ins, as the same project below plain names does; a
// host folder or a data set name there ends the job naming it as written.
TEST_F(HostileJob, AProjectBelowNamesWithoutACodePage932FormPrintsWhole) {
  const std::string foreign = Utf8(u8"josé/été \U0001F600𠮷");
  CopyProject(foreign);
  struct Plugin {
    std::string library, settings, pages;
  };
  const Plugin plugins[] = {{LQN2100_LIBRARY, LQN2100_SETTINGS, "1-3"}, {LQN2000_LIBRARY, LQN2000_SETTINGS, "3-5"}};
  for (const Plugin& p : plugins) {
    const auto print = [&](const std::string& project, const std::string& pdf) {
      return Host({"-o", pdf, "--pages", p.pages, "--sheets", "1", "--settings", p.settings, p.library,
                   DataSet("earthwork.json", project)});
    };
    const ProgramOutcome plain = print("project", dir_ / "plain.pdf");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.err, "");
    const ProgramOutcome r = print(foreign, dir_ / "foreign.pdf");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(dir_.Read("foreign.pdf"), dir_.Read("plain.pdf")) << p.library;
  }
  const std::string tmp = dir_ / Utf8(u8"tmp/josé");
  fs::create_directories(tmp);
  setenv("TMPDIR", tmp.c_str(), 1);
  const ProgramOutcome host = Print(dir_ / "x.pdf", "1", DataSet());
  EXPECT_EQ(host.status, 1);
  EXPECT_EQ(host.err, "lqnhost: the temporary folder TMPDIR=" + tmp +
                          " has a name that code page 932, in which the plug-ins take paths, cannot write\n");
  EXPECT_TRUE(fs::is_empty(tmp));
  setenv("TMPDIR", (dir_ / "tmp").c_str(), 1);

  fs::rename(dir_ / "project/Data/K001", dir_ / Utf8(u8"project/Data/été"));
  const std::string set = dir_ / Utf8(u8"project/Data/été/earthwork.json");
  const ProgramOutcome named = Print(dir_ / "x.pdf", "1", set);
  EXPECT_EQ(named.status, 1);
  const std::string folder = dir_ / Utf8(u8"project/Data/été");
  EXPECT_EQ(named.err, "lqnhost: the folder of the data set " + folder +
                           " has a name that code page 932, in which the plug-ins take paths, cannot write\n");
  EXPECT_FALSE(fs::exists(dir_ / "x.pdf"));

  // Any other fault names such a path as written, too.
  const std::string damaged = dir_ / (foreign + "/Data/K001/damaged.json");
  TempFolder::WriteFile(damaged, "{");
  ASSERT_EQ(::mkfifo((dir_ / (foreign + "/registry")).c_str(), 0600), 0);
  struct Fault {
    std::string set, registry, message;
  };
  const Fault faults[] = {
      {damaged, dir_ / "registry.txt", damaged + ": not valid JSON"},
      {DataSet("earthwork.json", foreign), dir_ / (foreign + "/registry"),
       "cannot read " + (dir_ / (foreign + "/registry")) + ": not a regular file\n"},
  };
  for (const Fault& f : faults) {
    setenv("LQN_REGISTRY", f.registry.c_str(), 1);
    const ProgramOutcome r = Print(dir_ / "x.pdf", "1", f.set);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.find("lqnhost: " + f.message), 0u) << r.err;
  }
}

}  // namespace
