// Version numbers of program files. A program or library states its version
// with LQN_FILE_VERSION in one of its sources; the numbers travel in the ELF
// section ".lqn_version" of the file, where ReadFileVersion finds them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#define LQN_FILE_VERSION(major, minor, release, build)                        \
  extern "C" [[gnu::used, gnu::section(".lqn_version")]] const uint16_t \
      lqn_file_version[4] = {major, minor, release, build}

namespace rtl {

// Major, minor, release and build of a Windows-form path's file; nullopt when
// the file cannot be read, is not an ELF file or states no version.
std::optional<std::array<uint16_t, 4>> ReadFileVersion(std::string_view path);

}  // namespace rtl
