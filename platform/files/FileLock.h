// An exclusive lock between processes that change one file: the writers of
// the file hold it around reading, changing and replacing it, so that no
// change is lost when several processes write at once.
#pragma once

#include <string>

namespace rtl {

class FileLock {
public:
  // Waits for and takes the lock (flock) on the file or folder at a Linux
  // path, creating an empty file there when create is set and nothing is
  // there. Throws EInOutError naming what when it cannot be opened.
  FileLock(const std::string& linuxPath, bool create, const std::string& what);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

private:
  int fd_;
};

}  // namespace rtl
