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

// params: the product GUID and the uninstall key name of the current
// installation; with fewer than two nothing in the registry is read or
// changed. An error while scanning the entries propagates, the changes made
// before it kept. A move that fails ends the moves with one line on err.
void AdjustUninstallEntries(const std::vector<std::string>& params, TUninstallRegistry& registry,
                            std::FILE* err);

}  // namespace uninst
