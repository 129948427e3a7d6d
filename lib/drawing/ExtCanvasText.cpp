// Text state and text output of the drawing surface.
//
// Advances are measured on a reference font 256 units high and scaled to
// the current height, so a text takes the same width on every device.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <utility>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/UNDrawLiter.h"
#include "platform/desktop/Screen.h"
#include "platform/gfx/FontFace.h"
#include "platform/rtl/Encoding.h"

namespace gfx = rtl::gfx;

namespace {

constexpr double kReferenceHeight = 256;
// The face field of the font record holds 31 bytes and a terminator.
constexpr size_t kMaxFaceBytes = 31;
constexpr const char* kBadFlagsText = "ＥＲＲ：文字の寄せ方パラメータの指定が不正です！";
constexpr double kLiterMargin = 0.13;

// Truncates toward zero, saturating at the limits of int.
int TruncToInt(double v) {
  if (!(v > INT_MIN)) return INT_MIN;
  if (!(v < INT_MAX)) return INT_MAX;
  return static_cast<int>(v);
}

unsigned CharCode(const std::string& text, size_t i, size_t len) {
  auto b = [&](size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(text[k])); };
  return len == 2 ? b(i) << 8 | b(i + 1) : b(i);
}

// Width of a character on the reference font of the weight, in whole
// reference units as a bitmap measurement gives it.
double ReferenceWidth(const gfx::TFontFace& face, bool bold, unsigned code) {
  return RoundOff(face.Advance(code, bold) * kReferenceHeight / (face.Ascent() + face.Descent()));
}

size_t CharCount(const std::string& text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += rtl::CharLenAt(text, i)) ++count;
  return count;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The bytes from the first to the end of the last character that is not a
// blank (a space of either width); an empty range for a blank text.
std::pair<size_t, size_t> WrittenBytes(const std::string& text) {
  size_t first = text.size(), end = 0;
  for (size_t i = 0, len; i < text.size(); i += len) {
    len = rtl::CharLenAt(text, i);
    const bool blank = len == 1 ? text[i] == ' ' : len == 2 && text.compare(i, 2, "\x81\x40") == 0;
    if (blank) continue;
    first = std::min(first, i);
    end = i + len;
  }
  return first < end ? std::pair{first, end} : std::pair{end, end};
}

// Every single-byte "l" replaced by a blank; trail bytes are left alone.
std::string BlankLiters(const std::string& text) {
  std::string blanked = text;
  for (size_t i = 0; i < blanked.size(); i += rtl::CharLenAt(blanked, i))
    if (blanked[i] == 'l') blanked[i] = ' ';
  return blanked;
}

// Restores what a TextOut call changes of the surface's font: the size its
// half-height rows halve, and unless the call keeps them the width ratio
// and the angle. A measure-only call always leaves the font as it found it.
class TextFontGuard {
public:
  TextFontGuard(TExtCanvas& c, bool restoreAngle, bool keep)
      : c_(c), size_(c.FontSize), ratio_(c.WidthRatio), keptRatio_(c.WidthRatio), angle_(c.Angle),
        restoreAngle_(restoreAngle), keep_(keep) {}
  ~TextFontGuard() {
    c_.FontSize = size_;
    c_.WidthRatio = keep_ ? keptRatio_ : ratio_;
    if (restoreAngle_ && !keep_ && c_.Angle != angle_) c_.SetFontAngle(angle_ / 10.0);
    c_.UpdateFontHeight();
    c_.RealizeFont();
  }
  TextFontGuard(const TextFontGuard&) = delete;
  TextFontGuard& operator=(const TextFontGuard&) = delete;

  // The width ratio as the call set it, before its half-height rows.
  void KeepFromNowOn() { keptRatio_ = c_.WidthRatio; }

private:
  TExtCanvas& c_;
  double size_, ratio_, keptRatio_;
  int32_t angle_;
  bool restoreAngle_, keep_;
};

// Restores the text attributes of the device context.
class TextAttrGuard {
public:
  explicit TextAttrGuard(gfx::TDeviceContext& dc)
      : dc_(dc), color_(dc.GetTextColor()), back_(dc.GetBkColor()), mode_(dc.GetBkMode()), align_(dc.GetTextAlign()) {}
  ~TextAttrGuard() {
    dc_.SetTextAlign(align_);
    dc_.SetBkMode(mode_);
    dc_.SetBkColor(back_);
    dc_.SetTextColor(color_);
  }
  TextAttrGuard(const TextAttrGuard&) = delete;
  TextAttrGuard& operator=(const TextAttrGuard&) = delete;

private:
  gfx::TDeviceContext& dc_;
  gfx::Color color_, back_;
  gfx::BkMode mode_;
  gfx::TextAlign align_;
};

