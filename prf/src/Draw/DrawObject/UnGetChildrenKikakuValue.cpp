/*
 * Builds tolerance texts for the keyword values. A column type and four strings are read first,
 * for the whole item or for one survey point, and KikakuText then formats them in one of two
 * layouts. The item variants take everything from GetKikakuTexts, while the point variant reads
 * the strings itself for each column type.
 */
#include "prf/src/Draw/DrawObject/UnGetChildrenKikakuValue.h"

#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/PrtParts/UnGetKikakuValueType.h"
#include "prf/src/PrtParts/YekDrawTools.h"

namespace {

// The line break the text drawing understands inside a text.
constexpr char kLineBreak[] = "#$D#$A";
// After each side of a tolerance given as a percentage of the design value.
constexpr char kPercent[] = "%";

// The column type of a tolerance and its texts: the one text of the types
// SekOvr and Moji in LowerText, both sides of the others.
struct TTypedKikaku {
  int32_t Type = 0;
  TKikakuTexts Texts;
};

// GetKikakuTexts looks over all points at once, fills the four strings in place and returns the
// column type.
TTypedKikaku ItemKikaku(TPrfValueSource& source, int32_t item, int32_t kind) {
  TTypedKikaku kikaku;
  TKikakuTexts& t = kikaku.Texts;
  kikaku.Type =
      GetKikakuTexts(source, item, kind, KikakuRangeMode::AllPoints, t.LowerText, t.UpperText, t.LowerRaw, t.UpperRaw);
  return kikaku;
}

TTypedKikaku PointKikaku(TPrfValueSource& source, int32_t item, int32_t point, int32_t kind) {
  TYekData& data = source.Data();
  // The texts start empty and only the fields the type needs are filled, so SekOvr and Moji leave
  // the upper and raw strings empty.
  TTypedKikaku kikaku{GetPointKikakuValueType(source, item, kind, point), {}};
  switch (kikaku.Type) {
    case KikakuValueType::SekOvr:
      kikaku.Texts.LowerText = source.SekOvrMoji();
      break;
    case KikakuValueType::Moji:
      kikaku.Texts.LowerText = data.GetKikakuMoji(item, kind);
      break;
    case KikakuValueType::Range:
      kikaku.Texts = ReadKikakuTexts(data, item, point, point, kind);
      break;
    case KikakuValueType::Condition: {
      // The condition that applies at this point selects the condition texts and raws of both
      // sides.
      const int32_t condition = data.ConditionIndex(item, point);
      kikaku.Texts = {data.GetConditionKikakuText(item, condition, kind, YekSide::Lower),
                      data.GetConditionKikakuText(item, condition, kind, YekSide::Upper),
                      data.GetConditionKikakuRaw(item, condition, kind, YekSide::Lower),
                      data.GetConditionKikakuRaw(item, condition, kind, YekSide::Upper)};
      break;
    }
    default:
      throw rtl::EAssertionFailed(kUnknownKikakuTypeMessage);
  }
  return kikaku;
}

enum class TSidesLayout { OneLine, UpperOverLower };

std::string KikakuText(const TTypedKikaku& kikaku, TSidesLayout layout) {
  const TKikakuTexts& t = kikaku.Texts;
  if (kikaku.Type == KikakuValueType::SekOvr || kikaku.Type == KikakuValueType::Moji) return rtl::Trim(t.LowerText);
  const bool percent = kikaku.Type == KikakuValueType::Condition;
  // Symmetry is judged on the trimmed raw sides. The plus-minus text then carries the lower side's
  // value, and a percentage condition gets "%" only in the one-line layout.
  if (IsSymmetricKikaku(rtl::Trim(t.LowerRaw), rtl::Trim(t.UpperRaw))) {
    const std::string text = FormatPlusMinusText(t.LowerText, false);
    return percent && layout == TSidesLayout::OneLine ? text + kPercent : text;
  }
  std::string lower = rtl::Trim(FormatSignedDifference(t.LowerText, t.LowerRaw, 0));
  std::string upper = rtl::Trim(FormatSignedDifference(t.UpperText, t.UpperRaw, 0));
  // A side counts as missing when its signed text trims to empty, and a single remaining side is
  // returned with no separator.
  const bool both = !lower.empty() && !upper.empty();
  if (layout == TSidesLayout::OneLine) {
    const std::string text = both ? lower + " " + upper : lower + upper;
    // Example: a percentage condition whose signed sides are "-5" and "+10" gives "-5 +10%" in one
    // line, and "+10%#$D#$A-5%" in the two-line layout below.
    return percent && !text.empty() ? text + kPercent : text;
  }
  if (percent) {
    if (!lower.empty()) lower += kPercent;
    if (!upper.empty()) upper += kPercent;
  }
  return both ? upper + kLineBreak + lower : upper + lower;
}

}  // namespace

std::string GetChildrenKikakuValueSpace(TPrfValueSource& source, int32_t item, int32_t kind) {
  return KikakuText(ItemKikaku(source, item, kind), TSidesLayout::OneLine);
}

std::string GetChildrenKikakuValueCr(TPrfValueSource& source, int32_t item, int32_t kind) {
  return KikakuText(ItemKikaku(source, item, kind), TSidesLayout::UpperOverLower);
}

std::string GetChildrenKikakuValueCrPoint(TPrfValueSource& source, int32_t item, int32_t point, int32_t kind) {
  return KikakuText(PointKikaku(source, item, point, kind), TSidesLayout::UpperOverLower);
}
