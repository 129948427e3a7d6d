// Tidies the product's uninstall entries: fixes the entry of the installation
// just made and moves the product's other entries, and every entry named in
// the list file, from the uninstall key to a key of the maker's own.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/UninstAdjust/UninstallRegistry.h"

namespace uninst {

inline constexpr char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
inline constexpr char kMovedUninstallKey[] = "Software\\Varlo\\CurrentVersion\\Uninstall\\";
// The list of key names to move, in the program's folder (rtl::HostFolder).
inline constexpr char kListFileName[] = "UnRegDel.dat";
// The publisher written into the current entry in place of an empty one or "Varlo".
inline constexpr char kPublisherName[] = "株式会社ヴァルロ";
// The folder below the install location that the current entry names.
inline constexpr char kInstallFolderName[] = "InsLocation";

// params: the product GUID and the uninstall key name of the current
// installation, which names its entry without regard to letter case; with
// fewer than two nothing in the registry is read or changed. False, after
// one line on err, when the name is no entry of the product (nor one the list
// file names: then only the listed entries move), or when the current entry's
// install folder cannot be made (then none of that entry's values is
// written). An error while scanning the entries propagates, the changes made
// before it kept. A move that fails ends the moves with one line on err and
// false, the moves made before it kept.
bool AdjustUninstallEntries(const std::vector<std::string>& params, TUninstallRegistry& registry,
                            std::FILE* err);

}  // namespace uninst
