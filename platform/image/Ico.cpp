/*
 * DecodeIcon picks the directory entry with the most pixels, after LargestEntry has checked that
 * every entry's offset and length lie inside the file, and reads only that image. The image must
 * start with a 40-byte information header and hold uncompressed 24- or 32-bit colour rows followed
 * by a one-bit mask. FromDib turns the rows into pixels, ComposeAlpha blends any alpha onto white,
 * and masked pixels become white.
 */
#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/image/Picture.h"

namespace rtl::image {

namespace {

constexpr size_t kDirSize = 6, kEntrySize = 16, kInfoHeaderSize = 40;

uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t U32(const std::vector<uint8_t>& b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

// Bytes of the largest image we read: header, colours at 32 bits, mask, row padding.
constexpr uint64_t kMaxImageBytes =
    kInfoHeaderSize + uint64_t{kMaxPicturePixels} * 4 + kMaxPicturePixels / 8 + uint64_t{kMaxPictureSide} * 8;

struct Entry {
  int width = 0, height = 0;
  uint32_t bytes = 0, offset = 0;
};

// count bytes from at; fewer when the file ends first.
std::vector<uint8_t> ReadAt(std::ifstream& in, uint64_t at, size_t count) {
  // clear() drops the end-of-file state left by an earlier read or by the seek to the end, which
  // would otherwise make seekg and read fail. The vector is cut to gcount(), so a short file shows
  // up as a short result.
  std::vector<uint8_t> bytes(count);
  in.clear();
  in.seekg(static_cast<std::streamoff>(at));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

// The largest image of the directory, every entry checked against the file.
Entry LargestEntry(std::ifstream& in, uint64_t fileSize, const std::string& path) {
  const std::vector<uint8_t> dir = ReadAt(in, 0, kDirSize);
  if (dir.size() < kDirSize || U16(dir, 0) != 0 || U16(dir, 2) != 1) PictureError("Not an icon file", path);
  const size_t count = U16(dir, 4);
  const std::vector<uint8_t> b = ReadAt(in, kDirSize, count * kEntrySize);
  if (count == 0 || b.size() < count * kEntrySize) PictureError("Damaged icon file", path);
  Entry best;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = i * kEntrySize;
    // A width or height byte of 0 stands for 256, so such an entry (65536 pixels) beats a 48 by 48
    // one (2304).
    Entry e{b[at] ? b[at] : 256, b[at + 1] ? b[at + 1] : 256, U32(b, at + 8), U32(b, at + 12)};
    // Written as a subtraction so that offset plus length cannot overflow: with a 1000-byte file,
    // offset 900 and length 200 fails because 200 > 100.
    if (e.offset > fileSize || e.bytes > fileSize - e.offset) PictureError("Damaged icon file", path);
    // The strict comparison keeps the first of equally large entries; best starts at 0 by 0, so
    // the first entry is always taken.
    if (e.width * e.height > best.width * best.height) best = e;
  }
  return best;
}

// 32-bit images with an alpha channel composed onto white; images whose
// alpha bytes are all 0 have none and stay as they are.
void ComposeAlpha(gfx::Bitmap& bmp, const uint8_t* rows, size_t stride) {
  auto alpha = [&](int x, int y) { return rows[(bmp.height - 1 - y) * stride + x * 4 + 3]; };
  bool any = false;
  for (int y = 0; y < bmp.height && !any; ++y)
    for (int x = 0; x < bmp.width && !any; ++x) any = alpha(x, y) != 0;
  if (!any) return;
  for (int y = 0; y < bmp.height; ++y)
    for (int x = 0; x < bmp.width; ++x) {
      uint32_t& p = bmp.pixels[static_cast<size_t>(y) * bmp.width + x];
      const uint32_t a = alpha(x, y);
      uint32_t out = 0;
      // Each channel is blended with white and rounded: colour 0 at alpha 128 gives (0 + 255*127 +
      // 127) / 255 = 127.
      for (int shift : {0, 8, 16}) out |= (((p >> shift & 0xFF) * a + 0xFF * (0xFF - a) + 127) / 0xFF) << shift;
      p = out;
    }
}

}  // namespace

gfx::Bitmap DecodeIcon(const std::string& path) {
  std::ifstream in = OpenRegularStream(path);
  if (!in) PictureError("Cannot open the picture", path);
  in.seekg(0, std::ios::end);
  const Entry e = LargestEntry(in, static_cast<uint64_t>(in.tellg()), path);
  if (e.bytes > kMaxImageBytes) PictureError("Picture is too large", path);
  const std::vector<uint8_t> b = ReadAt(in, e.offset, e.bytes);
  if (b.size() < kInfoHeaderSize || U32(b, 0) != kInfoHeaderSize)
    PictureError("Icon image variant we do not read", path);
  const int64_t width = static_cast<int32_t>(U32(b, 4));
  // The header's height counts the colour rows and the mask rows together, so 64 means 32 rows of
  // pixels.
  const int64_t height = static_cast<int32_t>(U32(b, 8)) / 2;  // colour rows, then the mask
  const uint32_t bits = U16(b, 14);
  if ((bits != 24 && bits != 32) || U32(b, 16) != 0) PictureError("Icon image variant we do not read", path);
  CheckPictureSize(path, width, height);
  // Rows are padded to 4 bytes: 3 pixels at 24 bits take 9 bytes, stored in 12, and a mask row of
  // 3 pixels takes 4.
  const size_t stride = (static_cast<size_t>(width) * bits / 8 + 3) / 4 * 4;
  const size_t maskStride = (static_cast<size_t>(width) + 31) / 32 * 4;
  const size_t colours = kInfoHeaderSize;
  const size_t mask = colours + stride * height;
  if (mask + maskStride * height > b.size()) PictureError("Damaged icon file", path);

  gfx::Bitmap bmp = gfx::Bitmap::FromDib(b.data() + colours, static_cast<int>(width), static_cast<int>(height),
                                         static_cast<int>(bits), static_cast<int>(stride), true);
  if (bits == 32) ComposeAlpha(bmp, b.data() + colours, stride);
  // Pixels the mask leaves out are transparent: white, as pictures are composed onto white.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Mask rows are stored bottom-up like the colour rows, with the leftmost pixel in the high
      // bit: x = 10 reads byte 1 with bit 0x20.
      const uint8_t m = b[mask + (height - 1 - y) * maskStride + x / 8];
      if (m & (0x80 >> (x % 8))) bmp.pixels[static_cast<size_t>(y) * width + x] = 0xFFFFFF;
    }
  return bmp;
}

}  // namespace rtl::image
