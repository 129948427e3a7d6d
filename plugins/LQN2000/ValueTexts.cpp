/*
 * Turns tolerance and value data into printed texts and colours, marks empty cells on the canvas,
 * and reads the free-line switches of section [Grp Line] of the plug-in settings file. Both
 * tolerance readers end in DesignOverSideText, so the design-over word replaces the lower text by
 * one rule whichever source the texts come from. Every [Grp Line] reader goes through
 * GrpLineSwitch, which uses its default only when a key is absent. TCaptionSize saves a caption's
 * size when it is made and puts it back when it is destroyed, so a size set for one drawing does
 * not carry into the next.
 */
#include "plugins/LQN2000/ValueTexts.h"

#include <iterator>
#include <utility>

#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Draw/Data/YekStrctTools.h"
#include "prf/src/Lqn2000/DrawTitle.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UNDrawLine.h"
#include "prf/src/PrtParts/YekDrawTools.h"

namespace {

// The section name every [Grp Line] reader passes to the settings file.
constexpr const char* kGrpLine = "Grp Line";

// Trimmed first, so a text of blanks counts as empty just like "".
bool IsBlank(std::string_view text) { return rtl::Trim(text).empty(); }

// A switch as the free-line panel writes it; def when the key is missing.
bool GrpLineSwitch(TPrfOrigin& plugin, const std::string& key, bool def) {
  // ValueExists is tested first so that a missing key gives def, while a key that exists is judged
  // only by its text, even an empty one.
  const TExtIniFile& ini = *plugin.PluginIni;
  return ini.ValueExists(kGrpLine, key) ? FreeLineSwitchOn(ini.ReadString(kGrpLine, key, "")) : def;
}

std::string IndexedKey(const char* name, int32_t n) { return TExtStringList::IndexedName(name, n); }

// The title texts that name the colours of the value kinds; a difference
// kind's by sign: zero, positive, negative.
const char* const kValueColourNames[][3] = {
    {"設計値", "設計値", "設計値"},
    {"実測値", "実測値", "実測値"},
    {"検査値(実測値２)", "検査値(実測値２)", "検査値(実測値２)"},
    {"実測値との差(差１)(０)", "実測値との差(差１)(＋)", "実測値との差(差１)(－)"},
    {"検査値との差(差２)(０)", "検査値との差(差２)(＋)", "検査値との差(差２)(－)"},
};

// 0 zero, 1 positive, 2 negative.
int SignIndex(std::string_view text) {
  // The full-width minus is tested before the plus, so a text holding both counts as negative;
  // "＋1.5" gives 1 without being parsed.
  if (PosFrom(1, "－", text) > 0) return 2;
  if (PosFrom(1, "＋", text) > 0) return 1;
  // Only a text with neither full-width sign reaches the number, and a value of exactly 0 gives
  // index 0.
  const double value = TKstring::StrToFloatEx(text);
  return value > 0 ? 1 : value < 0 ? 2 : 0;
}

}  // namespace

std::string DesignOverSideText(TPrfOrigin& plugin, int32_t item, const TKikakuTexts& texts, int32_t side) {
  // All four must hold: the item prints the word, the lower text is not blank, the upper text is
  // blank and the raw lower value is zero; then Lower gives SekOvrMoji and Upper gives "". Any
  // upper text or a nonzero lower value leaves both texts as read.
  const bool designOver = plugin.UsesSekOvrText(item) && !IsBlank(texts.LowerText) && IsBlank(texts.UpperText) &&
                          IsZeroValueText(texts.LowerRaw);
  if (side == YekSide::Lower) return designOver ? plugin.SekOvrMoji() : texts.LowerText;
  return designOver ? std::string() : texts.UpperText;
}

std::string KikakuLimitText(TPrfOrigin& plugin, int32_t item, int32_t point, int32_t side, int32_t kind,
                            int32_t last) {
  // Both sides are read for the points from point to last and one is picked, so each side's call
  // reads them again.
  return DesignOverSideText(plugin, item, ReadKikakuTexts(plugin, item, point, last, kind), side);
}

