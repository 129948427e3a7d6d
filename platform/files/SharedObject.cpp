/*
 * Checks an ELF file's header and tables against the file's length before dlopen ever maps it.
 * SharedObjectFault opens the file as a regular stream and reads the header. It compares the
 * magic, class, byte order and type with this build's own. It then checks that the program header
 * table, the section header table and every segment's file bytes lie inside the file.
 * OpenSharedObject loads only when that check returns empty.
 */
#include "platform/files/SharedObject.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/rtl/Errors.h"

namespace rtl {

namespace {

#if __SIZEOF_POINTER__ == 8
constexpr unsigned char kClass = ELFCLASS64;
#else
constexpr unsigned char kClass = ELFCLASS32;
#endif
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kData = ELFDATA2LSB;
#else
constexpr unsigned char kData = ELFDATA2MSB;
#endif

// A table of count entries of size bytes at offset lies inside a file of size total.
bool Inside(uint64_t offset, uint64_t count, uint64_t size, uint64_t total) {
  // Compares count with the room left divided by the entry size, so no offset plus product can
  // overflow; a size of 0 counts as 1. Example: total 1000, offset 936, size 56 leaves room 64/56
  // = 1, so one entry fits and two do not.
  return offset <= total && count <= (total - offset) / (size ? size : 1);
}

}  // namespace

std::string SharedObjectFault(const std::string& linuxPath) {
  std::ifstream in;
  try {
    in = OpenRegularStream(linuxPath);
  } catch (const EInOutError&) {
    return "not a regular file";
  }
  if (!in || !in.seekg(0, std::ios::end)) return "the file cannot be read";
  const uint64_t total = static_cast<uint64_t>(in.tellg());
  ElfW(Ehdr) header{};
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
    return "not a shared library";
  if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kData)
    return "a shared library of another kind of machine";
  if (header.e_type != ET_DYN) return "not a shared library";
  // The entry size must equal this build's Phdr, so that the single read into segments below
  // matches the table's layout.
  if (header.e_phentsize != sizeof(ElfW(Phdr)) || !Inside(header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr)), total))
    return "the file is cut short";
  // The section table is checked only when it is present (offset 0 means none), with the entry
  // size the header gives.
  if (header.e_shoff != 0 && !Inside(header.e_shoff, header.e_shnum, header.e_shentsize, total))
    return "the file is cut short";
  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  in.seekg(static_cast<std::streamoff>(header.e_phoff));
  if (!in.read(reinterpret_cast<char*>(segments.data()), static_cast<std::streamsize>(segments.size() * sizeof(ElfW(Phdr)))))
    return "the file is cut short";
  for (const ElfW(Phdr)& segment : segments)
    if (!Inside(segment.p_offset, segment.p_filesz, 1, total)) return "the file is cut short";
  return {};
}

void* OpenSharedObject(const std::string& linuxPath) {
  return SharedObjectFault(linuxPath).empty() ? ::dlopen(linuxPath.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
}

}  // namespace rtl
