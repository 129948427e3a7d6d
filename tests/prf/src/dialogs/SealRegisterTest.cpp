// The seal register without its dialogs: reading and writing the register
// file, the steps add, PIN change and delete, the stored code and the ages.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/files/FileSystem.h"
#include "platform/rtl/Errors.h"
#include "prf/src/dialogs/SealRegister.h"
#include "tests/prf/src/dialogs/SealHost.h"
#include "tests/support/KilledWriter.h"

namespace {

namespace fs = std::filesystem;

// Fixture whose helpers read the register back from its file with LoadRegister, so a check sees
// what a fresh reader would see and not the list still in memory.
class SealRegister : public SealHost {
protected:
  rtl::TStringList Loaded() const {
    rtl::TStringList list;
    LoadRegister(Dat(), list);
    return list;
  }
  // Copies the list into a vector so that EXPECT_EQ can compare and print the whole contents at
  // once.
  std::vector<std::string> Lines(const rtl::TStringList& list) const { return {list.begin(), list.end()}; }
};

TEST_F(SealRegister, AMissingFileIsAnEmptyRegister) {
  EXPECT_EQ(Loaded().Count(), 0);
  EXPECT_TRUE(RegisterFileAges(Dat()).empty());
}

// Four lines hold one full three-line record plus a lone "b": SealCount gives 1, and the saved
// file puts c's three lines right after a's, with "b" gone.
TEST_F(SealRegister, ATrailingPartialRecordIsDroppedSoANewSealKeepsItsLinesTogether) {
  host_.Write("EInkan/EInkan.EIL", "a\r\na.INB\r\n100\r\nb\r\n");
  rtl::TStringList list = Loaded();
  EXPECT_EQ(SealCount(list), 1);
  AddSeal(Dat(), list, "c", "c", 5, kInitialSealHeight, SealBitmapOf(WhiteDib(2, 2)));
  SaveRegister(Dat(), list);
  EXPECT_EQ(host_.Read("EInkan/EInkan.EIL"), "a\r\na.INB\r\n100\r\nc\r\nc.INB\r\n100\r\n");
  EXPECT_EQ(SealFileLine(Loaded(), 1), "c.INB");
}

// The file is made owner-read-only first; SaveRegister must still replace its contents and leave
// it without the read-only attribute.
TEST_F(SealRegister, AReadOnlyRegisterIsWrittenAndStaysWritable) {
  host_.Write("EInkan/EInkan.EIL", "");
  fs::permissions(host_ / "EInkan/EInkan.EIL", fs::perms::owner_read);
  SaveRegister(Dat(), rtl::TStringList{"a", "a.INB", "100"});
  EXPECT_EQ(host_.Read("EInkan/EInkan.EIL"), "a\r\na.INB\r\n100\r\n");
  EXPECT_EQ(rtl::FileGetAttr(Dat().RegisterFile) & rtl::faReadOnly, 0);
}

// A name or file name holding CR or LF raises ESettingsError, leaves the list at its three lines
// and adds no file to EInkan (checked on the last line).
TEST_F(SealRegister, AddWritesTheFileAndThreeLinesAndRefusesLineBreaks) {
  rtl::TStringList list;
  AddSeal(Dat(), list, "測定", "seal", 1, kInitialSealHeight, SealBitmapOf(WhiteDib(3, 3)));
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"測定", "seal.INB", "100"}));
  EXPECT_TRUE(fs::exists(host_ / "EInkan/seal.INB"));
  for (const auto& [name, file] : {std::pair{"a\r\nb", "x"}, std::pair{"a", "x\ny"}}) {
    EXPECT_THROW(AddSeal(Dat(), list, name, file, 1, 100, SealBitmapOf(WhiteDib(3, 3))), rtl::ESettingsError);
    EXPECT_EQ(list.Count(), 3);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(host_ / "EInkan"), {}), 1);
}

TEST_F(SealRegister, APinChangeRewritesTheFileUnderTheNewCode) {
  rtl::TStringList list;
  AddSeal(Dat(), list, "a", "a", 1, 100, SealBitmapOf(WhiteDib(3, 3)));
  const std::string before = host_.Read("EInkan/a.INB");
  ChangeSealPin(Dat(), list, 0, 96);
  const std::string after = host_.Read("EInkan/a.INB");
  EXPECT_EQ(StoredSealCode(Dat(), "a.INB"), TKstring::EncodeInt5(96));
  // Bytes 6 to 59 stay the same and the bytes from 60 on differ. Index 1 with a single seal is out
  // of range and fails an assertion.
  EXPECT_EQ(after.substr(6, 54), before.substr(6, 54));
  EXPECT_NE(after.substr(60), before.substr(60));
  EXPECT_THROW(ChangeSealPin(Dat(), list, 1, 2), rtl::EAssertionFailed);
}