std::string ConditionKikakuLimitText(TPrfOrigin& plugin, int32_t item, int32_t condition, int32_t side,
                                     int32_t kind) {
  // The condition's four texts pass through the same design-over rule as a range of points.
  const TKikakuTexts texts{plugin.GetConditionKikakuText(item, condition, kind, YekSide::Lower),
                           plugin.GetConditionKikakuText(item, condition, kind, YekSide::Upper),
                           plugin.GetConditionKikakuRaw(item, condition, kind, YekSide::Lower),
                           plugin.GetConditionKikakuRaw(item, condition, kind, YekSide::Upper)};
  return DesignOverSideText(plugin, item, texts, side);
}

std::string MeasuredValueText(TPrfOrigin& plugin, int32_t item, std::string_view designRaw,
                              std::string_view differenceRaw) {
  return MeasuredFromDifferenceText(plugin, item, designRaw, differenceRaw);
}

void SetValueColour(TPrfOrigin& plugin, int32_t kind, std::string_view text) {
  // A kind outside 0 to 4 returns without touching the canvas, so the previous text colour stays.
  if (kind < 0 || kind >= static_cast<int32_t>(std::size(kValueColourNames))) return;
  // Only kinds 3 and 4 look at the sign; the others use column 0, and their three names are equal
  // anyway.
  const int sign = kind >= ValueColourKind::Difference ? SignIndex(text) : 0;
  plugin.DrawCanvas->SetTextColor(plugin.TitleColor(kValueColourNames[kind][sign]), kNoColor);
}

// x, y, width and flags go as one array, flags carried as a double; only the Y of the drawn size
// is returned.
double DrawTextAt(TExtCanvas& canvas, double x, double y, double width, int32_t flags, const std::string& text) {
  const double values[] = {x, y, width, static_cast<double>(flags)};
  TDblPoint size;
  canvas.TextOut(values, text, size);
  return size.Y;
}

// The text is moved into the caption and stays there after drawing.
void DrawCaptionAt(lqn2000::TDrawTitle& caption, std::string text, double x, double y, double width, int32_t flags) {
  caption.Text = std::move(text);
  const double values[] = {x, y, width, static_cast<double>(flags)};
  caption.Draw(values);
}

// The old size is saved before it is overwritten, for the destructor to restore.
TCaptionSize::TCaptionSize(lqn2000::TDrawTitle& caption, double size) : caption_(caption), size_(caption.Size) {
  caption_.Size = size;
}

// When cut is false the size is set to itself, so nothing changes, yet the destructor still
// restores it.
TCaptionSize::TCaptionSize(lqn2000::TDrawTitle& caption, bool cut, double size)
    : TCaptionSize(caption, cut ? size : caption.Size) {}

TCaptionSize::~TCaptionSize() { caption_.Size = size_; }

bool TCaptionSize::AboveRow(const lqn2000::TDrawTitle& caption, double pitch) {
  return caption.Size > 10 && caption.Size > pitch * 10;
}

void DrawBlankMark(TPrfOrigin& plugin, const std::string& blank, int32_t mode, double x, double y, double width,
                   int32_t flags, double lineY) {
  TExtCanvas& canvas = *plugin.DrawCanvas;
  if (mode == 1) {
    canvas.SetPen(0, 1, kDashSolid, 4);
    // The line stops 1.5 short of each end: x 10 and width 20 draw from 11.5 to 28.5.
    canvas.Line(x + 1.5, lineY, x + width - 1.5, lineY);
  } else if (mode == 2) {
    // The height DrawTextAt returns is dropped.
    DrawTextAt(canvas, x, y, width, flags, blank);
  }
}

