// Folders made for a program's own use, locked while it runs and marked as
// its own: only a marked one that nobody locks is taken for a dead one, and
// one that cannot be locked is removed and said, never made again and again.
#include "platform/files/LockedFolders.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/inotify.h>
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

#include "platform/files/OwnFolders.h"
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

// The names that went from the folder at path while remove ran, in the
// order they went.
std::vector<std::string> RemovedInOrder(const std::string& path, void (*remove)(const std::string&)) {
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  EXPECT_GE(::inotify_add_watch(watch, path.c_str(), IN_DELETE), 0);
  remove(path);
  std::vector<std::string> names;
  alignas(inotify_event) char buffer[65536];
  for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->mask & IN_DELETE) names.emplace_back(event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  ::close(watch);
  return names;
}

// A marked folder is removed with its mark last, whatever it holds and
// whatever order its folder lists it in: a removal cut short at any moment
// leaves a folder still marked, which is taken for a dead one later.
TEST(LockedFolders, AFolderIsRemovedWithItsMarkLast) {
  TempFolder dir;
  dir.Write("outside/file", "kept");
  const std::vector<std::string> cases[] = {
      {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
      {"Yek/Prf3/Sys/LQN21001.ini", "Yek/Prf3/Usr/LQN21001.ini", "Common Files/Bin/Lumbra.so", "a", "b", "c", "d",
       "e", "f", "g"},
      {".hidden", "z", "y", "x", "w", "v", "u", "t/s/r/q", "p", "o"},
  };
  for (const std::vector<std::string>& files : cases) {
    SCOPED_TRACE(files.front());
    std::string path;
    const int fd = rtl::MakeLockedFolder(dir.Linux(), "job-", path);
    ASSERT_GE(fd, 0);
    std::vector<std::string> expected;
    for (const std::string& file : files) {
      TempFolder::WriteFile(path + "/" + file, "x");
      const std::string top = file.substr(0, file.find('/'));
      if (std::find(expected.begin(), expected.end(), top) == expected.end()) expected.push_back(top);
    }
    fs::create_directory_symlink(dir / "outside", path + "/link");
    expected.push_back("link");
    std::vector<std::string> removed = RemovedInOrder(path, [](const std::string& folder) {
      EXPECT_TRUE(rtl::RemoveLockedFolderAt(AT_FDCWD, folder.c_str()));
    });
    ::close(fd);
    EXPECT_FALSE(fs::exists(path));
    ASSERT_FALSE(removed.empty());
    EXPECT_EQ(removed.back(), rtl::kLockedFolderMark);
    removed.pop_back();
    std::sort(removed.begin(), removed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
  }
  EXPECT_EQ(dir.Read("outside/file"), "kept");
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
