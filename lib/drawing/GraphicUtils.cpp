/*
 * Supplies the common base for this system's pictures, which converts them into bitmaps, JPEG
 * pictures and metafiles. It keeps the registry of picture formats, which also feeds the picture
 * loader's extension table. It draws any picture into a rectangle, halftone-reducing raster
 * pictures on screen and expanding them to full pixels elsewhere. PixelSizeFor bounds the size of
 * the bitmaps made from these pictures.
 */
#include "lib/drawing/GraphicUtils.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "lib/drawing/ExtMath.h"
#include "lib/drawing/PenBrushGuard.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/image/Picture.h"
#include "platform/rtl/Errors.h"

using rtl::gfx::Bitmap;
using rtl::gfx::Rect;
using rtl::gfx::Size;
using rtl::gfx::StretchMode;
using rtl::gfx::TDeviceContext;

void TCustomGraphic::Draw(TDeviceContext& dc, const Rect& rect) {
  if (Transparent) return;
  drawing_detail::PenBrushGuard guard(dc);
  // A null pen and a solid white brush fill rect without an outline; the guard restores the
  // previous pen and brush on return.
  dc.SelectPen(rtl::gfx::Pen{rtl::gfx::kWhite, 0, rtl::gfx::PenStyle::Null});
  dc.SelectBrush(rtl::gfx::Brush{rtl::gfx::kWhite, rtl::gfx::BrushStyle::Solid});
  dc.Rectangle(rect);
}

void TCustomGraphic::AssignTo(TGraphic& dest) {
  if (auto* bitmap = dynamic_cast<TBitmap*>(&dest)) return AssignToBitmap(*bitmap);
  if (auto* jpeg = dynamic_cast<TJPEGImage*>(&dest)) {
    TBitmap bitmap;
    AssignToBitmap(bitmap);
    // The JPEG picture is filled through a bitmap, whose pixels TJPEGImage::Assign takes directly.
    return jpeg->Assign(&bitmap);
  }
  if (auto* metafile = dynamic_cast<TMetafile*>(&dest)) return AssignToMetafile(*metafile);
  TGraphic::AssignTo(dest);
}

void TCustomGraphic::AssignToBitmap(TBitmap& bitmap) {
  const bool oneBit = PixelFormat == pf1bit;
  bitmap.PixelFormat = oneBit ? pf1bit : pf24bit;
  bitmap.Monochrome = oneBit;
  bitmap.Transparent = Transparent;
  bitmap.TransparentColor = rtl::gfx::kWhite;
  // One-bit pictures keep their exact size; others are bounded by PixelSizeFor at one pixel per
  // unit. A 20000 x 10000 picture gives about 4096 x 2048, below a quarter of 20000, so it goes
  // through a 5004 x 2504 step bitmap.
  const Size size = oneBit ? Size{Width(), Height()} : PixelSizeFor(Width(), Height(), 1);
  bitmap.SetSize(size.cx, size.cy);  // white
  const Rect whole{0, 0, size.cx, size.cy};
  if (size.cx >= Width() / 4 && size.cy >= Height() / 4) return bitmap.StretchDraw(whole, *this);
  // Much smaller than the picture: a coarse first reduction keeps thin lines.
  TBitmap step;
  step.SetSize(Width() / 4 + 4, Height() / 4 + 4);
  step.StretchDraw(Rect{0, 0, step.Width(), step.Height()}, *this);
  bitmap.StretchDraw(whole, step);
}

// Our metafiles are recordings made at exactly the size they are given, so
// one pass at the picture's pixel size is enough.
void TCustomGraphic::AssignToMetafile(TMetafile& metafile) {
  metafile.Clear();
  metafile.Enhanced = true;
  metafile.Transparent = Transparent;
  // Zero means the physical size is unknown, so the metafile's millimetre size is left as Clear
  // set it.
  if (PhysicalWidth > 0 && PhysicalHeight > 0) {
    metafile.MMWidth = PhysicalWidth;
    metafile.MMHeight = PhysicalHeight;
  }
  metafile.SetSize(Width(), Height());
  metafile.Record([&](TDeviceContext& dc) { Draw(dc, Rect{0, 0, Width(), Height()}); });
}

void TCustomGraphic::RegisterFormat(const std::string& extension, const std::string& description, bool raster,
                                    TGraphicClass cls) {
  GraphicInfo().Add(extension, description, raster, cls);
}

