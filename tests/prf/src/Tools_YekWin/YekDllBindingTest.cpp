// Binding the host data library from "Common Files\Bin" below the host folder.
#include <cstring>

#include "prf/src/Tools_YekWin/YekData.h"
#include "tests/prf/src/Tools_YekWin/RecordingHost.h"

namespace {

// The library is accepted only at this spelling below the host folder. Other folders and names are
// rejected, but letter case is ignored.
const std::string kLibraryPlace = "Common Files/Bin/YekDll.so";

using Binding = HostFolderTest;

// The complete library reports 7 items, so any other count means the data function is not bound.
bool Bound(TYekData& data) { return data.ItemCount() == 7; }

TEST_F(Binding, CompleteLibraryServesAllFiveFunctions) {
  Install(YEKDLL_GOOD, host_, kLibraryPlace);
  TYekData data;
  EXPECT_TRUE(Bound(data));
  EXPECT_EQ(data.GetKikakuMoji(4, 2), "M110-4");
  EXPECT_EQ(data.GetKikakuTitle(3), "T114");
}

struct TRejectCase {
  const char* Name;
  const char* Library;
  std::string Place;
};

void PrintTo(const TRejectCase& c, std::ostream* os) { *os << c.Name; }


class Rejected : public HostFolderTest, public ::testing::WithParamInterface<TRejectCase> {};

TEST_P(Rejected, LeavesTheDataAccessUnbound) {
  // A null Library installs nothing, which gives the Missing case.
  if (GetParam().Library) Install(GetParam().Library, host_, GetParam().Place);
  TYekData data;
  EXPECT_FALSE(Bound(data));
  // Unbound text functions answer with empty strings.
  EXPECT_EQ(data.GetKikakuMoji(1, 1), "");
  EXPECT_EQ(data.GetKikakuTitle(1), "");
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, Rejected,
    ::testing::Values(TRejectCase{"Missing", nullptr, ""},
                      TRejectCase{"VersionBelow100", YEKDLL_OLD, kLibraryPlace},
                      TRejectCase{"MissingExport", YEKDLL_PARTIAL, kLibraryPlace},
                      TRejectCase{"InHostFolderItself", YEKDLL_GOOD, "YekDll.so"},
                      TRejectCase{"InCommonFiles", YEKDLL_GOOD, "Common Files/YekDll.so"},
                      TRejectCase{"OtherName", YEKDLL_GOOD, "Common Files/Bin/libYekDll.so"},
                      TRejectCase{"NotALibrary", "/proc/self/cmdline", kLibraryPlace}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Binding, FolderAndFileNamesMatchWithoutRegardToCase) {
  Install(YEKDLL_GOOD, host_, "COMMON FILES/bin/yekdll.SO");
  TYekData data;
  EXPECT_TRUE(Bound(data));
}

TEST_F(Binding, PathIsAbsoluteBelowTheHostFolder) {
  EXPECT_EQ(YekDllPath(), (host_ / "Common Files" / "Bin" / "YekDll.so").string());
  const auto cwd = std::filesystem::current_path();
  // LQN_HOST_ROOT holds a relative path, so the working folder is set to host_ first. It is
  // restored before the checks so a failure leaves it unchanged.
  std::filesystem::current_path(host_);
  setenv("LQN_HOST_ROOT", "relative", 1);
  const std::string path = YekDllPath();
  std::filesystem::current_path(cwd);
  EXPECT_EQ(path, (host_ / "relative" / "Common Files" / "Bin" / "YekDll.so").string());
}

TEST_F(Binding, DataOnlyBindingNeedsNoTextFunctions) {
  Install(YEKDLL_PARTIAL, host_, kLibraryPlace);
  // DataOnly asks only for the data functions, so a library missing the text exports still binds.
  TYekData data(TYekDllExports::DataOnly);
  EXPECT_TRUE(Bound(data));
  EXPECT_EQ(data.GetKikakuMoji(1, 1), "");
}

TEST_F(Binding, DataOnlyBindingStillNeedsVersion100) {
  Install(YEKDLL_OLD, host_, kLibraryPlace);
  TYekData data(TYekDllExports::DataOnly);
  EXPECT_FALSE(Bound(data));
}

// The binding is shared between instances. After the second object fails to bind, the first one is
// unbound too.
TEST_F(Binding, FailedRebindReleasesTheEarlierLibrary) {
  Install(YEKDLL_GOOD, host_, kLibraryPlace);
  TYekData first;
  ASSERT_TRUE(Bound(first));
  const auto other = NewFolder();
  Install(YEKDLL_OLD, other, kLibraryPlace);
  UseHost(other);
  TYekData second;
  EXPECT_FALSE(Bound(first));
  EXPECT_EQ(first.GetKikakuTitle(1), "");
}

TEST_F(Binding, MissingLibraryKeepsWhatIsBound) {
  Install(YEKDLL_GOOD, host_, kLibraryPlace);
  TYekData first;
  // A host with no library leaves the earlier binding in place.
  UseHost(NewFolder());
  TYekData second;
  EXPECT_TRUE(Bound(second));
}

TEST_F(Binding, HostFunctionsReplaceTheLibrarysButNotItsTextFunctions) {
  Install(YEKDLL_GOOD, host_, kLibraryPlace);
  TYekData data;
  // RecordingData replaces the library's data function, so ItemCount returns the responder's 12
  // rather than 7. The titles still come from the library.
  TYekData::SetHostFunctions(nullptr, RecordingData, nullptr);
  Responder() = [](TYekDll& r) {
    r.ResultInt = 12;
    return 0;
  };
  EXPECT_EQ(data.ItemCount(), 12);
  EXPECT_EQ(Recorded().size(), 1u);
  EXPECT_EQ(data.GetKikakuTitle(2), "T113");
}

TEST_F(Binding, LaterDataAccessKeepsTheHostFunctions) {
  // Host functions set before a binding still win over the library bound afterwards.
  TYekData::SetHostFunctions(nullptr, RecordingData, nullptr);
  Install(YEKDLL_GOOD, host_, kLibraryPlace);
  TYekData data;
  data.ItemCount();
  EXPECT_EQ(Recorded().size(), 1u);
}

TEST(YekDllRecord, InitClearsEveryByte) {
  TYekDll r;
  // Filling with 0xA5 first means any byte InitYekDll skips stays nonzero and fails.
  std::memset(&r, 0xA5, sizeof r);
  InitYekDll(r);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
  for (size_t i = 0; i < sizeof r; ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
}

}  // namespace
