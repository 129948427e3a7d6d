/*
 * These tests cover TTreeIni, which reads ini text into a tree of sections. A header's leading
 * spaces give its depth, and lines before the first header belong to the tree itself. Section
 * lookup ignores case and walks "\"-separated paths by character. LoadFromFile merges, merges only
 * into modified sections, replaces or adopts a file, by mode 0 to 3 as the tests show. A modified
 * tree rewrites its file when destroyed, packed for .tin and as text otherwise, so tests that must
 * leave a file untouched call SetModified(false). The last tests cover TPrfTreeIni layering
 * through SelectIniFile and ReadVisible.
 */
#include "lib/foundation/TreeIni.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "lib/foundation/PrfTreeIni.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "tests/support/TempFolder.h"

namespace {


// Converts a temp path to the Windows form that TTreeIni takes.
std::string WinPath(const TempFolder& dir, std::string_view name) { return rtl::FromLinuxPath(dir / name); }

std::string Joined(const rtl::TStringList& lines) { return lines.Text(); }

TEST(TreeIni, ParsesNestedSectionsByIndentation) {
  TTreeIni tree;
  // "[S]" is depth 1, " [T]" one space deeper becomes S's child at depth 2, and "[U]" goes back to
  // the top. a=1 stays on the tree itself.
  tree.ReplaceLines(rtl::TStringList{"a=1", "[S]", "x=1", " [T]", "y=2", "[U]"});
  ASSERT_EQ(tree.Count(), 2);
  TTreeIniItem* s = tree.FindChild("s");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Joined(s->Lines), "x=1\r\n");
  ASSERT_EQ(s->Count(), 1);
  EXPECT_EQ(s->Child(0)->Name, "T");
  EXPECT_EQ(s->Child(0)->Depth, 2);
  EXPECT_EQ(s->Child(0)->GetPath(), "\\S\\T");
  EXPECT_EQ(Joined(s->Child(0)->Lines), "y=2\r\n");
  ASSERT_NE(tree.FindChild("U"), nullptr);
  EXPECT_EQ(tree.FindChild("U")->Depth, 1);
  tree.SetModified(true);
  // On output, nested headers and their keys are indented one space per level below the top, and
  // each section ends with a blank line.
  EXPECT_EQ(Joined(tree.GetValues()), "a=1\r\n[S]\r\nx=1\r\n\r\n [T]\r\n y=2\r\n\r\n");
}

TEST(TreeIni, HeaderWithoutANameKeepsTheSectionsLines) {
  TTreeIni tree;
  // A header with no name opens no child, so y=2 is added to S's own lines.
  tree.ReplaceLines(rtl::TStringList{"[S]", "x=1", " []", "y=2"});
  EXPECT_EQ(Joined(tree.GetSection("S")), "x=1\r\ny=2\r\n");
  EXPECT_EQ(tree.FindChild("S")->Count(), 0);
}