gfx::VAlign DeviceVAlign(int32_t vertical) {
  return vertical == 0 ? gfx::VAlign::Bottom : vertical <= 2 ? gfx::VAlign::Baseline : gfx::VAlign::Top;
}

}  // namespace

// --- Font state --------------------------------------------------------------

void TExtCanvas::ResetFont() {
  LogFont = gfx::Font{};
  LogFont.face = "ＭＳ 明朝";
  WidthRatio = 0;
  FontSize = DeviceDpi * 10 / 72.0;
  SpacingFactor = 1;
  Angle = 0;
  HeightRatio = 1;
  TextColor = 0;
  TextBackColor = kNoColor;
  FontDirty = true;
  UpdateFontHeight();
}

void TExtCanvas::SetFontName(const std::string& face) {
  size_t end = 0;
  while (end < face.size() && end + rtl::CharLenAt(face, end) <= kMaxFaceBytes) end += rtl::CharLenAt(face, end);
  std::string fitted = face.substr(0, end);
  if (fitted == LogFont.face) return;
  LogFont.face = std::move(fitted);
  FontDirty = true;
}

void TExtCanvas::SetFontSize(double points) {
  FontSize = DeviceDpi * points / 72;
  UpdateFontHeight();
}

void TExtCanvas::SetFontSizeUnits(double height) {
  FontSize = height * FontUnitFactor;
  UpdateFontHeight();
}

void TExtCanvas::SetFontHeightRatio(double ratio) {
  HeightRatio = ratio;
  UpdateFontHeight();
}

void TExtCanvas::SetFontWidthRatio(double ratio) {
  WidthRatio = ratio;
  UpdateFontHeight();
}

void TExtCanvas::SetFontWeight(int32_t weight) {
  weight = std::clamp(weight, 0, 1000);
  if (weight == LogFont.weight) return;
  LogFont.weight = weight;
  FontDirty = true;
}

void TExtCanvas::SetFontAngle(double degrees) { SetAngleTenths(RoundOff(degrees * 10)); }

void TExtCanvas::SetFontAngleRad(double radians) {
  SetAngleTenths(RoundOff(radians / std::numbers::pi * 1800));
}

void TExtCanvas::SetAngleTenths(int32_t tenths) {
  tenths %= 3600;
  if (tenths < 0) tenths += 3600;
  // Any angle but an unchanged 0 re-creates the font.
  if (tenths != Angle || tenths != 0) FontDirty = true;
  Angle = tenths;
  LogFont.escapement = LogFont.orientation = tenths;
}

void TExtCanvas::SetTextColor(int32_t color, int32_t background) {
  TextColor = color;
  TextBackColor = background;
}

void TExtCanvas::UpdateFontHeight() {
  FontHeight = std::fabs(FontSize * Zoom * HeightRatio);
  const int height = TruncToInt(FontHeight);
  const int width = TruncToInt(FontHeight * WidthRatio / 2);
  if (height != LogFont.height || width != LogFont.width) FontDirty = true;
  LogFont.height = height;
  LogFont.width = width;
}

void TExtCanvas::RealizeFont() {
  if (!FontDirty || !Canvas) return;
  Canvas->SelectFont(LogFont);
  FontDirty = false;
}

// --- Measuring ---------------------------------------------------------------

double TExtCanvas::MeasureText(const std::string& text) {
  const size_t length = text.size();
  Advances.assign(length + 1, 0);
  if (length == 0) return 0;
  // Measured as drawn: in the face and the weight of the font (the italic
  // flag slants the glyphs without changing their advances).
  const gfx::TFontFace& face = gfx::TFontFace::Find(LogFont.face);
  const bool bold = gfx::IsBoldWeight(LogFont.weight);
  const double scale = (WidthRatio == 0 ? 1 : WidthRatio) * FontHeight / kReferenceHeight;
  if (face.FixedPitch()) {
    double extent = 0;
    for (size_t i = 0, len; i < length; i += len) {
      len = rtl::CharLenAt(text, i);
      extent += ReferenceWidth(face, bold, CharCode(text, i, len));
    }
    const double total = extent * scale;
    for (size_t i = 1; i <= length; ++i) Advances[i] = i * total / length;
    return Advances[length];
  }
  double end = 0;
  for (size_t i = 0, len; i < length; i += len) {
    len = rtl::CharLenAt(text, i);
    const double perByte = ReferenceWidth(face, bold, CharCode(text, i, len)) * scale / len;
    for (size_t k = 1; k <= len; ++k) Advances[i + k] = end += perByte;
  }
  return Advances[length];
}

