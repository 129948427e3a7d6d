#include "tools/UninstAdjust/AdjustUninstallEntries.h"

#include <optional>

#include "platform/files/AtomicFile.h"
#include "platform/files/Path.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/StringList.h"
#include "tools/UninstAdjust/InstallTools.h"
#include "tools/UninstAdjust/UNFileCtrlLT.h"

namespace uninst {
namespace {

// The lines of the list file; none when there is no such file.
rtl::TStringList ReadListFile() {
  rtl::TStringList lines;
  const std::string file = rtl::IncludeTrailingBackslash(rtl::FromLinuxPath(rtl::HostFolder())) + kListFileName;
  lines.SetText(rtl::ReadWholeFile(rtl::ToLinuxPath(file), rtl::kSettingsFileBound).value_or(std::string()));
  return lines;
}

// Closes the registry's open key when it goes, also on an error.
class TKeyCloser {
public:
  explicit TKeyCloser(TUninstallRegistry& registry) : registry_(registry) {}
  ~TKeyCloser() { registry_.CloseKey(); }
  TKeyCloser(const TKeyCloser&) = delete;
  TKeyCloser& operator=(const TKeyCloser&) = delete;

private:
  TUninstallRegistry& registry_;
};

// The names below the uninstall key; none when it does not exist.
std::vector<std::string> UninstallKeyNames(TUninstallRegistry& registry) {
  TKeyCloser closer(registry);
  return registry.OpenKey(kUninstallKey) ? registry.GetKeyNames() : std::vector<std::string>();
}

// "Product_1.2" becomes "Product"; a name without "_" is not written.
void FixDisplayName(TUninstallRegistry& registry) {
  const std::string name = registry.ReadString("DisplayName");
  if (size_t cut = rtl::PosEx("_", name)) registry.WriteString("DisplayName", name.substr(0, cut - 1));
}

// The folder path (with its trailing "\") ends in the install folder's name,
// letter case aside.
bool EndsInInstallFolder(std::string_view folder) {
  return rtl::SameText(rtl::ExtractFileName(folder.substr(0, folder.size() - 1)), kInstallFolderName);
}

// Where the entry's install location should point and the folder to make
// there: its "InsLocation" sub-folder, or the location as it stands when it
// already ends in that folder (a second run). None without a location.
struct TInstallLocation {
  std::string Value, Folder;
};
std::optional<TInstallLocation> InstallLocationOf(const TUninstallRegistry& registry) {
  if (!registry.ValueExists("InstallLocation")) return std::nullopt;
  const std::string location = registry.ReadString("InstallLocation");
  if (location.empty()) return std::nullopt;
  const std::string folder = NormalizeFolderPath(location);
  if (EndsInInstallFolder(folder)) return TInstallLocation{location, folder};
  return TInstallLocation{folder + kInstallFolderName, folder + kInstallFolderName};
}

void FixPublisher(TUninstallRegistry& registry) {
  if (!registry.ValueExists("Publisher")) return;
  const std::string publisher = registry.ReadString("Publisher");
  if (publisher.empty() || rtl::UpperCase(publisher) == "VARLO") registry.WriteString("Publisher", kPublisherName);
}

// Fixes the open entry of the current installation. The install folder on a
// drive is made first: when it cannot be, no value of the entry is written
// and false comes back after one line on err. A network location is written
// without a folder, as no folder is made off this machine.
bool FixCurrentEntry(TUninstallRegistry& registry, const std::string& name, std::FILE* err) {
  const std::optional<TInstallLocation> location = InstallLocationOf(registry);
  const bool onDrive = location && ResolveDrivePath(location->Folder);
  if (onDrive && !DirectoryExists(location->Folder) && !ForceDirectories(location->Folder)) {
    std::fprintf(err, "UninstAdjust: %s%s was left as it was: cannot make the folder %s\n", kUninstallKey,
                 rtl::Cp932ToUtf8(name).c_str(), rtl::Cp932ToUtf8(location->Folder).c_str());
    return false;
  }
  FixDisplayName(registry);
  if (location && location->Value != registry.ReadString("InstallLocation"))
    registry.WriteString("InstallLocation", location->Value);
  FixPublisher(registry);
  return true;
}

// An entry to move and whether the list file names it.
struct TEntryToMove {
  std::string Name;
  bool Listed;
};

// What the scan of the uninstall key found and did.
struct TScan {
  std::vector<TEntryToMove> ToMove;  // in the store's order
  bool CurrentFound = false;         // the current installation's name names an entry of the product or a listed one
  bool CurrentFixed = true;
};

// Looks at one entry that the list file does not name: an earlier entry of
// the product is to be moved, the current one is fixed.
void InspectEntry(TUninstallRegistry& registry, const std::string& name, const std::string& guid,
                  const std::string& current, TScan& scan, std::FILE* err) {
  TKeyCloser closer(registry);
  if (!registry.OpenKey(kUninstallKey + name) || !registry.ValueExists("ProductGuid") ||
      registry.ReadString("ProductGuid") != guid)
    return;
  if (!rtl::SameText(name, current)) {
    scan.ToMove.push_back({name, false});
    return;
  }
  scan.CurrentFound = true;
  scan.CurrentFixed = FixCurrentEntry(registry, name, err);
}

// The entries to move, in the store's order; the current entry fixed on the
// way. Key names compare without regard to case, as the store names keys.
TScan ScanEntries(TUninstallRegistry& registry, const rtl::TStringList& listed, const std::string& guid,
                  const std::string& current, std::FILE* err) {
  TScan scan;
  for (const std::string& name : UninstallKeyNames(registry)) {
    if (listed.IndexOf(name) >= 0) {
      scan.ToMove.push_back({name, true});
      scan.CurrentFound = scan.CurrentFound || rtl::SameText(name, current);
      continue;
    }
    try {
      InspectEntry(registry, name, guid, current, scan, err);
    } catch (const rtl::ERegistryException& e) {
      throw rtl::ERegistryException(kUninstallKey + name + ": " + e.Message);
    }
  }
  return scan;
}

// "<n>_<name>" below the maker's key, n the first number not taken yet.
std::string MovedKeyName(const TUninstallRegistry& registry, const std::string& name) {
  for (unsigned n = 0;; ++n) {
    std::string key = kMovedUninstallKey + std::to_string(n) + "_" + name;
    if (!registry.KeyExists(key)) return key;
  }
}

void ReportUnmoved(std::FILE* err, const std::string& name, const std::string& reasonUtf8) {
  std::fprintf(err, "UninstAdjust: %s%s was not moved: %s\n", kUninstallKey, rtl::Cp932ToUtf8(name).c_str(),
               reasonUtf8.c_str());
}

// Moves each entry in turn, the product's own ones only when withProduct;
// the first failure ends the moves, those made stay, and false comes back.
bool MoveEntries(TUninstallRegistry& registry, const std::vector<TEntryToMove>& entries, bool withProduct,
                 std::FILE* err) {
  for (const auto& [name, listed] : entries) {
    if (!listed && !withProduct) continue;
    try {
      registry.MoveKey(kUninstallKey + name, MovedKeyName(registry, name));
    } catch (const rtl::Exception& e) {
      ReportUnmoved(err, name, e.MessageUtf8());
      return false;
    } catch (const std::exception& e) {
      ReportUnmoved(err, name, e.what());
      return false;
    }
  }
  return true;
}

}  // namespace

bool AdjustUninstallEntries(const std::vector<std::string>& params, TUninstallRegistry& registry,
                            std::FILE* err) {
  const rtl::TStringList listed = ReadListFile();
  if (params.size() < 2) return true;
  const std::string &guid = params[0], &current = params[1];
  const TScan scan = ScanEntries(registry, listed, guid, current, err);
  if (!scan.CurrentFound)
    std::fprintf(err, "UninstAdjust: %s%s is no uninstall entry of the product %s: none of its entries was moved\n",
                 kUninstallKey, rtl::Cp932ToUtf8(current).c_str(), rtl::Cp932ToUtf8(guid).c_str());
  const bool moved = MoveEntries(registry, scan.ToMove, scan.CurrentFound, err);
  return scan.CurrentFound && scan.CurrentFixed && moved;
}

}  // namespace uninst