TEST(TreeIni, IndentedFirstHeaderIsTopLevel) {
  TTreeIni tree;
  // The first header has no section above it, so its two leading spaces still give depth 1 under
  // the tree.
  tree.ReplaceLines(rtl::TStringList{"  [A]", "k=v", "[B]"});
  TTreeIniItem* a = tree.FindChild("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Depth, 1);
  EXPECT_EQ(a->Parent, &tree);
  EXPECT_NE(tree.FindChild("B"), nullptr);
}

TEST(TreeIni, MergeLoadingSetsValuesAndAddsOtherLinesOnce) {
  TempFolder dir;
  dir.Write("base.ini", "[S]\r\nx=1\r\nplain\r\n");
  dir.Write("more.ini", "[s]\r\nx=5\r\nplain\r\nother\r\n[N]\r\nn=1\r\n");
  TTreeIni tree(WinPath(dir, "base.ini"));
  // Loading twice sets x to 5 and adds "plain" and "other" only once. The section [s] is matched
  // to S regardless of case, and the new section N is added.
  tree.LoadFromFile(WinPath(dir, "more.ini"), 0);
  tree.LoadFromFile(WinPath(dir, "more.ini"), 0);
  EXPECT_EQ(Joined(tree.GetSection("S")), "x=5\r\nplain\r\nother\r\n");
  EXPECT_EQ(tree.ReadString("N", "n", ""), "1");
  EXPECT_TRUE(tree.Modified());
  tree.SetModified(false);  // keep base.ini as it is
}

TEST(TreeIni, MergeIntoModifiedSectionsOnly) {
  TempFolder dir;
  dir.Write("base.ini", "[A]\r\nx=1\r\n[B]\r\ny=1\r\n");
  dir.Write("more.ini", "[A]\r\nx=2\r\n[B]\r\ny=2\r\n");
  TTreeIni tree(WinPath(dir, "base.ini"));
  tree.GetSection("B").WriteString("z", "0");
  // Mode 1 merges only into B, the one section changed by WriteString, so A keeps x=1.
  tree.LoadFromFile(WinPath(dir, "more.ini"), 1);
  EXPECT_EQ(tree.ReadString("A", "x", ""), "1");
  EXPECT_EQ(tree.ReadString("B", "y", ""), "2");
  tree.SetModified(false);
}

TEST(TreeIni, ReplaceLoadingDropsTheOldTree) {
  TempFolder dir;
  dir.Write("one.ini", "[A]\r\nx=1\r\n");
  dir.Write("two.ini", "[B]\r\ny=1\r\n");
  TTreeIni tree(WinPath(dir, "one.ini"));
  // Mode 2 drops A but keeps the old FileName, so saving would still go to one.ini.
  tree.LoadFromFile(WinPath(dir, "two.ini"), 2);
  EXPECT_EQ(tree.FindChild("A"), nullptr);
  EXPECT_EQ(tree.ReadString("B", "y", ""), "1");
  EXPECT_EQ(tree.FileName, WinPath(dir, "one.ini"));

  // Adopting a file under another name keeps the tree modified.
  tree.LoadFromFile(WinPath(dir, "two.ini"), 3);
  EXPECT_EQ(tree.FileName, WinPath(dir, "two.ini"));
  EXPECT_EQ(tree.CurrentName, WinPath(dir, "two.ini"));
  EXPECT_TRUE(tree.Modified());
  // Loading an empty name with mode 3 leaves the tree unmodified.
  tree.LoadFromFile("", 3);
  EXPECT_FALSE(tree.Modified());
}

const char kSettings[] =
    "; kept as written\r\n"
    "top = 1\r\n"
    "[Form Information]\r\n"
    "Visible=True\r\n"
    " [Child]\r\n"
    "  k = v\r\n";

TEST(TreeIni, SavesOnlyWhenModified) {
  TempFolder dir;
  dir.Write("p.ini", kSettings);
  {
    TTreeIni tree(WinPath(dir, "p.ini"));
    // The indent before "k" is dropped, but the spaces around "=" stay in the key "k " and the
    // value " v".
    EXPECT_EQ(tree.ReadString("Form Information\\Child", "k ", ""), " v");
    // Creating a missing path with GetSection and reading a bool do not count as changes, so the
    // file stays byte for byte as written.
    tree.GetSection("Nowhere\\Deeper");
    EXPECT_FALSE(tree.ReadBool("Nowhere", "Visible", false));
    EXPECT_FALSE(tree.Modified());
  }
  EXPECT_EQ(dir.Read("p.ini"), kSettings);
  {
    TTreeIni tree(WinPath(dir, "p.ini"));
    tree.GetSection("\\Form Information\\Child").WriteString("n", "2");
    EXPECT_TRUE(tree.Modified());
  }
  // The rewrite adds a blank line after each section, reindents the child's keys to one space, and
  // keeps the comment line.
  EXPECT_EQ(dir.Read("p.ini"),
            "; kept as written\r\ntop = 1\r\n[Form Information]\r\nVisible=True\r\n\r\n"
            " [Child]\r\n k = v\r\n n=2\r\n\r\n");
}

TEST(TreeIni, ClearingAChildLeavesOtherChangesStanding) {
  TempFolder dir;
  dir.Write("p.ini", kSettings);
  TTreeIni tree(WinPath(dir, "p.ini"));
  TTreeIniItem* child = tree.FindOrAddItem("Form Information\\Child");
  child->Lines.Add("x=1");
  // Clearing the child's flag clears the tree's flag, since no other section has changed. After
  // the parent section's line is deleted, clearing the child alone leaves the tree modified.
  child->SetModified(false);
  EXPECT_FALSE(tree.Modified());
  tree.GetSection("Form Information").Delete(0);
  child->SetModified(false);
  EXPECT_TRUE(tree.Modified());
  tree.SetModified(false);
}

TEST(TreeIni, DeletingASectionIsAChange) {
  TempFolder dir;
  dir.Write("p.ini", kSettings);
  {
    TTreeIni tree(WinPath(dir, "p.ini"));
    // Removing the only top section also removes its child, while the lines before the first
    // header remain.
    tree.Delete(0);
  }
  EXPECT_EQ(dir.Read("p.ini"), "; kept as written\r\ntop = 1\r\n");
}

TEST(TreeIni, RebuildingKeepsTheRootLines) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"a=1\r\n  [A]\r\nx=1\r\n", "a=1\r\n[A]\r\nx=1\r\ny=2\r\n\r\n"},
      {"a=1\r\nb=2\r\n", "a=1\r\nb=2\r\n[A]\r\ny=2\r\n\r\n"},
  };
  // A header that was indented is rewritten at depth 1 without spaces. A file with no sections
  // gets the new one after its root lines.
  for (const Case& c : cases) {
    TempFolder dir;
    dir.Write("r.ini", c.text);
    {
      TTreeIni tree(WinPath(dir, "r.ini"));
      tree.GetSection("A").Add("y=2");
    }
    EXPECT_EQ(dir.Read("r.ini"), c.expected) << c.text;
  }
}

