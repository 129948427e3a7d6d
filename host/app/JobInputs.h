// The files a job reads, known by what they are (device and inode) rather
// than by how a path spells them, and the files it may create, known by the
// folder they go into and their name; and the check that an output never
// replaces one of them.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace host {

// An output the job must not write: a fault of the command line.
struct OutputRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class JobInputs {
public:
  // The file at path (links followed), told as what; nothing when there is none.
  void AddFile(const std::filesystem::path& path, const std::string& what = "the input file");
  // Every file in the tree of folder (links followed), told as what.
  void AddTree(const std::filesystem::path& folder, const std::string& what = "the input file");
  // The name path, where the job may create a file that is not there yet,
  // told as what; a link there counts with the names it leads to, also
  // where nothing is yet.
  void AddName(const std::filesystem::path& path, const std::string& what);

  // What the job reads as the file at path (links followed); empty when it
  // reads no such file.
  std::string Find(const std::filesystem::path& path) const;
  // What the job may create at the name path (a link there is its own
  // name); empty when nothing.
  std::string FindName(const std::filesystem::path& path) const;

private:
  // A name in a folder, the folder known by what it is (device and inode)
  // when it exists, so that a bind mount of it counts as it; by its path
  // with links resolved when it does not.
  struct Name {
    std::optional<std::pair<dev_t, ino_t>> folder;
    std::filesystem::path path;
    bool operator==(const Name& other) const;
  };
  static Name NameOf(const std::filesystem::path& path);

  std::map<std::pair<dev_t, ino_t>, std::string> files_;
  std::vector<std::pair<Name, std::string>> names_;
};

// Refuses (OutputRefused) an output file that is a file the job reads or
// may create, or that exists and is not a regular file. A link there is
// replaced by the output, never written through, so a link to a regular
// file is taken, unless the job may create a file at the link's own name.
void CheckOutputFile(const std::string& path, const JobInputs& inputs);
// Refuses a folder for pictures that is a file the job reads or may create,
// or that exists and is not a folder.
void CheckOutputFolder(const std::string& path, const JobInputs& inputs);

}  // namespace host
