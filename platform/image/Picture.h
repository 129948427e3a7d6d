// Picture files decoded into RGB bitmaps that the drawing layer draws.
//
// Paths are Linux paths (UTF-8). Every decoder checks the picture's
// dimensions against the limits below before it allocates pixels, and
// throws rtl::EInOutError for a file that cannot be read, is damaged or
// truncated, is too large, or uses a variant we do not read.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gfx/Types.h"

namespace rtl::image {

inline constexpr int kMaxPictureSide = 32768;
inline constexpr int64_t kMaxPicturePixels = int64_t{64} << 20;

enum class PictureFormat : uint8_t { Unknown, Jpeg, Png, Bmp };

struct PictureInfo {
  PictureFormat format = PictureFormat::Unknown;
  int width = 0, height = 0;
};

// The format by the file's signature bytes; Unknown when unreadable.
PictureFormat DetectPictureFormat(const std::string& path);
// Format and full size from the file's header, without decoding pixels.
PictureInfo ReadPictureInfo(const std::string& path);

// JPEG decoded at 1/scaleDenom of its size (1, 2, 4 or 8; sides round up).
gfx::Bitmap DecodeJpeg(const std::string& path, int scaleDenom = 1);
// PNG with any transparency composed onto white.
gfx::Bitmap DecodePng(const std::string& path);
// BMP: 1, 4 and 8 bits with a palette, 16, 24 and 32 bits (plain or with
// bit-field masks), bottom-up or top-down rows. Run-length packing is refused.
gfx::Bitmap DecodeBmp(const std::string& path);
// Icon file: its largest image, 24 or 32 bits per pixel, pixels outside the
// mask and any alpha channel composed onto white. Compressed and palette
// images are refused.
gfx::Bitmap DecodeIcon(const std::string& path);
// Any of the three by signature; scaleDenom applies to JPEG only.
gfx::Bitmap DecodePicture(const std::string& path, int scaleDenom = 1);

// Throws EInOutError naming path unless width x height is a picture size we decode.
void CheckPictureSize(const std::string& path, int64_t width, int64_t height);
// EInOutError with what, followed by the path.
[[noreturn]] void PictureError(const std::string& what, const std::string& path);

}  // namespace rtl::image
