/*
 * Reads the free-line settings from [Nini Attribute] of the plug-in settings file and turns a
 * tolerance into a free line's value and label. Switches go through ReadSwitch, which applies the
 * caller's default only when the key is absent and otherwise parses the text with
 * FreeLineSwitchOn. Missing percentages fall back to FreeLinePercentWhenMissing. GetNiniLineText
 * reads the three style switches and leaves the computation to FreeLineValueText, which needs only
 * the host data.
 */
#include "prf/src/PrtParts/UNDrawLine.h"

#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/PrtParts/YekDrawTools.h"

namespace {

constexpr const char* kSection = "Nini Attribute";

// The number is appended to the name, so "UpFlg" and 2 give "UpFlg2".
std::string Key(const char* name, int32_t n) { return name + rtl::IntToStr(n); }

// A switch; the default when the key is missing.
bool ReadSwitch(TPrfValueSource& source, const std::string& key, bool def) {
  const TExtIniFile& ini = source.PluginSettings();
  // The existence check lets a missing key keep a default of true, which FreeLineSwitchOn would
  // turn off when given an empty text.
  if (!ini.ValueExists(kSection, key)) return def;
  return FreeLineSwitchOn(ini.ReadString(kSection, key, ""));
}

}  // namespace

bool FreeLineSwitchOn(std::string_view value) {
  int32_t number = 0;
  return rtl::SameText(rtl::Trim(value), "True") || (rtl::TryStrToInt(value, number) && number != 0);
}

int32_t FreeLinePercentWhenMissing(int32_t n) {
  constexpr int32_t kPercents[] = {80, 50, 20};
  // Any n outside 0 to 2 falls back to the first line's 80.
  return n >= 0 && n < 3 ? kPercents[n] : kPercents[0];
}

bool TUNDrawLine::ReadNiniLine(TPrfValueSource& source, bool upper, int32_t& percent, int32_t n) {
  percent = NiniLinePercent(source, upper, n);
  return NiniLineOn(source, upper, n);
}

bool TUNDrawLine::NiniLineOn(TPrfValueSource& source, bool upper, int32_t n) {
  return ReadSwitch(source, Key(upper ? "UpFlg" : "DnFlg", n), false);
}

int32_t TUNDrawLine::NiniLinePercent(TPrfValueSource& source, bool upper, int32_t n) {
  return source.PluginSettings().ReadInteger(kSection, Key(upper ? "UpData" : "DnData", n),
                                             FreeLinePercentWhenMissing(n));
}

bool TUNDrawLine::NiniKikakuOn(TPrfValueSource& source, int32_t n) {
  // Tolerance kinds count from 1 but the keys count from 0, so kind 1 reads "NiniKikaku0".
  return ReadSwitch(source, Key("NiniKikaku", n - 1), kNiniKikakuWhenMissing);
}

bool TUNDrawLine::NiniHugouOn(TPrfValueSource& source) { return ReadSwitch(source, "HugouOn", false); }

bool TUNDrawLine::NiniCalMode(TPrfValueSource& source) { return ReadSwitch(source, "CalMode", false); }

bool TUNDrawLine::NiniKasouOn(TPrfValueSource& source) { return ReadSwitch(source, "KasouOn", false); }

void TUNDrawLine::GetNiniLineText(TPrfValueSource& source, int32_t percent, int32_t item, const std::string& upperRaw,
                                  const std::string& lowerRaw, double& value, std::string& text) {
  const TFreeLineStyle style{NiniKasouOn(source), NiniCalMode(source), NiniHugouOn(source)};
  FreeLineValueText(source.Data(), percent, item, upperRaw, lowerRaw, style, value, text);
}

void FreeLineValueText(TYekData& data, int32_t percent, int32_t item, const std::string& sideRaw,
                       const std::string& otherRaw, const TFreeLineStyle& style, double& value, std::string& text) {
  value = 0;
  text.clear();
  const bool hasSide = !rtl::Trim(sideRaw).empty();
  const bool hasOther = style.Kasou && !rtl::Trim(otherRaw).empty();
  if (!hasSide && !hasOther) return;
  // Without its own side the line mirrors the other side: at 50 % with only otherRaw, reading as
  // 2, and Kasou on, the base is -2 and the value -1.
  const double base = hasSide ? ValueOfText(sideRaw) : -ValueOfText(otherRaw);
  value = percent / 100.0 * base;
  if (value == 0) return;
  if (style.CalMode) {
    text = FormatSignedDifference(data.FormatDifferenceEx(item, 1, value), data.FormatDifferenceExRaw(item, 1, value),
                                  0);
    return;
  }
  const std::string sign = style.Hugou ? (base > 0 ? "＋" : "－") : "";
  // For example, 80 % with Hugou and a positive base gives "＋80％", padded on the left by %7s.
  // Without Hugou the sign is empty.
  text = rtl::Format("%7s", {sign + rtl::Format("%d％", {percent})});
}
