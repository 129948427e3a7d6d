// JPEG through libjpeg. Its errors arrive by longjmp, so the decoding runs
// in a function that holds no object needing destruction; the pixels live
// in the caller's frame.
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/image/Picture.h"
#include "platform/image/Readers.h"

namespace rtl::image {
namespace {

// pub comes first, so the pointer libjpeg holds to it can be cast back to the whole ErrorManager
// in the handlers below.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool truncated;
};

// Handles libjpeg's fatal errors: the text goes into message for Decode, then control jumps back
// to the setjmp in Run and never returns here.
void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings are ignored except a premature end of the data, which would
// leave the rest of the picture grey.
void OnMessage(j_common_ptr cinfo, int level) {
  // A negative level is a warning; the flag ends Run's scanline loop.
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) reinterpret_cast<ErrorManager*>(cinfo->err)->truncated = true;
}

enum class Outcome { Done, Failed, TooLarge };

struct Output {
  int fullWidth = 0, fullHeight = 0;
  gfx::Bitmap bitmap;
  std::vector<uint8_t> row;
};

// Applies the limits of CheckPictureSize without throwing, so Run only reports TooLarge and Decode
// raises the error after the decompressor is destroyed.
bool SizeFits(long width, long height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         int64_t{width} * height <= kMaxPicturePixels;
}

Outcome Run(std::FILE* file, int denom, bool headerOnly, Output* out, ErrorManager* err) {
  jpeg_decompress_struct cinfo;
  cinfo.err = jpeg_std_error(&err->pub);
  err->pub.error_exit = OnError;
  err->pub.emit_message = OnMessage;
  err->truncated = false;
  // Reached a second time, with a non-zero result, when OnError jumps here; the decompressor is
  // freed before Failed is returned.
  if (setjmp(err->jump)) {
    jpeg_destroy_decompress(&cinfo);
    return Outcome::Failed;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, file);
  jpeg_read_header(&cinfo, TRUE);
  out->fullWidth = static_cast<int>(cinfo.image_width);
  out->fullHeight = static_cast<int>(cinfo.image_height);
  Outcome outcome = SizeFits(cinfo.image_width, cinfo.image_height) ? Outcome::Done : Outcome::TooLarge;
  if (!headerOnly && outcome == Outcome::Done) {
    cinfo.scale_num = 1;
    // libjpeg scales to 1/denom, rounding sides up: 1001 pixels at denom 2 give 501.
    cinfo.scale_denom = static_cast<unsigned>(denom);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int width = static_cast<int>(cinfo.output_width), height = static_cast<int>(cinfo.output_height);
    out->bitmap.width = width;
    out->bitmap.height = height;
    out->bitmap.pixels.assign(static_cast<size_t>(width) * height, 0);
    out->row.resize(static_cast<size_t>(width) * 3);
    // Reads one scanline at a time, packed as 0x00RRGGBB: RGB bytes 0x12, 0x34, 0x56 become
    // 0x123456.
    while (cinfo.output_scanline < cinfo.output_height && !err->truncated) {
      const size_t y = cinfo.output_scanline;
      JSAMPROW rows[1] = {out->row.data()};
      jpeg_read_scanlines(&cinfo, rows, 1);
      uint32_t* dst = out->bitmap.pixels.data() + y * width;
      for (int x = 0; x < width; ++x) {
        const uint8_t* p = &out->row[static_cast<size_t>(x) * 3];
        dst[x] = uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
      }
    }
    // A truncated file is reported as such rather than returned half grey.
    if (err->truncated) {
      jpeg_destroy_decompress(&cinfo);
      return Outcome::Failed;
    }
    jpeg_finish_decompress(&cinfo);
  }
  jpeg_destroy_decompress(&cinfo);
  return outcome;
}

Output Decode(const std::string& path, int denom, bool headerOnly) {
  if (denom != 1 && denom != 2 && denom != 4 && denom != 8) PictureError("JPEG scale must be 1, 2, 4 or 8", path);
  const PictureFile file = OpenPictureFile(path);
  if (!file) PictureError("Cannot open the picture", path);
  Output out;
  // out and err live in this frame, outside the one that setjmp returns to.
  ErrorManager err{};
  switch (Run(file.get(), denom, headerOnly, &out, &err)) {
    case Outcome::Done: return out;
    // CheckPictureSize raises the error with its own message for the size the header gave.
    case Outcome::TooLarge: CheckPictureSize(path, out.fullWidth, out.fullHeight); break;
    case Outcome::Failed: break;
  }
  PictureError(err.truncated ? std::string("JPEG file is truncated") : "JPEG file is damaged (" + std::string(err.message) + ")",
               path);
}

}  // namespace

PictureInfo ReadJpegInfo(const std::string& path) {
  // Only the header is read; the size returned is the full one.
  Output out = Decode(path, 1, true);
  return {PictureFormat::Jpeg, out.fullWidth, out.fullHeight};
}

gfx::Bitmap DecodeJpeg(const std::string& path, int scaleDenom) {
  return std::move(Decode(path, scaleDenom, false).bitmap);
}

}  // namespace rtl::image
