/*
 * Builds each item's tolerance texts lazily. Build records the source, the kind count and the
 * options, and leaves one null slot per item. GetKmk fills a slot the first time it is read,
 * through MakeItem, which runs BuildConditions (one entry per condition, capped) or BuildItem
 * (entry 0 only) and then right-aligns the item's entries. The options and the cap stay in the
 * object, so items made later use the last build's settings. hasPercent_ is set only while items
 * are made.
 */
#include "prf/src/PrtParts/JknAllKmk.h"

#include <algorithm>

#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/PrtParts/UNSoukatsuTools.h"
#include "prf/src/PrtParts/UnGetKikakuValueType.h"
#include "prf/src/PrtParts/YekDrawTools.h"

namespace {

// The plug-in's percent switch turned on for a scope.
class TPercentOn {
public:
  // Saves the switch's current value before turning it on, so the destructor restores that value
  // instead of turning it off; copying is deleted so the restore runs once.
  explicit TPercentOn(TPrfValueSource& source) : source_(source), was_(source.IsKikakuPercent()) {
    source_.SetKikakuPercent(true);
  }
  ~TPercentOn() { source_.SetKikakuPercent(was_); }
  TPercentOn(const TPercentOn&) = delete;
  TPercentOn& operator=(const TPercentOn&) = delete;

private:
  TPrfValueSource& source_;
  bool was_;
};

// Aligns the bounds across all of the item's entries, then for each kind from 1 aligns the sides
// of all entries together; each entry's Kinds must already hold kindCount + 1 elements.
void AlignEntries(TJknOneKmk& kmk, int32_t kindCount) {
  std::vector<std::array<std::string, 2>*> bounds;
  for (int e = 0; e < kmk.Count(); ++e) bounds.push_back(&kmk.GetJkn(e).Bounds);
  AlignBounds(bounds);
  for (int32_t v = 1; v <= kindCount; ++v) {
    std::vector<TMaxMin*> kinds;
    for (int e = 0; e < kmk.Count(); ++e) kinds.push_back(&kmk.GetJkn(e).Kinds[static_cast<size_t>(v)]);
    AlignSides(kinds);
  }
}

}  // namespace

// Grows the list with empty entries up to j: asking for j = 4 with two entries adds three empty
// ones.
TJKN& TJknOneKmk::GetJkn(int j) {
  rtl::AssertIndex(j >= 0, j);
  while (Count() <= j) entries_.push_back(std::make_unique<TJKN>());
  return *entries_[static_cast<size_t>(j)];
}

// Slots beyond the last build's items are pushed non-null, so they come back empty and are never
// made.
TJknOneKmk& TJknAllKmk::GetKmk(int i) {
  rtl::AssertIndex(i >= 0, i);
  while (Count() <= i) items_.push_back(std::make_unique<TJknOneKmk>());
  std::unique_ptr<TJknOneKmk>& kmk = items_[static_cast<size_t>(i)];
  // A null slot is an item of the last build not yet made. The slot is filled before MakeItem runs
  // because the build routines call GetKmk for this same index, and they must find it non-null
  // rather than make it a second time.
  if (!kmk) {
    kmk = std::make_unique<TJknOneKmk>();
    MakeItem(i + 1);
  }
  return *kmk;
}

bool TJknAllKmk::HasPercentKikaku() {
  // Reading each item makes any item not yet made, since hasPercent_ is set only while an item is
  // made.
  for (int i = 0; i < Count(); ++i) GetKmk(i);
  return hasPercent_;
}

