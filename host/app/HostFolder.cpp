#include "host/app/HostFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <stdlib.h>

#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr auto kCopy = fs::copy_options::recursive | fs::copy_options::update_existing;

// The nearest folder from start upwards that holds the item definitions
// "KOJ\Def\KOJSET.SET" (names in any letter case); empty when none does.
fs::path FindProjectRoot(fs::path start) {
  for (;; start = start.parent_path()) {
    if (fs::exists(rtl::ToLinuxPath(rtl::FromLinuxPath(start.string()) + "\\KOJ\\Def\\KOJSET.SET"))) return start;
    if (start == start.root_path()) return {};
  }
}

// Copies src into dst unless both are the same folder.
void CopyFolder(const fs::path& src, const fs::path& dst) {
  fs::create_directories(dst);
  if (!fs::equivalent(src, dst)) fs::copy(src, dst, kCopy);
}

void CopyFileInto(const fs::path& file, const fs::path& folder) {
  fs::create_directories(folder);
  fs::path target = folder / file.filename();
  if (!fs::exists(target) || !fs::equivalent(file, target))
    fs::copy_file(file, target, fs::copy_options::update_existing);
}

}  // namespace

WorkFolder::WorkFolder(const std::string& given) {
  if (given.empty()) {
    std::string pattern = (fs::temp_directory_path() / "lqnhost-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
      throw rtl::EInOutError(rtl::Utf8ToCp932("cannot create a temporary host folder: " + std::string(std::strerror(errno))));
    path_ = pattern;
    temporary_ = true;
  } else {
    fs::create_directories(given);
    path_ = fs::canonical(given).string();
  }
}

WorkFolder::~WorkFolder() {
  std::error_code ec;
  if (temporary_) fs::remove_all(path_, ec);
}

PreparedData PrepareHostFolder(const std::string& folder, const std::string& settings, const std::string& dataSet,
                               const std::vector<std::string>& libraries) {
  const fs::path host(folder);
  CopyFolder(settings, host);

  const fs::path set = fs::canonical(dataSet);
  const fs::path subFolder = set.parent_path();
  const fs::path dataFolder = host / "Data";
  const std::string projectFile = subFolder.filename().string() + ".KOJ";
  CopyFolder(subFolder, dataFolder / subFolder.filename());
  if (fs::exists(subFolder.parent_path() / projectFile)) CopyFileInto(subFolder.parent_path() / projectFile, dataFolder);
  if (fs::path root = FindProjectRoot(subFolder.parent_path()); !root.empty()) {
    fs::path koj = rtl::ToLinuxPath(rtl::FromLinuxPath(root.string()) + "\\KOJ");
    CopyFolder(koj, host / koj.filename());
    fs::path seals = rtl::ToLinuxPath(rtl::FromLinuxPath(root.string()) + "\\EInkan");
    if (fs::is_directory(seals)) CopyFolder(seals, rtl::ToLinuxPath(rtl::FromLinuxPath(host.string()) + "\\EInkan"));
  }
  for (const std::string& library : libraries) CopyFileInto(library, host / "Common Files" / "Bin");

  PreparedData data;
  data.dataDir = rtl::FromLinuxPath(dataFolder.string()) + "\\";
  data.dataFile = rtl::Utf8ToCp932(projectFile);
  data.dataSet = rtl::FromLinuxPath((dataFolder / subFolder.filename() / set.filename()).string());
  return data;
}

}  // namespace host
