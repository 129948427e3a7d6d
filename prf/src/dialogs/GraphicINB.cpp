/*
 * Implements the "inb" picture class. Loading splits the load name into a code and the seal file's
 * path, then reads the whole file within the seal file bound and keeps it still scrambled. Bitmap
 * is built at that point only from the file's clear headers. Each Draw copies the kept bytes,
 * descrambles the copy only when the given code equals the stored one, rebuilds Bitmap from it and
 * stretches it onto the device with AND.
 */
#include "prf/src/dialogs/GraphicINB.h"

#include <optional>

#include "lib/foundation/ExtString.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Path.h"
#include "platform/image/Picture.h"
#include "prf/src/dialogs/SealImage.h"

using rtl::gfx::Rect;
using rtl::gfx::TDeviceContext;

namespace {

// The seal's pixels at 24 bits from the BMP at `at` of bytes.
void LoadBitmap(TBitmap& bitmap, std::string_view bytes, size_t at, const std::string& path) {
  bitmap.Pixels = rtl::image::DecodeDib(ReadSealDib(bytes, at, path));
  bitmap.PixelFormat = pf24bit;
  bitmap.Monochrome = false;
}

}  // namespace

void TGraphicINB::Register() {
  RegisterFormat("inb", "簡易電子認証用印鑑ファイル", false, ClassOf<TGraphicINB>());
}

void TGraphicINB::LoadFromFile(const std::string& loadName) {
  TSealLoadName name = ParseSealLoadName(loadName);
  const std::string path = rtl::ToLinuxPath(name.Path);
  std::optional<std::string> stream = rtl::ReadWholeFile(path, rtl::kSealFileBound);
  if (!stream) rtl::image::PictureError("Cannot open the picture", path);
  // The first byte is the code's length; an empty file gives 0, so the BMP is sought at offset 1
  // and ReadSealDib refuses the file as damaged.
  const int headerLength = stream->empty() ? 0 : static_cast<unsigned char>((*stream)[0]);
  // The pixel rows are still scrambled here, so this Bitmap gives the seal's size, not its
  // picture.
  LoadBitmap(Bitmap, *stream, 1 + static_cast<size_t>(headerLength), path);

  codeLength_ = static_cast<int>(name.Code.size());
  givenCode_ = std::move(name.Code);
  headerLength_ = headerLength;
  // The stored code is the headerLength bytes after the length byte; with length 5 that is bytes 1
  // to 5.
  storedCode_ = stream->substr(1, static_cast<size_t>(headerLength));
  stream_ = std::move(*stream);
  path_ = path;
}

void TGraphicINB::Draw(TDeviceContext& dc, const Rect& rect) {
  if (stream_.empty()) return;
  // Descrambling works on a copy, so stream_ stays as in the file and every draw starts from the
  // same bytes.
  std::string copy = stream_;
  const size_t bmpAt = 1 + static_cast<size_t>(headerLength_);
  // The scrambled part starts after the code and the 54 BMP header bytes; a code that does not
  // match leaves it scrambled, and it draws as noise.
  if (givenCode_ == storedCode_) ScrambleSeal(random_, TKstring::DecodeInt5(storedCode_), copy, bmpAt + 54);
  LoadBitmap(Bitmap, copy, bmpAt, path_);
  StretchDrawRop(dc, rect, rtl::gfx::BitmapRop::SrcAnd, Bitmap);
}

void TGraphicINB::StretchDrawRop(TDeviceContext& dc, const Rect& rect, rtl::gfx::BitmapRop rop, TGraphic& picture) {
  TBitmap bitmap;
  bitmap.Assign(&picture);
  // An empty picture draws nothing.
  if (!bitmap.Empty()) dc.StretchBitmap(rect, bitmap.Pixels, rtl::gfx::StretchMode::ColorOnColor, rop);
}
