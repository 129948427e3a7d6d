// What the text routines need of the plug-in object, and pens, fonts and
// colours taken from a TFontCL.
#pragma once

#include <cstdint>
#include <string>

#include "lib/drawing/DblTypes2.h"
#include "lib/drawing/FontCL.h"

class TExtCanvas;
class TExtStringList;

// The plug-in object as the text routines see it.
class TDrawTextContext {
public:
  virtual ~TDrawTextContext() = default;
  virtual TExtCanvas& DrawCanvas() = 0;
  virtual std::string DefaultFontName() const = 0;
  virtual bool IsBlackAndWhite() const = 0;
  // ResetFont followed by the default face.
  virtual void ResetCanvas() = 0;
  // The colour of the fill noted under the middle of box on the sheet being
  // drawn, which a text written into box stands on; kNoColor for none.
  virtual int32_t FillUnder(const TDblBox& box) const;
};

// Resets the context's font now and again when the scope ends, so no font
// setting leaks from one text to the next.
class TCanvasResetGuard {
public:
  explicit TCanvasResetGuard(TDrawTextContext& context) : context_(context) { context_.ResetCanvas(); }
  ~TCanvasResetGuard() { context_.ResetCanvas(); }
  TCanvasResetGuard(const TCanvasResetGuard&) = delete;
  TCanvasResetGuard& operator=(const TCanvasResetGuard&) = delete;

private:
  TDrawTextContext& context_;
};

// 0 when the plug-in prints in black and white, else the colour.
int32_t PrintColor(const TDrawTextContext& context, int32_t color);
int32_t FontCLColor(const TDrawTextContext& context, const TFontCL& font);
void ApplyFontCLPen(TDrawTextContext& context, const TFontCL& font);
// The font's size, face, colour and backing; the rest of the canvas
// font (width ratio, angle, weight) stays as it is.
void SetFontCLFont(TDrawTextContext& context, const TFontCL& font);
// ResetCanvas, then SetFontCLFont.
void ApplyFontCLFont(TDrawTextContext& context, const TFontCL& font);

// Reads the font of a key from a font list (the layout model's ReadFontCL).
using TReadFontCL = void (*)(const TExtStringList& fonts, TFontCL& font, const std::string& key);

// The font of a difference value of difference column n (1 or 2): the
// default font unless the list has a plus-difference font for the column;
// then the minus, plus or zero font by the sign in the text.
void GetDiffFontCL(const std::string& text, int n, const TExtStringList& fonts, const TFontCL& defaultFont,
                   TFontCL& font, TReadFontCL readFont);
