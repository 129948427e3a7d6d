/*
 * Reads the seal-column settings from [Inkan Setting] and draws the column from them.
 * ReadInkanSetting fills a TSealColumnSettings, including each box's texts and its "Def" seal
 * picture. DrawSealColumn takes the column's place and sizes from a list of numbers and its fonts
 * from caption entries. It draws the frame and dividers, then fills the boxes from the rightmost
 * leftward.
 */
#include "plugins/LQN2000/UNDrawInk.h"

#include <algorithm>

#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/ExtStringList.h"
#include "lib/foundation/SettingsNumbers.h"
#include "platform/rtl/Errors.h"
#include "plugins/LQN2000/SealChoice.h"
#include "plugins/LQN2000/ValueTexts.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/Lqn2000/DrawTitle.h"
#include "prf/src/PrfOrigin.h"

namespace {

constexpr const char* kInkanSetting = "Inkan Setting";
constexpr uint8_t kClearBrush = 1;
constexpr uint8_t kPenCopy = 4;
constexpr int32_t kCentred = 0x21;
constexpr int32_t kVerticalCentre = 0x20;
constexpr double kNullFontSize = 8;

// The three quoted texts of a box text.
std::array<std::string, 3> SplitBoxText(const std::string& stored) {
  TKstring tokens;
  tokens.SetText(stored);
  std::array<std::string, 3> lines;
  for (std::string& line : lines) line = tokens.NextQuoted();
  return lines;
}

// Sets the face and size of font entry index (the body falls back to the
// title's entry); gives its text flags.
int32_t SetSealFont(TPrfOrigin& plugin, std::span<const lqn2000::TDrawTitle* const> fonts, size_t index) {
  TExtCanvas& canvas = *plugin.DrawCanvas;
  // An index past the end takes the last entry, so one entry serves both title and body. An empty
  // list, or a null entry, uses the plug-in's title face at kNullFontSize, centred.
  const lqn2000::TDrawTitle* font = fonts.empty() ? nullptr : fonts[std::min(index, fonts.size() - 1)];
  canvas.SetFontName(font ? font->FontName : plugin.TitleFontName);
  canvas.SetFontSize(font ? font->Size : kNullFontSize);
  return font ? font->Align : kCentred;
}

}  // namespace

void ReadInkanSetting(TPrfOrigin& plugin, TSealColumnSettings& settings) {
  TExtStringList list;
  plugin.PluginIni->ReadSectionValues(kInkanSetting, list);
  settings.InkOn = list.ReadBool("InkOn", true);
  // The box count is clamped, so 0 gives 1 and 7 gives 4.
  settings.Num = std::clamp(list.ReadInteger("Num", 3), 1, 4);
  settings.EInkOn = list.ReadBool("EInkOn", false);
  // Both flags read the same key with different defaults, so a missing key turns each bit on. A
  // stored 1 turns on only the second title line.
  settings.TitleLine2 = (list.ReadInteger("EdtVisible", 1) & 1) != 0;
  // Electronic seals turn the body text off; both would print in the box body.
  settings.BodyText = (list.ReadInteger("EdtVisible", 2) & 2) != 0 && !settings.EInkOn;
  settings.SizVisible = list.ReadBool("SizVisible", false);
  settings.Siz = ReadWhole(TNumberKind::Length, {list, "Siz"}, 0);
  for (int k = 0; k < 4; ++k) {
    settings.Texts[static_cast<size_t>(k)] = SplitBoxText(ReadStoredText(list, "Ttl" + std::to_string(k), ""));
    // Each box k loads seal choice "Def" k together with its picture, whether or not electronic
    // seals are on.
    LoadSealMetafile(plugin, "Def", k, settings.Seals[static_cast<size_t>(k)]);
  }
}

void DrawSealColumn(TPrfOrigin& plugin, const TSealColumnSettings& settings, std::span<const double> values,
                    std::span<const lqn2000::TDrawTitle* const> fonts) {
  // Only X and Y are required; every later entry falls back to its default through value.
  rtl::Assert(values.size() >= 2, "A seal column without its place");
  const auto value = [&](size_t i, double def) { return i < values.size() ? values[i] : def; };
  const double x = values[0], y = values[1];
  double bottom = value(2, y + 4);
  const double w = value(3, 6);
  double titleH = value(4, settings.TitleLine2 ? 2 : 1);
  if (settings.SizVisible) {
    // With SizVisible and Siz 2, the bottom moves down by 2 and the title row loses 1, so 2
    // becomes 1.
    bottom += settings.Siz;
    // A large adjustment leaves no title row rather than one above the column.
    titleH = std::max(0.0, titleH - settings.Siz / 2.0);
  }
  if (!settings.InkOn) return;
  TExtCanvas& canvas = *plugin.DrawCanvas;
  const int32_t n = settings.Num;
  // Boxes run leftward from x. For example, n 3 and w 6 at x 50 span 32 to 50.
  const double left = x - n * w;
  // The outer frame uses a 3-wide pen, and the title rule and box dividers use a 1-wide pen.
  canvas.SetPen(0, 3, kDashSolid, kPenCopy);
  canvas.SetBrush(kNoColor, kClearBrush);
  canvas.Rectangle(left, y, x, bottom);
  canvas.SetPen(0, 1, kDashSolid, kPenCopy);
  canvas.Line(left, y + titleH, x, y + titleH);
  for (int32_t i = 1; i < n; ++i) canvas.Line(x - i * w, y, x - i * w, bottom);
  plugin.ResetCanvas();
  // k counts down from 3, so box 3 is rightmost and n 2 shows boxes 3 and 2. Box k starts at x −
  // (4 − k) × w; for example, box 2 with x 50 and w 6 starts at 38.
  for (int32_t k = 3; k >= 4 - n; --k) {
    const auto& lines = settings.Texts[static_cast<size_t>(k)];
    const double l = x - (4 - k) * w;
    const int32_t titleFlags = SetSealFont(plugin, fonts, 0) | kVerticalCentre;
    double lineY = y + titleH / 2;
    if (settings.TitleLine2 && !lines[1].empty()) {
      if (!lines[0].empty()) {
        DrawTextAt(canvas, l + 0.25, y + titleH * 3 / 4, w - 0.5, titleFlags, lines[1]);
        lineY = y + titleH / 4;
      } else {
        DrawTextAt(canvas, l + 0.25, lineY, w - 0.5, titleFlags, lines[1]);
      }
    }
    DrawTextAt(canvas, l + 0.25, lineY, w - 0.5, titleFlags, lines[0]);
    if (settings.BodyText) {
      const int32_t bodyFlags = SetSealFont(plugin, fonts, 1) | kVerticalCentre;
      // The body text is centred between the title rule and the bottom, at (y + titleH + bottom) /
      // 2.
      DrawTextAt(canvas, l + 0.25, y + (bottom - y + titleH) / 2, w - 0.5, bodyFlags, lines[2]);
    }
    // The seal picture fills the box body below the title row.
    if (settings.EInkOn) DrawSealMetafile(plugin, settings.Seals[static_cast<size_t>(k)], l, y + titleH, l + w, bottom);
  }
  plugin.ResetCanvas();
}
