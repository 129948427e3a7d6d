/*
 * Runs a host program headless to print a data set with a plugin, bounded in time and output, and
 * lists what changed in a folder. Take reads every regular file under a folder into a Snapshot
 * keyed by relative path. Changes compares two snapshots: files added, removed or resized, and for
 * .ini files each section key by key, with the root folder's path masked so the listing does not
 * depend on where the test runs. ExpectGolden compares that listing with a stored file, or
 * rewrites the file when LQN_UPDATE_GOLDEN is 1.
 */
#include "tests/support/WalkThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "platform/files/Path.h"
#include "tests/support/BoundedRun.h"
#include "tests/support/TempFolder.h"

namespace walk {

namespace {

namespace fs = std::filesystem;

// Limits passed to RunBounded: 120 seconds, and 4L*1024*1024 KiB (4 GiB) of output.
constexpr int kPrintSeconds = 120;
constexpr long kPrintMaxKiB = 4L * 1024 * 1024;

// Keys with their values in file order; a key that comes again is told
// apart by its count, "Key (2)".
using Section = std::vector<std::pair<std::string, std::string>>;
using Sections = std::map<std::string, Section>;

// A trailing \r is dropped, blank lines are skipped, "[name]" opens a section, and a line without
// = becomes a key with an empty value. A repeated key is counted within its section, so a second
// "Path=" becomes "Path (2)" and occurrences pair in order. Lines before any header go to section
// "".
Sections ParseIni(const std::string& bytes) {
  Sections sections;
  Section* section = &sections[""];
  std::map<std::string, int> seen;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      section = &sections[line.substr(1, line.size() - 2)];
      seen.clear();
      continue;
    }
    const size_t eq = line.find('=');
    std::string key = line.substr(0, eq);
    const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
    if (const int n = ++seen[key]; n > 1) key += " (" + std::to_string(n) + ")";
    section->emplace_back(std::move(key), value);
  }
  // Dropped when empty, so a file without leading keys shows no "" section.
  if (sections[""].empty()) sections.erase("");
  return sections;
}

// Case-insensitive, so "Setup.INI" counts too.
bool IsSettingsFile(const std::string& path) {
  std::string ext = fs::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".ini";
}

// value with every occurrence of the root folder's names replaced.
std::string Neutral(std::string value, const std::vector<std::string>& rootNames) {
  // An empty name is skipped, since find("") always matches at 0 and the loop would not end.
  for (const std::string& name : rootNames)
    for (size_t at; !name.empty() && (at = value.find(name)) != std::string::npos;)
      value.replace(at, name.size(), "<host folder>");
  return value;
}

// Walks the union of section names and then of keys, both sorted. Each missing section gets an
// added or removed line, and each key whose value differs or exists on one side only prints as
// "file [s] K: 1 -> 2", with "(none)" for the absent side.
void ListSections(std::ostringstream& out, const std::string& path, const Sections& before, const Sections& after,
                  const std::vector<std::string>& rootNames) {
  const Section none;
  std::vector<std::string> names;
  for (const auto& [name, keys] : before) names.push_back(name);
  for (const auto& [name, keys] : after)
    if (!before.count(name)) names.push_back(name);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const auto b = before.find(name);
    const auto a = after.find(name);
    const Section& old = b == before.end() ? none : b->second;
    const Section& now = a == after.end() ? none : a->second;
    if (b == before.end()) out << path << " [" << name << "] added\n";
    if (a == after.end()) out << path << " [" << name << "] removed\n";
    // Repeated keys were already renamed by ParseIni, so turning a section into a map loses no
    // entry.
    const std::map<std::string, std::string> oldKeys(old.begin(), old.end()), newKeys(now.begin(), now.end());
    std::map<std::string, int> keys;
    for (const auto& [key, value] : old) keys[key];
    for (const auto& [key, value] : now) keys[key];
    for (const auto& [key, unused] : keys) {
      const auto o = oldKeys.find(key);
      const auto n = newKeys.find(key);
      if (o != oldKeys.end() && n != newKeys.end() && o->second == n->second) continue;
      out << path << " [" << name << "] " << key << ": "
          << (o == oldKeys.end() ? "(none)" : Neutral(o->second, rootNames)) << " -> "
          << (n == newKeys.end() ? "(none)" : Neutral(n->second, rootNames)) << "\n";
    }
  }
}

}  // namespace

