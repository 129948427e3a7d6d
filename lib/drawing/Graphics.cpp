/*
 * Implements the generic picture base and the loader's own classes (bitmaps, JPEG pictures, icons
 * and metafiles) on the platform's pixel and recording types. It also holds the TPicture table
 * that maps file extensions to classes. Copying is double dispatch: Assign handles the source
 * classes a destination knows, then asks the source's AssignTo. The base AssignTo throws
 * EConvertError naming both classes. TPicture::LoadFromFile picks the class from the extension and
 * lets the new picture load itself.
 */
#include "lib/drawing/Graphics.h"

#include <map>

#include "platform/files/Path.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/image/Picture.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"

using rtl::gfx::Bitmap;
using rtl::gfx::Rect;
using rtl::gfx::TDeviceContext;

void TGraphic::Assign(TGraphic* source) {
  // A null source throws here with "nil" as its name, so the next line never sees nullptr.
  if (!source) AssignError(source);
  source->AssignTo(*this);
}

void TGraphic::AssignTo(TGraphic& dest) {
  dest.AssignError(this);
}

void TGraphic::AssignError(const TGraphic* source) const {
  throw rtl::EConvertError(std::string("Cannot assign a ") + (source ? source->ClassType()->name : "nil") + " to a " +
                           ClassType()->name);
}

namespace {

// Drawn with the context's plain stretching, as a canvas draws a bitmap.
void DrawPixels(TDeviceContext& dc, const Rect& rect, const Bitmap& pixels) {
  if (pixels.width > 0 && pixels.height > 0) dc.StretchBitmap(rect, pixels, rtl::gfx::StretchMode::ColorOnColor);
}

// Only black and white: each pixel becomes the nearer of the two.
void ToMonochrome(Bitmap& b) {
  for (uint32_t& p : b.pixels) {
    const int sum = (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF);
    // The threshold is the middle sum: 0x808080 sums to 384 and turns white, while 0x7F7F7F sums
    // to 381 and turns black.
    p = sum >= 3 * 128 ? 0xFFFFFF : 0;
  }
}

}  // namespace

void TBitmap::LoadFromFile(const std::string& path) {
  Pixels = rtl::image::DecodeBmp(rtl::ToLinuxPath(path));
  PixelFormat = pf24bit;
  Monochrome = false;
}

void TBitmap::Draw(TDeviceContext& dc, const Rect& rect) { DrawPixels(dc, rect, Pixels); }

void TBitmap::Assign(TGraphic* source) {
  if (const auto* b = dynamic_cast<const TBitmap*>(source)) {
    Pixels = b->Pixels;
    PixelFormat = b->PixelFormat;
    Monochrome = b->Monochrome;
    Transparent = b->Transparent;
    TransparentColor = b->TransparentColor;
    return;
  }
  if (!source) {
    Pixels = {};
    return;
  }
  TGraphic::Assign(source);
}

void TBitmap::SetSize(int width, int height) {
  // Non-positive sizes give an empty bitmap; any other size is checked by CheckPictureSize and
  // then filled white.
  if (width <= 0 || height <= 0) {
    Pixels = {};
    return;
  }
  rtl::image::CheckPictureSize("bitmap", width, height);
  Pixels.width = width;
  Pixels.height = height;
  Pixels.pixels.assign(static_cast<size_t>(width) * height, 0xFFFFFF);
}

void TBitmap::StretchDraw(const Rect& rect, TGraphic& picture) {
  if (Empty()) return;
  auto device = rtl::gfx::TCairoDevice::Image(rtl::gfx::ScreenCaps(Pixels.width, Pixels.height));
  TDeviceContext dc(*device);
  const Rect whole{0, 0, Pixels.width, Pixels.height};
  // The current pixels are copied into the device first, so picture is drawn over them, such as
  // over the white from SetSize.
  dc.StretchBitmap(whole, Pixels, whole, rtl::gfx::StretchMode::ColorOnColor);
  picture.Draw(dc, rect);
  Pixels = device->Pixels();
  // Monochrome bitmaps get the black-and-white threshold after each drawing.
  if (Monochrome) ToMonochrome(Pixels);
}