void TJknAllKmk::Build(TPrfValueSource& data, int32_t kindCount, const TJknBuildOptions& options) {
  source_ = &data;
  kindCount_ = kindCount;
  options_ = options;
  // The cap is taken once per build, so changing ConditionCap afterwards leaves items made lazily
  // from this build unchanged.
  builtCap_ = ConditionCap;
  maxConditions_ = 1;
  hasPercent_ = false;
  items_.clear();
  const int32_t items = data.Data().ItemCount();
  // A negative item count leaves the list empty; every slot starts null (not made).
  items_.resize(static_cast<size_t>(std::max(items, 0)));
  // Per-item builds keep maxConditions_ at 1; otherwise it is the largest capped count, so counts
  // 3 and 25 with cap 18 give 18.
  if (!(options.Flags & JknFlags::PerCondition)) return;
  for (int32_t r = 1; r <= items; ++r)
    maxConditions_ = std::max(maxConditions_, std::min(data.Data().Items(r).ConditionCount(), builtCap_));
}

void TJknAllKmk::MakeItem(int32_t item) {
  if (options_.Flags & JknFlags::PerCondition)
    BuildConditions(*source_, item, kindCount_, options_);
  else
    BuildItem(*source_, item, kindCount_, options_);
  AlignEntries(*items_[static_cast<size_t>(item - 1)], kindCount_);
}

void TJknAllKmk::BuildConditions(TPrfValueSource& source, int32_t item, int32_t kindCount,
                                 const TJknBuildOptions& options) {
  TYekData& data = source.Data();
  // count stays uncapped when passed to FillConditionKind, whose free-text case needs exactly one
  // condition; only n of the conditions get entries.
  const int32_t count = data.Items(item).ConditionCount();
  const int32_t n = std::min(count, builtCap_);
  // The unit is read only when there is a condition to build.
  const std::string unit = n > 0 ? data.Items(item).SekkeichiUnit().GetText() : std::string();
  TJknOneKmk& kmk = GetKmk(item - 1);
  for (int32_t d = 1; d <= n; ++d) {
    TJKN& entry = kmk.GetJkn(d - 1);
    // Element 0 stays empty; kinds are stored from index 1.
    entry.Kinds.assign(static_cast<size_t>(kindCount) + 1, TMaxMin{});
    FillConditionBounds(data, item, d, unit, entry.Bounds, entry.Conditions);
    const bool percent = (options.Flags & JknFlags::Percent) && IsPercentCondition(data, item, d);
    if (percent) hasPercent_ = true;
    for (int32_t v = 1; v <= kindCount; ++v)
      FillConditionKind(source, item, d, count, v, options, percent, "", entry.Kinds[static_cast<size_t>(v)]);
  }
}

