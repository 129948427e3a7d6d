/*
 * Reads the vertical data legend through the cascade of one fixed section. Most keys fall back to
 * the value already held, but KikakuMode, the enumerated modes and the item title are read afresh
 * from each layer. Local helpers handle the "～" switches with their shared fallback key, the
 * tolerance mode and the two height shares.
 */
#include "prf/src/Attribute/DataHanrei/VerticalDataHanreiAttribute.h"

#include "lib/foundation/ExtString.h"
#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

namespace {

// A "～" switch: its own key when present, else "IsKara" when present, else
// the current value.
bool ReadKara(const TExtStringList& list, std::string_view key, bool current) {
  // Example: a layer with IsKara=0 and no IsKaraOnlyOne sets IsKaraOnlyOne to false; if
  // IsKaraOnlyOne=1 is also present, the switch's own key wins and the result is true.
  if (list.FindName(key) >= 0) return list.ReadBool(key, current);
  return list.ReadBool("IsKara", current);
}

// An absent key is STDIVIDE; an empty value names no mode.
TVerticalKikakuMode ReadKikakuMode(const TExtStringList& list) {
  // Unlike most keys here, an absent KikakuMode resets to stDivide instead of keeping an earlier
  // layer's mode.
  if (list.FindName("KikakuMode") < 0) return TVerticalKikakuMode::stDivide;
  const std::string value = list.GetValue("KikakuMode");
  const int ordinal = FindEnumerator(kVerticalKikakuModeNames, value);
  // An unmatched name goes to RaiseUnknownType; the cast relies on kVerticalKikakuModeNames
  // following the enum's order.
  if (ordinal < 0) RaiseUnknownType("KikakuMode", value);
  return static_cast<TVerticalKikakuMode>(ordinal);
}

// The first two blank-separated numbers of a non-empty value; a share
// without a piece keeps its value.
void ReadRatio(const TExtStringList& list, std::array<double, 2>& ratio) {
  const std::string value = list.GetValue("SKmkKigoRatio");
  if (value.empty()) return;
  rtl::TStringList pieces;
  TKstring::SplitWords(value, pieces);
  // Each word passes through Bounded as a ratio, with the old share as its fallback. For example,
  // "2 1" gives shares 2 and 1, a lone "3" changes only the first share, and a third word is
  // ignored.
  for (int i = 0; i < 2 && i < pieces.Count(); ++i)
    ratio[i] = Bounded(TNumberKind::Ratio, TKstring::StrToFloatEx(pieces[i]), {list, "SKmkKigoRatio"}, ratio[i]);
}

}  // namespace

void TVerticalDataHanreiAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "VerticalDataHanrei Attribute");
}

void TVerticalDataHanreiAttribute::ApplyKeys(const TExtStringList& list) {
  TVerticalDataHanreiKeys& k = Keys;
  k.Visible = list.ReadBool("Visible", k.Visible);
  k.FrameLineWidth = ReadLineWidth({list, "FrameLineWidth"}, k.FrameLineWidth);
  k.IsDrawSKmk = list.ReadBool("IsDrawSKmk", k.IsDrawSKmk);
  k.IsDrawKigo = list.ReadBool("IsDrawKigo", k.IsDrawKigo);
  k.IsDrawKikaku = list.ReadBool("IsDrawKikaku", k.IsDrawKikaku);
  k.ReplaceSkmData = ReadStoredText(list, "ReplaceSkmData", k.ReplaceSkmData);
  k.IsReplaceSkmData = list.ReadBool("IsReplaceSkmData", k.IsReplaceSkmData);
  k.SKmkIsVertWriting = list.ReadBool("SKmkIsVertWriting", k.SKmkIsVertWriting);
  k.IsKaraUpDown = ReadKara(list, "IsKaraUpDown", k.IsKaraUpDown);
  k.IsKaraOnlyOne = ReadKara(list, "IsKaraOnlyOne", k.IsKaraOnlyOne);
  k.IsAbs = list.ReadBool("IsAbs", k.IsAbs);
  k.TitleWidth = ReadRatio({list, "TitleWidth"}, k.TitleWidth);
  k.ValueWidth = ReadRatio({list, "ValueWidth"}, k.ValueWidth);
  k.HanreiTitleHeight = ReadWhole(TNumberKind::Size, {list, "HanreiTitleHeight"}, k.HanreiTitleHeight);
  k.RightPlus = list.ReadBool("RightPlus", k.RightPlus);
  k.IsBrushSKmk = list.ReadBool("IsBrushSKmk", k.IsBrushSKmk);
  k.IsSingleDataHanrei = list.ReadBool("IsSingleDataHanrei", k.IsSingleDataHanrei);
  // The pattern is read before SKmkTitle, so the title fallback below sees this layer's pattern.
  k.IsDrawPattern = ReadEnum(list, "IsDrawPattern", kVerticalDrawPatternNames, TVerticalDrawPattern::dpFrame,
                             "DrawPattern");
  k.CalcKikakuMode = ReadEnum(list, "CalcKikakuMode", kCalcKikakuModeNames, kCalcKikakuModeWhenMissing);
  k.KikakuMode = ReadKikakuMode(list);
  k.KikakuUpZeroFugo = ReadEnum(list, "KikakuUpZeroFugo", kKikakuZeroFugoNames, kzNone);
  k.KikakuDownZeroFugo = ReadEnum(list, "KikakuDownZeroFugo", kKikakuZeroFugoNames, kzNone);
  k.SKmkBottomLineWidth = ReadLineWidth({list, "SKmkBottomLineWidth"}, k.SKmkBottomLineWidth);
  // An empty or absent title gives the pattern's own title.
  k.SKmkTitle = ReadStoredText(list, "SKmkTitle", "");
  // Only the frame pattern has a title of its own; with dpParenthesis an empty title stays empty.
  if (k.SKmkTitle.empty() && IsFramePattern()) k.SKmkTitle = "測定項目";
  ReadRatio(list, k.SKmkKigoRatio);
}
