// Folders below a host folder are made, written and removed only through
// real folders: a link planted anywhere from the host folder down is never
// followed.
#include "platform/files/OwnFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A host folder "host" beside a folder "other" that links lead to, which
// holds "EINK/seal.emf" and "略図/" as a planted seal folder would.
class OwnFolders : public ::testing::Test {
protected:
  void SetUp() override {
    dir_.MakeDir("host");
    dir_.Write(Utf8(u8"other/EINK/seal.emf"), "theirs");
    dir_.MakeDir(Utf8(u8"other/略図"));
    setenv("LQN_HOST_ROOT", Host().c_str(), 1);
  }
  void TearDown() override { unsetenv("LQN_HOST_ROOT"); }

  std::string Host() const { return dir_ / "host"; }
  void Link(const std::string& rel, const std::string& target) const {
    fs::create_directories(fs::path(dir_ / ("host/" + rel)).parent_path());
    fs::create_directory_symlink(dir_ / target, dir_ / ("host/" + rel));
  }
  // The other folder as the links left it.
  bool OtherUntouched() const {
    return dir_.Read("other/EINK/seal.emf") == "theirs" && fs::is_empty(dir_ / Utf8(u8"other/略図"));
  }

  TempFolder dir_;
};

TEST_F(OwnFolders, NothingIsMadeThroughALink) {
  const std::string seals = Utf8(u8"Yek/TEMPORARY/EINK/略図");
  const std::string links[][2] = {{"Yek", "other"}, {"Yek/TEMPORARY", "other"}, {"Yek/TEMPORARY/EINK", "other/EINK"},
                                  {seals, Utf8(u8"other/略図")}};
  for (const auto& [link, target] : links) {
    Link(link, target);
    EXPECT_THROW(rtl::ForceOwnDirectories(Host(), Host() + "/" + seals + "/x"), rtl::EInOutError) << link;
    EXPECT_FALSE(rtl::ForceDirectories(rtl::FromLinuxPath(Host() + "/" + seals + "/y"))) << link;
    EXPECT_TRUE(OtherUntouched()) << link;
    fs::remove_all(Host() + "/Yek");
  }
  rtl::ForceOwnDirectories(Host(), Host() + "/" + seals);
  EXPECT_TRUE(rtl::ForceDirectories(rtl::FromLinuxPath(Host() + "/" + seals + "/y")));
  EXPECT_TRUE(fs::is_directory(Host() + "/" + seals + "/y"));
  EXPECT_FALSE(fs::is_symlink(Host() + "/Yek"));
}

TEST_F(OwnFolders, RemovingFollowsNoLink) {
  const std::string temp = Host() + "/Yek/TEMPORARY/EINK";
  // A link above the folder: nothing is removed.
  Link("Yek/TEMPORARY", "other");
  EXPECT_FALSE(rtl::RemoveOwnFolder(Host(), temp));
  EXPECT_TRUE(OtherUntouched());
  fs::remove_all(Host() + "/Yek");
  // Links inside it are removed as links.
  Link(Utf8(u8"Yek/TEMPORARY/EINK/略図"), Utf8(u8"other/略図"));
  Link("Yek/TEMPORARY/EINK/seals", "other/EINK");
  dir_.Write("host/Yek/TEMPORARY/EINK/own/a.emf", "ours");
  EXPECT_TRUE(rtl::RemoveOwnFolder(Host(), temp));
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_TRUE(fs::is_directory(Host() + "/Yek/TEMPORARY"));
  EXPECT_TRUE(OtherUntouched());
  EXPECT_TRUE(rtl::RemoveOwnFolder(Host(), temp));  // nothing left to remove
}

}  // namespace
