// A temporary registry file, program folder (for the list file) and drive
// root, with helpers that write uninstall entries and read back what a run
// of the adjuster left.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry/Registry.h"
#include "tests/support/TempFolder.h"
#include "tools/UninstAdjust/AdjustUninstallEntries.h"

namespace uninst_test {

inline constexpr char kGuid[] = "{5D3A1C2E-7B44-4E1F-9A6B-0C8D2E4F6A10}";
inline constexpr char kOtherGuid[] = "{00000000-1111-2222-3333-444444444444}";

// Value name to value; a value that is not a string shows as "<type n>".
using Values = std::map<std::string, std::string>;
// Key name to its values.
using Entries = std::map<std::string, Values>;

class UninstallFixture : public ::testing::Test {
protected:
  void SetUp() override {
    dir_.MakeDir("program");
    dir_.MakeDir("drives");
    setenv("LQN_REGISTRY", (dir_ / "registry.txt").c_str(), 1);
    setenv("LQN_HOST_ROOT", (dir_ / "program").c_str(), 1);
    setenv("LQN_DRIVE_ROOT", (dir_ / "drives").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("LQN_REGISTRY");
    unsetenv("LQN_HOST_ROOT");
    unsetenv("LQN_DRIVE_ROOT");
  }

  // An uninstall entry with string values.
  static void AddEntry(const std::string& key, const std::vector<std::pair<std::string, std::string>>& values) {
    rtl::TRegistry reg(rtl::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(std::string(uninst::kUninstallKey) + key, true));
    for (const auto& [name, text] : values) reg.WriteString(name, text);
  }
  // An entry of the product: its GUID, a display name and a publisher.
  static void AddProductEntry(const std::string& key) {
    AddEntry(key, {{"ProductGuid", kGuid}, {"DisplayName", key}, {"Publisher", "Varlo"}});
  }
  static void AddMovedEntry(const std::string& key) {
    rtl::TRegistry reg(rtl::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(std::string(uninst::kMovedUninstallKey) + key, true));
  }
  void WriteListFile(const std::string& text) const { dir_.Write("program/UnRegDel.dat", text); }

  static Entries Uninstall() { return Read(uninst::kUninstallKey); }
  static Entries Moved() { return Read(uninst::kMovedUninstallKey); }

  std::string RegistryText() const { return dir_.Read("registry.txt"); }
  std::string Drive(const std::string& relUtf8) const { return dir_ / ("drives/" + relUtf8); }

  TempFolder dir_;

private:
  static Entries Read(const std::string& base) {
    Entries entries;
    rtl::TRegistry reg(rtl::HKEY_LOCAL_MACHINE);
    if (!reg.OpenKey(base, false)) return entries;
    for (const std::string& key : reg.GetKeyNames()) {
      rtl::TRegistry entry(rtl::HKEY_LOCAL_MACHINE);
      entry.OpenKey(base + key, false);
      Values& values = entries[key];
      for (const std::string& name : entry.GetValueNames())
        values[name] = entry.GetDataType(name) == rtl::TRegDataType::rdString
                           ? entry.ReadString(name)
                           : "<type " + std::to_string(static_cast<int>(entry.GetDataType(name))) + ">";
    }
    return entries;
  }
};

// The names of the entries, in order.
inline std::vector<std::string> Names(const Entries& entries) {
  std::vector<std::string> names;
  for (const auto& [name, values] : entries) names.push_back(name);
  return names;
}

}  // namespace uninst_test