void TMetafileEx::AssignTo(TGraphic& dest) {
  if (auto* bitmap = dynamic_cast<TBitmap*>(&dest)) {
    bitmap->PixelFormat = pf24bit;
    bitmap->Monochrome = false;
    bitmap->Transparent = Transparent;
    bitmap->TransparentColor = rtl::gfx::kWhite;
    // Unlike TMetafile::AssignTo, the bitmap size here is bounded by PixelSizeFor rather than
    // taken as is.
    const Size size = PixelSizeFor(Width(), Height(), 1);
    bitmap->SetSize(size.cx, size.cy);  // white
    return bitmap->StretchDraw(Rect{0, 0, size.cx, size.cy}, *this);
  }
  if (auto* jpeg = dynamic_cast<TJPEGImage*>(&dest)) {
    TBitmap bitmap;
    // The recursive call lands in the bitmap branch above.
    AssignTo(bitmap);
    return jpeg->Assign(&bitmap);
  }
  TGraphic::AssignTo(dest);
}

namespace {

const char* const kMetafileText = "メタファイル";
const char* const kEnhancedMetafileText = "エンハンスト メタファイル";

// The picture loader's own classes, which it opens without being told.
bool IsLoaderClass(TGraphicClass cls) {
  return cls == ClassOf<TMetafile>() || cls == ClassOf<TIcon>() || cls == ClassOf<TBitmap>() ||
         cls == ClassOf<TJPEGImage>();
}

}  // namespace

TGraphicInfo::TGraphicInfo() {
  // TMetafile is removed from the loader so that the TMetafileEx entries added below are what it
  // opens for "wmf" and "emf".
  TPicture::UnregisterGraphicClass(ClassOf<TMetafile>());
  Add("wmf", kMetafileText, false, ClassOf<TMetafileEx>());
  Add("emf", kEnhancedMetafileText, false, ClassOf<TMetafileEx>());
  Add("ico", "アイコン", true, ClassOf<TIcon>());
  Add("bmp", "ビットマップ", true, ClassOf<TBitmap>());
  Add("jpg", "JPEG イメージファイル", true, ClassOf<TJPEGImage>());
  Add("jpeg", "JPEG イメージファイル", true, ClassOf<TJPEGImage>());
}

TGraphicInfo::~TGraphicInfo() {
  while (!entries_.empty()) RemoveClass(entries_.front().object.cls);
  TPicture::RegisterFileFormat("wmf", kMetafileText, ClassOf<TMetafile>());
  TPicture::RegisterFileFormat("emf", kEnhancedMetafileText, ClassOf<TMetafile>());
}

void TGraphicInfo::Add(const std::string& extension, const std::string& description, bool raster,
                       TGraphicClass cls) {
  entries_.push_back({extension, description, {cls, raster}});
  // Loader classes are already in the loader's table, so only other classes are added to it,
  // replacing any class the extension had there.
  if (!IsLoaderClass(cls)) TPicture::RegisterFileFormat(extension, description, cls);
}

void TGraphicInfo::RemoveClass(TGraphicClass cls) {
  // Loader classes stay registered with the loader, so the built-in formats remain openable.
  if (!IsLoaderClass(cls)) TPicture::UnregisterGraphicClass(cls);
  std::erase_if(entries_, [cls](const Entry& e) { return e.object.cls == cls; });
}

int TGraphicInfo::IndexOfClass(TGraphicClass cls) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [cls](const Entry& e) { return e.object.cls == cls; });
  // Gives the index of the first entry of cls, or -1 when there is none.
  return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

namespace {

// The loader's table is made first so that it outlives the registry.
std::unique_ptr<TGraphicInfo>& GraphicInfoHolder() {
  // Calling ClassFor first constructs the loader's function-local table before holder. Statics are
  // destroyed in reverse order, so the table still exists when the registry's destructor writes to
  // it.
  TPicture::ClassFor("");
  static std::unique_ptr<TGraphicInfo> holder;
  return holder;
}

}  // namespace

TGraphicInfo& GraphicInfo() {
  std::unique_ptr<TGraphicInfo>& holder = GraphicInfoHolder();
  if (!holder) holder = std::make_unique<TGraphicInfo>();
  return *holder;
}

void FreeGraphicInfo() { GraphicInfoHolder().reset(); }

namespace {

// The registry exists from the library's start, so that "wmf" and "emf" open as TMetafileEx.
[[maybe_unused]] const bool kGraphicInfoMade = (GraphicInfo(), true);

}  // namespace

bool IsRasterGraphic(const TGraphic& graphic) {
  // Our pictures report Raster themselves. Of the loader's classes, icons, bitmaps and JPEG
  // pictures count as raster and metafiles do not.
  if (const auto* custom = dynamic_cast<const TCustomGraphic*>(&graphic)) return custom->Raster;
  return dynamic_cast<const TIcon*>(&graphic) || dynamic_cast<const TBitmap*>(&graphic) ||
         dynamic_cast<const TJPEGImage*>(&graphic);
}

