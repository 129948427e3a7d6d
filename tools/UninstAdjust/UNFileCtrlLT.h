// Folder routines on Windows-form CP932 paths. Only a drive path
// ("<letter>:\...") reaches the file system, below the drive root of the path
// layer (rtl::DriveRoot); a network path or a path without a drive names no
// folder here, so it never exists and is never created.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace uninst {

// The drive path with its "." and ".." components resolved the Windows way
// ("C:\a\..\..\b" is "C:\b": nothing climbs above the drive) and its empty
// components dropped: "C:\" followed by the remaining components joined by
// "\". nullopt for anything but a drive path, and for a path holding a NUL byte.
std::optional<std::string> ResolveDrivePath(std::string_view path);

// The path names an existing folder. A drive itself always exists.
bool DirectoryExists(std::string_view path);

// Creates the folder with every missing parent. An empty path gives true; one
// trailing delimiter is removed; a path shorter than three characters or an
// existing folder gives true; otherwise the parent (the path up to and
// including its last delimiter) is forced first, unless it equals the path,
// and then the folder is created: true only when both succeed.
bool ForceDirectories(std::string_view path);

}  // namespace uninst
