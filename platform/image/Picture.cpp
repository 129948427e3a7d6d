/*
 * Picture files are told apart by their first eight bytes and handed to the JPEG, PNG or BMP
 * reader, either for their header or for their pixels. A file with no known signature gets an
 * error saying whether it could be opened at all. The shared helpers raise EInOutError with the
 * path converted to CP932, check sizes against the limits, and open a regular file as a stdio
 * stream.
 */
#include "platform/image/Picture.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/files/AtomicFile.h"
#include "platform/image/Readers.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"

namespace rtl::image {

void PictureError(const std::string& what, const std::string& path) {
  throw EInOutError(what + ": " + Utf8ToCp932(path));
}

void CheckPictureSize(const std::string& path, int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) PictureError("Picture has no pixels", path);
  // The limits are inclusive: 8192 by 8192 is exactly kMaxPicturePixels and passes.
  if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels)
    PictureError("Picture is too large", path);
}

namespace {

[[noreturn]] void NotAPicture(const std::string& path) {
  PictureError(OpenRegularStream(path) ? "Not a picture we read" : "Cannot open the picture", path);
}

}  // namespace

PictureFile OpenPictureFile(const std::string& path) {
  const int fd = OpenRegularFile(path);
  PictureFile file(fd < 0 ? nullptr : ::fdopen(fd, "rb"), &std::fclose);
  // When fdopen fails, the descriptor is closed here; on success, fclose closes it.
  if (fd >= 0 && !file) ::close(fd);
  return file;
}

PictureFormat DetectPictureFormat(const std::string& path) {
  unsigned char head[8] = {};
  std::ifstream in = OpenRegularStream(path);
  // A file shorter than eight bytes is Unknown, whatever it starts with.
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return PictureFormat::Unknown;
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return PictureFormat::Jpeg;
  if (std::memcmp(head, kPng, sizeof kPng) == 0) return PictureFormat::Png;
  if (head[0] == 'B' && head[1] == 'M') return PictureFormat::Bmp;
  return PictureFormat::Unknown;
}

PictureInfo ReadPictureInfo(const std::string& path) {
  switch (DetectPictureFormat(path)) {
    case PictureFormat::Jpeg: return ReadJpegInfo(path);
    case PictureFormat::Png: return ReadPngInfo(path);
    case PictureFormat::Bmp: return ReadBmpInfo(path);
    case PictureFormat::Unknown: break;
  }
  NotAPicture(path);
}

gfx::Bitmap DecodePicture(const std::string& path, int scaleDenom) {
  switch (DetectPictureFormat(path)) {
    case PictureFormat::Jpeg: return DecodeJpeg(path, scaleDenom);
    case PictureFormat::Png: return DecodePng(path);
    case PictureFormat::Bmp: return DecodeBmp(path);
    case PictureFormat::Unknown: break;
  }
  NotAPicture(path);
}

}  // namespace rtl::image
