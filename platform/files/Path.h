// Windows-form paths ("Yek\Prf3\Usr\LQN21001.ini") mapped onto the Linux file system.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// The Linux path (UTF-8) for a Windows-form CP932 path. "\" and "/" separate
// components (stepping by characters, so a trail byte 0x5C is never taken for
// "\"; a "/" after a lone lead byte still separates); CP932 becomes UTF-8; each existing component is matched without regard
// to letter case, an exact match first; a component that does not exist keeps
// the case it was given. A leading "\\?\" is dropped.
//   "\x\y"    -> "/x/y"
//   "C:\x\y"  -> DriveRoot() + "/C/x/y" (the drive folder matched like any
//                component; "C:x" counts as "C:\x"; "." and ".." are
//                folded by name and never lead above the drive folder:
//                "C:\a\..\..\x" is "C:\x")
//   "x\y"     -> "x/y", relative to the current folder
// A trailing separator is kept; repeated separators count as one. The
// mapping of an absolute or drive path that exists whole is remembered and
// used again while what it names is still there.
std::string ToLinuxPath(std::string_view windowsPath);

// The Linux path of a Windows-form CP932 path taken relative to a Linux
// folder (UTF-8, kept as it is, whatever characters its names hold): the
// components of the relative path are matched as ToLinuxPath matches them.
//   ("/x/josé", "KOJ\Def")  -> "/x/josé/koj/Def" when "koj" exists there
std::string ToLinuxPathBelow(std::string_view linuxFolder, std::string_view windowsPath);

// The host folder: the folder of the running host program, or the value of
// the environment variable LQN_HOST_ROOT when it is set. A Linux path (UTF-8)
// without a trailing "/".
std::string HostFolder();

// The folder that holds one folder per drive letter: the value of the
// environment variable LQN_DRIVE_ROOT when it is set, else the host folder.
// A Linux path (UTF-8) without a trailing "/".
std::string DriveRoot();

// The file name of the running program, CP932, without folder ("lqnhost").
std::string HostExeName();

// The CP932 Windows-form path for a Linux path ("/" becomes "\").
std::string FromLinuxPath(std::string_view linuxPath);

// The folder part of a Windows-form path, up to and including its last "\"
// (or ":" of a drive); empty when there is none.
std::string ExtractFilePath(std::string_view path);

// The part of a Windows-form path after its last "\" (or ":" of a drive).
std::string ExtractFileName(std::string_view path);

// The path with the extension of its file name (from the name's last ".")
// replaced by ext, which brings its own "."; an empty ext drops it.
std::string ChangeFileExt(std::string_view path, std::string_view ext);

// The path with a "\" at its end, unless its last character already is one.
std::string IncludeTrailingBackslash(std::string_view path);

}  // namespace rtl
