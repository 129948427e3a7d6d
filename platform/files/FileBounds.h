// The kinds of files read whole, each with the most bytes a file of its kind
// may hold: a larger file is refused before a byte of it is read or copied,
// so that no file costs the memory and time that a file of any size would.
#pragma once

#include <cstdint>
#include <string>

namespace rtl {

struct FileBound {
  const char* kind;  // as a message names it: "a settings file"
  int64_t maxBytes;
};

// Far above what a file of each kind holds, also for a project of 200 items
// by 5,000 survey points; the shipped and sample files hold a few kilobytes.
inline constexpr FileBound kSettingsFileBound{"a settings file", int64_t{16} << 20};
inline constexpr FileBound kOverlayFileBound{"an overlay file", int64_t{16} << 20};
inline constexpr FileBound kSealRegisterBound{"a seal register", int64_t{4} << 20};
inline constexpr FileBound kSealFileBound{"a seal file", int64_t{16} << 20};
inline constexpr FileBound kProjectFileBound{"a project file", int64_t{16} << 20};
inline constexpr FileBound kSketchFileBound{"a sketch file", int64_t{64} << 20};
inline constexpr FileBound kRegistryFileBound{"the registry file", int64_t{16} << 20};

// Refuses a file of size bytes above the bound: throws EInOutErrorUtf8
// "<name>: the file holds <size> bytes, more than the <max> bytes (<m> MiB)
// <kind> may hold", name being the file as the user knows it (UTF-8).
void CheckFileSize(const std::string& name, int64_t size, const FileBound& bound);

}  // namespace rtl
