/*
 * Draws a string in which "^" or "_" shifts the next character up or down. The text without marks
 * is measured first to place it in rect. Each shifted character is then drawn in the smaller font,
 * at the width of the normal text before it. The normal text follows in one call, with blanks
 * where the shifted characters stood. SavedState pairs SaveDC with RestoreDC, so the clip,
 * background mode, alignment and font changes end with the call.
 */
#include "lib/controls/SupSubText.h"

#include <string>

#include "lib/drawing/ExtMath.h"
#include "lib/foundation/ExtString.h"

namespace gfx = rtl::gfx;

namespace {

// Pascal's Round of a real: ties to even.
int RoundInt(double x) { return static_cast<int>(RoundHalfEven(x)); }

// The context's state, restored when the drawing ends.
class SavedState {
public:
  // The level SaveDC returns is kept so the destructor restores exactly this save, even when
  // drawing leaves early.
  explicit SavedState(gfx::TDeviceContext& dc) : dc_(dc), level_(dc.SaveDC()) {}
  ~SavedState() { dc_.RestoreDC(level_); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

private:
  gfx::TDeviceContext& dc_;
  int level_;
};

}  // namespace

void DrawSupSubText(gfx::TDeviceContext& canvas, const gfx::Rect& rect, int hPos, int vPos, std::string_view text) {
  SavedState saved(canvas);
  canvas.IntersectClipRect(rect);
  canvas.SetBkMode(gfx::BkMode::Transparent);
  canvas.SetTextAlign({});

  TKstring chars;
  chars.SetText(text);
  std::string plain;
  for (int n = 1; n <= chars.CharCount(); ++n) {
    std::string c = chars.CopyChars(n, 1);
    if (c != "^" && c != "_") plain += c;
  }
  const gfx::Size extent = canvas.GetTextExtent(plain);
  // The halving is integer division done before the multiplication. For example, a width of 100,
  // text width 41 and hPos 2 give 59 / 2 = 29, then 58, so x = left + 59.
  const int x = rect.left + (rect.Width() - extent.cx) / 2 * hPos + 1;
  const int y = rect.top + (rect.Height() - extent.cy) / 2 * vPos + 1;

  const gfx::Font font = canvas.GetFont();
  gfx::Font small = font;
  // A height of 0 is taken as 12, giving 9.6, rounded to 10; a height of 15 gives 12.
  small.height = RoundInt((font.height == 0 ? 12 : font.height) * 4.0 / 5);

  std::string running;
  for (int n = 1; n <= chars.CharCount(); ++n) {
    std::string c = chars.CopyChars(n, 1);
    if (c != "^" && c != "_") {
      running += c;
      continue;
    }
    // Here n is the last index, so there is no character to shift.
    if (n == chars.CharCount()) break;  // a mark at the end marks nothing
    // The pre-increment consumes the shifted character, so the outer loop resumes after it.
    const std::string shifted = chars.CopyChars(++n, 1);
    const int sx = x + canvas.GetTextExtent(running).cx;
    // With cy = 20, "^" draws 4 above y and "_" draws 20 - 16 = 4 below y.
    const int sy = c == "^" ? y - RoundInt(extent.cy / 5.0) : y + extent.cy - RoundInt(extent.cy * 4.0 / 5);
    canvas.SelectFont(small);
    canvas.TextOut({sx, sy}, shifted);
    canvas.SelectFont(font);
    // Blanks stand in for the shifted bytes, so the next shifted character is measured past them.
    running.append(shifted.size(), ' ');
  }
  if (!running.empty()) canvas.TextOut({x, y}, running);
}