// The second delete runs after b.INB was removed by hand: the lines still go and no error is
// raised.
TEST_F(SealRegister, DeleteRemovesTheLinesAndTheFileAndAMissingFileIsNoError) {
  rtl::TStringList list;
  AddSeal(Dat(), list, "a", "a", 1, 100, SealBitmapOf(WhiteDib(3, 3)));
  AddSeal(Dat(), list, "b", "b", 2, 100, SealBitmapOf(WhiteDib(3, 3)));
  DeleteSeal(Dat(), list, 0);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"b", "b.INB", "100"}));
  EXPECT_FALSE(fs::exists(host_ / "EInkan/a.INB"));
  fs::remove(host_ / "EInkan/b.INB");
  DeleteSeal(Dat(), list, 0);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(SealRegister, TheStoredCodeIsNoneForAMissingShortOrRefusedFile) {
  rtl::TStringList list;
  AddSeal(Dat(), list, "a", "a", 12345678, 100, SealBitmapOf(WhiteDib(3, 3)));
  EXPECT_EQ(StoredSealCode(Dat(), "a.INB"), TKstring::EncodeInt5(12345678));
  // A copy cut to 59 bytes, a copy with byte 6 changed, a file that does not exist and a name with
  // a "..\\" step all give no stored code.
  host_.Write("EInkan/short.INB", host_.Read("EInkan/a.INB").substr(0, 59));
  std::string refused = host_.Read("EInkan/a.INB");
  refused[6] = 'X';
  host_.Write("EInkan/refused.INB", refused);
  for (const char* name : {"missing.INB", "short.INB", "refused.INB", "..\\a.INB"})
    EXPECT_EQ(StoredSealCode(Dat(), name), std::nullopt) << name;
}

// Appending a seal leaves the ages unchanged, while a PIN change made within the same second and a
// delete followed by a save both change them.
TEST_F(SealRegister, AgesChangeWithAPinChangeOrADeleteButNotWithAnAppendedSeal) {
  rtl::TStringList list;
  AddSeal(Dat(), list, "a", "a", 1, 100, SealBitmapOf(WhiteDib(3, 3)));
  AddSeal(Dat(), list, "b", "b", 1, 100, SealBitmapOf(WhiteDib(3, 3)));
  SaveRegister(Dat(), list);
  const std::vector<rtl::TFileTime> start = RegisterFileAges(Dat());

  AddSeal(Dat(), list, "c", "c", 1, 100, SealBitmapOf(WhiteDib(3, 3)));
  SaveRegister(Dat(), list);
  EXPECT_FALSE(FileAgesChanged(start, RegisterFileAges(Dat())));

  const std::vector<rtl::TFileTime> beforeChange = RegisterFileAges(Dat());
  ChangeSealPin(Dat(), list, 1, 2);  // within the same second
  EXPECT_TRUE(FileAgesChanged(beforeChange, RegisterFileAges(Dat())));

  const std::vector<rtl::TFileTime> beforeDelete = RegisterFileAges(Dat());
  // Index 2 is the third seal, c.
  DeleteSeal(Dat(), list, 2);
  SaveRegister(Dat(), list);
  EXPECT_TRUE(FileAgesChanged(beforeDelete, RegisterFileAges(Dat())));
}

// A writer killed at any moment leaves the old or the new register and seal
// file, never a part of either.
TEST_F(SealRegister, AKilledWriterLeavesTheOldOrTheNewFiles) {
  rtl::TStringList start;
  AddSeal(Dat(), start, "a", "a", 0, 100, SealBitmapOf(WhiteDib(40, 40)));
  SaveRegister(Dat(), start);
  // The image is read once, before any child runs; every round compares against it, so a PIN
  // change must never alter the image bytes.
  const std::string bitmap = [&] {
    TSealBitmap b;
    ReadSealImage(Dat(), "a.INB", b);
    return b.Bytes();
  }();
  int interrupted = 0;
  // Each round forks a child that loops forever, changing a's PIN to i and appending a record
  // before each save, until KillWriter ends it.
  for (int round = 0; round < 5; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      rtl::TStringList list = start;
      for (int i = 1;; ++i) {
        ChangeSealPin(Dat(), list, 0, i);
        list.Add("n" + std::to_string(i));
        list.Add("n.INB");
        list.Add("100");
        SaveRegister(Dat(), list);
      }
    }
    ASSERT_TRUE(KillWriter(child, round, [&] { return StoredSealCode(Dat(), "a.INB") != TKstring::EncodeInt5(0); }));

    // The register must end in CR LF and hold whole three-line records, so no save was cut off
    // midway.
    const std::string text = host_.Read("EInkan/EInkan.EIL");
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    rtl::TStringList list;
    list.SetText(text);
    EXPECT_EQ(list.Count() % 3, 0);
    TSealBitmap read;
    ReadSealImage(Dat(), "a.INB", read);
    EXPECT_EQ(read.Bytes(), bitmap);
    // A round counts as interrupted when a's stored code has moved off 0; the test needs at least
    // one such round, which shows that writes really happened while the child was being killed.
    if (StoredSealCode(Dat(), "a.INB") != TKstring::EncodeInt5(0)) ++interrupted;
  }
  EXPECT_GT(interrupted, 0);
}

}  // namespace
