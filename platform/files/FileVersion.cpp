/*
 * Reads a program file's version by parsing its ELF header and section table: the header locates
 * the section table, the section-name strings locate ".lqn_version", and that section's first
 * eight bytes hold four little-endian 16-bit numbers. Every read goes through ReadAt and every
 * field through Field.
 */
#include "platform/files/FileVersion.h"

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/files/Path.h"
#include "platform/rtl/Errors.h"

namespace rtl {
namespace {

// Little-endian unsigned field of `size` bytes at `offset`; 0 outside `data`.
uint64_t Field(const std::vector<char>& data, size_t offset, size_t size) {
  // Bytes 34 12 of size 2 give 0x1234, and a field past the end gives 0 instead of reading beyond
  // the bytes read.
  if (offset + size > data.size()) return 0;
  uint64_t v = 0;
  for (size_t i = size; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(data[offset + i]);
  return v;
}

bool ReadAt(std::ifstream& in, uint64_t offset, size_t size, std::vector<char>& out) {
  out.assign(size, 0);
  // Clearing the state lets a seek work after an earlier short read left the stream failed.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  return in.read(out.data(), static_cast<std::streamsize>(size)) && in.gcount() == static_cast<std::streamsize>(size);
}

}  // namespace

std::optional<std::array<uint16_t, 4>> ReadFileVersion(std::string_view path) {
  std::ifstream in;
  try {
    in = OpenRegularStream(ToLinuxPath(path));
  } catch (const EInOutError&) {
    return std::nullopt;  // not a regular file
  }
  std::vector<char> ehdr;
  // Only little-endian files (byte 5 equal to 1) are read, since Field decodes little-endian
  // numbers.
  if (!in || !ReadAt(in, 0, 64, ehdr) || std::memcmp(ehdr.data(), "\x7F" "ELF", 4) != 0 || ehdr[5] != 1)
    return std::nullopt;
  // Any class byte other than 2 is read with the 32-bit layout.
  const bool is64 = ehdr[4] == 2;
  // Offsets of the header fields and of the section header fields, ELF32 / ELF64.
  const uint64_t shoff = is64 ? Field(ehdr, 0x28, 8) : Field(ehdr, 0x20, 4);
  const size_t shentsize = Field(ehdr, is64 ? 0x3A : 0x2E, 2);
  const size_t shnum = Field(ehdr, is64 ? 0x3C : 0x30, 2);
  const size_t shstrndx = Field(ehdr, is64 ? 0x3E : 0x32, 2);
  const size_t nameAt = 0, offsetAt = is64 ? 0x18 : 0x10, sizeAt = is64 ? 0x20 : 0x14, width = is64 ? 8 : 4;

  std::vector<char> sections, names, data;
  if (shnum == 0 || shstrndx >= shnum || shentsize < (is64 ? 0x40u : 0x28u) ||
      !ReadAt(in, shoff, shentsize * shnum, sections))
    return std::nullopt;
  auto field = [&](size_t index, size_t at, size_t size) { return Field(sections, index * shentsize + at, size); };
  if (!ReadAt(in, field(shstrndx, offsetAt, width), field(shstrndx, sizeAt, width), names))
    return std::nullopt;
  static constexpr char kName[] = ".lqn_version";
  for (size_t i = 0; i < shnum; ++i) {
    size_t name = field(i, nameAt, 4);
    // sizeof kName counts the terminating zero, so only the exact name matches, not a longer name
    // that begins with it.
    if (name + sizeof kName > names.size() || std::memcmp(names.data() + name, kName, sizeof kName) != 0) continue;
    if (field(i, sizeAt, width) < 8 || !ReadAt(in, field(i, offsetAt, width), 8, data)) return std::nullopt;
    return std::array<uint16_t, 4>{static_cast<uint16_t>(Field(data, 0, 2)), static_cast<uint16_t>(Field(data, 2, 2)),
                                   static_cast<uint16_t>(Field(data, 4, 2)), static_cast<uint16_t>(Field(data, 6, 2))};
  }
  return std::nullopt;
}

}  // namespace rtl
