// Captions: a text at a point or in a box of a width, drawn in the caption's
// face, size and alignment. TDrawTitleFontCL takes these, and its colour,
// from a font of the page's "Font Attribute" list; the cover sheet draws its
// work-type and category names with it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "lib/drawing/FontCL.h"

class TExtCanvas;
class TExtStringList;
class TFrmOrigin;

class TDrawTitle {
public:
  TDrawTitle() = default;
  virtual ~TDrawTitle() = default;
  TDrawTitle(const TDrawTitle&) = delete;
  TDrawTitle& operator=(const TDrawTitle&) = delete;

  // values: x, y and optionally width, alignment word and size, each used
  // when not negative. Nothing for a size of 0 or less; otherwise the face
  // and size are set and the text goes out in the box when there is a width.
  void Draw(std::span<const double> values);

  TExtCanvas* Canvas = nullptr;  // the surface drawn on, not owned
  double Width = 0;              // form units; 0 = no box
  std::string Text;
  std::string FontName = "ＭＳ 明朝";
  int32_t Align = 0;
  double Size = 10;  // points

protected:
  // After the face and size are set: the text colour (the surface's own
  // here) and the alignment word (the one given here).
  virtual void ApplyTextColor() {}
  virtual int32_t AdjustAlign(int32_t align) const { return align; }
};

class TDrawTitleFontCL : public TDrawTitle {
public:
  // Binds the caption to the drawing surface of the page's plug-in object
  // and takes face, size, alignment and colour of key from fonts (an empty
  // face is the plug-in's default face); the colour is black when the
  // plug-in prints in black and white. "設定ファイルがありません。" for an
  // empty list.
  void SetFont(const TFrmOrigin& page, const std::string& key, const TExtStringList& fonts);

  int32_t Color = 0;
  const TFontCL& Font() const { return font_; }

protected:
  void ApplyTextColor() override;
  // Always the font's alignment word.
  int32_t AdjustAlign(int32_t) const override { return fontAlign_; }

private:
  int32_t fontAlign_ = 0;
  TFontCL font_;
};