namespace {

int Denominator(TJPEGScale scale) { return 1 << static_cast<int>(scale); }
// Rounds up: a side of 1001 at denominator 4 gives 251.
int ScaledSide(int side, int denom) { return (side + denom - 1) / denom; }

}  // namespace

// Pixels taken from a bitmap ignore Scale; a file's size shrinks with it.
int TJPEGImage::Width() const { return held_ ? full_.cx : ScaledSide(full_.cx, Denominator(Scale)); }
int TJPEGImage::Height() const { return held_ ? full_.cy : ScaledSide(full_.cy, Denominator(Scale)); }

void TJPEGImage::LoadFromFile(const std::string& path) {
  const std::string file = rtl::ToLinuxPath(path);
  const rtl::image::PictureInfo info = rtl::image::ReadPictureInfo(file);
  // Only the header is read here; Decoded decodes the pixels later at whatever Scale is then set.
  if (info.format != rtl::image::PictureFormat::Jpeg) rtl::image::PictureError("Not a JPEG picture", file);
  file_ = file;
  full_ = {info.width, info.height};
  held_.reset();
  cache_.reset();
}

const Bitmap& TJPEGImage::Decoded() const {
  if (held_) return *held_;
  // The cached decode is reused until Scale changes; with no file and no held pixels the result is
  // an empty bitmap.
  if (!cache_ || cacheScale_ != Scale) {
    cache_ = file_.empty() ? Bitmap{} : rtl::image::DecodeJpeg(file_, Denominator(Scale));
    cacheScale_ = Scale;
  }
  return *cache_;
}

void TJPEGImage::Draw(TDeviceContext& dc, const Rect& rect) { DrawPixels(dc, rect, Decoded()); }

void TJPEGImage::Assign(TGraphic* source) {
  if (const auto* j = dynamic_cast<const TJPEGImage*>(source)) {
    *this = *j;
    return;
  }
  if (const auto* b = dynamic_cast<const TBitmap*>(source)) {
    file_.clear();
    // Holding the bitmap's pixels makes Width and Height the full bitmap size regardless of Scale.
    held_ = b->Pixels;
    full_ = {b->Pixels.width, b->Pixels.height};
    cache_.reset();
    return;
  }
  TGraphic::Assign(source);
}

void TJPEGImage::AssignTo(TGraphic& dest) {
  auto* b = dynamic_cast<TBitmap*>(&dest);
  if (!b) return TGraphic::AssignTo(dest);
  b->Pixels = Decoded();
  b->PixelFormat = pf24bit;
  b->Monochrome = false;
}

void TIcon::LoadFromFile(const std::string& path) { Pixels = rtl::image::DecodeIcon(rtl::ToLinuxPath(path)); }

void TIcon::Draw(TDeviceContext& dc, const Rect& rect) { DrawPixels(dc, rect, Pixels); }

void TIcon::Assign(TGraphic* source) {
  if (const auto* i = dynamic_cast<const TIcon*>(source)) {
    Pixels = i->Pixels;
    return;
  }
  TGraphic::Assign(source);
}

void TIcon::AssignTo(TGraphic& dest) {
  auto* b = dynamic_cast<TBitmap*>(&dest);
  if (!b) return TGraphic::AssignTo(dest);
  b->Pixels = Pixels;
  b->PixelFormat = pf24bit;
  b->Monochrome = false;
}

void TMetafile::LoadFromFile(const std::string& path) {
  recording_ = rtl::gfx::LoadRecording(rtl::ToLinuxPath(path));
  // The recording's own resolution gives the size; the physical size is unknown until set.
  size_ = {recording_.caps.horzRes, recording_.caps.vertRes};
  MMWidth = MMHeight = 0;
}

void TMetafile::SaveToFile(const std::string& path) const {
  // The copy carries the current size, so a size changed after loading is saved without altering
  // the recording held.
  rtl::gfx::Recording r = recording_;
  r.caps.horzRes = size_.cx;
  r.caps.vertRes = size_.cy;
  rtl::gfx::SaveRecording(r, rtl::ToLinuxPath(path));
}

