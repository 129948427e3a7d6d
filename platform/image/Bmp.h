// BMP files in memory: the bitmap a BMP file stores, read from bytes and
// written back in the plain form.
//
// The plain form is what WriteBmp makes: a 14-byte file header whose size is
// the file's length, a 40-byte information header (one plane, no packing),
// the three bit masks when a 16- or 32-bit bitmap has them, the colour table,
// then the rows, bottom-up or top-down as the height's sign says, and
// nothing after them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Types.h"

namespace rtl::image {

// A device-independent bitmap as a BMP file stores it.
struct Dib {
  int32_t width = 0;
  int32_t height = 0;  // negative: the rows are stored top-down
  int bits = 24;       // 1, 4, 8, 16, 24 or 32
  std::vector<uint32_t> palette;  // 0x00RRGGBB, the entries the file holds
  bool bitFields = false;         // 16 and 32 bits: the masks were stored
  std::array<uint32_t, 3> masks{};  // 16 and 32 bits: red, green, blue (the defaults when not stored)
  std::string rows;  // Stride() bytes a row, in the file's order

  size_t Stride() const { return (static_cast<size_t>(width) * static_cast<size_t>(bits) + 31) / 32 * 4; }
  friend bool operator==(const Dib&, const Dib&) = default;
};

// The bitmap of a BMP file's bytes. name (a Linux path) only names the file
// in errors: EInOutError as DecodeBmp raises it.
Dib ReadDib(std::string_view bytes, const std::string& name);
// The pixels of a bitmap; an index beyond the colour table gives black.
gfx::Bitmap DecodeDib(const Dib& dib);
// DecodeDib(ReadDib(bytes, name)).
gfx::Bitmap DecodeBmpBytes(std::string_view bytes, const std::string& name);

// The BMP file of a bitmap, in the plain form.
std::string WriteBmp(const Dib& dib);
// A BMP file we read in the plain form: its bytes unchanged when it is in
// that form, else the same bitmap (depth, colour table, masks and rows)
// written in it.
std::string PlainBmp(std::string_view bytes, const std::string& name);

}  // namespace rtl::image
