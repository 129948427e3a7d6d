// Folders made for a program's own use, locked while it runs and marked as
// its own: only a marked one that nobody locks is taken for a dead one, and
// one that cannot be locked is removed and said, never made again and again.
#include "platform/files/LockedFolders.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/rtl/Errors.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(LockedFolders, AFolderIsMadeLockedAndMarkedAndGoesOnceItsMakerLetsGo) {
  TempFolder dir;
  std::string path;
  const int fd = rtl::MakeLockedFolder(dir.Linux(), "job-", path);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(std::regex_match(path, std::regex(dir.Linux() + "/job-[A-Za-z0-9]{6}")));
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
  EXPECT_EQ(Names(path), std::vector<std::string>{rtl::kLockedFolderMark});
  TempFolder::WriteFile(path + "/work/file", "x");
  rtl::RemoveDeadFolders(dir.Linux(), "job-");
  EXPECT_TRUE(fs::exists(path + "/work/file"));
  ::close(fd);
  rtl::RemoveDeadFolders(dir.Linux(), "job-");
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// Folders of the same name that its maker did not mark, or that lost the
// mark, are left; so is one whose maker still holds it.
TEST(LockedFolders, OnlyAMarkedFolderNobodyLocksIsTakenForADeadOne) {
  TempFolder dir;
  dir.Write("job-myproj/Yek/settings.ini", "kept");
  dir.MakeDir("job-Site01");
  dir.Write("job-AbC123/" + std::string(rtl::kLockedFolderMark));  // a dead one
  dir.Write("job-Xy1234/" + std::string(rtl::kLockedFolderMark) + "/inside");  // a folder, not the mark
  dir.Write("job-toolong/" + std::string(rtl::kLockedFolderMark));
  std::string live, kept;
  const int liveFd = rtl::MakeLockedFolder(dir.Linux(), "job-", live);
  const int keptFd = rtl::MakeLockedFolder(dir.Linux(), "job-", kept);
  rtl::UnmarkFolder(keptFd);
  ::close(keptFd);

  rtl::RemoveDeadFolders(dir.Linux(), "job-");
  std::vector<std::string> left{"job-myproj", "job-Site01", "job-Xy1234", "job-toolong",
                                fs::path(live).filename().string(), fs::path(kept).filename().string()};
  std::sort(left.begin(), left.end());
  EXPECT_EQ(Names(dir.path()), left);
  EXPECT_EQ(dir.Read("job-myproj/Yek/settings.ini"), "kept");
  ::close(liveFd);
}

// A folder that can be made but not opened (made under the umask 0477 by
// a user without the power to open any folder) is removed and said naming
// it and the reason, at once. The child process runs as such a user; the
// alarm only ends a child that would make folders without end.
TEST(LockedFolders, AFolderThatCannotBeLockedIsRemovedAndSaid) {
  TempFolder dir;
  dir.MakeDir("parent");
  const std::string parent = dir / "parent";
  const bool root = ::geteuid() == 0;
  constexpr uid_t kNobody = 65534;
  if (root) {
    ASSERT_EQ(::chmod(dir.Linux().c_str(), 0711), 0);
    ASSERT_EQ(::chown(parent.c_str(), kNobody, kNobody), 0);
  }
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(60);
    if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
    ::umask(0477);
    std::string path;
    try {
      rtl::MakeLockedFolder(parent, "job-", path);
    } catch (const rtl::EInOutError& e) {
      const std::string message = e.MessageUtf8();
      ::_exit(::write(pipeFds[1], message.data(), message.size()) == static_cast<ssize_t>(message.size()) ? 0 : 2);
    }
    ::_exit(1);
  }
  ::close(pipeFds[1]);
  std::string message;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(std::regex_match(message, std::regex("cannot lock the folder " + parent +
                                                   "/job-[A-Za-z0-9]{6}: Permission denied")))
      << message;
  EXPECT_TRUE(fs::is_empty(parent));

  // No folder can be made at all.
  std::string path;
  const int fd = rtl::MakeLockedFolder(dir / "none", "job-", path);
  const int error = errno;
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(error, ENOENT);
}

}  // namespace
