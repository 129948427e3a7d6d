/*
 * Decides how an item's tolerance of a kind is shown and fetches its texts. A range mode picks the
 * survey points for each side: all points, the first point with a design value under the most
 * frequent condition, or each side's first point with the widest tolerance. GetKikakuValueType
 * tests, in order, the design-over word, the free tolerance text and the per-condition texts, and
 * falls back to the plain range. GetKikakuTexts then fills the texts for the type it returns.
 * Unknown modes and types raise EAssertionFailed with kUnknownKikakuTypeMessage.
 */
#include "prf/src/PrtParts/UnGetKikakuValueType.h"

#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/PrtParts/UNSoukatsuTools.h"
#include "prf/src/PrtParts/YekDrawTools.h"

const char* const kUnknownKikakuTypeMessage = "未対応の許容範囲に表示する値の表示タイプです。";

namespace {

// The four tolerance texts, each side over its own range.
TKikakuTexts ReadSides(TYekData& data, int32_t item, int32_t kind, int32_t firstLower, int32_t lastLower,
                       int32_t firstUpper, int32_t lastUpper) {
  // Lower and upper are read over separate ranges because the widest-point mode may pick a
  // different point for each side.
  return {data.GetKikakuText(item, firstLower, lastLower, kind, YekSide::Lower),
          data.GetKikakuText(item, firstUpper, lastUpper, kind, YekSide::Upper),
          data.GetKikakuRaw(item, firstLower, lastLower, kind, YekSide::Lower),
          data.GetKikakuRaw(item, firstUpper, lastUpper, kind, YekSide::Upper)};
}

TKikakuTexts ReadModeSides(TYekData& data, int32_t item, int32_t kind, int32_t mode) {
  int32_t firstLower = 0, lastLower = 0, firstUpper = 0, lastUpper = 0;
  KikakuPointRange(data, mode, item, kind, firstLower, lastLower, firstUpper, lastUpper);
  return ReadSides(data, item, kind, firstLower, lastLower, firstUpper, lastUpper);
}

// A lower tolerance of 0 without an upper one, for an item marked for the design-over word.
bool ShowsSekOvr(TPrfValueSource& source, const TKikakuTexts& texts) {
  // Needs a non-blank lower text whose raw value is zero, a blank upper text and a non-empty
  // design-over word.
  return !rtl::Trim(texts.LowerText).empty() && rtl::Trim(texts.UpperText).empty() &&
         IsZeroValueText(texts.LowerRaw) && !source.SekOvrMoji().empty();
}

bool ShowsMoji(TPrfValueSource& source, int32_t item, int32_t kind) {
  return source.UsesKikakuMoji(item) && !source.Data().GetKikakuMoji(item, kind).empty();
}

}  // namespace

bool IsPercentCondition(TYekData& data, int32_t item, int32_t condition) {
  // Only the lowest bit of the condition's flags is tested.
  return (data.Items(item).Condition(condition).GetFlags() & 1) != 0;
}

int32_t GetKikakuValueType(TPrfValueSource& source, int32_t item, int32_t kind, int32_t mode) {
  TYekData& data = source.Data();
  // The design-over test runs only for items that UsesSekOvrText allows, and it reads the texts
  // over the mode's points.
  if (source.UsesSekOvrText(item) && ShowsSekOvr(source, ReadModeSides(data, item, kind, mode)))
    return KikakuValueType::SekOvr;
  if (ShowsMoji(source, item, kind)) return KikakuValueType::Moji;
  // Condition texts need the percent setting, and both sides' conditions, chosen by mode, must
  // pass IsPercentCondition; if either side fails, the type is Range.
  if (source.IsKikakuPercent() &&
      IsPercentCondition(data, item, KikakuConditionIndex(data, item, kind, YekSide::Lower, mode)) &&
      IsPercentCondition(data, item, KikakuConditionIndex(data, item, kind, YekSide::Upper, mode)))
    return KikakuValueType::Condition;
  return KikakuValueType::Range;
}

int32_t GetPointKikakuValueType(TPrfValueSource& source, int32_t item, int32_t kind, int32_t point) {
  TYekData& data = source.Data();
  // The same order as GetKikakuValueType, but at the one point, with that point's condition used
  // for both sides.
  if (source.UsesSekOvrText(item) && ShowsSekOvr(source, ReadKikakuTexts(data, item, point, point, kind)))
    return KikakuValueType::SekOvr;
  if (ShowsMoji(source, item, kind)) return KikakuValueType::Moji;
  if (source.IsKikakuPercent() && IsPercentCondition(data, item, data.ConditionIndex(item, point)))
    return KikakuValueType::Condition;
  return KikakuValueType::Range;
}