void DrawGraphicInRect(TDeviceContext& dc, const Rect& rect, TGraphic& graphic) {
  if (!IsRasterGraphic(graphic)) return graphic.Draw(dc, rect);
  if (dc.Caps().technology == rtl::gfx::Technology::RasterDisplay) return DrawRasterOnScreen(dc, rect, graphic);
  // Printers get every pixel the picture has.
  TBitmap bitmap;
  // Assigning to a TBitmap converts the raster source into full pixels, which are stretched with
  // plain color-on-color.
  bitmap.Assign(&graphic);
  if (!bitmap.Empty()) dc.StretchBitmap(rect, bitmap.Pixels, StretchMode::ColorOnColor);
}

namespace {

// Sets a JPEG picture's decode scale for a while.
class JpegScaleGuard {
public:
  JpegScaleGuard(TGraphic& graphic, const Rect& rect) : jpeg_(dynamic_cast<TJPEGImage*>(&graphic)) {
    if (!jpeg_) return;
    saved_ = jpeg_->Scale;
    // The destructor restores the saved scale, including when drawing throws.
    jpeg_->Scale = ChooseJpegScale(jpeg_->FullSize(), rect);
  }
  ~JpegScaleGuard() {
    if (jpeg_) jpeg_->Scale = saved_;
  }
  JpegScaleGuard(const JpegScaleGuard&) = delete;
  JpegScaleGuard& operator=(const JpegScaleGuard&) = delete;

private:
  TJPEGImage* jpeg_;
  TJPEGScale saved_ = jsFullSize;
};

}  // namespace

void DrawRasterOnScreen(TDeviceContext& dc, const Rect& rect, TGraphic& graphic) {
  JpegScaleGuard scale(graphic, rect);
  TBitmap bitmap;
  bitmap.Assign(&graphic);
  if (bitmap.Empty()) return;
  // A bitmap more than 16 times the rectangle on either side takes an intermediate step; otherwise
  // one halftone stretch draws it.
  if (16 * rect.Width() < bitmap.Width() || 16 * rect.Height() < bitmap.Height())
    HalftoneReduce(dc, bitmap, rect);
  else
    HalftoneBlt(dc, rect, bitmap.Pixels);
}

TJPEGScale ChooseJpegScale(Size fullSize, const Rect& rect) {
  int step = 0;
  while (step < 3) {
    // Step s tests decoding at 1/2^(s+1); the loop advances while that size still covers rect and
    // stops at 3. For 4000 x 3000 into 800 x 600, 2000 x 1500 and 1000 x 750 cover but 500 x 375
    // does not, so step is 2, a quarter-size decode.
    const int denom = 2 << step;
    const int w = (fullSize.cx + denom - 1) / denom, h = (fullSize.cy + denom - 1) / denom;
    if (w < rect.Width() || h < rect.Height()) break;
    ++step;
  }
  return static_cast<TJPEGScale>(step);
}

namespace {

// source halftone-stretched to width x height pixels; EInOutError when
// that size is not one we make.
Bitmap HalftoneResize(const Bitmap& source, int width, int height) {
  rtl::image::CheckPictureSize("intermediate bitmap", width, height);
  auto device = rtl::gfx::TCairoDevice::Image(rtl::gfx::ScreenCaps(width, height));
  TDeviceContext dc(*device);
  dc.StretchBitmap(Rect{0, 0, width, height}, source, StretchMode::Halftone);
  return device->Pixels();
}

}  // namespace

void HalftoneReduce(TDeviceContext& dc, const TBitmap& bitmap, const Rect& rect) {
  // For rect 100 x 80 and a 2000 x 1800 bitmap, 1600 is below both sides of the bitmap. So k is 16
  // and the step bitmap is 1600 x 1280.
  const int k = 16 * rect.Width() < bitmap.Width() && 16 * rect.Width() < bitmap.Height() ? 16 : 2;
  Bitmap step;
  try {
    step = HalftoneResize(bitmap.Pixels, rect.Width() * k, rect.Height() * k);
  } catch (const rtl::EInOutError&) {
    // When HalftoneResize refuses the intermediate size, a single halftone stretch of the original
    // is used instead.
    return HalftoneBlt(dc, rect, bitmap.Pixels);
  }
  HalftoneBlt(dc, rect, step);
}

void HalftoneBlt(TDeviceContext& dc, const Rect& rect, const Bitmap& bitmap) {
  dc.StretchBitmap(rect, bitmap, StretchMode::Halftone);
}

Size PixelSizeFor(double w, double h, double s) {
  // RoundOff(x) > 4096 exactly when x reaches this.
  constexpr double kRoundsAbove4096 = 4096.4999996;
  // Only a side that would round above 4096 pixels changes s. For 20000 x 10000 at s = 1, the
  // first pass sets s = 4096 / 20000 = 0.2048, giving about 4096 x 2048.
  if (w * s >= kRoundsAbove4096 || h * s >= kRoundsAbove4096) {
    double g = 4096;
    do {
      s = g / std::max(w, h);
      g -= 256;
    } while (!(s < std::sqrt(12'000'000 / (w * h)) || s <= 256));
  }
  return {RoundOff(w * s), RoundOff(h * s)};
}
