// Our own reader and writer of device-independent bitmap files.
#include "platform/image/Bmp.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <span>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/image/Picture.h"
#include "platform/image/Readers.h"

namespace rtl::image {
namespace {

// Sizes of the 14-byte file header and the 40-byte info header, and the two compression values
// that are read: 0 for plain RGB rows, 3 for rows described by bit masks.
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kRgb = 0, kBitFields = 3;

using Bytes = std::span<const uint8_t>;

Bytes AsBytes(std::string_view s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

// Little-endian reads. ParseHeaders checks that b reaches at + 1 or at + 3 before each read.
uint32_t U16(Bytes b, size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t U32(Bytes b, size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24; }

// Appends the low bytes of v, lowest first: v 0x1234 with bytes 2 gives 34 12.
void PutLe(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
}

// One colour channel given by a bit mask, scaled to 0..255 whatever the mask.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint64_t max = 0;
  // For mask 0x7C00, shift is 10 and max is 31. A zero mask leaves max at 0, and Of then returns
  // 0.
  explicit Channel(uint32_t m) : mask(m) {
    if (!m) return;
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  uint32_t Of(uint32_t pixel) const {
    // A field of 31 gives 255, and 16 gives 16 * 255 / 31 = 131. The 64-bit product keeps a 32-bit
    // field times 255 from overflowing.
    return max ? static_cast<uint32_t>(((pixel & mask) >> shift) * uint64_t{255} / max) : 0;
  }
};

struct Layout {
  int64_t width = 0, height = 0;  // height as stored: negative for top-down rows
  int bits = 0;
  uint32_t infoSize = 0, planes = 1, compression = kRgb, declaredColors = 0, declaredFileSize = 0;
  size_t pixelsAt = 0, paletteAt = 0, paletteEntrySize = 4, paletteCount = 0;
  std::array<uint32_t, 3> masks{};
  // Bytes per stored row, padded to a multiple of four.
  size_t stride = 0;

  // The row count, whatever the row order.
  int64_t Rows() const { return height < 0 ? -height : height; }
  size_t PixelBytes() const { return stride * static_cast<size_t>(Rows()); }
  bool Indexed() const { return bits == 1 || bits == 4 || bits == 8; }
};

// The layout from the headers; b holds at least the headers, the file
// fileSize bytes.
Layout ParseHeaders(Bytes b, uint64_t fileSize, const std::string& path) {
  // Fourteen file-header bytes plus twelve cover the smallest header, the 12-byte core header, and
  // are checked before any field is read.
  if (b.size() < kFileHeaderSize + 12 || b[0] != 'B' || b[1] != 'M') PictureError("BMP file is damaged", path);
  Layout l;
  l.declaredFileSize = U32(b, 2);
  l.pixelsAt = U32(b, 10);
  l.infoSize = U32(b, 14);
  // The 12-byte core header stores width and height in 16 bits, the height signed, and uses
  // three-byte palette entries.
  if (l.infoSize == 12) {
    l.width = U16(b, 18);
    l.height = static_cast<int16_t>(U16(b, 20));
    l.planes = U16(b, 22);
    l.bits = static_cast<int>(U16(b, 24));
    l.paletteEntrySize = 3;
  } else if (l.infoSize >= kInfoHeaderSize && l.infoSize <= 124 && b.size() >= kFileHeaderSize + kInfoHeaderSize) {
    l.width = static_cast<int32_t>(U32(b, 18));
    l.height = static_cast<int32_t>(U32(b, 22));
    l.planes = U16(b, 26);
    l.bits = static_cast<int>(U16(b, 28));
    l.compression = U32(b, 30);
    l.declaredColors = U32(b, 46);
  } else {
    PictureError("BMP header is not one we read", path);
  }
  if (l.compression != kRgb && l.compression != kBitFields) PictureError("BMP packing is not one we read", path);
  if (!l.Indexed() && l.bits != 16 && l.bits != 24 && l.bits != 32)
    PictureError("BMP bit depth is not one we read", path);
  if (l.compression == kBitFields && l.bits != 16 && l.bits != 32) PictureError("BMP file is damaged", path);
  CheckPictureSize(path, l.width, l.Rows());

  const size_t infoEnd = kFileHeaderSize + l.infoSize;
  if (l.compression == kBitFields) {
    // The masks are read at offsets 54, 58 and 62, straight after a 40-byte header, which is also
    // where larger headers keep them; 66 bytes must be present.
    if (b.size() < kFileHeaderSize + 52) PictureError("BMP file is damaged", path);
    l.masks = {U32(b, 54), U32(b, 58), U32(b, 62)};
  } else if (l.bits == 16) {
    // Without masks, 16 bits means five bits each of red, green and blue, and 32 bits means eight
    // each.
    l.masks = {0x7C00, 0x03E0, 0x001F};
  } else if (l.bits == 32) {
    l.masks = {0xFF0000, 0x00FF00, 0x0000FF};
  }
  // With a 40-byte header and bit fields, the three masks sit between the header and the palette,
  // so the palette starts 12 bytes later.
  l.paletteAt = infoEnd + (l.infoSize == kInfoHeaderSize && l.compression == kBitFields ? 12 : 0);
  if (l.Indexed()) {
    const size_t full = size_t{1} << l.bits;
    // A count of 0, or one beyond 1 << bits, means a full palette: 256 entries at 8 bits.
    l.paletteCount = l.declaredColors == 0 || l.declaredColors > full ? full : l.declaredColors;
    // Entries missing before the pixel data draw black.
    const size_t room = l.pixelsAt > l.paletteAt ? (l.pixelsAt - l.paletteAt) / l.paletteEntrySize : 0;
    // If only 64 bytes separate the palette from the pixels and entries take 4 bytes, 16 entries
    // are kept.
    l.paletteCount = std::min(l.paletteCount, room);
  }
  // Width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes: 9 of pixels and 3 of padding.
  l.stride = (static_cast<size_t>(l.width) * l.bits + 31) / 32 * 4;
  // The sum is taken in 64 bits, so a huge offset cannot wrap around and pass the check.
  if (l.pixelsAt < infoEnd || l.pixelsAt + uint64_t{l.PixelBytes()} > fileSize)
    PictureError("BMP file is truncated", path);
  return l;
}

// The bitmap of a file's bytes, which hold at least the pixel rows.
Dib ToDib(const Layout& l, Bytes b) {
  Dib dib;
  dib.width = static_cast<int32_t>(l.width);
  dib.height = static_cast<int32_t>(l.height);
  dib.bits = l.bits;
  dib.bitFields = l.compression == kBitFields;
  dib.masks = l.masks;
  // Palette entries are stored blue, green, red and become 0x00RRGGBB.
  for (size_t i = 0; i < l.paletteCount; ++i) {
    const uint8_t* p = &b[l.paletteAt + i * l.paletteEntrySize];
    dib.palette.push_back(uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
  }
  // Rows are copied raw, with their padding and stored order; DecodeDib reads them according to
  // the sign of the height.
  dib.rows.assign(reinterpret_cast<const char*>(&b[l.pixelsAt]), l.PixelBytes());
  return dib;
}

// The file is in the plain form: WriteBmp would write the same layout.
bool IsPlain(const Layout& l, size_t fileSize) {
  // Plain means what WriteBmp writes: a 40-byte header and one plane, the masks right after it
  // when bit fields are used, and four-byte palette entries. The pixels must start right after the
  // palette, and the declared size must equal the real one.
  if (l.infoSize != kInfoHeaderSize || l.planes != 1) return false;
  const size_t masks = l.compression == kBitFields ? 12 : 0;
  size_t colors = 0;
  if (l.Indexed()) {
    // An 8-bit file declaring 0 colours counts 256, so its pixels must start at 14 + 40 + 1024 =
    // 1078.
    colors = l.declaredColors == 0 ? size_t{1} << l.bits : l.declaredColors;
    if (colors > size_t{1} << l.bits) return false;
  } else if (l.declaredColors != 0) {
    return false;
  }
  const size_t pixelsAt = kFileHeaderSize + kInfoHeaderSize + masks + 4 * colors;
  return l.pixelsAt == pixelsAt && l.declaredFileSize == fileSize && pixelsAt + l.PixelBytes() == fileSize;
}

// Returns fewer bytes when the file ends early, and callers check the length they need.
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
  // The file size comes from seeking to the end, and the stream then goes back to the start.
  const uint64_t fileSize = static_cast<uint64_t>(in.tellg());
  in.seekg(0);
  // Reads enough bytes for the largest header plus three masks after it; ParseHeaders checks how
  // many actually arrived.
  return ParseHeaders(ReadBytes(in, kFileHeaderSize + 124 + 12), fileSize, path);
}

}  // namespace

PictureInfo ReadBmpInfo(const std::string& path) {
  std::ifstream in = OpenRegularStream(path);
  Layout l = ReadLayout(in, path);
  // The height is given as a row count, positive for either row order.
  return {PictureFormat::Bmp, static_cast<int>(l.width), static_cast<int>(l.Rows())};
}

Dib ReadDib(std::string_view bytes, const std::string& name) {
  const Bytes b = AsBytes(bytes);
  // The buffer is the whole file, so its length serves as the file size.
  return ToDib(ParseHeaders(b, b.size(), name), b);
}

gfx::Bitmap DecodeDib(const Dib& dib) {
  const Channel red(dib.masks[0]), green(dib.masks[1]), blue(dib.masks[2]);
  const size_t stride = dib.Stride();
  gfx::Bitmap bitmap;
  bitmap.width = dib.width;
  bitmap.height = dib.height < 0 ? -dib.height : dib.height;
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
  for (int y = 0; y < bitmap.height; ++y) {
    // Output is top row first. With a stored height of 3, whose rows are bottom-up, y 0 reads
    // stored row 2; a negative height reads the rows in order.
    const size_t fileRow = static_cast<size_t>(dib.height < 0 ? y : bitmap.height - 1 - y);
    const auto* row = reinterpret_cast<const uint8_t*>(dib.rows.data()) + fileRow * stride;
    uint32_t* dst = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width];
    for (int x = 0; x < bitmap.width; ++x) {
      uint32_t pixel = 0;
      switch (dib.bits) {
        case 1:
        case 4:
        case 8: {
          const size_t bit = static_cast<size_t>(x) * dib.bits;
          // Pixels are packed high bits first: at 4 bits, x 3 starts at bit 12, in byte 1, shifted
          // by 8 - 4 - 4 = 0, so it is the low nibble.
          const uint32_t index = (row[bit / 8] >> (8 - dib.bits - bit % 8)) & ((1u << dib.bits) - 1);
          // An index past the end of the palette gives black.
          pixel = index < dib.palette.size() ? dib.palette[index] : 0;
          break;
        }
        case 24: {
          const uint8_t* p = row + static_cast<size_t>(x) * 3;
          pixel = uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
          break;
        }
        default: {
          const uint8_t* p = row + static_cast<size_t>(x) * (dib.bits / 8);
          // 16- and 32-bit pixels are little-endian words, split into channels by the masks.
          const uint32_t raw = dib.bits == 16 ? p[0] | p[1] << 8 : p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24;
          pixel = red.Of(raw) << 16 | green.Of(raw) << 8 | blue.Of(raw);
          break;
        }
      }
      dst[x] = pixel;
    }
  }
  return bitmap;
}

gfx::Bitmap DecodeBmpBytes(std::string_view bytes, const std::string& name) { return DecodeDib(ReadDib(bytes, name)); }

gfx::Bitmap DecodeBmp(const std::string& path) {
  std::ifstream in = OpenRegularStream(path);
  const Layout l = ReadLayout(in, path);
  // Reading the headers of a short file may have hit end of file; clear resets the stream before
  // it is read again from the start.
  in.clear();
  in.seekg(0);
  // Only the bytes up to the end of the pixel rows are read.
  const std::vector<uint8_t> b = ReadBytes(in, l.pixelsAt + l.PixelBytes());
  if (b.size() < l.pixelsAt + l.PixelBytes()) PictureError("BMP file is truncated", path);
  return DecodeDib(ToDib(l, b));
}

std::string WriteBmp(const Dib& dib) {
  const bool indexed = dib.bits == 1 || dib.bits == 4 || dib.bits == 8;
  const size_t colors = indexed ? dib.palette.size() : 0;
  // The pixels follow the 40-byte header, the masks when bit fields are used, and four bytes per
  // palette entry.
  const size_t pixelsAt = kFileHeaderSize + kInfoHeaderSize + (dib.bitFields ? 12 : 0) + 4 * colors;
  std::string s = "BM";
  PutLe(s, static_cast<uint32_t>(pixelsAt + dib.rows.size()), 4);
  PutLe(s, 0, 4);
  PutLe(s, static_cast<uint32_t>(pixelsAt), 4);
  PutLe(s, kInfoHeaderSize, 4);
  PutLe(s, static_cast<uint32_t>(dib.width), 4);
  // The height is written with its sign, which keeps the row order.
  PutLe(s, static_cast<uint32_t>(dib.height), 4);
  PutLe(s, 1, 2);
  PutLe(s, static_cast<uint32_t>(dib.bits), 2);
  PutLe(s, dib.bitFields ? kBitFields : kRgb, 4);
  // The image size field holds the byte length of the rows.
  PutLe(s, static_cast<uint32_t>(dib.rows.size()), 4);
  PutLe(s, 0, 4);  // pixels per metre across
  PutLe(s, 0, 4);  // and down
  PutLe(s, static_cast<uint32_t>(colors), 4);
  PutLe(s, 0, 4);  // important colours: all
  if (dib.bitFields)
    for (uint32_t mask : dib.masks) PutLe(s, mask, 4);
  // Each 0x00RRGGBB entry goes out little-endian, so it is blue, green, red, 0 on disk.
  for (size_t i = 0; i < colors; ++i) PutLe(s, dib.palette[i], 4);
  return s + dib.rows;
}

std::string PlainBmp(std::string_view bytes, const std::string& name) {
  const Bytes b = AsBytes(bytes);
  const Layout l = ParseHeaders(b, b.size(), name);
  // A file already in the plain form is returned byte for byte; any other is rewritten in
  // WriteBmp's layout.
  return IsPlain(l, b.size()) ? std::string(bytes) : WriteBmp(ToDib(l, b));
}

}  // namespace rtl::image
