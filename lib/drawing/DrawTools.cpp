/*
 * Draws value texts and arrow lines on an extended canvas. DrawValueText raises the canvas's two
 * litre flags for the length of the call through a scope guard. It then either passes the text
 * straight through when PageExportActive is set, or marks its last value with the four-field flag
 * and passes the four-field form of the text. DrawArrowLine draws the shaft and then two head
 * strokes, correcting their angle for the 5:3 stretch of the character grid.
 */
#include "lib/drawing/DrawTools.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "platform/rtl/Encoding.h"

bool PageExportActive = false;

namespace {

// Only a one-byte character counts, so no byte of a multi-byte character is ever taken for a
// digit.
bool IsDigitAt(const std::string& text, size_t i) {
  return rtl::CharLenAt(text, i) == 1 && text[i] >= '0' && text[i] <= '9';
}

// The text, then the text without digits, blanks, and the digits alone:
// the four fields of a text whose digits print raised at half height.
std::string FourFields(const std::string& text) {
  // Both copies keep the text's byte length so the four fields line up byte for byte; "12kg" gives
  // "12kg" + "  kg" + "    " + "12  ".
  std::string letters = text, digits(text.size(), ' ');
  for (size_t i = 0; i < text.size(); i += rtl::CharLenAt(text, i)) {
    if (!IsDigitAt(text, i)) continue;
    letters[i] = ' ';
    digits[i] = text[i];
  }
  return text + letters + std::string(text.size(), ' ') + digits;
}

class LiterGuard {
public:
  // The destructor clears both flags rather than restoring earlier values, and it runs even if
  // TextOut throws.
  explicit LiterGuard(TExtCanvas& c) : c_(c) { c_.LiterBlank = c_.LiterDraw = true; }
  ~LiterGuard() { c_.LiterBlank = c_.LiterDraw = false; }
  LiterGuard(const LiterGuard&) = delete;
  LiterGuard& operator=(const LiterGuard&) = delete;

private:
  TExtCanvas& c_;
};

}  // namespace

void DrawValueText(TExtCanvas& canvas, std::span<const double> values, const std::string& text) {
  // With no values nothing is drawn and the litre flags are not touched.
  if (values.empty()) return;
  LiterGuard liters(canvas);
  TDblPoint size;
  if (PageExportActive) {
    canvas.TextOut(values, text, size);
    return;
  }
  std::vector<double> fourField(values.begin(), values.end());
  // The last value is rounded to an integer so the flag bit can be or-ed into it.
  fourField.back() = RoundOff(fourField.back()) | kTextFourFields;
  canvas.TextOut(fourField, FourFields(text), size);
}

void DrawArrowLine(TExtCanvas& canvas, int32_t color, int32_t width, double x1, double y1, double x2, double y2,
                   double headLength, double headAngle) {
  // A zero-length line or a head angle outside 0..90 draws nothing, not even the shaft.
  if ((x1 == x2 && y1 == y2) || headAngle < 0 || headAngle > 90) return;
  constexpr double pi = std::numbers::pi;
  // Direction from the tip back along the line, with y stretched to columns.
  double phi;
  // Vertical and horizontal lines are set directly to avoid dividing by zero; otherwise atan
  // covers only a half turn, so pi is added when the tip lies right of the start.
  if (x1 == x2)
    phi = y1 > y2 ? pi / 2 : 3 * pi / 2;
  else if (y1 == y2)
    phi = x1 > x2 ? 0 : pi;
  else
    phi = std::atan((y1 - y2) / (x1 - x2) * 5 / 3) + (x1 < x2 ? pi : 0);
  const double a = headAngle * pi / 180;
  canvas.SetPen(color, width, kDashSolid, 4);
  canvas.Line(x1, y1, x2, y2);
  // The y offset is scaled by 3/5, undoing the 5/3 stretch used in the atan.
  for (double side : {phi + a, phi - a})
    canvas.Line(x2 + headLength * std::cos(side), y2 + headLength * std::sin(side) * 3 / 5, x2, y2);
  // The pen ends as colour 0, width 1, solid, not as the caller's earlier pen.
  canvas.SetPen(0, 1, kDashSolid, 4);
}
