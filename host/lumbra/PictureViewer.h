// The viewer object of Lumbra.so: one picture file (JPEG, PNG or BMP),
// decoded when drawn at the scale the target needs, one metafile, or one
// drawing of the system's own formats (FigureViewer.h).
#pragma once

#include <memory>
#include <string>

#include "host/lumbra/MetafileViewer.h"
#include "host/lumbra/FigureViewer.h"
#include "lib/drawing/LumbraApi.h"
#include "platform/image/Picture.h"

class TPictureViewer : public TLumbraViewer {
public:
  bool Open(const char* fileName) override;
  void Draw(rtl::gfx::TDeviceContext* dc, int32_t colorMode, const rtl::gfx::Rect* rect, bool fit) override;

private:
  // The decoded picture at 1/denom of its size, kept for the next draw.
  const rtl::gfx::Bitmap& Decoded(int denom);

  std::unique_ptr<TFigure> figure_;  // the open drawing, when it is one
  std::string path_;  // Linux path of the open picture; empty when none is open
  rtl::image::PictureInfo info_;
  rtl::gfx::Bitmap decoded_;
  int decodedDenom_ = 0;
  TMetafileView metafile_;
};

// The largest JPEG reduction (1, 2, 4 or 8) whose picture still covers a
// target of width x height pixels.
int JpegScaleFor(int pictureWidth, int pictureHeight, int width, int height);
// rect shrunk to the picture's proportions about its centre; an axis that
// runs backwards keeps its direction.
rtl::gfx::Rect FitInto(int pictureWidth, int pictureHeight, const rtl::gfx::Rect& rect);
// Grey levels (1) or black and white (2) of a colour picture; other modes keep it.
rtl::gfx::Bitmap InColorMode(const rtl::gfx::Bitmap& bitmap, int32_t colorMode);
// The same for one pixel (0x00RRGGBB).
uint32_t InColorMode(uint32_t pixel, int32_t colorMode);