void TMetafile::Draw(TDeviceContext& dc, const Rect& rect) {
  if (size_.cx <= 0 || size_.cy <= 0) return;
  // Replay works in device coordinates, so rect's corners are mapped through the context first.
  const rtl::gfx::Point a = dc.LPtoDP(rtl::gfx::Point{rect.left, rect.top});
  const rtl::gfx::Point b = dc.LPtoDP(rtl::gfx::Point{rect.right, rect.bottom});
  rtl::gfx::Replay(recording_.records, dc.Device(), Rect{0, 0, size_.cx, size_.cy}, Rect{a.x, a.y, b.x, b.y});
}

void TMetafile::Assign(TGraphic* source) {
  if (const auto* m = dynamic_cast<const TMetafile*>(source)) {
    recording_ = m->recording_;
    size_ = m->size_;
    caps_ = m->caps_;
    MMWidth = m->MMWidth;
    MMHeight = m->MMHeight;
    Enhanced = m->Enhanced;
    Transparent = m->Transparent;
    return;
  }
  // Unlike the base, a null source clears the metafile rather than throwing.
  if (!source) return Clear();
  TGraphic::Assign(source);
}

void TMetafile::AssignTo(TGraphic& dest) {
  auto* b = dynamic_cast<TBitmap*>(&dest);
  if (!b) return TGraphic::AssignTo(dest);
  b->SetSize(Width(), Height());
  b->StretchDraw(Rect{0, 0, Width(), Height()}, *this);
}

void TMetafile::Clear() {
  // The device caps are kept; only records, size and millimetre size are reset.
  recording_ = {caps_, {}};
  size_ = {};
  MMWidth = MMHeight = 0;
}

namespace TPicture {

namespace {

struct FileFormat {
  std::string description;
  TGraphicClass cls;
};

// Extensions in lower case; the built-in formats to start with.
std::map<std::string, FileFormat>& Formats() {
  static std::map<std::string, FileFormat> formats{
      {"bmp", {"ビットマップ", ClassOf<TBitmap>()}},
      {"ico", {"アイコン", ClassOf<TIcon>()}},
      {"wmf", {"メタファイル", ClassOf<TMetafile>()}},
      {"emf", {"エンハンスト メタファイル", ClassOf<TMetafile>()}},
      {"jpg", {"JPEG イメージファイル", ClassOf<TJPEGImage>()}},
      {"jpeg", {"JPEG イメージファイル", ClassOf<TJPEGImage>()}},
  };
  return formats;
}

// The extension of a Windows-form path, without dot, lower case.
std::string ExtensionOf(const std::string& path) {
  const std::string name = rtl::ExtractFileName(path);
  const size_t dot = name.rfind('.');
  // For "Pic.Tar.JPG" the last dot gives "jpg"; a name without a dot gives an empty string.
  return dot == std::string::npos ? std::string() : rtl::LowerCase(name.substr(dot + 1));
}

}  // namespace

void RegisterFileFormat(const std::string& extension, const std::string& description, TGraphicClass cls) {
  // Keys are stored lower case, and an existing extension's entry is replaced.
  Formats()[rtl::LowerCase(extension)] = {description, cls};
}

void UnregisterGraphicClass(TGraphicClass cls) {
  // Every extension mapped to cls is removed, built-in ones included.
  std::erase_if(Formats(), [cls](const auto& f) { return f.second.cls == cls; });
}

TGraphicClass ClassFor(const std::string& extension) {
  const auto it = Formats().find(rtl::LowerCase(extension));
  return it == Formats().end() ? nullptr : it->second.cls;
}

std::string DescriptionFor(const std::string& extension) {
  const auto it = Formats().find(rtl::LowerCase(extension));
  return it == Formats().end() ? std::string() : it->second.description;
}

std::unique_ptr<TGraphic> LoadFromFile(const std::string& path) {
  const TGraphicClass cls = ClassFor(ExtensionOf(path));
  // An extension with no registered class throws EInOutError before anything is created.
  if (!cls) throw rtl::EInOutError("Unknown picture file extension: " + path);
  std::unique_ptr<TGraphic> picture = cls->create();
  picture->LoadFromFile(path);
  return picture;
}

}  // namespace TPicture