TEST(TreeIni, PackedFilesAreWrittenRotatedAndTextFilesAsText) {
  TempFolder dir;
  TTreeIni tree;
  tree.GetSection("S").Add("k=v");
  // Both saves create Sub. Whether the file is packed is chosen by the .tin extension, and ".INI"
  // is written as text.
  tree.SaveToFile(WinPath(dir, "Sub/Settings.tin"), 2);
  tree.SaveToFile(WinPath(dir, "Sub/Settings.INI"), 2);

  std::string packed = dir.Read("Sub/Settings.tin");
  ASSERT_FALSE(packed.empty());
  // The packed form carries no plain "[S]" and reads back to the same value without being marked
  // modified.
  EXPECT_NE(packed[0], 0);  // rotation flag
  EXPECT_EQ(packed.find("[S]"), std::string::npos);
  EXPECT_EQ(dir.Read("Sub/Settings.INI"), "[S]\r\nk=v\r\n\r\n");

  TTreeIni loaded(WinPath(dir, "Sub/Settings.tin"));
  EXPECT_EQ(loaded.ReadString("S", "k", ""), "v");
  EXPECT_FALSE(loaded.Modified());
}

TEST(TreeIni, DamagedPackedFileThrows) {
  TempFolder dir;
  dir.Write("bad.tin", std::string("\x01\x05\x00\x00\x00", 5));
  // A packed file that does not decode makes the constructor throw EInOutError.
  EXPECT_THROW(TTreeIni{WinPath(dir, "bad.tin")}, rtl::EInOutError);
}

TEST(TreeIni, FindOrAddItemRenamesTheSectionItFinds) {
  TTreeIni tree;
  tree.ReplaceLines(rtl::TStringList{"[form information]", "Visible=True"});
  // Extra and trailing separators are ignored. The section found regardless of case is renamed to
  // the requested spelling, and an empty path returns the tree itself.
  TTreeIniItem* item = tree.FindOrAddItem("\\\\Form Information\\");
  EXPECT_EQ(item, tree.FindChild("FORM INFORMATION"));
  EXPECT_EQ(tree.Count(), 1);
  EXPECT_EQ(Joined(tree.GetValues()), "[Form Information]\r\nVisible=True\r\n\r\n");
  EXPECT_EQ(tree.FindOrAddItem(""), &tree);
}

TEST(TreeIni, PathsStepByCharacters) {
  TTreeIni tree;
  // "\x95\x5C" is one character whose trail byte is a backslash.
  TTreeIniItem* item = tree.FindOrAddItem("\x95\x5C\x8E\xA6\\X");
  // The backslash trail byte does not split the path, so only one child is made under the tree.
  EXPECT_EQ(item->GetPath(), "\\\x95\x5C\x8E\xA6\\X");
  EXPECT_EQ(tree.Count(), 1);
}

// A file of 200,000 sections loads in one pass: each header finds its
// section by name, not by a walk over the sections before it.
TEST(TreeIni, ManySectionsLoadAndAreFoundByName) {
  TempFolder dir;
  constexpr int kSections = 200000;
  std::string text;
  for (int i = 0; i < kSections; ++i) text += "[S" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
  text += "[s7]\r\nlater=1\r\n";
  dir.Write("many.ini", text);
  TPrfTreeIni tree(WinPath(dir, "many.ini"));
  // The later "[s7]" adds no section: it matches S7 and replaces its lines.
  ASSERT_EQ(tree.Count(), kSections);
  for (int i = 8; i < kSections; ++i) ASSERT_EQ(tree.ReadString("S" + std::to_string(i), "k", ""), std::to_string(i));
  // A section met again starts anew.
  EXPECT_EQ(Joined(*tree.FindSection("S7")), "later=1\r\n");
  // After Delete(0), S0 can no longer be found by name while S1 still can, so name lookup follows
  // deletions.
  tree.Delete(0);
  EXPECT_EQ(tree.FindSection("S0"), nullptr);
  EXPECT_NE(tree.FindSection("S1"), nullptr);
  tree.SetModified(false);
}

