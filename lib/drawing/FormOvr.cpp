#include "lib/drawing/FormOvr.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtMath.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/Tools.h"
#include "platform/desktop/MessageBox.h"
#include "platform/rtl/Encoding.h"

namespace {

constexpr size_t kCommandLength = 4;
// Repetitions of one overlay line ("RT"): a sheet is under 10,000 printer
// dots along its longest side (A3 at 600 dots per inch), so further
// repetitions could only draw over the earlier ones or off the sheet; a
// count beyond that (a wrong value) is held to it.
constexpr double kMaxRepeat = 10000;
// Character size ("CK", 32 to 10 points): a character taller than the
// longest side of an A3 sheet (1191 points) could only draw off it, so a
// size beyond 1200 points either way (a wrong value) is held to it.
constexpr double kMaxCharSize = 1200 * 32 / 10;
const char* const kCaption = "フォーム印刷";
const char* const kMincho = "ＭＳ 明朝";
const char* const kGothic = "ＭＳ ゴシック";

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The 1-based position just after the first whole occurrence of a field name
// behind the command, or 0. A name counts only where no letter stands right
// before it ("S(" is not found inside "RS("); the search steps by characters,
// so a trail byte never starts a match.
int FieldPos(std::string_view line, std::string_view name) {
  bool afterLetter = false;
  for (size_t i = kCommandLength; i < line.size();) {
    if (!afterLetter && line.compare(i, name.size(), name) == 0) return static_cast<int>(i + name.size()) + 1;
    size_t len = rtl::CharLenAt(line, i);
    afterLetter = len == 1 && IsAsciiLetter(line[i]);
    i += len;
  }
  return 0;
}

// The number behind a field, or fallback when the line lacks the field.
double FieldValue(std::string_view line, std::string_view name, double fallback) {
  int pos = FieldPos(line, name);
  return pos == 0 ? fallback : TKstring::ParseFloatAt(line, pos);
}

int FieldInt(std::string_view line, std::string_view name, int fallback) {
  return RoundOff(FieldValue(line, name, fallback));
}

// Both numbers of a point field; false when the line lacks the field.
bool FieldPoint(std::string_view line, std::string_view name, TDblPoint& p) {
  int pos = FieldPos(line, name);
  if (pos == 0) return false;
  p.X = TKstring::ParseFloatAt(line, pos);
  p.Y = TKstring::ParseFloatAt(line, pos);
  return true;
}

int32_t DashMaskOf(double lineKind) {
  if (lineKind == 2 || lineKind == 6) return kDashDash;
  if (lineKind == 3 || lineKind == 7) return kDashDot;
  if (lineKind == 4) return kDashDashDot;
  if (lineKind == 5) return kDashDashDotDot;
  return kDashSolid;
}

// The surface's brush style for a fill number; anything unknown is no fill.
uint8_t BrushStyleOf(int fill) {
  switch (fill) {
    case 0: return 0;  // solid
    case 2: return 5;  // back-diagonal
    case 3: return 4;  // forward-diagonal
    case 4: return 6;  // cross
    case 5: return 7;  // diagonal cross
    case 6: return 2;  // horizontal
    case 7: return 3;  // vertical
    default: return 1;
  }
}

// The characters between the first and the last double quote; empty when
// there are fewer than two.
std::string QuotedText(const std::string& line) {
  size_t first = line.find('"'), last = line.rfind('"');
  if (first == std::string::npos || last == first) return {};
  return line.substr(first + 1, last - first - 1);
}

void ShowError(const char* text) {
  rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Error, kCaption, text, rtl::desktop::mbOK);
}

