/*
 * Shared helpers fit a picture into a box, pick a JPEG reduction and turn colours to grey or black
 * and white. TPictureViewer's Open tries the file as a metafile, then as one of the system's
 * drawings, and only then reads a picture's header. Draw uses whichever opened. A picture's pixels
 * are decoded in Draw at the reduction the target needs and kept, with that reduction, until a
 * draw asks for another.
 */
#include "host/lumbra/PictureViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "platform/files/Path.h"

using rtl::gfx::Bitmap;
using rtl::gfx::Rect;

int JpegScaleFor(int pictureWidth, int pictureHeight, int width, int height) {
  int denom = 1;
  while (denom < 8 && pictureWidth / (denom * 2) >= width && pictureHeight / (denom * 2) >= height) denom *= 2;
  return denom;
}

Rect FitInto(int pictureWidth, int pictureHeight, const Rect& rect) {
  const double w = rect.Width(), h = rect.Height();
  if (pictureWidth <= 0 || pictureHeight <= 0) return rect;
  // The smaller ratio of sizes keeps the proportions. A 400 x 200 picture in 0,0,300,300 scales by
  // 0.75 to 300 x 150 and is centred as 0,75,300,225.
  const double scale = std::min(std::abs(w) / pictureWidth, std::abs(h) / pictureHeight);
  const int fw = static_cast<int>(std::lround(std::copysign(pictureWidth * scale, w)));
  const int fh = static_cast<int>(std::lround(std::copysign(pictureHeight * scale, h)));
  const int left = rect.left + static_cast<int>(std::lround((w - fw) / 2));
  const int top = rect.top + static_cast<int>(std::lround((h - fh) / 2));
  return {left, top, left + fw, top + fh};
}

uint32_t InColorMode(uint32_t p, int32_t colorMode) {
  if (colorMode != 1 && colorMode != 2) return p;
  // The weights add up to 256, so the shift divides by the total and white stays 255. Pure red
  // gives 255 * 77 >> 8 = 76, and in mode 2 that falls below the cut at 128 and turns black.
  uint32_t grey = (((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 150 + (p & 0xFF) * 29) >> 8;
  if (colorMode == 2) grey = grey >= 128 ? 0xFF : 0;
  return grey << 16 | grey << 8 | grey;
}

Bitmap InColorMode(const Bitmap& bitmap, int32_t colorMode) {
  if (colorMode != 1 && colorMode != 2) return bitmap;
  Bitmap out = bitmap;
  for (uint32_t& p : out.pixels) p = InColorMode(p, colorMode);
  return out;
}

bool TPictureViewer::Open(const char* fileName) {
  figure_.reset();
  path_.clear();
  decoded_ = {};
  decodedDenom_ = 0;
  // Every earlier state is cleared above, and metafile_.Open clears its own recording, so a failed
  // open leaves nothing to draw.
  if (metafile_.Open(fileName)) return true;
  if (!fileName) return false;
  figure_ = OpenFigure(fileName);
  if (figure_) return true;
  try {
    std::string path = rtl::ToLinuxPath(fileName);
    // Only the header is read here, and the pixels wait for Draw. path_ is set after the header
    // reads, so a failure leaves it empty.
    info_ = rtl::image::ReadPictureInfo(path);
    path_ = path;
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

const Bitmap& TPictureViewer::Decoded(int denom) {
  // After Open, decodedDenom_ is 0, which no reduction equals, so the first draw always decodes.
  // If the decoding throws, the old bitmap and reduction stay.
  if (decodedDenom_ != denom) {
    decoded_ = rtl::image::DecodePicture(path_, denom);
    decodedDenom_ = denom;
  }
  return decoded_;
}

// A picture that no longer decodes (changed on disk, out of memory) draws nothing.
void TPictureViewer::Draw(rtl::gfx::TDeviceContext* dc, int32_t colorMode, const Rect* rect, bool fit) {
  if (metafile_.IsOpen() && dc && rect) return metafile_.Draw(*dc, colorMode, *rect, fit);
  if (figure_) {
    if (dc && rect) figure_->Draw(*dc, colorMode, *rect, fit);
    return;
  }
  if (path_.empty() || !dc || !rect || rect->Width() == 0 || rect->Height() == 0) return;
  const Rect target = fit ? FitInto(info_.width, info_.height, *rect) : *rect;
  // The reduction follows the target's size in device pixels.
  const rtl::gfx::Point p1 = dc->LPtoDP(rtl::gfx::Point{target.left, target.top}),
                        p2 = dc->LPtoDP(rtl::gfx::Point{target.right, target.bottom});
  // Only JPEG decodes reduced; other formats decode at full size, and StretchBitmap scales them.
  const int denom = info_.format == rtl::image::PictureFormat::Jpeg
                        ? JpegScaleFor(info_.width, info_.height, std::abs(p2.x - p1.x), std::abs(p2.y - p1.y))
                        : 1;
  try {
    const Bitmap& bitmap = Decoded(denom);
    // The converted bitmap is a fresh copy on each draw, so the cache keeps the decoded colours.
    if (colorMode == 1 || colorMode == 2)
      dc->StretchBitmap(target, InColorMode(bitmap, colorMode));
    else
      dc->StretchBitmap(target, bitmap);
  } catch (const std::exception&) {
  }
}
