/*
 * Turns the tolerance and difference texts that TYekData gives into the cells the forms print.
 * ReadKikakuTexts fetches the display and raw texts of both sides. The raw texts decide signs,
 * zero and symmetry, while the display texts are what is shown. GetKikakuSideText chains the
 * choices: the design-over test, then the item's free text, then FormatSignedDifference.
 */
#include "prf/src/PrtParts/YekDrawTools.h"

#include <algorithm>
#include <cmath>

#include "lib/foundation/ExtString.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"

namespace {

bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

bool IsBlank(std::string_view text) { return rtl::Trim(text).empty(); }

// The text without its leading sign character, if it has one.
std::string_view WithoutSign(std::string_view text) {
  // Only one leading sign is dropped, ASCII or fullwidth, so "--1" keeps one "-".
  for (std::string_view sign : {"+", "-", "＋", "－"})
    if (StartsWith(text, sign)) return text.substr(sign.size());
  return text;
}

}  // namespace

double ValueOfText(std::string_view raw) { return rtl::StrToFloatDef(rtl::Trim(raw), 0); }

bool IsZeroValueText(std::string_view raw) {
  double value = 0;
  // Unlike ValueOfText, a text that is not a number is never zero here. A number smaller than
  // 0.5e-10 in size, such as 0.00000000001, counts as zero.
  return rtl::TryStrToFloat(rtl::Trim(raw), value) && std::fabs(value) < 0.5e-10;
}

TKikakuTexts ReadKikakuTexts(TYekData& data, int32_t item, int32_t first, int32_t last, int32_t kind) {
  return {data.GetKikakuText(item, first, last, kind, YekSide::Lower),
          data.GetKikakuText(item, first, last, kind, YekSide::Upper),
          data.GetKikakuRaw(item, first, last, kind, YekSide::Lower),
          data.GetKikakuRaw(item, first, last, kind, YekSide::Upper)};
}

bool IsSekOvrKikaku(TPrfValueSource& source, const TKikakuTexts& texts) {
  return source.SekOvrOn() && !source.SekOvrMoji().empty() && IsBlank(texts.UpperText) &&
         !IsBlank(texts.LowerText) && IsZeroValueText(texts.LowerRaw);
}

std::string FormatSignedDifference(std::string_view text, std::string_view raw, int32_t zeroSign) {
  std::string result = rtl::Trim(text);
  if (result.empty()) return result;
  double value = 0;
  // The sign comes from the raw value, not the display text, and a raw text that does not parse
  // adds no sign. Text "2.0" with raw "-2" gives "－2.0". The ASCII sign is erased first so that it
  // is not doubled.
  if (rtl::TryStrToFloat(rtl::Trim(raw), value)) {
    if (value > 0) {
      if (StartsWith(result, "+")) result.erase(0, 1);
      result = "＋" + result;
    } else if (value < 0) {
      if (StartsWith(result, "-")) result.erase(0, 1);
      result = "－" + result;
    } else if (zeroSign & 1) {
      result = "±" + result;
    }
  }
  return rtl::Format("%7s", {result});
}

std::string FormatSignedValue(const char* format, double value) {
  std::string text = rtl::Trim(rtl::Format(format, {value}));
  // The test reads the formatted text, so a value that rounds to zero in the format gets no "+":
  // 0.004 with "%.2f" gives "0.00".
  if (TKstring::StrToFloatEx(text) > 0) text.insert(0, "+");
  return text;
}

std::string FormatValueText(std::string_view text) {
  const std::string trimmed = rtl::Trim(text);
  if (trimmed.empty()) return trimmed;
  // Only the first "-" becomes fullwidth. The length check uses the trimmed text, so a text over
  // eight characters comes back unpadded.
  const std::string result = ReplaceFirst(trimmed, "-", "－");
  return trimmed.size() <= 8 ? rtl::Format("%8s", {result}) : result;
}

