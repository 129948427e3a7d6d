// Output files that appear only when the whole job succeeded: each is
// written under a temporary name in its own folder and renamed at the end;
// whatever was not committed is removed, also when the job is interrupted
// (InterruptCleanup.h).
#pragma once

#include <string>
#include <utility>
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
  std::vector<std::pair<std::string, std::string>> files_;  // temporary, target
};

}  // namespace host