std::vector<int> TExtCanvas::SpreadAdvances(const std::string& text, double gap) {
  const size_t length = text.size();
  std::vector<int> steps(length);
  double run = 0;
  int previous = 0;
  for (size_t i = 0, len; i < length; i += len) {
    len = rtl::CharLenAt(text, i);
    for (size_t k = 1; k <= len; ++k) {
      // A widening gap follows each character, a squeezing one each byte.
      if (gap < 0 || k == len) run += gap;
      double end = Advances[i + k] + run;
      if (i + k == length && gap > 0) end -= gap;
      Advances[i + k] = end;
      // Rounded ends saturate, so a huge or undefined end may lie a whole
      // int range away from the previous one: the step saturates too.
      const int rounded = RoundOff(end);
      steps[i + k - 1] = static_cast<int>(std::clamp<int64_t>(int64_t{rounded} - previous, INT_MIN, INT_MAX));
      previous = rounded;
    }
  }
  Advances[0] = Advances[length];
  return steps;
}

// --- Output ------------------------------------------------------------------

void TExtCanvas::TextOut(std::span<const double> values, const std::string& text, TDblPoint& size) {
  size = {0, 0};
  LastTextAngle = 0;
  LastTextVertical = -1;
  const size_t count = values.size();
  if (count < 2 || count > 5) return;
  int32_t flags = count == 2 ? 0 : RoundOff(values[count - 1]);
  const bool hasWidth = count >= 4;
  const double width = hasWidth ? values[2] : -1;
  const bool measureOnly = (flags & kTextMeasureOnly) != 0;
  TextFontGuard fontGuard(*this, count == 5, (flags & kTextKeepFont) != 0 && !measureOnly);
  if (count == 5) SetFontAngle(values[3]);

  // The text to draw, the text its positions are measured on, and the
  // half-height rows of a four-field text.
  std::string literSource = text;
  std::string full = LiterBlank ? BlankLiters(text) : text;
  bool fourFields = (flags & kTextFourFields) != 0;
  if (flags & ~kTextValidFlags) {
    full = literSource = kBadFlagsText;
    fourFields = false;
    rtl::desktop::Screen::Instance().Beep();
  }
  std::string measured = full, lower, upper;
  if (fourFields) {
    const size_t n = full.size() / 4;
    measured = full.substr(0, n);
    lower = full.substr(2 * n, n);
    upper = full.substr(3 * n, n);
    full = full.substr(n, n);
    literSource = literSource.substr(0, n);
  }
  if (measured.empty() || LogFont.height == 0) return;

  const double natural = MeasureText(measured);
  const int32_t anchor = flags & kTextAnchorMask;
  const int32_t distribution = (flags & kTextDistributeMask) >> 2;
  const int32_t vertical = (flags & kTextVerticalMask) >> 4;
  const double angle = Angle * std::numbers::pi / 1800;
  double x = values[0] * ScaleX, y = values[1] * ScaleY;
  double boxWidth = natural, gap = 0;
  if (width != -1 || (flags & (kTextAnchorMask | kTextDistributeMask)) != 0 || fourFields || LiterBlank) {
    const bool distribute = distribution > 0 && hasWidth;
    const double bytes = static_cast<double>(measured.size());
    const double chars = static_cast<double>(CharCount(measured));
    double offset = 0;
    if (width < 0) {
      boxWidth = -width * natural;
    } else {
      boxWidth = width * FontUnitScale;
      if (!distribute) {
        offset = (flags & (kTextAnchorMask | kTextDistributeMask)) * boxWidth / 2;
        boxWidth = std::min(boxWidth, SpacingFactor * natural);
      }
    }
    const double room = boxWidth - natural;
    if (room < 0) {
      gap = room / bytes;
    } else if (chars > 1) {
      gap = distribute ? room / (chars + distribution - 2) : room / (chars - 1);
      if (distribute) offset = (distribution - 1) * gap / 2;
    } else {
      offset += room / 2;
    }
    const double back = anchor * boxWidth / 2 - offset;
    x -= back * std::cos(angle);
    y += back * std::sin(angle);
  }
  const std::vector<int> steps = SpreadAdvances(measured, gap);

  size = {Advances[0] / ScaleX, FontHeight / ScaleY};
  LastTextX = x;
  LastTextY = y;
  LastTextAngle = Angle;
  LastTextVertical = vertical;
  if (measureOnly || !Canvas) return;

  if (gap < 0) {
    WidthRatio = (WidthRatio == 0 ? 1 : WidthRatio) * boxWidth / natural;
    UpdateFontHeight();
  }
  fontGuard.KeepFromNowOn();
  RealizeFont();

  TextAttrGuard attrGuard(*Canvas);
  Canvas->SetTextAlign({gfx::HAlign::Left, DeviceVAlign(vertical)});
  if (vertical == 2) {
    const gfx::TextMetrics tm = Canvas->GetTextMetrics();
    const double down = tm.ascent / 2.0 - tm.descent / 4.0;
    x += down * std::sin(angle);
    y += down * std::cos(angle);
  }
  Canvas->SetBkMode(TextBackColor == kNoColor ? gfx::BkMode::Transparent : gfx::BkMode::Opaque);
  Canvas->SetBkColor(static_cast<gfx::Color>(TextBackColor));
  Canvas->SetTextColor(static_cast<gfx::Color>(TextColor));
  if (TextBackColor != kNoColor && !fourFields)
    DrawBackedRun(x, y, angle, full, steps);
  else
    DrawRun(x, y, full, steps);
  if (LiterBlank) DrawLiterMarks(literSource);
  if (fourFields && !IsBlank(lower + upper)) DrawHalfRows(x, y, vertical, lower, upper, steps);
}

void TExtCanvas::DrawHalfRows(double x, double y, int32_t vertical, const std::string& lower,
                              const std::string& upper, std::span<const int> advances) {
  const double angle = Angle * std::numbers::pi / 1800;
  const double fullHeight = FontHeight;
  const double down = vertical == 1 || vertical == 2 ? Canvas->GetTextMetrics().descent
                      : vertical == 3                ? fullHeight / 2
                                                     : 0;
  x += down * std::sin(angle);
  y += down * std::cos(angle);
  FontSize /= 2;
  WidthRatio = (WidthRatio == 0 ? 1 : WidthRatio) * 2;
  UpdateFontHeight();
  Canvas->SetBkMode(gfx::BkMode::Transparent);
  if (LogFont.height == 0) return;
  RealizeFont();
  if (!IsBlank(lower)) DrawRun(x, y, lower, advances);
  x -= fullHeight / 2 * std::sin(angle);
  y -= fullHeight / 2 * std::cos(angle);
  if (!IsBlank(upper)) DrawRun(x, y, upper, advances);
}

void TExtCanvas::DrawRun(double x, double y, const std::string& text, std::span<const int> advances) {
  Canvas->ExtTextOut({RoundOff(x), RoundOff(y)}, text, advances);
}

// The backing stands under the written characters only: the blanks before
// and after them are left out of the run, its start moved along the
// baseline past the leading ones.
void TExtCanvas::DrawBackedRun(double x, double y, double angle, const std::string& text,
                               std::span<const int> advances) {
  const auto [first, end] = WrittenBytes(text);
  if (first == end) return;
  double along = 0;
  for (size_t i = 0; i < first; ++i) along += advances[i];
  DrawRun(x + along * std::cos(angle), y - along * std::sin(angle), text.substr(first, end - first),
          advances.subspan(first, end - first));
}

void TExtCanvas::TextOutLine(const TDblRect& box, const std::string& text, double flags, double line,
                             double lineCount) {
  const double values[4] = {box.Left, box.Top + (box.Bottom - box.Top) * (2 * line - 1) / (2 * lineCount),
                            box.Right - box.Left, flags};
  TDblPoint size;
  TextOut(values, text, size);
}

// --- Litre signs -------------------------------------------------------------

void TExtCanvas::DrawLiterMarks(const std::string& text) {
  const gfx::TextMetrics tm = Canvas->GetTextMetrics();
  if (tm.height <= 0) return;
  const double perCell = FontHeight / tm.height;
  const double charWidth = std::trunc((WidthRatio == 0 ? 1 : WidthRatio) * FontHeight / 2);
  const double glyphHeight = std::trunc((tm.ascent - tm.descent) * perCell);
  // The glyph stands on the baseline; the offset moves it to the text's line.
  double offset = 0;
  switch (LastTextVertical) {
    case 0: offset = -tm.descent * perCell; break;
    case 1: offset = 0; break;
    case 2: offset = (tm.ascent - tm.descent / 2.0) / 2 * perCell; break;
    default: offset = tm.ascent * perCell; break;
  }
  const double angle = LastTextAngle * std::numbers::pi / 1800;
  for (size_t i = 0; i < text.size(); i += rtl::CharLenAt(text, i)) {
    if (text[i] != 'l') continue;
    const double along = i == 0 ? 0 : Advances[i];
    const TDblPoint at{LastTextX + along * std::cos(angle), LastTextY - along * std::sin(angle)};
    DrawLiter(*this, TextColor, at, LastTextAngle, glyphHeight, charWidth, offset, kLiterMargin);
  }
}
