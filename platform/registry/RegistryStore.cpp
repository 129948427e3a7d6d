/*
 * Locates the registry file, supplies the case-folding and path helpers that every tree walk uses,
 * and keeps one Store for the current file name. A Store holds the file's tree as last read or
 * written, plus a working tree that is that copy with the private values laid over it. Refresh
 * rebuilds the working tree when the file text or the private values' generation changed. Save
 * writes the working tree with the file's own values at the private places. Change makes the
 * folder, takes the file lock, refreshes, runs the edit and saves, so edits from other processes
 * are seen before each change.
 */
#include "platform/registry/RegistryStore.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/files/AtomicFile.h"
#include "platform/files/FileLock.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Utf8Errors.h"

namespace fs = std::filesystem;

namespace rtl {

namespace {

// The user's home folder: HOME, else the user database's.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* pw = getpwuid(getuid());
    home = pw ? pw->pw_dir : "/";
  }
  return home;
}

constexpr const char* kBelowHome = "/.config/lqn/registry.txt";

}  // namespace

std::string RegistryFileName() {
  if (const char* file = std::getenv("LQN_REGISTRY"); file && *file) return file;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    return std::string(config) + "/lqn/registry.txt";
  return HomeFolder() + kBelowHome;
}

namespace registry {
namespace {

// Makes the folder of the registry file where it is missing (mode 0700).
// The user's home folder itself is never made, only the folders below it.
// A failure throws naming the folder and the cause, and HOME when that is
// what cannot be written.
void MakeParentFolder(const std::string& fileName) {
  fs::path parent = fs::path(fileName).parent_path();
  if (parent.empty()) return;
  std::error_code ec;
  if (fs::is_directory(parent, ec)) return;
  const std::string home = HomeFolder();
  const bool belowHome = fileName == home + kBelowHome;
  const auto fail = [&](const std::string& cause) {
    throw EInOutErrorUtf8("cannot make the folder " + parent.string() + " of the registry file: " + cause);
  };
  if (belowHome && !fs::is_directory(home, ec)) fail("HOME=" + home + " is not a folder");
  fs::create_directories(parent, ec);
  if (ec && belowHome && ::access(home.c_str(), W_OK) != 0)
    fail("HOME=" + home + " cannot be written (" + std::strerror(errno) + ")");
  if (ec) fail(ec.message());
  fs::permissions(parent, fs::perms::owner_all, fs::perm_options::replace, ec);
}

}  // namespace

std::string Fold(std::string_view name) {
  std::string out(name);
  // Steps by whole characters, so a trailing byte of a double-byte character that falls in
  // 'a'..'z' is not upper-cased.
  for (size_t i = 0; i < out.size(); i += CharLenAt(out, i))
    if (out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 32);
  return out;
}

std::vector<std::string> SplitKeyPath(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (size_t i = 0; i < path.size();) {
    size_t len = CharLenAt(path, i);
    // Only a single-byte backslash splits; a double-byte character whose second byte is 0x5C stays
    // inside its component.
    if (len == 1 && path[i] == '\\') {
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
    } else {
      part.append(path.substr(i, len));
    }
    i += len;
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

Key* FindKey(Key& root, const std::vector<std::string>& parts, bool create) {
  Key* key = &root;
  for (const auto& part : parts) {
    std::string fold = Fold(part);
    auto it = key->Keys.find(fold);
    if (it == key->Keys.end()) {
      if (!create) return nullptr;
      auto sub = std::make_unique<Key>();
      sub->Name = part;
      // The folded name becomes the map key and the part as given becomes the stored name, so a
      // new key keeps the caller's spelling.
      it = key->Keys.emplace(std::move(fold), std::move(sub)).first;
    }
    key = it->second.get();
  }
  return key;
}

size_t KeyHeight(const Key& key) {
  size_t height = 0;
  for (const auto& [fold, sub] : key.Keys) height = std::max(height, KeyHeight(*sub) + 1);
  return height;
}

void CopyKey(const Key& from, Key& to) {
  // Merges into to: values with the same folded name are overwritten, others are kept, and an
  // existing sub-key keeps its own spelling.
  for (const auto& [fold, v] : from.Values) to.Values[fold] = v;
  for (const auto& [fold, sub] : from.Keys) {
    auto& slot = to.Keys[fold];
    if (!slot) {
      slot = std::make_unique<Key>();
      slot->Name = sub->Name;
    }
    CopyKey(*sub, *slot);
  }
}

Store& Store::Current() {
  static std::unique_ptr<Store> store;
  std::string fileName = RegistryFileName();
  // The file name is read on every call, so a changed environment replaces the Store with a fresh
  // one whose trees are empty.
  if (!store || store->fileName_ != fileName) store.reset(new Store(fileName));
  return *store;
}

void Store::Refresh() {
  std::string text = ReadWholeFile(fileName_, kRegistryFileBound).value_or(std::string());
  PrivateValues& values = ProgramPrivateValues();
  // The file is reparsed when its text differs from what was loaded or the last refresh did not
  // finish. The tree is rebuilt then, or when only the private values' generation moved. valid_ is
  // cleared first, so a throw from ParseTree or the copy forces a full reload next time.
  if (!valid_ || text != loaded_) {
    valid_ = false;
    Tree fresh;
    ParseTree(text, fileName_, fresh);
    file_ = std::move(fresh);
    loaded_ = std::move(text);
  } else if (generation_ == values.generation) {
    return;
  }
  valid_ = false;
  tree_ = CopyTree(file_);
  PutPrivateValues(values.values, tree_);
  generation_ = values.generation;
  valid_ = true;
}

void Store::Save() {
  PrivateValues& values = ProgramPrivateValues();
  if (TakePrivateValues(values.values, tree_)) ++values.generation;
  generation_ = values.generation;
  Tree saved = CopyTree(tree_);
  RestoreFileValues(values.values, file_, saved);
  std::string text = FormatTree(saved);
  // Comparing against the formatted file tree catches a save that would change nothing on disk,
  // such as an edit at a private place only.
  if (text == FormatTree(file_)) return;  // a change of private values only
  WriteFileAtomic(fileName_, text);
  file_ = std::move(saved);
  loaded_ = std::move(text);
}

void Store::Read(const std::function<void(Tree&)>& read) {
  Refresh();
  read(tree_);
}

void Store::Change(const std::function<bool(Tree&)>& change) {
  // A registry file that is not a regular file is refused before its folder
  // or its lock file is touched.
  if (const int fd = OpenRegularFile(fileName_); fd >= 0) ::close(fd);
  MakeParentFolder(fileName_);
  FileLock lock(fileName_ + ".lock", true, "the registry file " + fileName_);
  Refresh();
  try {
    // Save runs inside the try, so a failed write also marks the tree invalid and the next call
    // reloads it from the file.
    if (change(tree_)) Save();
  } catch (...) {
    valid_ = false;  // the tree may hold a change that was not saved
    throw;
  }
}

}  // namespace registry
}  // namespace rtl
