/*
 * Takes a snapshot of the regular files below a folder, keyed by path relative to it, so that two
 * snapshots compared with == show whether a run changed any file.
 */
#include "host/app/FolderState.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kKeptBytes = 1 << 20;

}  // namespace

FolderState FolderState::Take(const std::string& folder) {
  FolderState state;
  std::error_code ec;
  // The walk stops at the first error, so a folder it cannot enter ends it with the files found so
  // far.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    File file;
    file.size = static_cast<std::uintmax_t>(st.st_size);
    if (file.size <= kKeptBytes) {
      std::ifstream in(it->path(), std::ios::binary);
      file.bytes.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
      file.inode = st.st_ino;
      // Time of last status change in nanoseconds: 2 s and 5 ns give 2000000005.
      file.changed = static_cast<std::uint64_t>(st.st_ctim.tv_sec) * 1000000000u + st.st_ctim.tv_nsec;
    }
    state.files_[fs::relative(it->path(), folder, ec).generic_string()] = std::move(file);
  }
  return state;
}

}  // namespace host
