// Pictures read and drawn by the imaging libraries, whose files hold the
// picture at several resolutions, each page half the size of the one before.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "lib/drawing/GraphicUtils.h"
#include "lib/drawing/ImageKit5.h"

class TGraphicIK5 : public TGraphicOf<TGraphicIK5, TCustomGraphic> {
public:
  static constexpr const char* ClassName = "TGraphicIK5";

  TGraphicIK5();
  ~TGraphicIK5() override;
  TGraphicIK5(const TGraphicIK5&) = delete;
  TGraphicIK5& operator=(const TGraphicIK5&) = delete;

  bool Empty() const override { return Width() * Height() == 0; }
  // A file of a type not accepted, or unreadable, leaves an empty picture.
  void LoadFromFile(const std::string& path) override;
  // The smallest page that still covers rect.
  void Draw(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect) override;
  // nullptr clears.
  void Assign(TGraphic* source) override;

  // The page drawn into rect for a picture of width x height in pages pages.
  static int PageFor(int pages, int width, int height, const rtl::gfx::Rect& rect);

  std::bitset<256> AcceptedTypes;
  const std::string& FileName() const { return fileName_; }

private:
  void Clear();

  uint8_t info_[kImageKitInfoSize] = {};
  std::vector<intptr_t> pages_;  // an image per page, 0 until loaded
  std::string fileName_;
};

// FlashPix pictures.
class TGraphicFPX : public TGraphicOf<TGraphicFPX, TGraphicIK5> {
public:
  static constexpr const char* ClassName = "TGraphicFPX";

  TGraphicFPX();
  static void Register();
};