void TJknAllKmk::BuildItem(TPrfValueSource& source, int32_t item, int32_t kindCount,
                           const TJknBuildOptions& options) {
  TYekData& data = source.Data();
  const bool percentMode = options.Flags & JknFlags::Percent;
  const bool firstPoint = options.Flags & JknFlags::FirstPoint;
  const bool widestPoint = options.Flags & JknFlags::WidestPoint;
  TJKN& entry = GetKmk(item - 1).GetJkn(0);
  entry.Kinds.assign(static_cast<size_t>(kindCount) + 1, TMaxMin{});
  // The condition whose percentage flag decides the non-widest case: with FirstPoint the most
  // frequent one, else the one the range over points 1 to PointCount gives.
  const int32_t condition =
      firstPoint ? MostFrequentCondition(data, item) : data.RangeConditionIndex(item, 1, data.PointCount());
  for (int32_t m = 1; m <= kindCount; ++m) {
    TMaxMin& kind = entry.Kinds[static_cast<size_t>(m)];
    int32_t sideConditions[2] = {0, 0};
    // sideConditions stays {0, 0} unless both WidestPoint and Percent are set.
    if (widestPoint && percentMode) KikakuConditionRange(data, item, m, sideConditions);
    const std::string freeText = data.GetKikakuMoji(item, m), sekOvrWord = source.SekOvrMoji();
    TKikakuTexts texts;
    std::string* text[2] = {&texts.LowerText, &texts.UpperText};
    std::string* raw[2] = {&texts.LowerRaw, &texts.UpperRaw};
    for (int i = 0; i < 2; ++i) {
      // Cleared on each side's pass, so the kind keeps the Mark set during the upper side's pass.
      kind.Prefix.clear();
      kind.Mark.clear();
      TKikakuTexts read;
      if (widestPoint) {
        // Each side takes its own condition's text only when both sides' conditions are percentage
        // ones; otherwise both sides come from the widest-point texts, unmarked.
        if (percentMode && IsPercentCondition(data, item, sideConditions[0]) &&
            IsPercentCondition(data, item, sideConditions[1])) {
          *text[i] = data.GetConditionKikakuText(item, sideConditions[i], m, i + 1);
          *raw[i] = data.GetConditionKikakuRaw(item, sideConditions[i], m, i + 1);
          kind.Mark = kPercentMark;
          hasPercent_ = true;
        } else {
          GetKikakuTexts(source, item, m, KikakuRangeMode::WidestPoint, read.LowerText, read.UpperText,
                         read.LowerRaw, read.UpperRaw);
          *text[i] = i == 0 ? read.LowerText : read.UpperText;
          *raw[i] = i == 0 ? read.LowerRaw : read.UpperRaw;
        }
      } else {
        int32_t type;
        if (percentMode && IsPercentCondition(data, item, condition)) {
          kind.Mark = kPercentMark;
          hasPercent_ = true;
          // The source's percent switch is on only while these texts are read, and it returns to
          // its former value at the end of this block.
          const TPercentOn percentOn(source);
          type = GetKikakuTexts(source, item, m, KikakuRangeMode::AllPoints, read.LowerText, read.UpperText,
                                read.LowerRaw, read.UpperRaw);
        } else {
          type = GetKikakuTexts(source, item, m,
                                firstPoint ? KikakuRangeMode::FrequentPoint : KikakuRangeMode::AllPoints,
                                read.LowerText, read.UpperText, read.LowerRaw, read.UpperRaw);
        }
        // A value type below Range drops the mark, even one just set by the percentage case.
        if (type < KikakuValueType::Range) kind.Mark.clear();
        *text[i] = i == 0 ? read.LowerText : read.UpperText;
        *raw[i] = i == 0 ? read.LowerRaw : read.UpperRaw;
      }
      // The free text and the design-over word stand unsigned; any other side is signed, and a
      // zero side takes that side's zero sign.
      kind.Sides[i] = *text[i] == freeText || *text[i] == sekOvrWord
                          ? *text[i]
                          : SignedSide(*text[i], *raw[i], ZeroSign(SideZeroSign(options, i)));
    }
    kind.Combined.clear();
    TKikakuTexts whole;
    // The type is read over all points with the switch as the source has it, whatever mode chose
    // the sides.
    const int32_t type = GetKikakuTexts(source, item, m, KikakuRangeMode::AllPoints, whole.LowerText,
                                        whole.UpperText, whole.LowerRaw, whole.UpperRaw);
    const bool wordType = type == KikakuValueType::SekOvr || type == KikakuValueType::Moji;
    // Without PlusMinus bit 0, only the word types (design-over or free text) get a combined form.
    if (!(options.PlusMinus & 1) && !wordType) continue;
    if (!kind.Sides[0].empty() && !kind.Sides[1].empty()) {
      // texts holds the raw values from the side passes. A symmetric nonzero pair takes the ±
      // form, and a pair of zeros is symmetric too, so it takes the symmetric zero sign before the
      // trimmed lower text.
      if (IsExactlySymmetric(texts.LowerRaw, texts.UpperRaw))
        kind.Combined = ValueOfText(texts.LowerRaw) != 0
                            ? FormatPlusMinusText(texts.LowerText, false)
                            : ZeroSign(options.SymmetricZeroSign) + rtl::Trim(texts.LowerText);
    } else if (wordType) {
      // With a side empty, a word type joins both sides into the combined text and empties the
      // sides.
      kind.Combined = kind.Sides[0] + kind.Sides[1];
      kind.Sides[0].clear();
      kind.Sides[1].clear();
    }
  }
}

TJknAllKmk& GetJknAllKmk() {
  // Function-local static built on the first call; every caller shares this one list.
  static TJknAllKmk list;
  return list;
}
