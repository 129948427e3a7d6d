/*
 * Checks uninst::AdjustUninstallEntries on the fixture's registry and drive folders. Each test
 * builds uninstall entries, and sometimes a list file of names, then runs the adjuster through
 * Adjust, which returns what the adjuster wrote to its error stream. The test then compares the
 * entries left under the uninstall key, those under the moved key, and the folders made below the
 * drive root. FixedCurrent rebuilds the current entry "Cur" on every call, so one test can loop
 * over many values. FailingMoves makes one chosen move throw, which drives the adjuster's failure
 * path.
 */
#include "tools/UninstAdjust/AdjustUninstallEntries.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "tests/tools/UninstAdjust/UninstallFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace uninst_test;
using uninst::kPublisherName;

// A registry whose moves fail from the given one on (counted from 1).
class FailingMoves : public uninst::TLocalMachineRegistry {
public:
  // failing counts from 1. With 2, the first move goes through and the second throws, and 0 never
  // throws because the count only rises from 1.
  explicit FailingMoves(int failing) : failing_(failing) {}
  // The count rises before the check, so the failing call is counted too. It throws before the
  // base class moves anything, which leaves that key in place.
  void MoveKey(std::string_view oldName, std::string_view newName) override {
    if (++moves_ == failing_) throw rtl::ERegistryException("the store refused the move");
    TLocalMachineRegistry::MoveKey(oldName, newName);
  }

private:
  int failing_;
  int moves_ = 0;
};

// Adds to UninstallFixture helpers that run the adjuster and read back its error output.
class AdjustUninstallEntries : public UninstallFixture {
protected:
  // Runs the adjuster; what it wrote on its error stream, and in done what it returned.
  static std::string Adjust(const std::vector<std::string>& params, uninst::TUninstallRegistry& registry,
                            bool* done = nullptr) {
    // A temporary file takes the adjuster's error output so it can be read back. After the call,
    // ftell gives the number of bytes written, and rewind returns to the start to read them.
    std::FILE* err = std::tmpfile();
    const bool result = uninst::AdjustUninstallEntries(params, registry, err);
    if (done) *done = result;
    std::string text(static_cast<size_t>(std::ftell(err)), '\0');
    std::rewind(err);
    // The string is trimmed to what fread actually returned, so a short read leaves no trailing
    // zero bytes.
    text.resize(std::fread(text.data(), 1, text.size(), err));
    std::fclose(err);
    return text;
  }
  // Builds a plain local-machine registry for the tests that inject no failing moves.
  static std::string Adjust(const std::vector<std::string>& params, bool* done = nullptr) {
    uninst::TLocalMachineRegistry registry;
    return Adjust(params, registry, done);
  }
  // Runs the adjuster for the current entry "Cur" of the product.
  static Values FixedCurrent(const std::vector<std::pair<std::string, std::string>>& values) {
    // Deleting the key first means each call starts from only the given values, so nothing from an
    // earlier case carries over.
    rtl::TRegistry(rtl::HKEY_LOCAL_MACHINE).DeleteKey(std::string("\\") + uninst::kUninstallKey + "Cur");
    // ProductGuid is set to kGuid so the entry counts as one of the product's, which it must be to
    // be fixed rather than refused.
    std::vector<std::pair<std::string, std::string>> all{{"ProductGuid", kGuid}};
    all.insert(all.end(), values.begin(), values.end());
    AddEntry("Cur", all);
    // Any error text fails the case, so every case here must go through cleanly.
    EXPECT_EQ(Adjust({kGuid, "Cur"}), "");
    return Uninstall()["Cur"];
  }
};

