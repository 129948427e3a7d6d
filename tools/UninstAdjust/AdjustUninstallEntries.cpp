#include "tools/UninstAdjust/AdjustUninstallEntries.h"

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
  lines.SetText(rtl::ReadWholeFile(rtl::ToLinuxPath(file)).value_or(std::string()));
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

// The install location becomes its "InsLocation" sub-folder, created when missing.
void FixInstallLocation(TUninstallRegistry& registry) {
  if (!registry.ValueExists("InstallLocation")) return;
  const std::string location = registry.ReadString("InstallLocation");
  if (location.empty()) return;
  const std::string folder = NormalizeFolderPath(location) + "InsLocation";
  registry.WriteString("InstallLocation", folder);
  if (!DirectoryExists(folder)) ForceDirectories(folder);
}

void FixPublisher(TUninstallRegistry& registry) {
  if (!registry.ValueExists("Publisher")) return;
  const std::string publisher = registry.ReadString("Publisher");
  if (publisher.empty() || rtl::UpperCase(publisher) == "VARLO") registry.WriteString("Publisher", kPublisherName);
}

// Looks at one entry that the list file does not name: an earlier entry of
// the product is added to toMove, the current one is fixed.
void InspectEntry(TUninstallRegistry& registry, const std::string& name, const std::string& guid,
                  const std::string& current, std::vector<std::string>& toMove) {
  TKeyCloser closer(registry);
  if (!registry.OpenKey(kUninstallKey + name) || !registry.ValueExists("ProductGuid") ||
      registry.ReadString("ProductGuid") != guid)
    return;
  if (name != current) {
    toMove.push_back(name);
    return;
  }
  FixDisplayName(registry);
  FixInstallLocation(registry);
  FixPublisher(registry);
}

// The entries to move, in the store's order; the current entry fixed on the way.
std::vector<std::string> ScanEntries(TUninstallRegistry& registry, const rtl::TStringList& listed,
                                     const std::string& guid, const std::string& current) {
  std::vector<std::string> toMove;
  for (const std::string& name : UninstallKeyNames(registry)) {
    if (listed.IndexOf(name) >= 0) {
      toMove.push_back(name);
      continue;
    }
    try {
      InspectEntry(registry, name, guid, current, toMove);
    } catch (const rtl::ERegistryException& e) {
      throw rtl::ERegistryException(kUninstallKey + name + ": " + e.Message);
    }
  }
  return toMove;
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

// Moves each entry in turn; the first failure ends the moves, those made stay.
void MoveEntries(TUninstallRegistry& registry, const std::vector<std::string>& names, std::FILE* err) {
  for (const std::string& name : names) {
    try {
      registry.MoveKey(kUninstallKey + name, MovedKeyName(registry, name));
    } catch (const rtl::Exception& e) {
      ReportUnmoved(err, name, e.MessageUtf8());
      return;
    } catch (const std::exception& e) {
      ReportUnmoved(err, name, e.what());
      return;
    }
  }
}

}  // namespace

void AdjustUninstallEntries(const std::vector<std::string>& params, TUninstallRegistry& registry,
                            std::FILE* err) {
  const rtl::TStringList listed = ReadListFile();
  if (params.size() < 2) return;
  MoveEntries(registry, ScanEntries(registry, listed, params[0], params[1]), err);
}

}  // namespace uninst