TEST(TreeIni, FailedSaveIsReportedNotSwallowed) {
  TempFolder dir;
  dir.Write("file", "");
  std::string name = WinPath(dir, "file/x.ini");  // a folder that cannot exist
  {
    TTreeIni tree(name);
    tree.GetSection("S").Add("k=v");
    // The path runs through a regular file, so UpdateFile throws. The destructor of the
    // still-modified tree writes "not saved" to stderr instead of throwing, which is why capturing
    // begins before the scope closes.
    EXPECT_THROW(tree.UpdateFile(), rtl::EInOutError);
    testing::internal::CaptureStderr();
  }
  EXPECT_NE(testing::internal::GetCapturedStderr().find("not saved"), std::string::npos);
}

class SelectIniFileTest : public testing::Test {
protected:
  static bool WriteLayers(const TempFolder& dir) {
    dir.Write("data.ini", "[LQN21003 Header Attribute]\r\n[LQN21000 Header Attribute]\r\n[LQN21000 Only]\r\n");
    dir.Write("LQN21000.ini", "[Plugin]\r\n");
    dir.Write("LQN21003.ini", "[Own]\r\n");
    return true;
  }

  TempFolder dir_;
  // Members initialise in declaration order, so WriteLayers creates the files before the three
  // trees load them.
  bool written_ = WriteLayers(dir_);
  TPrfTreeIni first_{WinPath(dir_, "data.ini")};
  TPrfTreeIni second_{WinPath(dir_, "LQN21000.ini")};
  TPrfTreeIni own_{WinPath(dir_, "LQN21003.ini")};
};

// The search order is own_, then second_, then first_ under a prefix. first_ is tried first with
// the prefix that matches own_'s file name, then with the one that matches second_'s. A hit
// renames the section; if nothing is found, the result is nullptr and the name stays unchanged.
TEST_F(SelectIniFileTest, PicksTheFirstLayerThatHoldsTheSection) {
  struct Case {
    const char* section;
    TPrfTreeIni* expected;
    const char* renamed;
  } cases[] = {
      {"own", &own_, "own"},
      {"PLUGIN", &second_, "PLUGIN"},
      {"header attribute", &first_, "LQN21003 header attribute"},
      {"Only", &first_, "LQN21000 Only"},
      {"Nowhere", nullptr, "Nowhere"},
  };
  for (const Case& c : cases) {
    std::string section = c.section;
    EXPECT_EQ(SelectIniFile(&first_, &second_, &own_, section), c.expected) << c.section;
    EXPECT_EQ(section, c.renamed);
  }
  std::string section = "Only";
  // With no first layer the prefixed "Only" section cannot be reached.
  EXPECT_EQ(SelectIniFile(nullptr, &second_, &own_, section), nullptr);
}

TEST(SelectIniFile, FallsBackToThePluginWideSectionOfTheFirstLayer) {
  TempFolder dir;
  dir.Write("data.ini", "[LQN21000 Header Attribute]\r\nVisible=True\r\n");
  dir.Write("LQN21000.ini", "[Form Information]\r\n");
  dir.Write("LQN21003.ini", "[Form Information]\r\n");
  TPrfTreeIni first(WinPath(dir, "data.ini")), second(WinPath(dir, "LQN21000.ini")), own(WinPath(dir, "LQN21003.ini"));
  std::string section = "Header Attribute";
  // own and second lack the section, so only the LQN21000-prefixed section of first is left.
  EXPECT_EQ(SelectIniFile(&first, &second, &own, section), &first);
  EXPECT_EQ(section, "LQN21000 Header Attribute");
}

TEST(ReadVisible, NeedsTheSectionAndDefaultsTheKey) {
  TPrfTreeIni ini;
  ini.ReplaceLines(rtl::TStringList{"[Shown]", "x=1", "[Hidden]", "Visible=False"});
  // The section name is matched regardless of case. A missing section gives false whatever the
  // default; a present section without the key gives the default. Reading never creates the
  // section.
  EXPECT_TRUE(ReadVisible(&ini, "shown", true));
  EXPECT_FALSE(ReadVisible(&ini, "Shown", false));
  EXPECT_FALSE(ReadVisible(&ini, "Hidden", true));
  EXPECT_FALSE(ReadVisible(&ini, "Missing", true));
  EXPECT_FALSE(ini.SectionExists("Missing"));
}

}  // namespace
