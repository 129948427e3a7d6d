// Text state and text output of the drawing surface.
#include <climits>
#include <cmath>

#include "lib/drawing/ExtCanvas.h"

namespace gfx = rtl::gfx;

namespace {

// Truncates toward zero, saturating at the limits of int.
int TruncToInt(double v) {
  if (!(v > INT_MIN)) return INT_MIN;
  if (!(v < INT_MAX)) return INT_MAX;
  return static_cast<int>(v);
}

}  // namespace

void TExtCanvas::ResetFont() {
  LogFont = gfx::Font{};
  LogFont.face = "ＭＳ 明朝";
  WidthRatio = 0;
  FontSize = DeviceDpi * 10 / 72.0;
  HeightRatio = 1;
  Angle = 0;
  TextColor = 0;
  TextBackColor = kNoColor;
  UpdateFontHeight();
}

void TExtCanvas::SetFontName(const std::string& face) { LogFont.face = face; }

void TExtCanvas::SetFontSize(double points) {
  FontSize = DeviceDpi * points / 72;
  UpdateFontHeight();
}

void TExtCanvas::SetFontSizeUnits(double height) {
  FontSize = height * FontUnitFactor;
  UpdateFontHeight();
}

void TExtCanvas::SetTextColor(int32_t color, int32_t background) {
  TextColor = color;
  TextBackColor = background;
}

void TExtCanvas::UpdateFontHeight() {
  FontHeight = std::fabs(FontSize * Zoom * HeightRatio);
  LogFont.height = TruncToInt(FontHeight);
  LogFont.width = TruncToInt(FontHeight * WidthRatio / 2);
}

// Simple placement: the text's bottom-left corner at (x, y) with the natural
// advances of the font.
void TExtCanvas::TextOut(std::span<const double> values, const std::string& text, TDblPoint& size) {
  size = {0, 0};
  if (values.size() < 2 || values.size() > 5) return;
  if (text.empty() || text.size() >= 255 || LogFont.height == 0) return;
  gfx::Font oldFont = Canvas->SelectFont(LogFont);
  gfx::Color oldColor = Canvas->SetTextColor(static_cast<gfx::Color>(TextColor));
  gfx::Color oldBack = Canvas->SetBkColor(static_cast<gfx::Color>(TextBackColor));
  gfx::BkMode oldMode =
      Canvas->SetBkMode(TextBackColor == kNoColor ? gfx::BkMode::Transparent : gfx::BkMode::Opaque);
  Canvas->ExtTextOut(DevicePoint(values[0], values[1]), text);
  size = {Canvas->GetTextExtent(text).cx / ScaleX, FontHeight / ScaleY};
  Canvas->SetBkMode(oldMode);
  Canvas->SetBkColor(oldBack);
  Canvas->SetTextColor(oldColor);
  Canvas->SelectFont(oldFont);
}

void TExtCanvas::TextOutLine(const TDblRect& box, const std::string& text, double flags, double line,
                             double lineCount) {
  const double values[4] = {box.Left, box.Top + (box.Bottom - box.Top) * (2 * line - 1) / (2 * lineCount),
                            box.Right - box.Left, flags};
  TDblPoint size;
  TextOut(values, text, size);
}
