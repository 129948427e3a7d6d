// A private temporary folder for one test, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/files/Path.h"

class TempFolder {
public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lqn-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (fs::recursive_directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_directory() && !it->is_symlink())
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Linux path (UTF-8) of the folder, or of a UTF-8 relative name below it.
  std::string Linux(const std::string& rel = {}) const { return rel.empty() ? path_ : path_ + "/" + rel; }
  // Windows-form CP932 path of the folder with a trailing "\".
  std::string Win() const { return rtl::FromLinuxPath(path_) + "\\"; }

  void Write(const std::string& rel, const std::string& bytes = {}) const {
    std::filesystem::create_directories(std::filesystem::path(Linux(rel)).parent_path());
    std::ofstream(Linux(rel), std::ios::binary) << bytes;
  }
  void MakeDir(const std::string& rel) const { std::filesystem::create_directories(Linux(rel)); }
  std::string Read(const std::string& rel) const { return ReadFile(Linux(rel)); }

  std::filesystem::path path() const { return path_; }
  std::string operator/(std::string_view rel) const { return Linux(std::string(rel)); }
  // Reads a file anywhere; empty when it cannot be read.
  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Writes a file anywhere, creating its folder first.
  static void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

private:
  std::string path_;
};

inline std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }
