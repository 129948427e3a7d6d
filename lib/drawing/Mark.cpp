/*
 * Draws a series line and its marker from an eight-digit style code. Prepare must run before any
 * drawing: it stores the code, the series colour, the canvas and a halo width of 3 when printing
 * and 2 otherwise. Digit 2 picks the line style, SetMarkerNo writes digits 3 and 4, and digits 6,
 * 7 and 8 give the main, sub and halo colours. For each colour digit, 0 means black, 1 white, 2
 * the series colour and anything else none.
 */
#include "lib/drawing/Mark.h"

#include <algorithm>

#include "lib/drawing/ExtCanvas.h"

namespace {

bool IsDigitCode(const std::string& code) {
  return code.size() == 8 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void TMarkInfo::Prepare(TExtCanvas& canvas, const std::string& code, int32_t seriesColor) {
  // Any code that is not exactly eight digits is replaced by kDefaultCode.
  Code = IsDigitCode(code) ? code : kDefaultCode;
  SeriesColor = seriesColor;
  Canvas = &canvas;
  HaloWidth = canvas.IsPrinting() ? 3 : 2;
}

int TMarkInfo::Digit(int pos) const {
  // A position outside the code, or a character that is not a digit, reads as 0.
  char c = pos >= 1 && pos <= static_cast<int>(Code.size()) ? Code[pos - 1] : '0';
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

TMarkInfo& TMarkInfo::SetDigit(int pos, int n) {
  // A short code is padded with '0' to eight digits, so any position from 1 to 8 can be written; n
  // is clamped, so 12 writes '9'.
  if (Code.size() < 8) Code.resize(8, '0');
  if (pos >= 1 && pos <= 8) Code[pos - 1] = static_cast<char>('0' + std::clamp(n, 0, 9));
  return *this;
}

TMarkInfo& TMarkInfo::SetMarkerNo(int n) {
  // For example, 37 writes '3' to digit 3 and '7' to digit 4, and 150 is first clamped to 99.
  n = std::clamp(n, 0, 99);
  SetDigit(3, n / 10);
  return SetDigit(4, n % 10);
}

int TMarkInfo::LineStyle() const {
  int style = Digit(2);
  // A style digit beyond the dash-mask table falls back to style 0.
  return style < static_cast<int>(std::size(kStandardDashMasks)) ? style : 0;
}

int32_t TMarkInfo::LineStyleMask() const { return kStandardDashMasks[LineStyle()]; }

int32_t TMarkInfo::DigitColor(int pos) const {
  char c = pos >= 1 && pos <= static_cast<int>(Code.size()) ? Code[pos - 1] : ' ';
  switch (c) {
    case '0':
      return 0;
    case '1':
      return 0xFFFFFF;
    case '2':
      return SeriesColor;
    default:
      return kNoColor;
  }
}

// Without a series colour the code's colours are ignored: black main, white sub and no halo.
int32_t TMarkInfo::MainColor() const { return SeriesColor == kNoColor ? 0 : DigitColor(6); }

int32_t TMarkInfo::SubColor() const { return SeriesColor == kNoColor ? 0xFFFFFF : DigitColor(7); }

int32_t TMarkInfo::HaloColor() const { return SeriesColor == kNoColor ? kNoColor : DigitColor(8); }

void TMarkInfo::DrawLine(double x1, double y1, double x2, double y2) {
  int32_t halo = HaloColor();
  Canvas->SetBrush(halo, 0);
  if (halo != kNoColor) {
    // The halo is drawn solid and first, HaloWidth wider on each side, so a width-1 line on screen
    // gets a 5-wide halo under it.
    Canvas->SetPen(halo, LineWidth() + 2 * HaloWidth, kDashSolid, 4);
    Canvas->Line(x1, y1, x2, y2);
  }
  Canvas->SetPen(MainColor(), LineWidth(), LineStyleMask(), 4);
  Canvas->Line(x1, y1, x2, y2);
}

void TMarkInfo::DrawMark(double x, double y) {
  if (SelectMark()) Canvas->DrawMarker(x, y);
}

TDblPoint TMarkInfo::MarkReach() { return SelectMark() ? Canvas->MarkerReach() : TDblPoint{0, 0}; }

bool TMarkInfo::SelectMark() {
  if (SizeFactor == 0 || MarkerSize() == 0) return false;
  // A non-negative factor scales the marker size in quarters (size 8 at factor 2 gives 4); a
  // negative factor is an absolute size, so -5 gives 5.
  double size = SizeFactor >= 0 ? MarkerSize() * SizeFactor / 4 : -SizeFactor;
  Canvas->SelectMarker(MarkerNo(), MainColor(), size, HaloWidth, SubColor(), HaloColor());
  return true;
}

void TMarkInfo::DrawSample(double x1, double y1, double x2, double y2) {
  double m = (y1 + y2) / 2;
  DrawLine(x1, m, x2, m);
  DrawMark((x1 + x2) / 2, m);
}
