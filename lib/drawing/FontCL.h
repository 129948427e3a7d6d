// The font, colour, alignment and pen of one drawn text.
#pragma once

#include <cstdint>
#include <string>

struct TFontCL {
  std::string Name;          // face; empty = the plug-in's default face
  int32_t Size = 10;         // points
  int32_t Align = 0;         // TextOut flag word; vertical bits 0 bottom, 0x20 middle, 0x30 top
  int32_t Color = 0;
  bool Bold = false;         // weight 700
  int32_t LineWidth = 1;     // pen of lines drawn with this font
  int32_t DashMask = -1;
  uint8_t PenMode = 4;
  // The colour tells what the text stands for (a tolerance kind, the mean,
  // a free line, a sign): on a fill it is kept, on a backing if need be.
  bool KindColor = false;
  int32_t BackColor = 0x1FFFFFFF;  // the backing drawn under just the text; none (kNoColor)
};

inline void InitFontCL(TFontCL& font) { font = TFontCL{}; }
