/*
 * Tests the seal settings: the electronic-seal frame and its seal, the seal column TInkanAttribute
 * with one seal per column, the unit label frame, and the free functions that check and find seal
 * picture files. SealFixture points LQN_HOST_ROOT at a temporary host folder holding EInkan/山田.INB
 * and installs TRecordingSeals, so a test can see which seals were prepared and with what values.
 * Seal files are named by Windows-form paths from TempFolder::Win and placed on disk by Linux-form
 * ones. The parameterised suites accept only files inside the host's EInkan folder, rejecting
 * symbolic links that lead out. Frames announce the objects they own before loading them.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "lib/foundation/ExtString.h"
#include "lib/foundation/SettingsNumbers.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/EInkanFrameAttribute.h"
#include "prf/src/Attribute/InkanFrameAttribute.h"
#include "prf/src/Attribute/SealPaths.h"
#include "prf/src/Attribute/SealService.h"
#include "prf/src/Attribute/UnitFrameAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"
#include "tests/support/SealNotes.h"
#include "tests/support/TempFolder.h"

namespace {

// A seal service that keeps every seal it was asked to prepare.
class TRecordingSeals : public TSealService {
public:
  std::vector<TEInkanInformation> Made;
  // The seal is recorded before any throw, so a refused seal still counts in Made.
  void MakeSealMetafile(const TEInkanInformation& seal) override {
    Made.push_back(seal);
    if (Refuse) throw rtl::EInOutError("The seal's code does not open the seal picture file");
  }
  bool Refuse = false;  // every seal fails to be made, as one whose code no longer opens its file
};

// A host folder with a seal register folder holding "山田.INB".
class SealFixture : public ::testing::Test {
protected:
  void SetUp() override {
    // Seal paths are resolved against this folder, so it is set before anything loads. The third
    // argument replaces any value already set.
    setenv("LQN_HOST_ROOT", host_.Linux().c_str(), 1);
    host_.Write(Utf8(u8"EInkan/山田.INB"), "seal");
    auto seals = std::make_unique<TRecordingSeals>();
    // The raw pointer is taken before ownership moves into SetSealService, which holds the
    // recorder until TearDown installs nullptr.
    seals_ = seals.get();
    SetSealService(std::move(seals));
  }
  void TearDown() override {
    // Dropping the recorder here keeps later tests from reaching this fixture's service.
    SetSealService(nullptr);
    unsetenv("LQN_HOST_ROOT");
  }

  // The Windows-form path of the registered seal picture.
  std::string SealFile() const { return host_.Win() + "EInkan\\山田.INB"; }

  TempFolder host_;
  TRecordingSeals* seals_ = nullptr;
};

using EInkanAttribute = SealFixture;

TEST_F(EInkanAttribute, TheFrameNamesItsSealAndTheSealIsPreparedAfterEveryLayer) {
  // EncodeInt5 gives the stored form of the pass code, and the seal read back holds 12345 again.
  const std::string code = TKstring::EncodeInt5(12345);
  TAttributeLayers layers("",
                          "[EInkanFrame Attribute 0]\nVisible=True\nSectionID=A\nLeft=1\nTop=2\n"
                          "[EInkan Attribute A]\nName=$山田\nFileName=" + SealFile() + "\nPassCode=" + code + "\n",
                          "[EInkanFrame Attribute 0]\nWidth=3\nHeight=4\n[EInkan Attribute A]\nName=$田中\n");
  TEInkanFrameAttribute frame;
  std::vector<std::string> announced;
  frame.AddOnCreateEInkan([&](TEInkanAttribute& seal) { announced.push_back(seal.Identifier()); });
  frame.Load(layers.A(), layers.B(), " 0", layers.C());

  EXPECT_TRUE(frame.Keys.Visible);
  EXPECT_EQ(frame.Keys.Left, 1);
  EXPECT_EQ(frame.Keys.Top, 2);
  EXPECT_EQ(frame.Keys.Width, 3);
  EXPECT_EQ(frame.Keys.Height, 4);
  // SectionID picks the seal section: "A" selects [EInkan Attribute A].
  EXPECT_EQ(frame.SectionID, "A");
  // The seal is announced before its identifier is set, so the callback sees an empty one.
  EXPECT_EQ(announced, (std::vector<std::string>{""}));
  ASSERT_NE(frame.EInkan(), nullptr);
  EXPECT_EQ(frame.EInkan()->Identifier(), "A");

  // Two seals are prepared, one after the plugin layer and one after the page layer, each with
  // that layer's values.
  ASSERT_EQ(seals_->Made.size(), 2u);
  EXPECT_EQ(seals_->Made[0].Name, "山田");
  EXPECT_EQ(seals_->Made[0].FileName, SealFile());
  EXPECT_EQ(seals_->Made[0].PassCode, 12345);
  EXPECT_EQ(seals_->Made[0].Suffix, "A");
  // The page layer names the seal without a file or a code.
  EXPECT_EQ(seals_->Made[1].Name, "田中");
  EXPECT_EQ(seals_->Made[1].FileName, "");
  EXPECT_EQ(seals_->Made[1].PassCode, 0);
  EXPECT_EQ(frame.EInkan()->Seal().Name, "田中");
}

// A seal that cannot be made while the settings load is left to the page
// that draws it: the settings still load, with the seal as chosen.
TEST_F(EInkanAttribute, ASealThatCannotBeMadeNowStillLoads) {
  seals_->Refuse = true;
  TAttributeLayers layers("", "[EInkan Attribute A]\nName=$山田\nFileName=" + SealFile() + "\nPassCode=" +
                                  TKstring::EncodeInt5(12345) + "\n", "");
  TEInkanAttribute seal;
  // The service's EInOutError does not leave Load, and the chosen name, file and code are all
  // kept.
  EXPECT_NO_THROW(seal.Load(layers.A(), layers.B(), " A", layers.C()));
  EXPECT_EQ(seals_->Made.size(), 1u);
  EXPECT_EQ(seal.Seal().Name, "山田");
  EXPECT_EQ(seal.Seal().FileName, SealFile());
  EXPECT_EQ(seal.Seal().PassCode, 12345);
}

TEST_F(EInkanAttribute, ACodeTooShortToBePackedOpensTheSealWithCodeZero) {
  TAttributeLayers layers("", "", "[EInkan Attribute 測定者]\nPassCode=12\n");
  TEInkanAttribute seal;
  seal.Load(layers.A(), layers.B(), " 測定者", layers.C());
  // A code of "12" is too short to decode, so the pass code becomes zero. The suffix is the
  // section suffix without its leading space.
  EXPECT_EQ(seal.Seal().PassCode, 0);
  EXPECT_EQ(seal.Seal().Suffix, "測定者");
}

TEST_F(EInkanAttribute, ANewLoadReplacesTheSealOfTheFrame) {
  TAttributeLayers layers("", "[EInkanFrame Attribute 0]\nVisible=True\nSectionID=A\n[EInkan Attribute A]\nName=$a\n",
                          "");
  TEInkanFrameAttribute frame;
  frame.Load(layers.A(), layers.B(), " 0", layers.C());
  const TEInkanAttribute* first = frame.EInkan();
  frame.Load(layers.A(), layers.B(), " 0", layers.C());
  // A second load keeps the same seal object, and each load prepares it once more.
  EXPECT_EQ(frame.EInkan(), first);
  EXPECT_EQ(seals_->Made.size(), 2u);
}

struct TSealFileCase {
  const char* Label;
  std::function<std::string(const TempFolder& host, const TempFolder& elsewhere)> FileName;
  // When Kept is true, SealFileInRegister returns the name unchanged; otherwise it returns an
  // empty string.
  bool Kept;
};

class SealFileName : public SealFixture, public ::testing::WithParamInterface<TSealFileCase> {
protected:
  TempFolder elsewhere_;
};

TEST_P(SealFileName, OnlyFilesOfTheRegisterFolderAreUsed) {
  elsewhere_.Write("x.INB", "other");
  // link.INB inside the register folder points to a file outside it, and sub is a folder link
  // leading outside; both appear among the refused cases below.
  std::filesystem::create_symlink(elsewhere_.Linux("x.INB"), host_.Linux("EInkan/link.INB"));
  std::filesystem::create_directory_symlink(elsewhere_.Linux(), host_.Linux("EInkan/sub"));
  const std::string fileName = GetParam().FileName(host_, elsewhere_);
  EXPECT_EQ(SealFileInRegister(fileName), GetParam().Kept ? fileName : "");
}

// Letter case does not matter and the file need not exist yet. An empty name, the folder itself, a
// path that climbs out with "..", a file elsewhere on disk, and a path through either link are all
// refused. The last lambda names each case by its Label.
INSTANTIATE_TEST_SUITE_P(
    Cases, SealFileName,
    ::testing::Values(
        TSealFileCase{"Registered", [](auto& h, auto&) { return h.Win() + "EInkan\\山田.INB"; }, true},
        TSealFileCase{"OtherLetterCase", [](auto& h, auto&) { return h.Win() + "einkan\\山田.inb"; }, true},
        TSealFileCase{"NotYetThere", [](auto& h, auto&) { return h.Win() + "EInkan\\new.INB"; }, true},
        TSealFileCase{"Empty", [](auto&, auto&) { return std::string(); }, false},
        TSealFileCase{"TheFolderItself", [](auto& h, auto&) { return h.Win() + "EInkan"; }, false},
        TSealFileCase{"UpAndOut", [](auto& h, auto&) { return h.Win() + "EInkan\\..\\secret.INB"; }, false},
        TSealFileCase{"ElsewhereOnDisk", [](auto&, auto& e) { return e.Win() + "x.INB"; }, false},
        TSealFileCase{"LinkLeadingOut", [](auto& h, auto&) { return h.Win() + "EInkan\\link.INB"; }, false},
        TSealFileCase{"FolderLinkLeadingOut", [](auto& h, auto&) { return h.Win() + "EInkan\\sub\\x.INB"; }, false}),
    [](const auto& info) { return std::string(info.param.Label); });

// The file a choice names as it is found now: at its path in the seal
// folder, else by its name in the seal folder, which a host folder copied
// or moved since the seal was chosen still holds; never a file outside it.
struct TFoundCase {
  const char* Label;
  std::function<std::string(const TempFolder& host, const TempFolder& elsewhere)> FileName;
  bool Found;  // the registered seal file is found, else none
};

class FoundSealFile : public SealFixture, public ::testing::WithParamInterface<TFoundCase> {
protected:
  TempFolder elsewhere_;
};

TEST_P(FoundSealFile, AtItsPathElseByItsNameInTheSealFolder) {
  // The other folder stands for a copied or moved host folder, with its own EInkan/山田.INB and a
  // none.INB that the host lacks.
  elsewhere_.Write(Utf8(u8"EInkan/山田.INB"), "the old host folder's");
  elsewhere_.Write("EInkan/none.INB", "the old host folder's");
  // A folder named like a seal file checks that only a regular file is found.
  host_.MakeDir("EInkan/dir.INB");
  std::filesystem::create_symlink(elsewhere_.Linux("EInkan/none.INB"), host_.Linux("EInkan/link.INB"));
  // A found case always returns the host's registered file, never the copy in the other folder.
  EXPECT_EQ(FindSealFile(GetParam().FileName(host_, elsewhere_)), GetParam().Found ? SealFile() : "");
}

// A relative name is taken below the host folder. A name whose folder is gone, or belongs to
// another host, is found by its file name in the host's EInkan folder. none.INB exists only
// elsewhere and so is not found.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoundSealFile,
    ::testing::Values(
        TFoundCase{"AtItsPath", [](auto& h, auto&) { return h.Win() + "EInkan\\山田.INB"; }, true},
        TFoundCase{"BelowTheHostFolder", [](auto&, auto&) { return std::string("EInkan\\山田.INB"); }, true},
        TFoundCase{"CopiedHostFolder", [](auto&, auto& e) { return e.Win() + "EInkan\\山田.INB"; }, true},
        TFoundCase{"MovedHostFolder", [](auto&, auto&) { return std::string("\\gone\\EInkan\\山田.INB"); }, true},
        TFoundCase{"NotThereEither", [](auto&, auto& e) { return e.Win() + "EInkan\\none.INB"; }, false},
        TFoundCase{"AFolderOfItsName", [](auto& h, auto&) { return h.Win() + "EInkan\\dir.INB"; }, false},
        TFoundCase{"ALinkLeadingOut", [](auto&, auto& e) { return e.Win() + "EInkan\\link.INB"; }, false},
        TFoundCase{"Empty", [](auto&, auto&) { return std::string(); }, false}),
    [](const auto& info) { return std::string(info.param.Label); });

// A seal whose named file is not found is said once, by its name and the
// place it prints in, once every layer is read: a later layer that chooses
// a seal that is found says nothing.
TEST_F(EInkanAttribute, ASealWhoseFileIsNotFoundIsSaidByItsNameAndPlace) {
  TempFolder elsewhere;
  // This folder holds nothing, so gone.INB is found neither at its path nor by its name.
  const std::string gone = elsewhere.Win() + "EInkan\\gone.INB";
  const std::string section = "[EInkan Attribute 印鑑欄 2]\nName=$佐藤\nFileName=" + gone + "\n";
  TAttributeLayers layers("", section, "");
  TEInkanAttribute seal;
  ::testing::internal::CaptureStderr();
  seal.Load(layers.A(), layers.B(), " 印鑑欄 2", layers.C());
  // Loading the same choice again must add no second note to the captured output.
  seal.Load(layers.A(), layers.B(), " 印鑑欄 2", layers.C());
  // The plugin names the missing file, but the page then names 山田.INB, which the host's seal
  // folder holds by name, so no note is written for this seal.
  TAttributeLayers chosenAgain("", "[EInkan Attribute 印鑑欄 2]\nName=$鈴木\nFileName=" + gone + "\n",
                               "[EInkan Attribute 印鑑欄 2]\nName=$山田\nFileName=" + elsewhere.Win() +
                                   "EInkan\\山田.INB\n");
  TEInkanAttribute other;
  other.Load(chosenAgain.A(), chosenAgain.B(), " 印鑑欄 2", chosenAgain.C());
  // The note gives the missing path in Linux form and the program's short name from glibc's
  // program_invocation_short_name.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            SealNotFoundNote(Utf8(u8"佐藤"), Utf8(u8"印鑑欄 2"),
                             elsewhere.Linux("EInkan/gone.INB") +
                                 " is missing or outside the seal folder, and the seal folder holds no gone.INB",
                             program_invocation_short_name));
  // A seal file that is not found leaves the file name empty.
  EXPECT_EQ(seal.Seal().FileName, "");
  EXPECT_EQ(other.Seal().FileName, SealFile());
}

TEST_F(EInkanAttribute, AFileOutsideTheRegisterFolderIsNoFile) {
  TAttributeLayers layers("", "", "[EInkan Attribute 測定者]\nFileName=" + host_.Win() + "EInkan\\..\\a.INB\n");
  TEInkanAttribute seal;
  seal.Load(layers.A(), layers.B(), " 測定者", layers.C());
  EXPECT_EQ(seal.Seal().FileName, "");
}

struct TIdentifierCase {
  const char* Identifier;
  bool Accepted;
};

class SealIdentifier : public SealFixture, public ::testing::WithParamInterface<TIdentifierCase> {};

TEST_P(SealIdentifier, NoWayOutOfTheTemporarySealFolder) {
  TAttributeLayers layers("", std::string("[EInkanFrame Attribute 0]\nVisible=True\nSectionID=") +
                                  GetParam().Identifier + "\n", "");
  TEInkanFrameAttribute frame;
  if (GetParam().Accepted) {
    EXPECT_NO_THROW(frame.Load(layers.A(), layers.B(), " 0", layers.C()));
    return;
  }
  try {
    frame.Load(layers.A(), layers.B(), " 0", layers.C());
    FAIL() << "accepted";
  } catch (const rtl::ESettingsError& e) {
    EXPECT_EQ(e.Message, "電子印鑑のSectionIDには「..」「\\」「/」「:」を含まない名前を設定して下さい。");
  }
  // A refused SectionID stops the load before any seal is prepared.
  EXPECT_TRUE(seals_->Made.empty());
}

// Any of "..", "\", "/" or ":" refuses the name, while a single dot or a space is allowed.
INSTANTIATE_TEST_SUITE_P(Cases, SealIdentifier,
                         ::testing::Values(TIdentifierCase{"..", false}, TIdentifierCase{"a..b", false},
                                           TIdentifierCase{"a\\b", false}, TIdentifierCase{"a/b", false},
                                           TIdentifierCase{"C:a", false}, TIdentifierCase{"印鑑欄 2", true},
                                           TIdentifierCase{"a.b", true},
                                           // "ソ" ends with the byte of "\": one character, not a separator.
                                           TIdentifierCase{"ソ表", true}));

using InkanAttribute = SealFixture;

TEST_F(InkanAttribute, TheColumnCollectsTheTitlesOfEveryLayer) {
  // Each layer's InkanTitleN keys are appended in order. The data layer gives a0 to a3 and the
  // page gives c0 to c3. The plugin's InkanTitle1, with no InkanTitle0 before it, is not
  // collected. Nor is the page's InkanTitle5, which follows a missing InkanTitle4.
  TAttributeLayers layers(
      "[LQN21003 Inkan Attribute]\nInkanTitle0=$'a0'\nInkanTitle1=$'a1'\nInkanTitle2=$'a2'\nInkanTitle3=$'a3'\n",
      "[Inkan Attribute]\nVisible=True\nInkNum=4\nEdtVisible=3\nSlash2=True\nTitleHeight=0.4\nInkanTitle1=$'lost'\n",
      "[Font Attribute]\n印鑑欄タイトル=$'','7','20','12','36','','$00000000','11'\n"
      "[InkanFrame Attribute 0 0]\nVisible=True\nLeft=1\nTop=2\nWidth=3\nHeight=4\n"
      "[Inkan Attribute]\nEInkOn=True\nInkanTitle0=$'c0','c0b','内'\nInkanTitle1=$'c1'\nInkanTitle2=$'c2'\n"
      "InkanTitle3=$'c3'\nInkanTitle5=$'c5'\n");
  TInkanFrameAttribute frame;
  std::vector<int> titlesWhenAnnounced;
  frame.AddOnCreateInkan([&](TInkanAttribute& inkan) { titlesWhenAnnounced.push_back(int(inkan.Titles().size())); });
  frame.Load(layers.A(), layers.B(), " 0 0", layers.C());
  // Loading twice shows the titles are cleared at each load. The second announcement sees the
  // first load's 8 titles, and the result is still 8, not 16.
  frame.Load(layers.A(), layers.B(), " 0 0", layers.C());

  EXPECT_TRUE(frame.Keys.Visible);
  EXPECT_EQ(frame.Keys.Height, 4);
  EXPECT_EQ(titlesWhenAnnounced, (std::vector<int>{0, 8}));
  const TInkanAttribute& inkan = *frame.Inkan();
  EXPECT_EQ(inkan.Titles(), (std::vector<std::string>{"'a0'", "'a1'", "'a2'", "'a3'", "'c0','c0b','内'", "'c1'",
                                                      "'c2'", "'c3'"}));
  EXPECT_TRUE(inkan.Keys.Visible);
  EXPECT_EQ(inkan.Keys.InkNum, 4);
  EXPECT_EQ(inkan.Keys.EdtVisible, 3);
  EXPECT_TRUE(inkan.Keys.EInkOn);
  EXPECT_DOUBLE_EQ(inkan.Keys.TitleHeight, 0.4);
  // Slash2=True sets only Slash(2).
  const bool slashes[] = {false, false, true, false, false};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(inkan.Slash(i), slashes[i]) << i;
  // The page's 印鑑欄タイトル entry gives the title font size 12. The inner font is given by no entry and
  // keeps 10.
  EXPECT_EQ(inkan.TitleFont.Size, 12);
  EXPECT_EQ(inkan.InnerFont.Size, 10);
}

TEST_F(InkanAttribute, DefaultsWithoutASection) {
  TAttributeLayers layers("", "", "");
  TInkanAttribute inkan;
  inkan.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_FALSE(inkan.Keys.Visible);
  EXPECT_EQ(inkan.Keys.InkNum, 3);
  EXPECT_TRUE(inkan.Keys.InkOn);
  EXPECT_EQ(inkan.Keys.EdtVisible, 3);
  EXPECT_TRUE(inkan.Keys.UpRowMode);
  EXPECT_EQ(inkan.Keys.InkFrameWidth, 1);
  EXPECT_DOUBLE_EQ(inkan.Keys.TitleHeight, 0.5);
  EXPECT_TRUE(inkan.Titles().empty());
  ASSERT_EQ(inkan.EInkanCount(), 3) << "one empty seal per column";
  for (int n = 0; n < 3; ++n) EXPECT_EQ(inkan.EInkan(n).Seal().FileName, "") << n;
  // Empty columns prepare no seal.
  EXPECT_TRUE(seals_->Made.empty());
}

// Every column up to the larger of InkNum and the number of title entries has
// its seal from any layer, a column without one left empty; a seal after an
// empty column still counts.
TEST_F(InkanAttribute, EveryColumnHasItsSealAnEmptyColumnLeftEmpty) {
  const char* const fourTitles = "InkanTitle0=$'a'\nInkanTitle1=$'b'\nInkanTitle2=$'c'\nInkanTitle3=$'d'\n";
  struct Case {
    std::string data, plugin, page;
    std::vector<std::string> names;
  } cases[] = {
      {"[LQN21000 EInkan Attribute 印鑑欄 1]\nName=$b\n",
       "[EInkan Attribute 印鑑欄 0]\nName=$a\n[EInkan Attribute 印鑑欄 3]\nName=$d\n", "", {"a", "b", ""}},
      {"", "", "[EInkan Attribute 印鑑欄 1]\nName=$b\n", {"", "b", ""}},
      {"", "[Inkan Attribute]\nInkNum=4\n", "[EInkan Attribute 印鑑欄 2]\nName=$c\n", {"", "", "c", ""}},
      {"", std::string("[Inkan Attribute]\nInkNum=2\n") + fourTitles,
       "[EInkan Attribute 印鑑欄 2]\nName=$c\n[EInkan Attribute 印鑑欄 3]\nName=$d\n", {"", "", "c", "d"}},
  };
  // In the first case the data and plugin layers each give a seal, InkNum keeps its default 3, and
  // the plugin's column 3 lies beyond it. In the last case four titles raise the count above
  // InkNum=2 to 4, so columns 2 and 3 keep their seals after two empty ones.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data + c.plugin + c.page);
    TAttributeLayers layers(c.data, c.plugin, c.page);
    TInkanAttribute inkan;
    inkan.LoadAttribute(layers.A(), layers.B(), layers.C());
    ASSERT_EQ(inkan.EInkanCount(), static_cast<int>(c.names.size()));
    for (int n = 0; n < inkan.EInkanCount(); ++n) {
      EXPECT_EQ(inkan.EInkan(n).Seal().Name, c.names[static_cast<size_t>(n)]) << n;
      // Each column's seal is identified by "印鑑欄 " followed by its index.
      EXPECT_EQ(inkan.EInkan(n).Identifier(), "印鑑欄 " + std::to_string(n));
    }
    // Reading one past the last column is an assertion failure.
    EXPECT_THROW(inkan.EInkan(inkan.EInkanCount()), rtl::EAssertionFailed);
  }
}

// A file with more title entries than a settings count may hold gives no
// more columns than that count.
TEST_F(InkanAttribute, ColumnsStopAtTheLargestSettingsCount) {
  std::string titles = "[Inkan Attribute]\n";
  // Three times the largest settings count of titles, far past the cap.
  for (int n = 0; n < 3 * kMaxSettingsCount; ++n) titles += "InkanTitle" + std::to_string(n) + "=$'t'\n";
  TAttributeLayers layers("", titles, "");
  TInkanAttribute inkan;
  inkan.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_EQ(inkan.EInkanCount(), kMaxSettingsCount);
}

TEST(UnitFrameAttribute, AnnouncesItsLabelBeforeItLoads) {
  TAttributeLayers layers("[LQN21003 Unit Attribute]\nUnitTitle=$単位\n",
                          "[UnitFrame Attribute 0 0]\nVisible=True\nWidth=5\n[Unit Attribute]\nVisible=True\n"
                          "KmkIndexName=$差単位\nIsTitle=True\n",
                          "[UnitFrame Attribute 0 0]\nLeft=2\n");
  TUnitFrameAttribute frame;
  std::vector<bool> visibleWhenAnnounced;
  // The label is announced before it loads, so Visible is still false.
  frame.AddOnCreateUnit([&](TUnitAttribute& unit) { visibleWhenAnnounced.push_back(unit.Keys.Visible); });
  frame.Load(layers.A(), layers.B(), " 0 0", layers.C());
  EXPECT_TRUE(frame.Keys.Visible);
  EXPECT_EQ(frame.Keys.Left, 2);
  EXPECT_EQ(frame.Keys.Width, 5);
  EXPECT_EQ(visibleWhenAnnounced, (std::vector<bool>{false}));
  const TUnitAttribute& unit = *frame.Unit();
  EXPECT_TRUE(unit.Keys.Visible);
  EXPECT_EQ(unit.Keys.KmkIndexName, "差単位");
  EXPECT_TRUE(unit.Keys.IsTitle);
  // UnitTitle comes from the data layer's LQN21003 section, and the "$" prefix is dropped.
  EXPECT_EQ(unit.Keys.UnitTitle, "単位");
}

TEST(SealFrames, AMissingLayerIsASettingsError) {
  TAttributeLayers layers("", "", "");
  TPrfTreeIni* a = layers.A();
  TPrfTreeIni* b = layers.B();
  // Each load leaves out a different layer, and each must fail with the same message.
  const std::vector<std::function<void()>> loads = {
      [&] { TInkanFrameAttribute().Load(a, b, " 0 0", nullptr); },
      [&] { TEInkanFrameAttribute().Load(a, nullptr, " 0", layers.C()); },
      [&] { TUnitFrameAttribute().Load(nullptr, b, " 0 0", layers.C()); },
      [&] { TInkanAttribute().LoadAttribute(a, b, nullptr); },
      [&] { TEInkanAttribute().Load(a, b, " A", nullptr); },
      [&] { TUnitAttribute().LoadAttribute(a, nullptr, layers.C()); },
  };
  for (const auto& load : loads) {
    try {
      load();
      ADD_FAILURE() << "loaded";
    } catch (const rtl::ESettingsError& e) {
      EXPECT_EQ(e.Message, "設定ファイルがありません。");
    }
  }
}

TEST(SealService, TheDefaultServicePreparesNothing) {
  // This test runs without SealFixture and installs no recorder. The free functions must not throw
  // with the service in place.
  TEInkanInformation seal{"a", "x.INB", 1, "A"};
  EXPECT_NO_THROW(MakeSealMetafile(seal));
  EXPECT_NO_THROW(ClearSealTempFolder());
}

}  // namespace
