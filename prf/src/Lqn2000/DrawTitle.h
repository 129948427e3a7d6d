// The captions of the fixed-layout plug-in: a text at a point or in a box of
// a width, in the caption's face, size and alignment word, read from the
// page's [Title Text] section. The pages place each caption when they draw
// it; the text colour is whatever the surface has.
#pragma once

#include <cstdint>
#include <span>
#include <string>

class TExtCanvas;
class TFrmOrigin;

namespace lqn2000 {

class TDrawTitle {
public:
  // Binds the caption to the drawing surface of the page's plug-in object
  // and reads the value of key in [Title Text] of the page file, written as
  // "%d %d %d %d %s": the edit mask and largest size the font settings
  // offer, the size in points, the alignment word and the face. A missing
  // key gives size 0; an empty face keeps the caption's face. A number beyond
  // what its field can take gives 0 for the first two, size 10 and
  // alignment 0.
  void LoadTitleText(const TFrmOrigin& page, const std::string& key);

  // values: x, y and optionally width, alignment word and size, each used
  // when not negative. Nothing for a size of 0 or less; otherwise the face
  // and size are set and the text goes out in the box when there is a width.
  void Draw(std::span<const double> values);

  TExtCanvas* Canvas = nullptr;  // the surface drawn on, not owned
  double Width = 0;              // form units; 0 = no box
  std::string Text;
  std::string FontName = "ＭＳ 明朝";
  double Size = 10;  // points
  int32_t Align = 0;
  int32_t EditMask = 0;  // the first two numbers of [Title Text], kept for the font settings
  int32_t MaxSize = 0;
};

}  // namespace lqn2000