// The cut is at the first underscore, so "Product_1.2_b" gives "Product", and a leading underscore
// leaves an empty name. The double-byte cases check that the search goes by character rather than
// by byte, which would otherwise cut inside ダ.
TEST_F(AdjustUninstallEntries, CutsTheDisplayNameAtItsFirstUnderscore) {
  struct Case {
    std::string in, out;
  };
  // "ダ" is 83 5F: its trail byte is no underscore.
  const Case cases[] = {
      {"Product_1.2", "Product"},
      {"Product_1.2_b", "Product"},
      {"Product", "Product"},
      {"_1.2", ""},
      {"ダム_1.0", "ダム"},
      {"ダム", "ダム"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(FixedCurrent({{"DisplayName", c.in}})["DisplayName"], c.out);
  }
}

// The whole value set is compared, so the adjuster must not add even an empty DisplayName.
TEST_F(AdjustUninstallEntries, AMissingDisplayNameIsNotWritten) {
  EXPECT_EQ(FixedCurrent({{"Comments", "x"}}), (Values{{"Comments", "x"}, {"ProductGuid", kGuid}}));
}

// Doubled backslashes collapse, a trailing one is dropped, and "\InsLocation" is appended. The
// folder is made below the drive root, with "C:" mapped to a "C" folder. The ".." case keeps its
// dots in the registry text, but on disk "D:\..\..\x" resolves to D/x/InsLocation without climbing
// above the drive.
TEST_F(AdjustUninstallEntries, TheInstallLocationBecomesItsInsLocationFolder) {
  struct Case {
    std::string in, out, folderUtf8;
  };
  const Case cases[] = {
      {"C:\\Prog\\\\X", "C:\\Prog\\X\\InsLocation", "C/Prog/X/InsLocation"},
      {"C:\\Prog\\X\\", "C:\\Prog\\X\\InsLocation", "C/Prog/X/InsLocation"},
      {"C:\\表\\\\X", "C:\\表\\X\\InsLocation", Utf8(u8"C/表/X/InsLocation")},
      {"C:\\表", "C:\\表\\InsLocation", Utf8(u8"C/表/InsLocation")},
      {"D:\\..\\..\\x", "D:\\..\\..\\x\\InsLocation", "D/x/InsLocation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(FixedCurrent({{"InstallLocation", c.in}})["InstallLocation"], c.out);
    EXPECT_TRUE(fs::is_directory(Drive(c.folderUtf8)));
  }
  // Nothing was made beside the drive root.
  for (const auto& entry : fs::directory_iterator(dir_.path()))
    EXPECT_TRUE(entry.path().filename() == "drives" || entry.path().filename() == "program" ||
                entry.path().filename().string().starts_with("registry.txt"))
        << entry.path();
}

// The leading double backslash of a network path survives the collapsing. No folder is made either
// in the drive sandbox or at the matching path on the real file system.
TEST_F(AdjustUninstallEntries, ANetworkLocationKeepsItsServerAndMakesNoFolder) {
  EXPECT_EQ(FixedCurrent({{"InstallLocation", "\\\\srv\\share\\X"}})["InstallLocation"],
            "\\\\srv\\share\\X\\InsLocation");
  EXPECT_TRUE(fs::is_empty(dir_ / "drives"));
  EXPECT_FALSE(fs::exists("/srv/share"));
}

// An empty location does not become "\InsLocation", and it creates no folder.
TEST_F(AdjustUninstallEntries, AnEmptyInstallLocationIsLeftAlone) {
  EXPECT_EQ(FixedCurrent({{"InstallLocation", ""}})["InstallLocation"], "");
  EXPECT_TRUE(fs::is_empty(dir_ / "drives"));
}

// Only an empty value, or the name in the second and third cases in any single-byte letter case,
// becomes kPublisherName. A longer name, or the same letters in full width, stays as it was.
TEST_F(AdjustUninstallEntries, OnlyAnEmptyOrOwnPublisherIsReplaced) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"Other", "Other"},
      {"", kPublisherName},
      {"varlo", kPublisherName},
      {"VarLo", kPublisherName},
      {"Varlo Inc.", "Varlo Inc."},
      {"ｖａｒｌｏ", "ｖａｒｌｏ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(FixedCurrent({{"Publisher", c.in}})["Publisher"], c.out);
  }
  // An entry that has no Publisher value does not get one added.
  EXPECT_EQ(FixedCurrent({{"DisplayName", "P"}}).count("Publisher"), 0u);
}

// Old and Older carry kGuid and are not current, so they move. Foreign, Lower and NoGuid stay
// because their GUIDs differ or are missing. Each entry moves to "<n>_<name>" with the lowest free
// n: Old goes to 0_Old, but 0_Older and 1_Older are taken, so Older goes to 2_Older. The unrelated
// 0_Other is left alone.
TEST_F(AdjustUninstallEntries, EarlierEntriesOfTheProductMoveToTheFirstFreeNumber) {
  AddProductEntry("Cur");
  AddProductEntry("Old");
  AddProductEntry("Older");
  AddEntry("Foreign", {{"ProductGuid", kOtherGuid}});
  AddEntry("Lower", {{"ProductGuid", "{5d3a1c2e-7b44-4e1f-9a6b-0c8d2e4f6a10}"}});
  AddEntry("NoGuid", {{"DisplayName", "x"}});
  AddMovedEntry("0_Older");
  AddMovedEntry("1_Older");
  AddMovedEntry("0_Other");

  EXPECT_EQ(Adjust({kGuid, "Cur"}), "");
  EXPECT_EQ(Names(Uninstall()), (std::vector<std::string>{"Cur", "Foreign", "Lower", "NoGuid"}));
  const Entries moved = Moved();
  EXPECT_EQ(Names(moved), (std::vector<std::string>{"0_Old", "0_Older", "0_Other", "1_Older", "2_Older"}));
  // A moved entry keeps its values unchanged; only the current entry gets the publisher fix.
  EXPECT_EQ(moved.at("0_Old"), (Values{{"DisplayName", "Old"}, {"ProductGuid", kGuid}, {"Publisher", "Varlo"}}));
  EXPECT_EQ(moved.at("2_Older").at("DisplayName"), "Older");
  EXPECT_EQ(Uninstall()["Cur"]["Publisher"], kPublisherName);
}

