// The host data library of the host folder, whose functions the host hands
// to the plug-in.
#include "host/app/HostDataLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/app/Installation.h"
#include "platform/rtl/Errors.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Our outside libraries as the build made them.
std::vector<std::string> Built() { return host::InstallationOf(LQN_HOST_PROGRAM).outsideLibraries; }

class HostDataLibraryTest : public ::testing::Test {
protected:
  // LQN_HOST_ROOT points the host data library at this test's own temporary folder, so it must be
  // set before any library is constructed.
  void SetUp() override { setenv("LQN_HOST_ROOT", dir_.Linux().c_str(), 1); }
  void TearDown() override { unsetenv("LQN_HOST_ROOT"); }

  // Where the host data library is looked for below the host root; every error message checked
  // below must name this path.
  std::string LibraryFile() const { return dir_ / "Common Files/Bin/YekDll.so"; }
  void Install(const std::string& file) const {
    dir_.MakeDir("Common Files/Bin");
    // copy_file without options fails when the target exists, which is why each case removes the
    // previous copy first.
    fs::copy_file(file, LibraryFile());
  }

  TempFolder dir_;
};

TEST_F(HostDataLibraryTest, TheLibraryOfTheHostFolderGivesTheHostsThreeFunctions) {
  Install(Built().at(0));
  const host::HostDataLibrary library;
  ASSERT_NE(library.Version, nullptr);
  EXPECT_GE(library.Version(nullptr), kYekDllMinVersion);
  EXPECT_NE(library.Data, nullptr);
  EXPECT_NE(library.KshData, nullptr);
}

TEST_F(HostDataLibraryTest, AMissingOrForeignLibraryIsAnErrorNamingIt) {
  const struct {
    const char* what;
    std::string file;  // installed as the host data library; none when empty
  } cases[] = {
      {"missing", ""},
      {"not a library", dir_ / "text.so"},
      {"another library", Built().at(1)},
  };
  dir_.Write("text.so", "not a library");
  for (const auto& c : cases) {
    // Removing an absent file is not an error, so the first case starts from the same empty state
    // as the rest.
    fs::remove(LibraryFile());
    if (!c.file.empty()) Install(c.file);
    try {
      // Constructing the library loads it, so reaching the next line means every case here failed
      // to be refused.
      const host::HostDataLibrary library;
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const rtl::EInOutError& e) {
      EXPECT_NE(e.MessageUtf8().find(LibraryFile()), std::string::npos) << c.what << ": " << e.MessageUtf8();
    }
  }
}

}  // namespace
