// Output files that appear only when the whole job succeeded: each is
// written under a number into a hidden folder ".lqnhost-output-XXXXXX" of
// the job's beside it (LockedFolders.h), and renamed into place at the end,
// with the interruptions held from the first rename on; whatever was
// not committed is removed with that folder, also when the job is
// interrupted (InterruptCleanup.h). The job holds one lock on each such
// folder and no open file per output, so it may leave any number of files
// pending; the folders of a killed job (nobody holds their lock) go when
// the next job writes into the same folder.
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

  // Creates an empty pending file for target (Linux paths) and returns its
  // path. Throws rtl::EInOutError naming target when its folder cannot be
  // written.
  std::string Add(const std::string& target);
  // Makes the folder path for outputs, with the folders above it that are
  // missing, the path taken as given ("link/.." is above the link's target);
  // those it made go again, when empty, unless the job commits, also when
  // the job is interrupted.
  // Throws std::filesystem::filesystem_error when it cannot.
  void MakeFolder(const std::string& path);
  // The targets of the files not yet committed.
  std::vector<std::string> Targets() const;
  // Renames every pending file to its target. The interruptions are held
  // from the first rename until the process ends (HoldInterruptsToTheEnd),
  // so a job interrupted then ends as it ends by itself, with every output
  // in place. Throws rtl::EInOutError naming the target that failed; the
  // files not yet renamed are removed.
  void Commit();

private:
  struct Folder {
    std::string parent, path;
    int lock;  // the folder, opened and locked
  };
  struct Pending {
    std::string temp, target;
  };
  // The job's hidden folder in parent, made when it has none yet.
  const std::string& FolderIn(const std::string& parent, const std::string& target);
  void RemoveFolders();

  std::vector<Folder> folders_;
  std::vector<Pending> files_;
  std::vector<std::string> made_;  // the folders MakeFolder made, outermost first
};

}  // namespace host