// Puts back the surface's pen, brush, font and text colours when an overlay
// is done, however its drawing ended.
class SurfaceStateGuard {
public:
  explicit SurfaceStateGuard(TExtCanvas& c)
      : c_(c), pen_{c.PenColor, c.PenWidth, c.DashMask, c.PenMode}, brush_{c.BrushColor, c.BrushStyle},
        font_(c.LogFont), widthRatio_(c.WidthRatio), fontSize_(c.FontSize), heightRatio_(c.HeightRatio),
        angle_(c.Angle), textColor_(c.TextColor), textBackColor_(c.TextBackColor) {}
  ~SurfaceStateGuard() {
    c_.SetPenRec(pen_);
    c_.SetBrushRec(brush_);
    c_.LogFont = font_;
    c_.WidthRatio = widthRatio_;
    c_.FontSize = fontSize_;
    c_.HeightRatio = heightRatio_;
    c_.Angle = angle_;
    c_.FontDirty = true;
    c_.UpdateFontHeight();
    c_.SetTextColor(textColor_, textBackColor_);
  }
  SurfaceStateGuard(const SurfaceStateGuard&) = delete;
  SurfaceStateGuard& operator=(const SurfaceStateGuard&) = delete;

private:
  TExtCanvas& c_;
  TPenRec pen_;
  TBrushRec brush_;
  rtl::gfx::Font font_;
  double widthRatio_, fontSize_, heightRatio_;
  int32_t angle_, textColor_, textBackColor_;
};

TDblPoint Midpoint(const TDblPoint& a, const TDblPoint& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }

}  // namespace

TFormOvr::TFormOvr() { GetFontNames(FontNames, 1); }

bool TFormOvr::Draw(const rtl::TStringList& lines, TExtCanvas& canvas, const std::string& face) {
  Canvas = &canvas;
  SurfaceStateGuard guard(canvas);
  if (Color != kNoColor) Canvas->SetTextColor(Color, kNoColor);
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string& line = lines[i];
    std::string command = line.substr(0, kCommandLength);
    bool figure = command == "LINE" || command == "BOX " || command == "CRCL";
    if (!figure && command != "CHAR") continue;
    TCoords coords;
    if (!ParseCoords(line, coords)) {
      ShowError("印刷フォーム情報が異常です。");
      return false;
    }
    if (figure) {
      DrawFigures(command, line, coords);
    } else {
      std::string text = i + 1 < lines.Count() ? QuotedText(lines[++i]) : std::string();
      DrawText(line, text, face, coords);
    }
  }
  if (lines.Count() == 0) {
    ShowError("印刷フォームファイルが見つかりません。");
    return false;
  }
  return true;
}

bool TFormOvr::ParseCoords(const std::string& line, TCoords& coords) {
  coords = TCoords{};
  if (!FieldPoint(line, "S(", coords.Start) || !FieldPoint(line, "E(", coords.End)) return false;
  // Repetitions count only with a step; fewer than one is drawn once.
  if (FieldPoint(line, "RS(", coords.Step))
    coords.Repeat = RoundOff(std::clamp(FieldValue(line, "RT", 1), 1.0, kMaxRepeat));
  return true;
}

void TFormOvr::SetLineStyle(const std::string& line) {
  int level = std::max(0, FieldInt(line, "DG", 0));
  int32_t color;
  if (level >= 2)
    color = 0xFFFFFF;
  else if (Color == kNoColor)
    color = level == 0 ? 0 : 0x808080;
  else
    color = level == 0 ? Color : TintColor(Color, 1);
  Canvas->SetPen(color, FieldInt(line, "W", 1), DashMaskOf(FieldValue(line, "LK", 1)), 4);
  // Boxes and circles are filled in the line colour.
  Canvas->SetBrush(color, BrushStyleOf(FieldInt(line, "NK", -1)));
}

std::string TFormOvr::VerticalFace(const std::string& face) const {
  std::string vertical = "@" + face;
  return FontNames.IndexOf(vertical) >= 0 ? vertical : face;
}