void DrawTitleOrBlank(TPrfOrigin& plugin, std::span<const double> values, lqn2000::TDrawTitle& title, double lineY,
                      int32_t blankMode, const std::string& blank) {
  // Only x and y are required; width and flags are optional.
  rtl::Assert(values.size() >= 2, "A cell without its place");
  if (!IsBlank(title.Text)) {
    title.Draw(values);
    return;
  }
  const double x = values[0];
  // A missing or negative width becomes 0, which the drawing takes as no box.
  const double width = values.size() >= 3 && values[2] >= 0 ? values[2] : 0;
  if (blankMode == 1) {
    DrawBlankMark(plugin, blank, blankMode, x, values[1], width, 0, lineY);
  } else if (blankMode == 2) {
    // Mode 2 draws in black and leaves blank as the title's text after the call.
    plugin.DrawCanvas->SetTextColor(0, kNoColor);
    title.Text = blank;
    title.Draw(values);
  }
}

bool GrpLineCalMode(TPrfOrigin& plugin) { return GrpLineSwitch(plugin, "CalMode", false); }

bool GrpLineHugouOn(TPrfOrigin& plugin) { return GrpLineSwitch(plugin, "HugouOn", false); }

bool GrpLineKasouOn(TPrfOrigin& plugin) { return GrpLineSwitch(plugin, "KasouOn", false); }

bool KikakuLineOn(TPrfOrigin& plugin, int32_t kind) {
  // Only the control kind reads "KijOn"; every other kind reads "KikOn".
  return GrpLineSwitch(plugin, kind == YekKikakuKind::Control ? "KijOn" : "KikOn", true);
}

bool FreeLineSideOn(TPrfOrigin& plugin, int32_t side, int32_t n) {
  // Side 0 reads "DnFlg" and any other side "UpFlg"; the default is on, while ReadFreeLine reads
  // the same keys with the default off.
  return GrpLineSwitch(plugin, IndexedKey(side == 0 ? "DnFlg" : "UpFlg", n), true);
}

bool ReadFreeLine(TPrfOrigin& plugin, bool upper, int32_t n, int32_t& percent) {
  const std::string key = IndexedKey(upper ? "UpData" : "DnData", n);
  const TExtIniFile& ini = *plugin.PluginIni;
  // A present key is parsed even when its value is empty.
  percent = ini.ValueExists(kGrpLine, key) ? TKstring::StrToIntEx(ini.ReadString(kGrpLine, key, ""))
                                           : FreeLinePercentWhenMissing(n);
  return GrpLineSwitch(plugin, IndexedKey(upper ? "UpFlg" : "DnFlg", n), false);
}

TFreeLineState ReadGrpLineFreeLines(TPrfOrigin& plugin) {
  TFreeLineState state;
  for (int32_t n = 0; n < 3; ++n) {
    // With both keys missing, each side defaults to on, so the line counts as on.
    state.On[n] = FreeLineSideOn(plugin, 0, n) || FreeLineSideOn(plugin, 1, n);
    // Only the lower percentage is kept; ReadFreeLine's returned flag is dropped because On
    // already came from FreeLineSideOn.
    ReadFreeLine(plugin, false, n, state.Percent[n]);
  }
  // With both keys missing, both switches default to on, so BandsExist is true.
  state.BandsExist = KikakuLineOn(plugin, YekKikakuKind::Standard) || KikakuLineOn(plugin, YekKikakuKind::Control);
  return state;
}

void FreeLineText(TPrfOrigin& plugin, int32_t percent, const std::string& thisRaw, const std::string& otherRaw,
                  int32_t item, std::string& text, double& value) {
  // The three switches are read anew on each call and passed as one style.
  const TFreeLineStyle style{GrpLineKasouOn(plugin), GrpLineCalMode(plugin), GrpLineHugouOn(plugin)};
  // FreeLineValueText takes value before text, the reverse of this function's parameter order.
  FreeLineValueText(plugin, percent, item, thisRaw, otherRaw, style, value, text);
}
