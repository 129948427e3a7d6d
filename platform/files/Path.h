// Windows-form paths ("Yek\Prf3\Usr\LQN21001.ini") mapped onto the Linux file system.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// The Linux path (UTF-8) for a Windows-form CP932 path: "\" becomes "/"
// (stepping by characters, so a trail byte 0x5C is never taken for "\"),
// CP932 becomes UTF-8, and each existing component is matched without regard
// to letter case; a component that does not exist keeps the case it was given.
std::string ToLinuxPath(std::string_view windowsPath);

// The host folder: the folder of the running host program, or the value of
// the environment variable LQN_HOST_ROOT when it is set. A Linux path (UTF-8)
// without a trailing "/".
std::string HostFolder();

// The CP932 Windows-form path for a Linux path ("/" becomes "\").
std::string FromLinuxPath(std::string_view linuxPath);

}  // namespace rtl
