/*
 * Lays text out in boxes measured in lines and columns and draws it on the context's canvas. A
 * line counts as 12 points and a column as 7.2 points, with a half-width character half the point
 * size wide. The size helpers, the break finder and FitName use these figures to cap sizes and to
 * split a name into one or two lines at a natural place outside numbers. Box drawers hold a
 * TCanvasResetGuard and set size, face and the colour chosen for the fill under the box. They then
 * pass x, y, width and Align to TextOut or DrawValueText.
 */
#include "lib/drawing/UnDrawText.h"

#include <algorithm>
#include <cmath>

#include "lib/drawing/DataXWPoint.h"
#include "lib/drawing/DrawTools.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/InkOnFill.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/StrUtils.h"

namespace {

constexpr int32_t kVerticalBits = 0x30;
constexpr int32_t kBottom = 0x00, kMiddle = 0x20, kTop = 0x30;
constexpr const char* kLineBreak = "\r\n";
// A name prints whole on one line down to this share of its font's size.
constexpr double kSmallestWholeName = 2.0 / 3;

// Vertical alignment occupies bits 0x30 of Align, and only those bits are replaced. For example,
// 0x32 with kBottom becomes 0x02.
int32_t WithVertical(int32_t align, int32_t vertical) { return (align & ~kVerticalBits) | vertical; }

TFontCL WithAlign(const TFontCL& font, int32_t vertical) {
  TFontCL aligned = font;
  aligned.Align = WithVertical(font.Align, vertical);
  return aligned;
}

std::string FaceOf(const TDrawTextContext& context, const TFontCL& font) {
  return font.Name.empty() ? context.DefaultFontName() : font.Name;
}

// The colour and backing of a text in box: the font's, written legibly on a
// fill noted under the box.
void ApplyBoxInk(TDrawTextContext& context, const TFontCL& font, const TDblBox& box) {
  const TFontCL shown = FontOnFill(context, font, context.FillUnder(box));
  context.DrawCanvas().SetTextColor(FontCLColor(context, shown), shown.BackColor);
}

// Size, face, colour and weight of a text in box; the caller has reset the font.
void ApplyBoxFont(TDrawTextContext& context, const TFontCL& font, double size, const std::string& face,
                  const TDblBox& box) {
  TExtCanvas& canvas = context.DrawCanvas();
  canvas.SetFontSize(size);
  canvas.SetFontName(face);
  ApplyBoxInk(context, font, box);
  if (font.Bold) canvas.SetFontWeight(700);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a to that contains from is not replaced again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// A turned text: the face, angle and x chosen by the caller, y at the box's
// top or bottom, the box height along the text.
void DrawTurnedText(TDrawTextContext& context, const TDblBox& box, const std::string& text, const TFontCL& font,
                    double angle, const std::string& face, double x, double y) {
  TCanvasResetGuard reset(context);
  TExtCanvas& canvas = context.DrawCanvas();
  canvas.SetFontAngle(angle);
  ApplyBoxFont(context, font, ClampPtToColumns(box.Width, font.Size), face, box);
  // The third value is the length along the turned text: the height in lines times 5/3, which is
  // 12 / 7.2, the 12-point line of ClampPtToLines over the 7.2-point column of
  // HalfWidthCharsFitting.
  const double values[4] = {x, y, box.Height * 5 / 3, double(font.Align)};
  TDblPoint extent;
  canvas.TextOut(values, text, extent);
}

// Half-width characters of the points that fit width columns of 7.2 points.
int HalfWidthCharsFitting(double points, double width) {
  // Each half-width character is points / 2 wide, so width columns hold width * 7.2 / (points /
  // 2). For example, 10 columns at 12 points hold 12 characters; the value is rounded with
  // RoundToDigits before truncation.
  return static_cast<int>(std::trunc(RoundToDigits(10, width / points * 2 * 7.2)));
}

bool IsDigitAt(const std::string& text, size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; }

bool IsNumberJoinAt(const std::string& text, size_t at) {
  return at < text.size() && (text[at] == '.' || text[at] == ',');
}

// Whether a break before byte at would cut a number.
bool InsideNumber(const std::string& text, size_t at) {
  const bool digitBefore = IsDigitAt(text, at - 1), digitAfter = IsDigitAt(text, at);
  // Three cases, shown in "3.14": between two digits (at 3), before a '.' or ',' that has a digit
  // on each side (at 1), and right after it (at 2).
  return (digitBefore && digitAfter) || (digitBefore && IsNumberJoinAt(text, at) && IsDigitAt(text, at + 1)) ||
         (at >= 2 && IsDigitAt(text, at - 2) && IsNumberJoinAt(text, at - 1) && digitAfter);
}

// How natural a break before byte at is: 2 beside a blank, 1 before a sign,
// bracket or wave dash, 0 elsewhere.
int BreakRank(const std::string& text, size_t at) {
  if (text[at - 1] == ' ' || text[at] == ' ') return 2;
  // The multi-byte marks are compared as whole byte sequences starting at at.
  for (const char* mark : {"+", "-", "(", "~", "＋", "－", "（", "～", "〜"})
    if (text.compare(at, std::char_traits<char>::length(mark), mark) == 0) return 1;
  return 0;
}

}  // namespace

// A line holds 12 points, so a box 2 lines high caps the size at 24 points.
double ClampPtToLines(double lines, double points) { return std::min(points, 12 * lines); }

// The inverse: the lines one line of this size needs, but never more than lines.
double LineHeightOfPt(double lines, double points) { return std::min(lines, points / 12); }

double ClampPtToColumns(double columns, double points) { return std::min(points, 6 * columns); }

// Uses the whole Align value, not only its 0x30 bits. Below 32 gives the bottom edge, below 48 the
// middle and anything else the top; for example, 0x23 (35) gives top + height / 2.
double BoxTextY(int32_t align, double height, double top) {
  if (align < 32) return top + height;
  if (align < 48) return top + height / 2;
  return top;
}

// Gives n half-width characters of points / 2 in 7.2-point columns, that is n * points / 14.4. For
// example, 4 characters at 12 points take 3.33 columns.
double TextWidthCols(double n, double points) { return RoundToDigits(10, n * points * 5 / 72); }

void SplitText(const std::string& text, const std::string& separator, std::vector<std::string>& list) {
  list.clear();
  size_t from = 0;
  // Empty pieces are skipped, so "a", two line breaks and "b" give a and b, and an empty text
  // gives no piece. An empty separator yields the whole text as one piece.
  while (from <= text.size()) {
    size_t at = separator.empty() ? std::string::npos : text.find(separator, from);
    if (at == std::string::npos) at = text.size();
    if (at > from) list.push_back(text.substr(from, at - from));
    from = at + std::max<size_t>(separator.size(), 1);
  }
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  // The escapes "#13#10" and "#$D#$A" become real line breaks first. Blank lines drop out in
  // SplitText, so an empty text has no lines.
  SplitText(ReplaceAll(ReplaceAll(text, "#13#10", kLineBreak), "#$D#$A", kLineBreak), kLineBreak, lines);
  return lines;
}

// limit counts bytes. When the text is longer, the method looks at character boundaries that are
// not inside a number. The highest-ranked one within limit whose remainder also fits wins, the
// later one on a tie; failing that, the last boundary within limit; failing that, the first one
// past it. For example, with "ab cd ef" and limit 5, position 5 beside a blank, leaving 3 bytes,
// beats position 3.
size_t NaturalBreak(const std::string& text, size_t limit) {
  if (text.size() <= limit) return text.size();
  size_t best = 0, lastWithin = 0, firstAfter = text.size();
  int bestRank = -1;
  for (size_t at = rtl::CharLenAt(text, 0); at < text.size(); at += rtl::CharLenAt(text, at)) {
    if (InsideNumber(text, at)) continue;
    if (at > limit) {
      firstAfter = at;
      break;
    }
    lastWithin = at;
    const int rank = BreakRank(text, at);
    if (text.size() - at <= limit && rank >= bestRank) {
      best = at;
      bestRank = rank;
    }
  }
  return best > 0 ? best : lastWithin > 0 ? lastWithin : firstAfter;
}

void SplitAtWidth(const std::string& text, std::string& result, double points, double width) {
  const size_t at = NaturalBreak(text, static_cast<size_t>(std::max(0, HalfWidthCharsFitting(points, width))));
  // Blanks at the cut are trimmed. When the whole text fits, the result ends with a bare line
  // break, which TextLines later drops.
  result = rtl::TrimRight(text.substr(0, at)) + kLineBreak + rtl::TrimLeft(text.substr(at));
}

void WrapTwoLines(const std::string& text, std::string& result, double height, double width, double points) {
  // A text longer than one line at points is split at the smaller size that two lines of half the
  // height allow, so more characters fit before the break.
  const bool twoLines = static_cast<double>(text.size()) > HalfWidthCharsFitting(points, width);
  SplitAtWidth(text, result, twoLines ? ClampPtToLines(height / 2, points) : points, width);
}

TFittedName FitName(const std::string& text, double height, double width, double points) {
  const double length = static_cast<double>(text.size());
  if (length <= HalfWidthCharsFitting(points, width)) return {text, points};
  // For example, take width 10, height 2 and 12 points. A text of 18 characters gives 10 * 14.4 /
  // 18 = 8, which meets min(12, 8), so it stays on one line at 8 points. A text of 20 characters
  // gives 7.2 and is wrapped into two lines at 12 points.
  const double oneLine = RoundToDigits(10, width * 2 * 7.2 / length);
  if (oneLine >= std::min(ClampPtToLines(height / 2, points), kSmallestWholeName * points)) return {text, oneLine};
  TFittedName wrapped{{}, points};
  WrapTwoLines(text, wrapped.Text, height, width, points);
  return wrapped;
}

void DrawTextInBox(TDrawTextContext& context, const TDblBox& box, const std::string& text, const TFontCL& font) {
  // A blank text, or a box with no height, draws nothing; otherwise the size is capped to the
  // box's lines.
  if (rtl::Trim(text).empty()) return;
  const double size = ClampPtToLines(box.Height, font.Size);
  if (size <= 0) return;
  TCanvasResetGuard reset(context);
  ApplyBoxFont(context, font, size, FaceOf(context, font), box);
  const double values[4] = {box.X, BoxTextY(font.Align, box.Height, box.Y), box.Width, double(font.Align)};
  TDblPoint extent;
  context.DrawCanvas().TextOut(values, text, extent);
}

void DrawMultiLineText(TDrawTextContext& context, const TDblBox& box, const std::string& text, const TFontCL& font) {
  const std::vector<std::string> lines = TextLines(text);
  // Each line gets an equal slice; for example, a box 3 high with 2 lines gives slices of 1.5.
  // With no lines, the loop does not run.
  const double slice = box.Height / static_cast<double>(lines.size());
  for (size_t i = 0; i < lines.size(); ++i)
    DrawTextInBox(context, {box.X, box.Y + static_cast<double>(i) * slice, box.Width, slice}, lines[i], font);
}

void DrawMultiLineTextFit(TDrawTextContext& context, const TDblBox& box, const std::string& text,
                          const TFontCL& font) {
  // block is the height the lines need, each line at most the box height. For example, 2 lines at
  // 12 points in a box at Y 0 that is 6 high give block 2; bottom alignment moves the box to Y 4
  // with height 2, and the top never rises above box.Y.
  const double block = static_cast<double>(TextLines(text).size()) * LineHeightOfPt(box.Height, font.Size);
  TDblBox fitted = box;
  switch (font.Align & kVerticalBits) {
    case kBottom: fitted.Y = std::max(box.Y + box.Height - block, box.Y); break;
    case kMiddle: fitted.Y = std::max(box.Y + box.Height / 2 - block / 2, box.Y); break;
    default: break;
  }
  // Only a block shorter than the box, compared by CompareDigits at 10, narrows the box.
  if (CompareDigits(10, block, box.Height) < 0) fitted.Height = block;
  DrawMultiLineText(context, fitted, text, font);
}

void DrawTwoTexts(TDrawTextContext& context, const TDblBox& box, const std::string& text1, const std::string& text2,
                  const TFontCL& font1, const TFontCL& font2) {
  TDataXWPoint shares;
  shares.Margin = 0;
  const double sizes[2] = {double(font1.Size), double(font2.Size)};
  // shares splits box.Height between the two texts from their sizes, and each size is then capped
  // to the lines of its share.
  shares.Setup(sizes, box.Height);
  TFontCL f1 = font1, f2 = font2;
  f1.Size = RoundOff(ClampPtToLines(shares.ColumnWidth(0), font1.Size));
  f2.Size = RoundOff(ClampPtToLines(shares.ColumnWidth(1), font2.Size));
  TDblBox rest = box;
  switch (font1.Align & kVerticalBits) {
    case kBottom:
      DrawMultiLineText(context, box, text2, WithAlign(f2, kBottom));
      // text1 is drawn in the box shortened by one line of f2, so it sits above text2; an empty
      // text2 leaves text1 the whole box.
      if (!text2.empty()) rest.Height -= f2.Size / 12.0;
      DrawMultiLineText(context, rest, text1, WithAlign(f1, kBottom));
      break;
    case kMiddle:
      // With one text empty, the other is drawn in the whole box with its capped font. With both
      // present, text1 is bottom-aligned in the upper half and text2 top-aligned in the lower
      // half.
      if (text1.empty() || text2.empty()) {
        DrawMultiLineText(context, box, text1.empty() ? text2 : text1, text1.empty() ? f2 : f1);
        break;
      }
      rest.Height = box.Height / 2;
      DrawMultiLineText(context, rest, text1, WithAlign(f1, kBottom));
      rest.Y = box.Y + box.Height / 2;
      DrawMultiLineText(context, rest, text2, WithAlign(f2, kTop));
      break;
    case kTop:
      DrawMultiLineText(context, box, text1, WithAlign(f1, kTop));
      if (!text1.empty()) {
        // text2 starts one line of f1 lower, and its box is that much shorter; an empty text1
        // gives text2 the whole box.
        rest.Y += f1.Size / 12.0;
        rest.Height -= f1.Size / 12.0;
      }
      DrawMultiLineText(context, rest, text2, WithAlign(f2, kTop));
      break;
    default:
      break;
  }
}

void DrawVerticalText(TDrawTextContext& context, const TDblBox& box, const std::string& text, const TFontCL& font) {
  const int32_t vertical = font.Align & kVerticalBits;
  // Turned by 270 degrees with "@" in front of the face. Bottom alignment takes the left edge,
  // middle the centre and any other value the right edge, with y at the box top.
  const double x = vertical == kBottom ? box.X : vertical == kMiddle ? box.X + box.Width / 2 : box.X + box.Width;
  DrawTurnedText(context, box, text, font, 270, "@" + FaceOf(context, font), x, box.Y);
}

void DrawRotatedText(TDrawTextContext& context, const TDblBox& box, const std::string& text, const TFontCL& font) {
  const int32_t vertical = font.Align & kVerticalBits;
  // Turned by 90 degrees, the choice is mirrored: bottom takes the right edge, middle the centre
  // and any other value the left edge, with y at the box bottom.
  const double x = vertical == kBottom ? box.X + box.Width : vertical == kMiddle ? box.X + box.Width / 2 : box.X;
  DrawTurnedText(context, box, text, font, 90, FaceOf(context, font), x, box.Y + box.Height);
}

void DrawTwoRotatedTexts(TDrawTextContext& context, const TDblBox& box, const std::string& text1,
                         const std::string& text2, const TFontCL& font1, const TFontCL& font2) {
  // If one text is empty, the other gets the whole box. Otherwise text1 takes the left half
  // aligned to the top and text2 the right half aligned to the bottom.
  if (text1.empty()) return DrawRotatedText(context, box, text2, font2);
  if (text2.empty()) return DrawRotatedText(context, box, text1, font1);
  const double half = box.Width / 2;
  DrawRotatedText(context, {box.X, box.Y, half, box.Height}, text1, WithAlign(font1, kTop));
  DrawRotatedText(context, {box.X + half, box.Y, half, box.Height}, text2, WithAlign(font2, kBottom));
}

void DrawValueTextInBox(TDrawTextContext& context, const TDblBox& box, const std::string& text,
                        const TFontCL& font) {
  // Unlike DrawTextInBox, only an empty text is skipped and bold is not applied; the text goes
  // through DrawValueText.
  if (text.empty()) return;
  const double size = ClampPtToLines(box.Height, font.Size);
  if (size <= 0) return;
  TCanvasResetGuard reset(context);
  TExtCanvas& canvas = context.DrawCanvas();
  canvas.SetFontSize(size);
  canvas.SetFontName(FaceOf(context, font));
  ApplyBoxInk(context, font, box);
  const double values[4] = {box.X, BoxTextY(font.Align, box.Height, box.Y), box.Width, double(font.Align)};
  DrawValueText(canvas, values, text);
}

void DrawValueTextAt(TDrawTextContext& context, std::span<const double> values, const TFontCL& font,
                     const std::string& text) {
  TCanvasResetGuard reset(context);
  ApplyFontCLFont(context, font);
  DrawValueText(context.DrawCanvas(), values, text);
}

void DrawTextAt(TDrawTextContext& context, std::span<const double> values, const TFontCL& font,
                const std::string& text) {
  TCanvasResetGuard reset(context);
  ApplyFontCLFont(context, font);
  TDblPoint extent;
  context.DrawCanvas().TextOut(values, text, extent);
}

void DrawBarOrText(TDrawTextContext& context, const TDblBox& box, int mode, const TFontCL& font,
                   const std::string& text) {
  // Mode 2 draws the text, and mode 1 draws a bar of pen colour 0 across the middle 60% of the box
  // at half height; any other mode draws nothing.
  if (mode == 2) return DrawMultiLineText(context, box, text, font);
  if (mode != 1) return;
  const double y = box.Y + box.Height / 2;
  const double left = box.X + box.Width * 0.2;
  TExtCanvas& canvas = context.DrawCanvas();
  canvas.SetPen(0, 1, kDashSolid, 4);
  canvas.Line(left, y, left + box.Width * 0.6, y);
}

void SetCanvasPen(TExtCanvas& canvas, const TPenRec& pen) { canvas.SetPenRec(pen); }

void SetCanvasBrush(TExtCanvas& canvas, const TBrushRec& brush) { canvas.SetBrushRec(brush); }

void DrawRectRec(TExtCanvas& canvas, const TDblBox& box, const TPenRec& pen, const TBrushRec& brush) {
  SetCanvasPen(canvas, pen);
  SetCanvasBrush(canvas, brush);
  // The box's width and height are added to its corner to give the right and bottom edges.
  canvas.Rectangle(box.X, box.Y, box.X + box.Width, box.Y + box.Height);
}