// The whole subtree moves: the nested Sub\Deeper value can be read under the moved key, and the
// old key is gone.
TEST_F(AdjustUninstallEntries, EntriesMoveWithTheirSubKeys) {
  AddProductEntry("Cur");
  AddProductEntry("Old");
  AddEntry("Old\\Sub\\Deeper", {{"x", "1"}});
  Adjust({kGuid, "Cur"});
  rtl::TRegistry reg(rtl::HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(reg.OpenKey(std::string(uninst::kMovedUninstallKey) + "0_Old\\Sub\\Deeper", false));
  EXPECT_EQ(reg.ReadString("x"), "1");
  EXPECT_FALSE(reg.KeyExists(std::string("\\") + uninst::kUninstallKey + "Old"));
}

// List lines may end in CRLF or LF, and names match in any letter case. A listed entry moves
// whatever its GUID, even the current one. A listed name with no entry, such as Missing, is
// skipped without any error text. Kept is neither listed nor the product's, so it stays.
TEST_F(AdjustUninstallEntries, ListedNamesMoveWhateverTheirGuidInAnyLetterCase) {
  AddProductEntry("Cur");
  AddEntry("Foreign", {{"ProductGuid", kOtherGuid}});
  AddEntry("Plain", {});
  AddEntry("Kept", {{"ProductGuid", kOtherGuid}});
  WriteListFile("FOREIGN\r\nplain\ncUR\r\nMissing\r\n");
  EXPECT_EQ(Adjust({kGuid, "Cur"}), "");
  EXPECT_EQ(Names(Uninstall()), (std::vector<std::string>{"Kept"}));
  const Entries moved = Moved();
  EXPECT_EQ(Names(moved), (std::vector<std::string>{"0_Cur", "0_Foreign", "0_Plain"}));
  // The current entry moved as it was, without the fix.
  EXPECT_EQ(moved.at("0_Cur").at("Publisher"), "Varlo");
}

// "ア" is 83 41 and "ヂ" 83 61: only single-byte letters fold together.
TEST_F(AdjustUninstallEntries, ListedNamesFoldOnlySingleByteLetters) {
  // A byte-wise case fold would treat ヂプリ as アプリ. Only 表計算a, which differs from its listed line in
  // a single-byte letter, should match and move.
  AddEntry("アプリ", {});
  AddEntry("表計算a", {});
  WriteListFile("ヂプリ\r\n表計算A\r\n");
  Adjust({kGuid, "Cur"});
  EXPECT_EQ(Names(Uninstall()), (std::vector<std::string>{"アプリ"}));
  EXPECT_EQ(Names(Moved()), (std::vector<std::string>{"0_表計算a"}));
}

// Double-byte names move byte for byte behind the "0_" prefix and keep their values. The
// underscore in ダム_1 does not split the name.
TEST_F(AdjustUninstallEntries, DoubleByteKeyNamesMoveIntact) {
  AddProductEntry("Cur");
  AddProductEntry("表ソフト");
  AddProductEntry("ダム_1");
  Adjust({kGuid, "Cur"});
  EXPECT_EQ(Names(Uninstall()), (std::vector<std::string>{"Cur"}));
  EXPECT_EQ(Names(Moved()), (std::vector<std::string>{"0_ダム_1", "0_表ソフト"}));
  EXPECT_EQ(Moved().at("0_表ソフト").at("DisplayName"), "表ソフト");
}

// Key names match without regard to letter case, as the store names keys;
// the GUID compares exactly.
TEST_F(AdjustUninstallEntries, TheCurrentNameMatchesInAnyLetterCaseTheGuidExactly) {
  // Both spellings find Cur, so it is fixed and not moved as an earlier entry. Lower stays because
  // GUIDs must match exactly. On the second run Cur2 has already moved, so nothing more changes.
  AddProductEntry("Cur");
  AddProductEntry("Cur2");
  AddEntry("Lower", {{"ProductGuid", "{5d3a1c2e-7b44-4e1f-9a6b-0c8d2e4f6a10}"}});
  for (const char* current : {"cur", "CUR"}) {
    bool done = false;
    EXPECT_EQ(Adjust({kGuid, current}, &done), "") << current;
    EXPECT_TRUE(done) << current;
  }
  EXPECT_EQ(Names(Uninstall()), (std::vector<std::string>{"Cur", "Lower"}));
  EXPECT_EQ(Uninstall()["Cur"]["Publisher"], kPublisherName);
  EXPECT_EQ(Names(Moved()), (std::vector<std::string>{"0_Cur2"}));
}

// A current name that is no entry of the product, nor a listed one, would
// move the current installation's own entry away: none of the product's
// entries moves, the listed ones still do, and the run fails with one line.
TEST_F(AdjustUninstallEntries, ANameThatIsNoEntryOfTheProductMovesNoneOfItsEntries) {
  // The three names are a missing key, another product's entry, and a prefix of "Cur", which must
  // not match it. Deleting Software at the start of each case rebuilds the registry, so Listed
  // moves to 0_Listed every time.
  for (const char* current : {"Gone", "Foreign", "Cu"}) {
    SCOPED_TRACE(current);
    rtl::TRegistry(rtl::HKEY_LOCAL_MACHINE).DeleteKey("\\Software");
    AddProductEntry("Cur");
    AddProductEntry("Old");
    AddEntry("Foreign", {{"ProductGuid", kOtherGuid}});
    AddEntry("Listed", {});
    WriteListFile("Listed\r\n");
    const Entries before = Uninstall();
    bool done = true;
    EXPECT_EQ(Adjust({kGuid, current}, &done),
              std::string("UninstAdjust: Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + current +
                  " is no uninstall entry of the product " + kGuid + ": none of its entries was moved\n");
    EXPECT_FALSE(done);
    Entries kept = before;
    kept.erase("Listed");
    EXPECT_EQ(Uninstall(), kept);
    EXPECT_EQ(Names(Moved()), (std::vector<std::string>{"0_Listed"}));
  }
}

// A listed name that is the current installation's moves, and the run succeeds.
TEST_F(AdjustUninstallEntries, AListedCurrentNameIsAnEntry) {
  // Listing the current name moves it even though it would otherwise only be fixed, and done stays
  // true.
  AddProductEntry("Cur");
  AddProductEntry("Old");
  WriteListFile("CUR\r\n");
  bool done = false;
  EXPECT_EQ(Adjust({kGuid, "Cur"}, &done), "");
  EXPECT_TRUE(done);
  EXPECT_EQ(Names(Moved()), (std::vector<std::string>{"0_Cur", "0_Old"}));
}

// A file where the install folder should be: the entry keeps every value,
// the failure is said, and the product's earlier entries still move.
TEST_F(AdjustUninstallEntries, AnInstallFolderThatCannotBeMadeLeavesTheEntryAsItWas) {
  // A file at C/Prog/X blocks the folder, so none of Cur's values is fixed, the empty DisplayName
  // and Publisher included, while Old still moves.
  TempFolder::WriteFile(Drive("C/Prog/X"), "a file in the way");
  AddEntry("Cur", {{"ProductGuid", kGuid},
                   {"DisplayName", "Product_1.2"},
                   {"InstallLocation", "C:\\Prog\\X"},
                   {"Publisher", ""}});
  AddProductEntry("Old");
  const Values before = Uninstall()["Cur"];
  bool done = true;
  EXPECT_EQ(Adjust({kGuid, "Cur"}, &done),
            "UninstAdjust: Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Cur was left as it was: cannot "
            "make the folder C:\\Prog\\X\\InsLocation\n");
  EXPECT_FALSE(done);
  EXPECT_EQ(Uninstall(), (Entries{{"Cur", before}}));
  EXPECT_EQ(Names(Moved()), (std::vector<std::string>{"0_Old"}));
  EXPECT_EQ(TempFolder::ReadFile(Drive("C/Prog/X")), "a file in the way");
}

// An installer's retry runs again: a location that already ends in the
// install folder is kept as it stands, and its folder made when missing.
TEST_F(AdjustUninstallEntries, ALocationEndingInTheInstallFolderIsKept) {
  // The InsLocation suffix is matched as a whole last component, in any letter case, after
  // collapsing and trailing backslashes. The value itself is kept exactly as written, doubled and
  // trailing backslashes included.
  struct Case {
    std::string in, folderUtf8;
  };
  const Case cases[] = {
      {"C:\\Prog\\X\\InsLocation", "C/Prog/X/InsLocation"},
      {"C:\\Prog\\\\Y\\inslocation\\", "C/Prog/Y/inslocation"},
      {"C:\\表\\InsLocation", Utf8(u8"C/表/InsLocation")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(FixedCurrent({{"InstallLocation", c.in}})["InstallLocation"], c.in);
    EXPECT_TRUE(fs::is_directory(Drive(c.folderUtf8)));
    EXPECT_FALSE(fs::exists(Drive(c.folderUtf8 + "/InsLocation")));
  }
  // Another folder whose name merely ends in it still gets the sub-folder.
  EXPECT_EQ(FixedCurrent({{"InstallLocation", "C:\\MyInsLocation"}})["InstallLocation"],
            "C:\\MyInsLocation\\InsLocation");
  // Run twice: the second run changes nothing.
  FixedCurrent({{"InstallLocation", "C:\\Twice"}});
  // RegistryText reads the registry file, so an equal text after the second run means that run
  // wrote nothing.
  const std::string once = RegistryText();
  EXPECT_EQ(Adjust({kGuid, "Cur"}), "");
  EXPECT_EQ(RegistryText(), once);
  EXPECT_FALSE(fs::exists(Drive("C/Twice/InsLocation/InsLocation")));
}

// With no parameters or only the GUID, the adjuster writes no error and changes nothing, not even
// the listed Old. Deleting registry.txt and running again shows the file is not recreated.
TEST_F(AdjustUninstallEntries, FewerThanTwoArgumentsReadNoRegistry) {
  AddProductEntry("Old");
  WriteListFile("Old\r\n");
  const std::string before = RegistryText();
  for (const std::vector<std::string>& params : {std::vector<std::string>{}, std::vector<std::string>{kGuid}})
    EXPECT_EQ(Adjust(params), "");
  EXPECT_EQ(RegistryText(), before);
  fs::remove(dir_ / "registry.txt");
  Adjust({kGuid});
  EXPECT_FALSE(fs::exists(dir_ / "registry.txt"));
}

// With only the moved key present, the run reports some error, returns false and leaves the
// registry text unchanged.
TEST_F(AdjustUninstallEntries, AMissingUninstallKeyChangesNothing) {
  AddMovedEntry("0_Old");
  const std::string before = RegistryText();
  bool done = true;
  EXPECT_NE(Adjust({kGuid, "Cur"}, &done), "");
  EXPECT_FALSE(done);
  EXPECT_EQ(RegistryText(), before);
}

// B's ProductGuid is an integer, so the exception escapes AdjustUninstallEntries instead of
// becoming a line of error text, and its message names both the key and the value. A is fixed
// first, since it is reached before B. No entry moves, so C and D stay.
TEST_F(AdjustUninstallEntries, ANonStringGuidEndsTheScanKeepingEarlierChanges) {
  AddEntry("A", {{"ProductGuid", kGuid}, {"DisplayName", "A_1"}});
  AddEntry("B", {});
  AddProductEntry("C");
  AddProductEntry("D");
  {
    rtl::TRegistry reg(rtl::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(std::string(uninst::kUninstallKey) + "B", false));
    reg.WriteInteger("ProductGuid", 7);
  }
  try {
    Adjust({kGuid, "A"});
    FAIL() << "no error";
  } catch (const rtl::ERegistryException& e) {
    EXPECT_NE(e.Message.find("Uninstall\\B"), std::string::npos) << e.Message;
    EXPECT_NE(e.Message.find("ProductGuid"), std::string::npos) << e.Message;
  }
  EXPECT_EQ(Uninstall()["A"]["DisplayName"], "A");
  EXPECT_EQ(Names(Uninstall()), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_TRUE(Moved().empty());
}

// Old1 moves, Old2 throws, and the run stops with one line carrying the exception text and returns
// false. Old3 is not moved even though its move would have gone through.
TEST_F(AdjustUninstallEntries, AFailedMoveEndsTheMovesWithOneLineAndFails) {
  for (const char* key : {"Cur", "Old1", "Old2", "Old3"}) AddProductEntry(key);
  FailingMoves registry(2);
  bool done = true;
  const std::string err = Adjust({kGuid, "Cur"}, registry, &done);
  EXPECT_EQ(err,
            "UninstAdjust: Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Old2 was not moved: "
            "the store refused the move\n");
  EXPECT_FALSE(done);
  EXPECT_EQ(Names(Uninstall()), (std::vector<std::string>{"Cur", "Old2", "Old3"}));
  EXPECT_EQ(Names(Moved()), (std::vector<std::string>{"0_Old1"}));
}

}  // namespace
