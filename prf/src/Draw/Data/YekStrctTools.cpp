#include "prf/src/Draw/Data/YekStrctTools.h"

#include "lib/drawing/ExtMath.h"
#include "lib/foundation/ExtString.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Draw/Data/DblNul.h"
#include "prf/src/Tools_YekWin/AngleText.h"
#include "prf/src/Tools_YekWin/YekData.h"

namespace {

// Value types of the host's items: 0 plain numbers, 3 gradients, 1, 2, 4
// and 5 angles, of which 5 prints as a plain number here.
constexpr int32_t kPlain = 0;
constexpr int32_t kGradient = 3;
constexpr int32_t kLastLimitedType = 4;

constexpr size_t kPlainMeasuredBytes = 11;
constexpr size_t kOtherMeasuredBytes = 13;
constexpr size_t kDifferenceBytes = 9;

bool IsAngle(int32_t type) { return type == 1 || type == 2 || type == 4; }

bool IsBlank(std::string_view text) { return rtl::Trim(text).empty(); }

std::string FormatNumber(double value, const std::string& format) {
  TDblNul number;
  number.SetValue(value);
  return number.FormatValue(format);
}

// The measured value in the item's value format; empty when there is none.
std::string MeasuredNumberText(TYekData& data, int32_t item, std::string_view designText,
                               std::string_view differenceText) {
  if (IsBlank(designText) || IsBlank(differenceText)) return {};
  TKmkDatCls& cursor = data.Items(item);
  const double design = TKstring::StrToFloatEx(designText);
  double difference = TKstring::StrToFloatEx(differenceText);
  if (cursor.DifferenceFlags() & 1) difference = -difference;
  // A factor of 0 has no measured value to give back.
  const double factor = cursor.DifferenceFactor();
  if (factor == 0) return {};
  const double measured = RoundToDigits(cursor.MeasuredDecimals(), difference / factor + design);
  return FormatNumber(measured, cursor.ValueFormat());
}

std::string LimitMeasured(std::string text, int32_t type) {
  if (type == kPlain && text.size() > kPlainMeasuredBytes) return {};
  if (type > kPlain && type <= kLastLimitedType && text.size() > kOtherMeasuredBytes) return {};
  return text;
}

}  // namespace

std::string MeasuredFromDifferenceText(TYekData& data, int32_t item, std::string_view designText,
                                       std::string_view differenceText) {
  std::string text = MeasuredNumberText(data, item, designText, differenceText);
  if (text.empty()) return text;
  const int32_t type = data.ItemValueType(item);
  if (IsAngle(type))
    text = AngleToText(text, type).Combined;
  else if (type == kGradient)
    text = data.FormatGradientStat(item, YekValueKind::Measured, "1:" + text);
  return LimitMeasured(text, type);
}

std::string MeasuredFromDifferencePlain(TYekData& data, int32_t item, std::string_view designText,
                                        std::string_view differenceText) {
  std::string text = MeasuredNumberText(data, item, designText, differenceText);
  if (text.empty()) return text;
  return LimitMeasured(text, data.ItemValueType(item));
}

std::string DifferenceFromValuesText(TYekData& data, int32_t item, std::string_view designText,
                                     std::string_view measuredText) {
  if (IsBlank(designText) || IsBlank(measuredText)) return {};
  TKmkDatCls& cursor = data.Items(item);
  const double design = TKstring::StrToFloatEx(designText);
  const double measured = TKstring::StrToFloatEx(measuredText);
  const double factor = cursor.DifferenceFactor();
  const double difference =
      (cursor.DifferenceFlags() & 1) ? factor * (design - measured) : factor * (measured - design);
  std::string text = FormatNumber(RoundToDigits(cursor.DifferenceDecimals(), difference), cursor.DifferenceFormat());
  const int32_t type = data.ItemValueType(item);
  if (IsAngle(type)) text = AngleToSignedText(text, type).Combined;
  if (type >= kPlain && type <= kLastLimitedType && text.size() > kDifferenceBytes) return {};
  return text;
}
