// Small JPEG, PNG and BMP files written for tests. Pixels are 0x00RRGGBB,
// top row first, as in rtl::gfx::Bitmap. Link JPEG::JPEG and PNG::PNG.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "platform/gfx/Types.h"

// A bitmap whose pixels come from colour(x, y).
inline rtl::gfx::Bitmap MakeBitmap(int width, int height, const std::function<uint32_t(int, int)>& colour) {
  // Pushes pixels with x varying fastest, so pixel (x, y) lands at index y * width + x, top row
  // first: for a 2 by 2 bitmap the order is (0,0), (1,0), (0,1), (1,1).
  rtl::gfx::Bitmap b;
  b.width = width;
  b.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.pixels.push_back(colour(x, y));
  return b;
}

// Drops the top byte of each pixel and packs rows with no padding, three bytes a pixel: 0x00123456
// gives 0x12, 0x34, 0x56.
inline std::vector<uint8_t> RgbBytes(const rtl::gfx::Bitmap& b) {
  std::vector<uint8_t> rgb;
  for (uint32_t p : b.pixels) rgb.insert(rgb.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
  return rgb;
}

inline void WriteJpeg(const std::string& path, const rtl::gfx::Bitmap& b, int quality = 95) {
  std::vector<uint8_t> rgb = RgbBytes(b);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  jpeg_stdio_dest(&cinfo, file);
  cinfo.image_width = static_cast<JDIMENSION>(b.width);
  cinfo.image_height = static_cast<JDIMENSION>(b.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // libjpeg's defaults depend on in_color_space, so it must be set before this call.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // Each scanline is width * 3 bytes into the packed buffer: with width 4, scanline 2 starts at
    // byte 24.
    JSAMPROW row = &rgb[static_cast<size_t>(cinfo.next_scanline) * b.width * 3];
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  // Finishing flushes the compressed data to the file, so it must come before destroying the
  // object and closing the file.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::fclose(file);
}

// With alpha, one byte per pixel in alpha; RGB otherwise.
inline void WritePng(const std::string& path, const rtl::gfx::Bitmap& b, const std::vector<uint8_t>& alpha = {}) {
  png_image image;
  // libpng's simplified API expects a zeroed structure, opaque included, before a write.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(b.width);
  image.height = static_cast<png_uint_32>(b.height);
  std::vector<uint8_t> bytes;
  if (alpha.empty()) {
    image.format = PNG_FORMAT_RGB;
    bytes = RgbBytes(b);
  } else {
    image.format = PNG_FORMAT_RGBA;
    // alpha is read once per pixel, so it needs at least as many entries as there are pixels.
    for (size_t i = 0; i < b.pixels.size(); ++i) {
      uint32_t p = b.pixels[i];
      bytes.insert(bytes.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), alpha[i]});
    }
  }
  // A row stride of 0 lets libpng work out the row length from width and format.
  png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr);
}

// Writes the low byte first, so a pixel written with 3 bytes comes out blue, green, red, the order
// BMP stores.
inline void PutLe(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
}

// A 24-bit BMP file's bytes, bottom row first.
inline std::string Bmp24Bytes(const rtl::gfx::Bitmap& b) {
  // BMP rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16.
  const int stride = (b.width * 3 + 3) / 4 * 4;
  std::string s = "BM";
  // 54 is the 14-byte file header plus the 40-byte info header.
  PutLe(s, 54 + stride * b.height, 4);
  PutLe(s, 0, 4);
  PutLe(s, 54, 4);
  PutLe(s, 40, 4);
  PutLe(s, b.width, 4);
  PutLe(s, b.height, 4);
  PutLe(s, 1, 2);
  PutLe(s, 24, 2);
  for (int i = 0; i < 6; ++i) PutLe(s, 0, 4);
  // A positive height in the header means rows are stored bottom row first.
  for (int y = b.height - 1; y >= 0; --y) {
    for (int x = 0; x < b.width; ++x) PutLe(s, b.At(x, y), 3);
    s.append(static_cast<size_t>(stride - b.width * 3), '\0');
  }
  return s;
}

// A BMP file from its parts: info header size 12 or 40, bits, packing,
// palette entries (0x00RRGGBB), bit masks and raw rows as stored.
inline std::string BmpFile(int infoSize, int width, int height, int bits, uint32_t compression,
                           const std::vector<uint32_t>& palette, const std::vector<uint32_t>& masks,
                           const std::string& rows) {
  std::string info;
  PutLe(info, infoSize, 4);
  // A 12-byte info header has 16-bit sizes and 3-byte palette entries.
  if (infoSize == 12) {
    PutLe(info, width, 2);
    PutLe(info, height, 2);
    PutLe(info, 1, 2);
    PutLe(info, bits, 2);
  } else {
    PutLe(info, width, 4);
    PutLe(info, static_cast<uint32_t>(height), 4);
    PutLe(info, 1, 2);
    PutLe(info, bits, 2);
    PutLe(info, compression, 4);
    for (int i = 0; i < 3; ++i) PutLe(info, 0, 4);
    PutLe(info, static_cast<uint32_t>(palette.size()), 4);
    PutLe(info, 0, 4);
  }
  // Masks and palette follow the info header and count in info.size(), so the pixel offset below
  // skips them.
  for (uint32_t m : masks) PutLe(info, m, 4);
  for (uint32_t c : palette) PutLe(info, c, infoSize == 12 ? 3 : 4);
  std::string s = "BM";
  PutLe(s, static_cast<uint32_t>(14 + info.size() + rows.size()), 4);
  PutLe(s, 0, 4);
  PutLe(s, static_cast<uint32_t>(14 + info.size()), 4);
  return s + info + rows;
}

// Each int keeps only its low byte.
inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
