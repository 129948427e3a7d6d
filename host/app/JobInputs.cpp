#include "host/app/JobInputs.h"

#include <sys/stat.h>

namespace host {

namespace fs = std::filesystem;

void JobInputs::AddFile(const fs::path& path, const std::string& what) {
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0) files_.emplace(std::pair{st.st_dev, st.st_ino}, what + " " + path.string());
}

void JobInputs::AddTree(const fs::path& folder) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (!it->is_directory(ec)) AddFile(it->path());
}

std::string JobInputs::Find(const fs::path& path) const {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return {};
  const auto found = files_.find({st.st_dev, st.st_ino});
  return found == files_.end() ? std::string() : found->second;
}

void CheckOutputFile(const std::string& path, const JobInputs& inputs) {
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) return;
  const bool link = S_ISLNK(st.st_mode);
  if (link && ::stat(path.c_str(), &st) != 0) return;  // a link to nothing is replaced
  if (!S_ISREG(st.st_mode)) throw OutputRefused("the output " + path + " exists and is not a regular file");
  if (!link)
    if (const std::string read = inputs.Find(path); !read.empty())
      throw OutputRefused("the output " + path + " is " + read);
}

void CheckOutputFolder(const std::string& path, const JobInputs& inputs) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return;
  if (const std::string read = inputs.Find(path); !read.empty())
    throw OutputRefused("the picture folder " + path + " is " + read);
  throw OutputRefused("the picture folder " + path + " exists and is not a folder");
}

}  // namespace host
