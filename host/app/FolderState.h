// What the files below a folder hold, to tell whether a run changed any:
// a file written again with the same bytes counts as unchanged.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace host {

class FolderState {
public:
  // Every regular file below folder (links are not followed), by its path
  // relative to the folder. A file up to 1 MiB (settings, seal files) is
  // kept by its bytes; a larger one (a library) by its size, inode and time
  // of last change, since nothing writes such a file in place.
  static FolderState Take(const std::string& folder);

  friend bool operator==(const FolderState&, const FolderState&) = default;

private:
  struct File {
    std::uintmax_t size = 0;
    std::optional<std::string> bytes;  // the small file's
    std::uint64_t inode = 0, changed = 0;  // the large file's
    friend bool operator==(const File&, const File&) = default;
  };
  std::map<std::string, File> files_;
};

}  // namespace host