// Arguments run --host-folder folder, the options, plugin, then data set. Standard output is
// discarded, standard error is returned, and the status is -1 on timeout.
PrintOutcome Print(const std::string& hostProgram, const fs::path& hostFolder, const std::vector<std::string>& options,
                   const std::string& plugin, const std::string& dataSet) {
  TempFolder scratch;
  std::vector<std::string> args{"--host-folder", hostFolder.string()};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {plugin, dataSet});
  const BoundedOutcome run =
      RunBounded(hostProgram, args, {}, scratch / "out.txt", scratch / "err.txt", kPrintSeconds, kPrintMaxKiB);
  return {run.timedOut ? -1 : run.status, scratch.Read("err.txt")};
}

void MakeHostFolder(const std::string& hostProgram, const std::vector<std::string>& plugins,
                    const std::string& dataSet, const fs::path& folder) {
  TempFolder pages;
  for (const std::string& plugin : plugins) {
    // Pages go as PNG into a throwaway folder, first page only; the test cares about what printing
    // leaves in the host folder.
    const PrintOutcome printed = Print(hostProgram, folder, {"--png", pages / "png", "--pages", "1"}, plugin, dataSet);
    EXPECT_EQ(printed.status, 0) << plugin << ": " << printed.err;
  }
}

// Keys are generic relative paths, with forward slashes on every platform; values are the whole
// file bytes.
Snapshot Take(const fs::path& folder) {
  Snapshot files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[entry.path().lexically_relative(folder).generic_string()] = TempFolder::ReadFile(entry.path());
  return files;
}

std::string Changes(const Snapshot& before, const Snapshot& after, const fs::path& root) {
  std::vector<std::string> rootNames;
  // Both the root as given and as rtl::FromLinuxPath converts it are masked, so either form in a
  // setting matches.
  if (!root.empty()) rootNames = {root.string(), rtl::FromLinuxPath(root.string())};
  std::map<std::string, int> paths;
  for (const auto& [path, bytes] : before) paths[path];
  for (const auto& [path, bytes] : after) paths[path];
  std::ostringstream out;
  for (const auto& [path, unused] : paths) {
    const auto b = before.find(path);
    const auto a = after.find(path);
    if (b != before.end() && a != after.end() && b->second == a->second) continue;
    // A changed .ini gets no size line here; its sections below say what changed.
    if (b == before.end())
      out << path << " added " << a->second.size() << " bytes\n";
    else if (a == after.end())
      out << path << " removed " << b->second.size() << " bytes\n";
    else if (!IsSettingsFile(path))
      out << path << " changed " << b->second.size() << " -> " << a->second.size() << " bytes\n";
    if (!IsSettingsFile(path)) continue;
    const Sections old = b == before.end() ? Sections() : ParseIni(b->second);
    const Sections now = a == after.end() ? Sections() : ParseIni(a->second);
    // The stream position before and after ListSections shows whether it wrote anything.
    const size_t mark = out.tellp();
    ListSections(out, path, old, now, rootNames);
    // Bytes differ but no key does (for example, line endings or order): say so with the sizes,
    // unless the file was added or removed, which is already listed.
    if (static_cast<size_t>(out.tellp()) == mark && b != before.end() && a != after.end())
      out << path << " rewritten with the same keys " << b->second.size() << " -> " << a->second.size()
          << " bytes\n";
  }
  return out.str();
}

void ExpectGolden(const std::string& listing, const fs::path& golden) {
  const char* update = std::getenv("LQN_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    TempFolder::WriteFile(golden, listing);
    return;
  }
  // ASSERT returns here, so a missing golden file is not read.
  ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; LQN_UPDATE_GOLDEN=1 writes it";
  EXPECT_EQ(listing, TempFolder::ReadFile(golden)) << "the changes differ from " << golden;
}

}  // namespace walk
