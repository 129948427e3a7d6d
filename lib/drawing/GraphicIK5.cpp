/*
 * Loads a picture through the imaging library into one slot per page, then draws the page that
 * best fits the target rectangle. Pages other than a lone first page are loaded only when first
 * drawn. TGraphicFPX narrows the accepted file types and registers the "fpx" extension.
 */
#include "lib/drawing/GraphicIK5.h"

#include <cstring>

using rtl::gfx::Rect;
using rtl::gfx::TDeviceContext;

namespace {

const bool registered = (TGraphicFPX::Register(), true);

template <class T>
T Field(const uint8_t* info, size_t offset) {
  // memcpy reads a field at any byte offset without alignment or aliasing concerns.
  T value;
  std::memcpy(&value, info + offset, sizeof value);
  return value;
}

}  // namespace

TGraphicIK5::TGraphicIK5() {
  Raster = true;
  PixelFormat = pf24bit;
  LoadImageKit();
  Clear();
}

TGraphicIK5::~TGraphicIK5() { Clear(); }

void TGraphicIK5::Clear() {
  for (intptr_t image : pages_)
    if (image) ImageKitFreeMemory(image);
  pages_.clear();
  SetSize(0, 0);
  fileName_.clear();
  std::memset(info_, 0, sizeof info_);
}

void TGraphicIK5::Assign(TGraphic* source) {
  if (!source) return Clear();
  TGraphic::Assign(source);
}

void TGraphicIK5::LoadFromFile(const std::string& path) {
  Clear();
  ImageKitFileType(path, info_);
  const auto type = Field<uint16_t>(info_, 28);
  // The type > 255 test keeps the bitset index within its 256 bits; a rejected or unread type
  // leaves the picture empty.
  if (type > 255 || !AcceptedTypes[type]) return Clear();
  // A file of one page is loaded at once; with more pages every slot stays 0 until Draw asks for
  // it.
  pages_.assign(Field<uint16_t>(info_, 32), 0);
  if (pages_.size() == 1) pages_[0] = ImageKitFileLoad(path, 0);
  SetSize(Field<int32_t>(info_, 12), Field<int32_t>(info_, 16));
  fileName_ = path;
  const auto bits = Field<uint16_t>(info_, 0);
  PixelFormat = bits == 1 ? pf1bit : bits == 4 || bits == 8 ? pf8bit : pf24bit;
}

int TGraphicIK5::PageFor(int pages, int width, int height, const Rect& rect) {
  int page = 0;
  if (pages < 2) return page;
  // Page p+1 is taken only while the full picture is at least 2^(p+1) times (rect + 1) on both
  // sides, so the chosen page still covers rect. For example, 3 pages of 2000 x 1600 drawn into
  // 400 x 300 reach page 2, which is 500 x 400.
  for (int64_t a = (rect.Height() + 1) * int64_t{2}, b = (rect.Width() + 1) * int64_t{2};
       page < pages - 1 && height >= a && width >= b; a *= 2, b *= 2)
    ++page;
  return page;
}

void TGraphicIK5::Draw(TDeviceContext& dc, const Rect& rect) {
  if (pages_.empty()) return;
  const int page = PageFor(static_cast<int>(pages_.size()), Width(), Height(), rect);
  if (pages_.size() >= 2 && !pages_[page]) pages_[page] = ImageKitFileLoad(fileName_, page);
  if (pages_[page]) ImageKitImageOut(&dc, pages_[page], rect);
}

TGraphicFPX::TGraphicFPX() {
  AcceptedTypes.set(16);
  AcceptedTypes.set(17);
  AcceptedTypes.set(18);
}

void TGraphicFPX::Register() { RegisterFormat("fpx", "FlashPix ファイル", true, ClassOf<TGraphicFPX>()); }
