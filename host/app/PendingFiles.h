// Output files that appear only when the whole job succeeded: each is
// written under a temporary name ".<name>.XXXXXX" in its own folder, locked
// while the job runs, and renamed at the end; whatever was not committed is
// removed, also when the job is interrupted (InterruptCleanup.h), and the
// temporary files of a killed job go when the next job writes that output.
#pragma once

#include <string>
#include <vector>

namespace host {

class PendingFiles {
public:
  PendingFiles() = default;
  PendingFiles(const PendingFiles&) = delete;
  PendingFiles& operator=(const PendingFiles&) = delete;
  ~PendingFiles();

  // Creates an empty temporary file beside target (Linux paths) and returns
  // its path. Throws rtl::EInOutError naming target when its folder cannot
  // be written.
  std::string Add(const std::string& target);
  // Renames every temporary file to its target. Throws rtl::EInOutError
  // naming the target that failed; the files not yet renamed are removed.
  void Commit();

private:
  struct Pending {
    std::string temp, target;
    int fd;  // holds the lock on temp
  };
  std::vector<Pending> files_;
};

}  // namespace host
