/*
 * WrapCellText walks the text one character at a time, adds up per-byte advances from dc and
 * remembers the last place it may break. DrawCellText either places one line by alignment or draws
 * the wrapped pieces downwards, with the clip and text alignment restored afterwards.
 */
#include "lib/controls/CellText.h"

#include "platform/rtl/Encoding.h"

namespace gfx = rtl::gfx;

std::vector<std::string_view> WrapCellText(const gfx::TDeviceContext& dc, std::string_view text, int width) {
  // Advances are per byte, so a double-byte character's width is the sum over its bytes.
  const std::vector<int> advances = dc.GetCharAdvances(text);
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start < text.size()) {
    // The last place to break at: where the piece would end, where the next begins.
    size_t breakEnd = std::string_view::npos, breakNext = 0;
    size_t i = start;
    int x = 0;
    bool full = false;
    while (i < text.size()) {
      if (text[i] == ' ') {
        // Blanks may run past the edge; the line can break after them
        // (not after blanks that lead the text).
        const size_t blanks = i;
        while (i < text.size() && text[i] == ' ') x += advances[i++];
        if (blanks > start) {
          breakEnd = blanks;
          breakNext = i;
        }
        continue;
      }
      const size_t length = rtl::CharLenAt(text, i);
      const bool wide = length == 2;
      // A break is allowed both before and after each double-byte character.
      if (wide && i > start) breakEnd = breakNext = i;
      int advance = 0;
      for (size_t b = i; b < i + length; ++b) advance += advances[b];
      // A piece's first character is always taken, even when wider than width, so each pass moves
      // forward.
      if (i > start && x + advance > width) {
        full = true;
        break;
      }
      x += advance;
      i += length;
      if (wide) breakEnd = breakNext = i;
    }
    if (!full) {
      pieces.push_back(text.substr(start));
      break;
    }
    // With no break point, the piece is cut before the character that did not fit.
    if (breakEnd == std::string_view::npos) breakEnd = breakNext = i;
    pieces.push_back(text.substr(start, breakEnd - start));
    // The next piece starts after any blanks the break swallowed.
    start = breakNext;
  }
  return pieces;
}

void DrawCellText(gfx::TDeviceContext& dc, const gfx::Rect& box, std::string_view text, gfx::HAlign align,
                  bool wrap) {
  if (text.empty()) return;
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(box);
  dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
  if (!wrap) {
    const int free = box.Width() - dc.GetTextExtent(text).cx;
    // free is negative when the text is wider than the box; centred or right text then starts left
    // of the box and is clipped.
    const int x = align == gfx::HAlign::Left ? box.left : align == gfx::HAlign::Center ? box.left + free / 2 : box.left + free;
    dc.TextOut({x, box.top}, text);
  } else {
    const int height = dc.GetTextMetrics().height;
    int y = box.top;
    bool first = true;
    for (std::string_view piece : WrapCellText(dc, text, box.Width())) {
      // The first line is drawn even when the box is lower than one line.
      if (!first && y + height > box.bottom) break;
      if (!piece.empty()) dc.TextOut({box.left, y}, piece);
      y += height;
      first = false;
    }
  }
  dc.RestoreDC(saved);
}
