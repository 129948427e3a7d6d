/*
 * Builds, for every item of the plug-in, the tolerance entries of kinds 1 and 2 that a table
 * lists. With the PerCondition flag each item gets one entry per condition; otherwise it gets one
 * entry, read from the most frequent condition's first point, the widest sides over all points, or
 * the range over all points. Build clears the lists first, so maxConditions_ and hasPercent_
 * describe only the latest build. After filling an item it aligns the bounds and sides of that
 * item's entries with one another. GetKmk and GetJkn grow their lists on demand, which is how the
 * builders create entries.
 */
#include "plugins/LQN2000/JknAllKmk.h"

#include <algorithm>

#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "plugins/LQN2000/ValueTexts.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UNSoukatsuTools.h"
#include "prf/src/PrtParts/YekDrawTools.h"

namespace lqn2000 {

namespace {

constexpr int32_t kKinds = 2;

// The bounds of all entries are aligned together, then each kind's sides are aligned across the
// entries separately.
void AlignEntries(TJknOneKmk& kmk) {
  std::vector<std::array<std::string, 2>*> bounds;
  for (int e = 0; e < kmk.Count(); ++e) bounds.push_back(&kmk.GetJkn(e).Bounds);
  AlignBounds(bounds);
  for (int32_t v = 1; v <= kKinds; ++v) {
    std::vector<TMaxMin*> kinds;
    for (int e = 0; e < kmk.Count(); ++e) kinds.push_back(&kmk.GetJkn(e).Kind(v));
    AlignSides(kinds);
  }
}

void MarkPercent(TMaxMin& kind) {
  kind.Prefix = kPercentPrefix;
  kind.Mark = kPercentMark;
}

// Both sides of the kind, each side's widest over all points (request 130),
// the design-over word in place of a zero lower side alone.
TKikakuTexts WidestTexts(TPrfOrigin& plugin, int32_t item, int32_t kind) {
  const int32_t points = plugin.PointCount();
  TKikakuTexts texts{plugin.GetKikakuRangeText(item, 1, points, kind, YekSide::Lower),
                     plugin.GetKikakuRangeText(item, 1, points, kind, YekSide::Upper),
                     plugin.GetKikakuRangeRaw(item, 1, points, kind, YekSide::Lower),
                     plugin.GetKikakuRangeRaw(item, 1, points, kind, YekSide::Upper)};
  // The lower side is kept in a local so that both DesignOverSideText calls see the unchanged
  // texts; assigning LowerText first would feed the new lower text into the upper side's call.
  const std::string lower = DesignOverSideText(plugin, item, texts, YekSide::Lower);
  texts.UpperText = DesignOverSideText(plugin, item, texts, YekSide::Upper);
  texts.LowerText = lower;
  return texts;
}

// Both sides of the kind under one condition (request 136).
TKikakuTexts ConditionTexts(TPrfOrigin& plugin, int32_t item, const int32_t (&conditions)[2], int32_t kind) {
  TKikakuTexts texts;
  texts.LowerText = ConditionKikakuLimitText(plugin, item, conditions[0], YekSide::Lower, kind);
  texts.UpperText = ConditionKikakuLimitText(plugin, item, conditions[1], YekSide::Upper, kind);
  texts.LowerRaw = plugin.GetConditionKikakuRaw(item, conditions[0], kind, YekSide::Lower);
  texts.UpperRaw = plugin.GetConditionKikakuRaw(item, conditions[1], kind, YekSide::Upper);
  return texts;
}

// Both sides of the kind over the points first to last, texts by the
// fixed-layout tolerance routine and numbers from request 129.
TKikakuTexts RangeTexts(TPrfOrigin& plugin, int32_t item, int32_t first, int32_t last, int32_t kind) {
  return {KikakuLimitText(plugin, item, first, YekSide::Lower, kind, last),
          KikakuLimitText(plugin, item, first, YekSide::Upper, kind, last),
          plugin.GetKikakuRaw(item, first, last, kind, YekSide::Lower),
          plugin.GetKikakuRaw(item, first, last, kind, YekSide::Upper)};
}

}  // namespace

// Percent is set when calKKJ is positive or allJkn is true, and PerCondition only with allJkn;
// FirstPoint is always set. For example, calKKJ 0 and allJkn false give FirstPoint alone.
int32_t TableListFlags(int32_t calKKJ, bool allJkn) {
  return (calKKJ > 0 || allJkn ? JknFlags::Percent : 0) | (allJkn ? JknFlags::PerCondition : 0) |
         JknFlags::FirstPoint;
}

// Kind 1 maps to index 0 and kind 2 to index 1; any other kind fails the assertion.
TMaxMin& TJKN::Kind(int32_t kind) {
  rtl::Assert(kind >= 1 && kind <= kKinds, "Tolerance kind out of range (" + std::to_string(kind) + ")");
  return Kinds[static_cast<size_t>(kind - 1)];
}

const TMaxMin& TJKN::Kind(int32_t kind) const { return const_cast<TJKN&>(*this).Kind(kind); }

// Missing entries are appended as defaults up to index j. For example, Count 0 and j 2 leave three
// entries and return the third.
TJKN& TJknOneKmk::GetJkn(int j) {
  rtl::Assert(j >= 0, "List index out of bounds (" + std::to_string(j) + ")");
  while (Count() <= j) entries_.push_back(std::make_unique<TJKN>());
  return *entries_[static_cast<size_t>(j)];
}

// Only the first source.Count() entries are overwritten; entries beyond that count are kept.
void TJknOneKmk::Assign(const TJknOneKmk& source) {
  for (int i = 0; i < source.Count(); ++i) GetJkn(i) = *source.entries_[static_cast<size_t>(i)];
}

TJknOneKmk& TJknAllKmk::GetKmk(int i) {
  rtl::Assert(i >= 0, "List index out of bounds (" + std::to_string(i) + ")");
  while (Count() <= i) items_.push_back(std::make_unique<TJknOneKmk>());
  return *items_[static_cast<size_t>(i)];
}

void TJknAllKmk::Build(TPrfOrigin& plugin, const TJknBuildOptions& options) {
  // Item r is stored at list index r - 1. maxConditions_ starts at 1 even for items without
  // conditions.
  items_.clear();
  maxConditions_ = 1;
  hasPercent_ = false;
  const int32_t items = plugin.ItemCount();
  for (int32_t r = 1; r <= items; ++r) {
    if (options.Flags & JknFlags::PerCondition)
      BuildConditions(plugin, r, options);
    else
      BuildItem(plugin, r, options);
    AlignEntries(GetKmk(r - 1));
  }
}

void TJknAllKmk::BuildConditions(TPrfOrigin& plugin, int32_t item, const TJknBuildOptions& options) {
  const int32_t count = plugin.Items(item).ConditionCount();
  // The count is capped at kConditionCap, but FillConditionKind still receives the uncapped count.
  const int32_t n = std::min(count, kConditionCap);
  maxConditions_ = std::max(maxConditions_, n);
  // The unit is read only when the item has at least one condition.
  const std::string unit = n > 0 ? plugin.Items(item).SekkeichiUnit().GetText() : std::string();
  TJknOneKmk& kmk = GetKmk(item - 1);
  for (int32_t d = 1; d <= n; ++d) {
    TJKN& entry = kmk.GetJkn(d - 1);
    FillConditionBounds(plugin, item, d, unit, entry.Bounds, entry.Conditions);
    // An entry is marked as percent only when the Percent flag is set and the condition itself is
    // a percent condition.
    const bool percent = (options.Flags & JknFlags::Percent) && IsPercentCondition(plugin, item, d);
    if (percent) hasPercent_ = true;
    for (int32_t v = 1; v <= kKinds; ++v)
      FillConditionKind(plugin, item, d, count, v, options, percent, kPercentPrefix, entry.Kind(v));
  }
}

void TJknAllKmk::BuildItem(TPrfOrigin& plugin, int32_t item, const TJknBuildOptions& options) {
  const bool percentMode = options.Flags & JknFlags::Percent;
  const bool firstPoint = options.Flags & JknFlags::FirstPoint;
  const bool widestPoint = options.Flags & JknFlags::WidestPoint;
  const int32_t points = plugin.PointCount();
  // This condition is used by both the percent branch and the range branch below.
  const int32_t condition =
      firstPoint ? MostFrequentCondition(plugin, item) : plugin.RangeConditionIndex(item, 1, points);
  const std::string sekOvrWord = plugin.SekOvrMoji();
  TJKN& entry = GetKmk(item - 1).GetJkn(0);
  for (int32_t m = 1; m <= kKinds; ++m) {
    TMaxMin& kind = entry.Kind(m);
    TKikakuTexts texts;
    if (widestPoint) {
      int32_t sideConditions[2] = {0, 0};
      if (percentMode) KikakuConditionRange(plugin, item, m, sideConditions);
      // Percent texts are used only when both side conditions are percent conditions; otherwise
      // the widest plain texts are used.
      if (percentMode && IsPercentCondition(plugin, item, sideConditions[0]) &&
          IsPercentCondition(plugin, item, sideConditions[1])) {
        texts = ConditionTexts(plugin, item, sideConditions, m);
        MarkPercent(kind);
      } else {
        texts = WidestTexts(plugin, item, m);
      }
    } else if (percentMode && IsPercentCondition(plugin, item, condition)) {
      texts = ConditionTexts(plugin, item, {condition, condition}, m);
      MarkPercent(kind);
    } else {
      // With FirstPoint the range is the single first point of the condition; otherwise it covers
      // points 1 to points.
      const int32_t first = firstPoint ? FirstConditionPoint(plugin, item, condition) : 1;
      texts = RangeTexts(plugin, item, first, firstPoint ? first : points, m);
    }
    // A design-over lower side removes the percent prefix and mark, so that kind does not set
    // hasPercent_.
    const bool designOver = !sekOvrWord.empty() && texts.LowerText == sekOvrWord;
    if (designOver) {
      kind.Prefix.clear();
      kind.Mark.clear();
    }
    if (!kind.Mark.empty()) hasPercent_ = true;
    const std::string* text[2] = {&texts.LowerText, &texts.UpperText};
    const std::string* raw[2] = {&texts.LowerRaw, &texts.UpperRaw};
    // A side equal to the design-over word is kept unsigned; every other side gets its sign from
    // SignedSide.
    for (int i = 0; i < 2; ++i)
      kind.Sides[i] = *text[i] == sekOvrWord ? *text[i] : SignedSide(*text[i], *raw[i], ZeroSign(SideZeroSign(options, i)));
    // A combined text is formed only when bit 0 of PlusMinus is set or the kind is design-over.
    if (!(options.PlusMinus & 1) && !designOver) continue;
    if (!kind.Sides[0].empty() && !kind.Sides[1].empty()) {
      // Symmetric sides become a plus-minus text. A raw zero becomes the symmetric zero sign plus
      // the trimmed lower text.
      if (IsExactlySymmetric(texts.LowerRaw, texts.UpperRaw))
        kind.Combined = ValueOfText(texts.LowerRaw) != 0
                            ? FormatPlusMinusText(texts.LowerText, false)
                            : ZeroSign(options.SymmetricZeroSign) + rtl::Trim(texts.LowerText);
    } else if (designOver) {
      // A design-over kind with an empty side shows the two sides joined as one text and clears
      // the separate sides.
      kind.Combined = kind.Sides[0] + kind.Sides[1];
      kind.Sides[0].clear();
      kind.Sides[1].clear();
    }
  }
}

}  // namespace lqn2000
