// PNG through libpng's simplified reading interface.
#include <png.h>

#include <cstring>
#include <vector>

#include "platform/image/Picture.h"
#include "platform/image/Readers.h"

namespace rtl::image {
namespace {

// Ends the read, freeing libpng's state and closing the file, whatever
// happens to the caller.
struct ImageGuard {
  // png_image must be zeroed, with its version set, before the simplified reading starts.
  png_image image;
  PictureFile file{nullptr, &std::fclose};
  ImageGuard() {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
  }
  // png_image_free runs in the destructor body, before the file member closes the stream.
  ~ImageGuard() { png_image_free(&image); }
};

void Begin(ImageGuard& guard, const std::string& path) {
  guard.file = OpenPictureFile(path);
  if (!guard.file) PictureError("Cannot open the picture", path);
  // On failure, libpng leaves its reason in image.message.
  if (!png_image_begin_read_from_stdio(&guard.image, guard.file.get()))
    PictureError("PNG file is damaged (" + std::string(guard.image.message) + ")", path);
}

}  // namespace

PictureInfo ReadPngInfo(const std::string& path) {
  ImageGuard guard;
  Begin(guard, path);
  return {PictureFormat::Png, static_cast<int>(guard.image.width), static_cast<int>(guard.image.height)};
}

gfx::Bitmap DecodePng(const std::string& path) {
  ImageGuard guard;
  Begin(guard, path);
  png_image& image = guard.image;
  // The size is checked before the RGB buffer is allocated.
  CheckPictureSize(path, image.width, image.height);
  image.format = PNG_FORMAT_RGB;
  // Three bytes a pixel with rows packed, as the 0 stride passed below asks.
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // The background that any alpha is composed onto.
  png_color white{0xFF, 0xFF, 0xFF};
  if (!png_image_finish_read(&image, &white, rgb.data(), 0, nullptr))
    PictureError("PNG file is damaged (" + std::string(image.message) + ")", path);
  gfx::Bitmap bitmap;
  bitmap.width = static_cast<int>(image.width);
  bitmap.height = static_cast<int>(image.height);
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  // Repacked from RGB bytes into 0x00RRGGBB.
  for (size_t i = 0; i < bitmap.pixels.size(); ++i)
    bitmap.pixels[i] = uint32_t{rgb[i * 3]} << 16 | uint32_t{rgb[i * 3 + 1]} << 8 | rgb[i * 3 + 2];
  return bitmap;
}

}  // namespace rtl::image
