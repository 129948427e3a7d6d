// Texts in boxes: font sizes fitted to the box, placement by the font's
// alignment word, multi-line, stacked, vertical and rotated texts, and value
// texts. Boxes are in character-grid units: a column is 7.2 points (a tenth
// of an inch), a line 12 points (a sixth of an inch). A text in a box stands
// on the fill the context notes under the box, and is written legibly on
// it (InkOnFill).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "lib/drawing/DblTypes2.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/FontCL.h"
#include "lib/drawing/UnFontCL.h"

// The point size no higher than the lines give.
double ClampPtToLines(double lines, double points);
// The height of the points in lines, no more than lines.
double LineHeightOfPt(double lines, double points);
// The point size no wider than the columns give a double-byte character.
double ClampPtToColumns(double columns, double points);
// The TextOut y in a box for an alignment word, compared whole: below 32
// the bottom, 32 to 47 the middle, 48 or more the top.
double BoxTextY(int32_t align, double height, double top);
// Width in columns of n half-width characters at the points.
double TextWidthCols(double n, double points);
// The pieces between separators, empty pieces skipped.
void SplitText(const std::string& text, const std::string& separator, std::vector<std::string>& list);
// The lines of a text broken at CR LF and at the escapes "#13#10" and
// "#$D#$A", empty lines skipped.
std::vector<std::string> TextLines(const std::string& text);
// Where a text breaks into two lines that should break within limit bytes:
// never inside a double-byte character nor a number (digits with a point or
// comma between them). Of the places within the limit that leave a second
// line of at most limit bytes, the last beside a blank, else the last before
// a sign, bracket or wave dash, else the last; when none leaves such a
// second line, the last within the limit; when none lies within it, the
// first after it; the text's length when it fits or has no place at all.
size_t NaturalBreak(const std::string& text, size_t limit);
// The text broken at its natural break for as many half-width characters as
// fit width columns at the points, without the blanks around the break.
void SplitAtWidth(const std::string& text, std::string& result, double points, double width);
// As SplitAtWidth, at the size of half the height when the text is longer than one line.
void WrapTwoLines(const std::string& text, std::string& result, double height, double width, double points);

// A name (a station name, a remark) for a box: the text, broken where it is
// drawn in two lines, and the size to draw it at.
struct TFittedName {
  std::string Text;
  double Size;
};
// Whole at the points when it fits the width; whole at the smaller size that
// fits when that is at least two thirds of the points or no smaller than a
// line of two in the box's height; otherwise wrapped as WrapTwoLines wraps
// it, at the points.
TFittedName FitName(const std::string& text, double height, double width, double points);

void DrawTextInBox(TDrawTextContext& context, const TDblBox& box, const std::string& text, const TFontCL& font);
// Lines (CR LF, or the escapes "#13#10" and "#$D#$A") in equal slices of the box.
void DrawMultiLineText(TDrawTextContext& context, const TDblBox& box, const std::string& text, const TFontCL& font);
// Lines one font height each, the block aligned in the box.
void DrawMultiLineTextFit(TDrawTextContext& context, const TDblBox& box, const std::string& text,
                          const TFontCL& font);
// Two texts stacked in one box, the height shared by their sizes.
void DrawTwoTexts(TDrawTextContext& context, const TDblBox& box, const std::string& text1, const std::string& text2,
                  const TFontCL& font1, const TFontCL& font2);
// Vertical writing down the box, double-byte characters upright.
void DrawVerticalText(TDrawTextContext& context, const TDblBox& box, const std::string& text, const TFontCL& font);
// A text running up the box from its bottom.
void DrawRotatedText(TDrawTextContext& context, const TDblBox& box, const std::string& text, const TFontCL& font);
void DrawTwoRotatedTexts(TDrawTextContext& context, const TDblBox& box, const std::string& text1,
                         const std::string& text2, const TFontCL& font1, const TFontCL& font2);
void DrawValueTextInBox(TDrawTextContext& context, const TDblBox& box, const std::string& text,
                        const TFontCL& font);
void DrawValueTextAt(TDrawTextContext& context, std::span<const double> values, const TFontCL& font,
                     const std::string& text);
// A text through TextOut with the values, in the font's size, face and colour.
void DrawTextAt(TDrawTextContext& context, std::span<const double> values, const TFontCL& font,
                const std::string& text);
// Mode 1 (横線): a horizontal line across the middle of the box, 60 % of its
// width; mode 2: the text's lines; other modes nothing.
void DrawBarOrText(TDrawTextContext& context, const TDblBox& box, int mode, const TFontCL& font,
                   const std::string& text);

inline TPenRec InitPenRec() { return {0, 1, kDashSolid, 4}; }
inline TBrushRec InitBrushRec() { return {kNoColor, 1}; }
void SetCanvasPen(TExtCanvas& canvas, const TPenRec& pen);
void SetCanvasBrush(TExtCanvas& canvas, const TBrushRec& brush);
void DrawRectRec(TExtCanvas& canvas, const TDblBox& box, const TPenRec& pen, const TBrushRec& brush);