int TFormOvr::SetCharFont(const std::string& line, const std::string& face) {
  // Directions other than 1 (vertical) read as horizontal; faces other than
  // 0 and 1 as no face.
  bool vertical = FieldInt(line, "SD", 0) == 1;
  std::string name = face;
  if (name.empty()) {
    int kind = FieldInt(line, "CS", 0);
    name = kind == 0 ? kMincho : kind == 1 ? kGothic : "";
  }
  Canvas->SetFontName(vertical && !name.empty() ? VerticalFace(name) : name);
  Canvas->SetFontAngle(vertical ? 270 : 0);
  Canvas->SetFontSize(std::clamp(FieldValue(line, "CK", 32), -kMaxCharSize, kMaxCharSize) / 32 * 10);
  // Height and width ratio of each shape; 0 is the natural width.
  static constexpr double kShapes[][2] = {{1, 0}, {1, 2}, {2, 0.5}, {2, 0}, {1, 0.5}, {0.5, 0}, {0.5, 2}};
  int shape = FieldInt(line, "SZ", 0);
  const double* ratios = kShapes[shape >= 0 && shape <= 5 ? shape : 6];
  Canvas->SetFontHeightRatio(ratios[0]);
  Canvas->SetFontWidthRatio(ratios[1]);
  // Weights run from 0 to 1000, so a few steps either way reach the ends.
  Canvas->SetFontWeight(std::clamp(FieldInt(line, "CD", 0), -4, 4) * 300 + 400);
  return vertical ? 1 : 0;
}

void TFormOvr::DrawFigures(const std::string& command, const std::string& line, TCoords coords) {
  SetLineStyle(line);
  TDblPoint& s = coords.Start;
  TDblPoint& e = coords.End;
  for (int k = 0; k < coords.Repeat; ++k) {
    if (command == "LINE")
      Canvas->Line(s.X, s.Y, e.X, e.Y);
    else if (command == "BOX ")
      Canvas->Rectangle(s.X, s.Y, e.X, e.Y);
    else
      Canvas->CircleByDiameter(s.X, s.Y, e.X, e.Y);
    s = {s.X + coords.Step.X, s.Y + coords.Step.Y};
    e = {e.X + coords.Step.X, e.Y + coords.Step.Y};
  }
}

void TFormOvr::DrawText(const std::string& line, const std::string& text, const std::string& face,
                        TCoords coords) {
  bool vertical = SetCharFont(line, face) == 1;
  const TDblPoint& s = coords.Start;
  const TDblPoint& e = coords.End;
  // The box along the text, in columns (a vertical box's lines converted).
  double length = vertical ? std::fabs(e.Y - s.Y) * 10 / 6 : std::fabs(e.X - s.X);
  // Placement: 3 equal gaps and 4 justified over the box; any other value
  // is the text's flag word with the natural width (0 start, 1 middle, 2
  // end, the higher bits as the text engine reads them). A word with bits
  // the engine does not know goes to it as it is, so that the engine's error
  // report stands on the sheet where the damaged line's text belongs. A word
  // whose anchor gives no position along the text places at the start: a
  // valid word as 0 does, an invalid one with its anchor bits cleared.
  int flags = FieldInt(line, "SS", 0);
  double width = -1;
  const bool known = (flags & ~kTextValidFlags) == 0;
  if (flags == 3) {
    flags = vertical ? 13 : 9;
    width = length;
  } else if (flags == 4) {
    flags = 5;
    width = length;
  } else if ((flags & kTextAnchorMask) == 3) {
    flags = known ? 0 : flags & ~kTextAnchorMask;
  }
  // Along the text: start, middle or end by the anchor; across: the middle.
  TDblPoint at = Midpoint(s, e);
  int anchor = flags & 3;
  if (anchor != 1) {
    const TDblPoint& end = anchor == 0 ? s : e;
    (vertical ? at.Y : at.X) = vertical ? end.Y : end.X;
  }
  flags |= 0x20;  // centred across
  if (text.empty()) return;
  for (int k = 0; k < coords.Repeat; ++k) {
    const double values[4] = {at.X, at.Y, width, static_cast<double>(flags)};
    TDblPoint size;
    Canvas->TextOut(values, text, size);
    at = {at.X + coords.Step.X, at.Y + coords.Step.Y};
  }
}
