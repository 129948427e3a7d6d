// The base of the system's own picture classes, the registry of picture
// formats, and drawing of any picture into a device rectangle so that raster
// pictures look good on screen and print sharply.
#pragma once

#include <string>
#include <vector>

#include "lib/drawing/Graphics.h"

// A picture of ours. Each descendant provides a static Register() that
// registers its extension through RegisterFormat.
class TCustomGraphic : public TGraphic {
public:
  static constexpr const char* ClassName = "TCustomGraphic";

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Fills rect white unless the picture is transparent; descendants draw over it.
  void Draw(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect) override;
  // Into a bitmap, a JPEG picture or a metafile.
  void AssignTo(TGraphic& dest) override;

  static void RegisterFormat(const std::string& extension, const std::string& description, bool raster,
                             TGraphicClass cls);

  int PhysicalWidth = 0, PhysicalHeight = 0;  // 0.01 mm; 0 when unknown
  bool Raster = false;
  TPixelFormat PixelFormat = pf24bit;

protected:
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

private:
  void AssignToBitmap(TBitmap& bitmap);
  void AssignToMetafile(TMetafile& metafile);

  int width_ = 0, height_ = 0;
};

// A metafile that converts into bitmaps at a size bounded by PixelSizeFor.
class TMetafileEx : public TGraphicOf<TMetafileEx, TMetafile> {
public:
  static constexpr const char* ClassName = "TMetafileEx";

  void AssignTo(TGraphic& dest) override;
};

struct TGraphicInfoObj {
  TGraphicClass cls;
  bool raster;
};

// The registry of picture formats, in registration order. Classes other
// than the picture loader's own are registered with the loader as well.
class TGraphicInfo {
public:
  struct Entry {
    std::string extension, description;
    TGraphicInfoObj object;
  };

  // The metafile, icon, bitmap and JPEG formats, "wmf" and "emf" opening as TMetafileEx.
  TGraphicInfo();
  // Removes every entry and gives "wmf" and "emf" back to TMetafile.
  ~TGraphicInfo();
  TGraphicInfo(const TGraphicInfo&) = delete;
  TGraphicInfo& operator=(const TGraphicInfo&) = delete;

  void Add(const std::string& extension, const std::string& description, bool raster, TGraphicClass cls);
  void RemoveClass(TGraphicClass cls);
  int IndexOfClass(TGraphicClass cls) const;
  const std::vector<Entry>& Entries() const { return entries_; }

private:
  std::vector<Entry> entries_;
};

// The registry, made when the library starts (or again on first use after
// FreeGraphicInfo) and alive until FreeGraphicInfo or exit.
TGraphicInfo& GraphicInfo();
void FreeGraphicInfo();

bool IsRasterGraphic(const TGraphic& graphic);
// Draws graphic stretched into rect (logical coordinates of dc).
void DrawGraphicInRect(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect, TGraphic& graphic);
// A raster picture on a screen: decoded no larger than needed and reduced with halftone.
void DrawRasterOnScreen(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect, TGraphic& graphic);
// The smallest JPEG decode scale whose size still covers rect.
TJPEGScale ChooseJpegScale(rtl::gfx::Size fullSize, const rtl::gfx::Rect& rect);
// bitmap into rect through an intermediate bitmap of 2 or 16 times rect's size.
void HalftoneReduce(rtl::gfx::TDeviceContext& dc, const TBitmap& bitmap, const rtl::gfx::Rect& rect);
void HalftoneBlt(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect, const rtl::gfx::Bitmap& bitmap);
// Pixels for a picture of w x h units at s pixels per unit, the longer
// side bounded to 4096 pixels.
rtl::gfx::Size PixelSizeFor(double w, double h, double s);
