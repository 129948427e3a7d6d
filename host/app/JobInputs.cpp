/*
 * Records the files a job reads by device and inode, and the names where it may create files by
 * the folder's identity plus the last component. AddName follows each link at a name to the names
 * it leads to. CheckOutputFile and CheckOutputFolder look an output up in both through FindName
 * and Find, and throw OutputRefused naming what the job does there. Names are built by NameOf,
 * which resolves the folder but keeps the last component as spelled, so a link at the name stays
 * its own name.
 */
#include "host/app/JobInputs.h"

#include <sys/stat.h>

#include <algorithm>

namespace host {

namespace fs = std::filesystem;

JobInputs::Name JobInputs::NameOf(const fs::path& path) {
  // The path as given: "link/.." is where the kernel takes it, above the
  // link's target, not the folder the link lies in.
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  // An empty, "." or ".." last component names no entry of its own, so the whole path is resolved
  // first: "/a/b/.." becomes "/a", the name "a" in "/".
  if (const fs::path last = absolute.filename(); last.empty() || last == "." || last == "..")
    absolute = fs::weakly_canonical(absolute, ec);
  Name name{std::nullopt, fs::weakly_canonical(absolute.parent_path(), ec) / absolute.filename()};
  struct stat st{};
  // A folder not there yet leaves folder empty, and the name is then compared by its resolved
  // path.
  if (::stat(name.path.parent_path().c_str(), &st) == 0) name.folder = std::pair{st.st_dev, st.st_ino};
  return name;
}

// Names with different last components never match; with both folders existing they match by
// device and inode (a bind mount of the folder counts as it), otherwise by path.
bool JobInputs::Name::operator==(const Name& other) const {
  if (path.filename() != other.path.filename()) return false;
  return folder && other.folder ? folder == other.folder : path == other.path;
}

void JobInputs::AddFile(const fs::path& path, const std::string& what) {
  struct stat st{};
  // A path that cannot be stat'ed adds nothing; a file added twice keeps its first description,
  // since map emplace does not replace.
  if (::stat(path.c_str(), &st) == 0) files_.emplace(std::pair{st.st_dev, st.st_ino}, what + " " + path.string());
}

void JobInputs::AddTree(const fs::path& folder, const std::string& what) {
  std::error_code ec;
  // The walk stops at the first error; is_directory and stat follow links, so a link to a file
  // counts as its target and a link to nothing is skipped.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (!it->is_directory(ec)) AddFile(it->path(), what);
}

void JobInputs::AddName(const fs::path& path, const std::string& what) {
  constexpr int kMostLinks = 40;  // as the kernel follows at most
  Name name = NameOf(path);
  // At most 41 names are added, the given one and 40 reached through links, each told as the given
  // path.
  for (int links = 0; links <= kMostLinks; ++links) {
    names_.emplace_back(name, what + " " + path.string());
    std::error_code ec;
    // read_symlink fails where the name is no link or nothing is there, which ends the chain.
    const fs::path target = fs::read_symlink(name.path, ec);
    if (ec) return;
    // A relative target is taken from the link's folder; an absolute one replaces it in the join.
    name = NameOf(name.path.parent_path() / target);
  }
}

std::string JobInputs::Find(const fs::path& path) const {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return {};
  const auto found = files_.find({st.st_dev, st.st_ino});
  return found == files_.end() ? std::string() : found->second;
}

std::string JobInputs::FindName(const fs::path& path) const {
  // Most outputs share no file name with these: their folders need not be looked up.
  const fs::path filename = path.lexically_normal().filename();
  if (std::none_of(names_.begin(), names_.end(), [&](const auto& n) { return n.first.path.filename() == filename; }))
    return {};
  // Only after a file name matched is the path resolved and compared; the first match in the order
  // added gives the description.
  const Name name = NameOf(path);
  const auto found = std::find_if(names_.begin(), names_.end(), [&](const auto& n) { return n.first == name; });
  return found == names_.end() ? std::string() : found->second;
}

void CheckOutputFile(const std::string& path, const JobInputs& inputs) {
  // The name check comes first and covers a link lying at path too.
  if (const std::string made = inputs.FindName(path); !made.empty())
    throw OutputRefused("the output " + path + " is " + made);
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) return;
  const bool link = S_ISLNK(st.st_mode);
  if (link && ::stat(path.c_str(), &st) != 0) return;  // a link to nothing is replaced
  if (!S_ISREG(st.st_mode)) throw OutputRefused("the output " + path + " exists and is not a regular file");
  // A link is not looked up with Find: the output replaces the link, so the file it leads to is
  // never written.
  if (!link)
    if (const std::string read = inputs.Find(path); !read.empty())
      throw OutputRefused("the output " + path + " is " + read);
}

void CheckOutputFolder(const std::string& path, const JobInputs& inputs) {
  if (const std::string made = inputs.FindName(path); !made.empty())
    throw OutputRefused("the picture folder " + path + " is " + made);
  struct stat st{};
  // stat follows links: nothing there, or a folder (also through a link), passes; anything else is
  // refused, a file the job reads with the more telling message.
  if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return;
  if (const std::string read = inputs.Find(path); !read.empty())
    throw OutputRefused("the picture folder " + path + " is " + read);
  throw OutputRefused("the picture folder " + path + " exists and is not a folder");
}

}  // namespace host