int32_t GetKikakuTexts(TPrfValueSource& source, int32_t item, int32_t kind, int32_t mode, std::string& lowerText,
                       std::string& upperText, std::string& lowerRaw, std::string& upperRaw) {
  TYekData& data = source.Data();
  const int32_t type = GetKikakuValueType(source, item, kind, mode);
  switch (type) {
    // The word or free text goes to lowerText alone: upperText is cleared, and the raw outputs are
    // left as the caller passed them.
    case KikakuValueType::SekOvr:
      lowerText = source.SekOvrMoji();
      upperText.clear();
      break;
    case KikakuValueType::Moji:
      lowerText = data.GetKikakuMoji(item, kind);
      upperText.clear();
      break;
    case KikakuValueType::Range: {
      const TKikakuTexts texts = ReadModeSides(data, item, kind, mode);
      lowerText = texts.LowerText;
      upperText = texts.UpperText;
      lowerRaw = texts.LowerRaw;
      upperRaw = texts.UpperRaw;
      break;
    }
    // The texts come from the conditions' own tolerances, not from survey points.
    case KikakuValueType::Condition: {
      const int32_t lower = KikakuConditionIndex(data, item, kind, YekSide::Lower, mode);
      const int32_t upper = KikakuConditionIndex(data, item, kind, YekSide::Upper, mode);
      lowerText = data.GetConditionKikakuText(item, lower, kind, YekSide::Lower);
      upperText = data.GetConditionKikakuText(item, upper, kind, YekSide::Upper);
      lowerRaw = data.GetConditionKikakuRaw(item, lower, kind, YekSide::Lower);
      upperRaw = data.GetConditionKikakuRaw(item, upper, kind, YekSide::Upper);
      break;
    }
    default:
      throw rtl::EAssertionFailed(kUnknownKikakuTypeMessage);
  }
  return type;
}

void KikakuPointRange(TYekData& data, int32_t mode, int32_t item, int32_t kind, int32_t& firstLower,
                      int32_t& lastLower, int32_t& firstUpper, int32_t& lastUpper) {
  switch (mode) {
    case KikakuRangeMode::AllPoints:
      firstLower = firstUpper = 1;
      lastLower = lastUpper = data.PointCount();
      break;
    case KikakuRangeMode::FrequentPoint:
      // Both sides share one point. When no point under the most frequent condition has a design
      // value, FirstPointOfCondition gives the point count plus 1.
      firstLower = lastLower = firstUpper = lastUpper =
          FirstPointOfCondition(data, item, MostFrequentCondition(data, item));
      break;
    case KikakuRangeMode::WidestPoint:
      // Each side takes its own first widest point, or point 1 when no point matches.
      firstLower = lastLower = FirstPointOfWidestKikaku(data, item, kind, YekSide::Lower);
      firstUpper = lastUpper = FirstPointOfWidestKikaku(data, item, kind, YekSide::Upper);
      break;
    default:
      throw rtl::EAssertionFailed(kUnknownKikakuTypeMessage);
  }
}

void KikakuSideRange(TYekData& data, int32_t item, int32_t kind, int32_t& lowerStart, int32_t& upperStart) {
  int32_t lastLower = 0, lastUpper = 0;
  // Only the starts are wanted; in this mode each end equals its start.
  KikakuPointRange(data, KikakuRangeMode::WidestPoint, item, kind, lowerStart, lastLower, upperStart, lastUpper);
}

void MostFrequentConditionPoint(TYekData& data, int32_t item, int32_t& lowerStart, int32_t& upperStart) {
  int32_t lastLower = 0, lastUpper = 0;
  // Kind 0 is passed because the frequent-point mode does not use the kind.
  KikakuPointRange(data, KikakuRangeMode::FrequentPoint, item, 0, lowerStart, lastLower, upperStart, lastUpper);
}

int32_t KikakuConditionIndex(TYekData& data, int32_t item, int32_t kind, int32_t side, int32_t mode) {
  // All points gives the condition of point 1. Frequent gives the most frequent condition, which
  // is kept per item for the open data. Widest gives the condition of the side's first widest
  // point, or 0 when there is none.
  if (mode == KikakuRangeMode::AllPoints) return data.ConditionIndex(item, 1);
  if (mode == KikakuRangeMode::FrequentPoint) return MostFrequentCondition(data, item);
  int32_t conditions[2] = {0, 0};
  KikakuConditionRange(data, item, kind, conditions);
  return side == YekSide::Upper ? conditions[1] : conditions[0];
}
