// The picture format "inb": a seal picture file (SealImage.h) opened through
// the load name that carries the code to descramble it with. Drawn with the
// file's own code the picture is the seal; with any other it is the
// scrambled bytes, noise of the seal's size. Either way it is ANDed onto
// what is below, as ink: white leaves the page, colours darken it.
#pragma once

#include <string>

#include "lib/drawing/GraphicUtils.h"
#include "prf/src/dialogs/ExtRandom.h"

class TGraphicINB : public TGraphicOf<TGraphicINB, TCustomGraphic> {
public:
  static constexpr const char* ClassName = "TGraphicINB";

  // Registers "inb" with the picture formats (raster flag off), once when
  // the plug-in library loads.
  static void Register();

  bool Empty() const override { return stream_.empty(); }
  // Keeps the file named by the load name (SealLoadName) and builds Bitmap
  // from it still scrambled: only its size is meaningful. A file that is
  // missing or refused raises the picture loader's error naming its path.
  void LoadFromFile(const std::string& loadName) override;
  // Builds Bitmap anew from the kept file, descrambled when the given code
  // equals the stored one, and draws it into rect with the AND operation.
  void Draw(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect) override;
  // The whole of picture stretched into rect with rop; one path on every device.
  static void StretchDrawRop(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect, rtl::gfx::BitmapRop rop,
                             TGraphic& picture);

  int HeaderLength() const { return headerLength_; }
  int CodeLength() const { return codeLength_; }
  const std::string& StoredCode() const { return storedCode_; }
  const std::string& GivenCode() const { return givenCode_; }

  // The picture of the last load or draw, 24 bits a pixel. Callers take the
  // seal's size from it: the picture's own width and height stay 0.
  TBitmap Bitmap;

private:
  int headerLength_ = 0;
  int codeLength_ = 0;
  std::string storedCode_, givenCode_;
  std::string stream_;  // the whole file
  std::string path_;    // Linux path, for errors
  TExtRandom random_;
};
