// Captions: one line of text at a point, or in a box of a width, whose width,
// alignment word and font size each call may give or leave to the caption.
#pragma once

#include <cstdint>
#include <span>
#include <string>

class TExtCanvas;

// Where and how a caption is drawn: form units, the TextOut flag word, points.
struct TCaptionPlace {
  double X = 0, Y = 0;
  double Width = 0;  // 0: no box
  int32_t Align = 0;
  double Size = 0;
};

// values are x, y and optionally width, alignment word and size; an optional
// value that is missing or negative keeps the caption's own (width, align,
// size). The alignment word is rounded. EAssertionFailed without x and y.
TCaptionPlace PlaceCaption(std::span<const double> values, double width, int32_t align, double size);
// TextOut of the text at (x, y, width, align) when the place has a width,
// else at (x, y, align); the surface's font is the caller's.
void CaptionTextOut(TExtCanvas& canvas, const TCaptionPlace& place, const std::string& text);
