/*
 * Opens seal pictures by load name and computes the boxes the seal forms and the print service
 * draw them into. OpenSealPicture checks the extension before loading, SealPictureOpens tells a
 * decoded seal from noise, and PreviewRect and FittedRect turn a seal size into a box inside the
 * image with the seal's aspect kept.
 */
#include "prf/src/dialogs/SealPreview.h"

#include "lib/drawing/DrawPartsTools.h"
#include "platform/files/Path.h"
#include "platform/image/Picture.h"
#include "prf/src/Attribute/SealPaths.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "prf/src/dialogs/SealImage.h"

using rtl::gfx::Rect;
using rtl::gfx::Size;

namespace {

constexpr int kPreviewInset = 10;
constexpr int kFittedInset = 3;

Rect Rounded(double left, double top, double right, double bottom) {
  return {RoundToInt32(left), RoundToInt32(top), RoundToInt32(right), RoundToInt32(bottom)};
}

Rect Inset(Size image, int inset) { return {inset, inset, image.cx - inset, image.cy - inset}; }

}  // namespace

std::string ExistingSealFile(const std::string& fileName) { return FindSealFile(fileName); }

// Only a seal picture takes a load name: any other class would take its code
// for part of a path, and say it.
std::unique_ptr<TGraphic> OpenSealPicture(int32_t pin, const std::string& path) {
  const std::string name = rtl::ExtractFileName(path);
  const size_t dot = name.rfind('.');
  // The extension is what follows the last dot of the file name alone; a name without a dot gives
  // an empty extension, which is refused.
  const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  if (TPicture::ClassFor(extension) != ClassOf<TGraphicINB>())
    rtl::image::PictureError("Not a seal picture", rtl::ToLinuxPath(path));
  return TPicture::LoadFromFile(SealLoadName(pin, path));
}

bool SealPictureOpens(const TGraphic& picture) {
  const auto* seal = dynamic_cast<const TGraphicINB*>(&picture);
  return seal && seal->GivenCode() == seal->StoredCode();
}

Size SealPictureSize(const TGraphic& picture) {
  if (const auto* seal = dynamic_cast<const TGraphicINB*>(&picture))
    return {seal->Bitmap.Width(), seal->Bitmap.Height()};
  return {picture.Width(), picture.Height()};
}

Rect PreviewRect(Size image, Size seal) {
  const Rect box = Inset(image, kPreviewInset);
  const double width = box.Width(), height = box.Height();
  if (seal.cx <= 0 || seal.cy <= 0 || width <= 0 || height <= 0) return box;
  // r is height over width; a seal proportionally taller than the box is narrowed, else lowered.
  // For a 140 x 140 image the box is 10..130: a 200 x 100 seal gives r 0.5, d 30 and {10, 40, 130,
  // 100}; a 100 x 200 seal gives {40, 10, 100, 130}.
  const double r = static_cast<double>(seal.cy) / seal.cx;
  if (r > height / width) {
    const double d = (width - height / r) / 2;
    return Rounded(box.left + d, box.top, box.right - d, box.bottom);
  }
  const double d = (height - width * r) / 2;
  return Rounded(box.left, box.top + d, box.right, box.bottom - d);
}

Rect FittedRect(Size image, Size seal) {
  const Rect box = Inset(image, kFittedInset);
  const double width = box.Width(), height = box.Height();
  if (seal.cx <= 0 || seal.cy <= 0 || width <= 0 || height <= 0) return box;
  // The axis the seal overflows more sets the scale. Image 140 x 140, seal 200 x 120: box 3..137
  // (134 wide), scale 0.67, half sizes 67 and 40.2 around 70, giving {3, 30, 137, 110}.
  const double scale = seal.cx / width > seal.cy / height ? width / seal.cx : height / seal.cy;
  const double x = (box.left + box.right) / 2.0, y = (box.top + box.bottom) / 2.0;
  const double halfWidth = seal.cx * scale / 2, halfHeight = seal.cy * scale / 2;
  return Rounded(x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight);
}