std::string FormatRangeText(std::string_view lower, std::string_view upper) {
  // Example: lower "-1.5" and upper "2" take width 4, giving "-1.5 ～ 2   ".
  const int width = static_cast<int>(std::max(lower.size(), upper.size()));
  return rtl::Format("%*s ～ %-*s", {width, lower, width, upper});
}

std::string FormatPlusMinusText(std::string_view text, bool pad) {
  const std::string trimmed = rtl::Trim(text);
  // A zero text keeps its sign; any other drops one, so "-3" becomes "±3".
  const std::string result = "±" + std::string(IsZeroValueText(trimmed) ? trimmed : WithoutSign(trimmed));
  return pad ? rtl::Format("%7s", {result}) : result;
}

bool IsSymmetricKikaku(std::string_view lowerRaw, std::string_view upperRaw) {
  double lower = 0, upper = 0;
  // Example: "-2" and "2" are symmetric; "-2" and "3" are not. An empty side or one that does not
  // parse gives false.
  return BothKikakuGiven(lowerRaw, upperRaw) && rtl::TryStrToFloat(rtl::Trim(lowerRaw), lower) &&
         rtl::TryStrToFloat(rtl::Trim(upperRaw), upper) && std::fabs(lower + upper) < 0.5e-10;
}

bool BothKikakuGiven(std::string_view a, std::string_view b) { return !a.empty() && !b.empty(); }

std::string PrefixKikakuSign(std::string_view text, int32_t type) {
  switch (type) {
    case 3: return FormatPlusMinusText(text, false);
    case 2: return "＋" + std::string(text);
    case 1: return "－" + std::string(text);
    default: return std::string(text);
  }
}

std::string ReplaceKikakuTitle(TYekData& data, std::string_view text, std::string_view probe) {
  // The order matters: "規格値" is contained in "社内規格値", so the in-house word is tested first. The
  // word is searched for in probe but replaced in text.
  static constexpr const char* kWords[] = {"社内規格値", "管理基準値", "規格値"};
  static constexpr int32_t kKinds[] = {YekKikakuKind::InHouse, YekKikakuKind::Control, YekKikakuKind::Standard};
  for (int i = 0; i < 3; ++i)
    if (PosFrom(1, kWords[i], probe) > 0) return ReplaceAll(text, kWords[i], data.GetKikakuTitle(kKinds[i]));
  return std::string(text);
}

std::string GetKikakuSideText(TPrfValueSource& source, int32_t item, int32_t first, int32_t last, int32_t kind,
                              int32_t side) {
  TYekData& data = source.Data();
  const TKikakuTexts texts = ReadKikakuTexts(data, item, first, last, kind);
  const std::string freeText = data.GetKikakuMoji(item, kind);
  // The design-over word fills the lower side only. Because that case needs a blank upper text,
  // the upper side then comes out empty.
  if (side == YekSide::Lower && IsSekOvrKikaku(source, texts)) return source.SekOvrMoji();
  const bool lower = side == YekSide::Lower;
  const std::string& text = lower ? texts.LowerText : texts.UpperText;
  // The free text is used only when exactly one side is blank. The blank side stays empty, and the
  // other side shows the free text with its line-break forms removed.
  if (source.UsesKikakuMoji(item) && !freeText.empty() && IsBlank(texts.LowerText) != IsBlank(texts.UpperText)) {
    if (IsBlank(text)) return {};
    return ReplaceAll(ReplaceAll(ReplaceAll(freeText, "#13#10", ""), "#$D#$A", ""), "\r\n", "");
  }
  // With zeroSign 0, a zero difference gets no "±".
  return FormatSignedDifference(text, lower ? texts.LowerRaw : texts.UpperRaw, 0);
}

void GetKikakuRawPair(TYekData& data, int32_t item, int32_t first, int32_t last, int32_t kind,
                      std::string& lowerRaw, std::string& upperRaw) {
  lowerRaw = data.GetKikakuRaw(item, first, last, kind, YekSide::Lower);
  upperRaw = data.GetKikakuRaw(item, first, last, kind, YekSide::Upper);
}
