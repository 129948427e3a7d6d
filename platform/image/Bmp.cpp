// Our own reader of device-independent bitmap files.
#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <vector>

#include "platform/image/Picture.h"
#include "platform/image/Readers.h"

namespace rtl::image {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kRgb = 0, kBitFields = 3;

uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}

// One colour channel given by a bit mask, scaled to 0..255.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;
  explicit Channel(uint32_t m) : mask(m) {
    if (!m) return;
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  uint32_t Of(uint32_t pixel) const { return max ? ((pixel & mask) >> shift) * 255 / max : 0; }
};

struct Layout {
  int64_t width = 0, height = 0;
  bool topDown = false;
  int bits = 0;
  uint32_t compression = kRgb;
  size_t pixelsAt = 0, paletteAt = 0, paletteEntrySize = 4, paletteCount = 0;
  std::array<uint32_t, 3> masks{};
  size_t stride = 0;
};

// The layout from the headers; the file's bytes must already hold them.
Layout ParseHeaders(const std::vector<uint8_t>& b, uint64_t fileSize, const std::string& path) {
  if (b.size() < kFileHeaderSize + 12 || b[0] != 'B' || b[1] != 'M') PictureError("BMP file is damaged", path);
  Layout l;
  l.pixelsAt = U32(b, 10);
  const uint32_t infoSize = U32(b, 14);
  if (infoSize == 12) {
    l.width = U16(b, 18);
    l.height = static_cast<int16_t>(U16(b, 20));
    l.bits = static_cast<int>(U16(b, 24));
    l.paletteEntrySize = 3;
  } else if (infoSize >= 40 && infoSize <= 124 && b.size() >= kFileHeaderSize + 40) {
    l.width = static_cast<int32_t>(U32(b, 18));
    l.height = static_cast<int32_t>(U32(b, 22));
    l.bits = static_cast<int>(U16(b, 28));
    l.compression = U32(b, 30);
    l.paletteCount = U32(b, 46);
  } else {
    PictureError("BMP header is not one we read", path);
  }
  if (l.compression != kRgb && l.compression != kBitFields) PictureError("BMP packing is not one we read", path);
  const bool indexed = l.bits == 1 || l.bits == 4 || l.bits == 8;
  if (!indexed && l.bits != 16 && l.bits != 24 && l.bits != 32) PictureError("BMP bit depth is not one we read", path);
  if (l.compression == kBitFields && l.bits != 16 && l.bits != 32) PictureError("BMP file is damaged", path);
  l.topDown = l.height < 0;
  if (l.topDown) l.height = -l.height;
  CheckPictureSize(path, l.width, l.height);

  const size_t infoEnd = kFileHeaderSize + infoSize;
  if (l.compression == kBitFields) {
    if (b.size() < kFileHeaderSize + 52) PictureError("BMP file is damaged", path);
    l.masks = {U32(b, 54), U32(b, 58), U32(b, 62)};
  } else if (l.bits == 16) {
    l.masks = {0x7C00, 0x03E0, 0x001F};
  } else {
    l.masks = {0xFF0000, 0x00FF00, 0x0000FF};
  }
  l.paletteAt = infoEnd + (infoSize == 40 && l.compression == kBitFields ? 12 : 0);
  if (indexed) {
    const size_t full = size_t{1} << l.bits;
    if (l.paletteCount == 0 || l.paletteCount > full) l.paletteCount = full;
    // Entries missing before the pixel data draw black.
    const size_t room = l.pixelsAt > l.paletteAt ? (l.pixelsAt - l.paletteAt) / l.paletteEntrySize : 0;
    l.paletteCount = std::min(l.paletteCount, room);
  } else {
    l.paletteCount = 0;
  }
  l.stride = (static_cast<size_t>(l.width) * l.bits + 31) / 32 * 4;
  const uint64_t pixelBytes = uint64_t{l.stride} * static_cast<uint64_t>(l.height);
  if (l.pixelsAt < infoEnd || l.pixelsAt + pixelBytes > fileSize) PictureError("BMP file is truncated", path);
  return l;
}

std::vector<uint8_t> ReadBytes(std::ifstream& in, size_t count) {
  std::vector<uint8_t> bytes(count);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

// The layout from the headers at the start of the file.
Layout ReadLayout(std::ifstream& in, const std::string& path) {
  if (!in) PictureError("Cannot open the picture", path);
  in.seekg(0, std::ios::end);
  const uint64_t fileSize = static_cast<uint64_t>(in.tellg());
  in.seekg(0);
  return ParseHeaders(ReadBytes(in, kFileHeaderSize + 124 + 12), fileSize, path);
}

}  // namespace

PictureInfo ReadBmpInfo(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Layout l = ReadLayout(in, path);
  return {PictureFormat::Bmp, static_cast<int>(l.width), static_cast<int>(l.height)};
}

gfx::Bitmap DecodeBmp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const Layout l = ReadLayout(in, path);
  in.clear();
  in.seekg(0);
  const std::vector<uint8_t> b = ReadBytes(in, l.pixelsAt + l.stride * static_cast<size_t>(l.height));
  if (b.size() < l.pixelsAt + l.stride * static_cast<size_t>(l.height)) PictureError("BMP file is truncated", path);

  std::vector<uint32_t> palette(l.paletteCount);
  for (size_t i = 0; i < palette.size(); ++i) {
    const uint8_t* p = &b[l.paletteAt + i * l.paletteEntrySize];
    palette[i] = uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
  }
  const Channel red(l.masks[0]), green(l.masks[1]), blue(l.masks[2]);

  gfx::Bitmap bitmap;
  bitmap.width = static_cast<int>(l.width);
  bitmap.height = static_cast<int>(l.height);
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    const size_t fileRow = static_cast<size_t>(l.topDown ? y : bitmap.height - 1 - y);
    const uint8_t* row = &b[l.pixelsAt + fileRow * l.stride];
    uint32_t* dst = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width];
    for (int x = 0; x < bitmap.width; ++x) {
      uint32_t pixel = 0;
      switch (l.bits) {
        case 1:
        case 4:
        case 8: {
          const size_t bit = static_cast<size_t>(x) * l.bits;
          const uint32_t index = (row[bit / 8] >> (8 - l.bits - bit % 8)) & ((1u << l.bits) - 1);
          pixel = index < palette.size() ? palette[index] : 0;
          break;
        }
        case 24: {
          const uint8_t* p = row + static_cast<size_t>(x) * 3;
          pixel = uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
          break;
        }
        default: {
          const uint8_t* p = row + static_cast<size_t>(x) * (l.bits / 8);
          const uint32_t raw = l.bits == 16 ? p[0] | p[1] << 8 : p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24;
          pixel = red.Of(raw) << 16 | green.Of(raw) << 8 | blue.Of(raw);
          break;
        }
      }
      dst[x] = pixel;
    }
  }
  return bitmap;
}

}  // namespace rtl::image
