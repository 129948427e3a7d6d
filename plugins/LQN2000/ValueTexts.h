// The texts LQN2000's pages print for values and tolerances, the colours of
// values, the marking of empty cells, and the settings of the free lines its
// charts draw (section [Grp Line] of the plug-in settings file). The value
// and signed-difference texts are those of both plug-ins (YekDrawTools.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "prf/src/PrtParts/YekDrawTools.h"
#include "prf/src/dialogs/FreeLineState.h"

class TExtCanvas;
class TPrfOrigin;
namespace lqn2000 {
class TDrawTitle;
}

// Tolerance kinds are 1 規格値, 2 管理基準値, 3 社内規格値; sides 1 lower, 2 upper.
// A lower text of number 0 without an upper text is the design-over word
// (its upper text empty) for an item that prints it (UsesSekOvrText).

// Side 1 or 2 of the texts as printed: the design-over word in place of
// the lower text, the upper text empty, for such a tolerance.
std::string DesignOverSideText(TPrfOrigin& plugin, int32_t item, const TKikakuTexts& texts, int32_t side);
// The tolerance text of the kind and side over the points from point to last.
std::string KikakuLimitText(TPrfOrigin& plugin, int32_t item, int32_t point, int32_t side, int32_t kind,
                            int32_t last);
// The tolerance text of the kind and side under one tolerance condition of the item.
std::string ConditionKikakuLimitText(TPrfOrigin& plugin, int32_t item, int32_t condition, int32_t side,
                                     int32_t kind);

// The measured value that a difference gives on top of a design value (raw
// number texts), formatted as the item's values (MeasuredFromDifferenceText);
// empty when either is blank.
std::string MeasuredValueText(TPrfOrigin& plugin, int32_t item, std::string_view designRaw,
                              std::string_view differenceRaw);

// The value kinds SetValueColour knows.
namespace ValueColourKind {
inline constexpr int32_t Design = 0;
inline constexpr int32_t Measured = 1;
inline constexpr int32_t Inspection = 2;
inline constexpr int32_t Difference = 3;            // measured value less design value
inline constexpr int32_t InspectionDifference = 4;  // inspection value less design value
}  // namespace ValueColourKind

// The canvas text colour (no background) of a value of the kind: the colour
// of the kind's title text; a difference's by the sign of its text ("－"
// negative, "＋" positive, else the sign of its number).
void SetValueColour(TPrfOrigin& plugin, int32_t kind, std::string_view text);

// The text on the canvas at x, y in a box of the width (none when 0), by
// the canvas text flags; gives the height it took (0 when nothing was drawn).
double DrawTextAt(TExtCanvas& canvas, double x, double y, double width, int32_t flags, const std::string& text);

// The caption with the text in the box (x, y, width; no box for a width of
// 0) by the flags.
void DrawCaptionAt(lqn2000::TDrawTitle& caption, std::string text, double x, double y, double width, int32_t flags);

// A caption's size changed while it is drawn; restored when the scope ends.
class TCaptionSize {
public:
  TCaptionSize(lqn2000::TDrawTitle& caption, double size);
  // Changed only when cut is true.
  TCaptionSize(lqn2000::TDrawTitle& caption, bool cut, double size);
  ~TCaptionSize();

  // A size above 10 points that is also above pitch × 10.
  static bool AboveRow(const lqn2000::TDrawTitle& caption, double pitch);
  TCaptionSize(const TCaptionSize&) = delete;
  TCaptionSize& operator=(const TCaptionSize&) = delete;

private:
  lqn2000::TDrawTitle& caption_;
  double size_;
};

// Marks an empty cell by the blank mode: 1 a black line from x + 1.5 to
// x + width - 1.5 at lineY, 2 the blank text in the box (x, y, width, flags);
// other modes nothing.
void DrawBlankMark(TPrfOrigin& plugin, const std::string& blank, int32_t mode, double x, double y, double width,
                   int32_t flags, double lineY);

// values: x, y and optionally width (used when not negative) and flags. A
// title with a text (trimmed) is drawn there; an empty one marks the cell by
// the blank mode: 1 the line of DrawBlankMark at lineY, 2 the blank text in
// black as the title's text, other modes nothing.
void DrawTitleOrBlank(TPrfOrigin& plugin, std::span<const double> values, lqn2000::TDrawTitle& title, double lineY,
                      int32_t blankMode, const std::string& blank);

// [Grp Line] switches, each "True" or a number but 0 when on (as LQN2100's
// free lines read): the free line's label is its computed value
// ("CalMode"), a percentage label carries the line's sign ("HugouOn"), a side
// without a tolerance mirrors the other side ("KasouOn"); all off when missing.
bool GrpLineCalMode(TPrfOrigin& plugin);
bool GrpLineHugouOn(TPrfOrigin& plugin);
bool GrpLineKasouOn(TPrfOrigin& plugin);
// The tolerance lines of the kind are drawn: "KijOn" for kind 2, "KikOn"
// otherwise; on when missing.
bool KikakuLineOn(TPrfOrigin& plugin, int32_t kind);
// Free line n (0 to 2) of side 0 (lower, "DnFlg <n>") or 1 (upper, "UpFlg
// <n>") is on; on when missing.
bool FreeLineSideOn(TPrfOrigin& plugin, int32_t side, int32_t n);
// Whether free line n of the side is on ("UpFlg <n>" / "DnFlg <n>", off when
// missing) and its percentage ("UpData <n>" / "DnData <n>";
// FreeLinePercentWhenMissing when missing).
bool ReadFreeLine(TPrfOrigin& plugin, bool upper, int32_t n, int32_t& percent);

// The free lines as the common-settings dialog's band panel sees them:
// each line on when its lower or upper side is ("DnFlg <n>", "UpFlg <n>", on
// when missing), its lower percentage ("DnData <n>"), and bands between them
// when the free lines are drawn for the standard value or the control
// reference value ("KikOn", "KijOn").
TFreeLineState ReadGrpLineFreeLines(TPrfOrigin& plugin);

// The free line at percent % of this side's tolerance (thisRaw; the other
// side's otherRaw, negated, when this side has none and "KasouOn" is on):
// its value and label by the [Grp Line] switches; value 0 and an empty label
// when there is no line.
void FreeLineText(TPrfOrigin& plugin, int32_t percent, const std::string& thisRaw, const std::string& otherRaw,
                  int32_t item, std::string& text, double& value);
