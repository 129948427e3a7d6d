/*
 * Loads an item block of a data table. The shared "SKmkGrid Attribute" section is read first, then
 * "SKmk Attribute" with its columns "Column Attribute SKmk <m>". Each layer's key list goes to
 * ApplyBlockKeys, which passes the current value of each field as the default, so a later layer
 * overrides only the keys it names. When the grid section left the symbol mode unset, the item
 * section fixes it here.
 */
#include "prf/src/Attribute/Data/SKmkAttribute.h"

#include <span>

#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

namespace {

// The symbol modes an item section may name, from stNormal on.
constexpr std::array<std::string_view, 3> kItemKigoModeNames{"stNormal", "stTogether", "st2Steps"};

}  // namespace

void TSKmkAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  // The grid load has to run first, because ApplyKigoMode checks whether it already set
  // GridKeys.SKmkKigoMode.
  TSKmkGridAttribute::LoadAttribute(a, b, c);
  LoadOwnSection(a, b, "SKmk", "SKmk Attribute", c);
}

void TSKmkAttribute::ApplyBlockKeys(const TExtStringList& list) {
  TSKmkKeys& k = Keys;
  k.Visible = list.ReadBool("Visible", k.Visible);
  k.RWidth = ReadWhole(TNumberKind::Ratio, {list, "RWidth"}, k.RWidth);
  k.IsSKmkColor = list.ReadBool("IsSKmkColor", k.IsSKmkColor);
  k.IsAbs = list.ReadBool("IsAbs", k.IsAbs);
  k.IsKaraUpDown = list.ReadBool("IsKaraUpDown", k.IsKaraUpDown);
  // A list holding "IsKaraOnlyOne" is read by that key; otherwise the older "IsKara" key is read,
  // and with neither key the current value stays.
  const char* karaKey = list.FindName("IsKaraOnlyOne") >= 0 ? "IsKaraOnlyOne" : "IsKara";
  k.IsKaraOnlyOne = list.ReadBool(karaKey, k.IsKaraOnlyOne);
  k.DrawUnderLine = list.ReadBool("DrawUnderLine", k.DrawUnderLine);
  k.IsDrawKikakuInColumn = list.ReadBool("IsDrawKikakuInColumn", k.IsDrawKikakuInColumn);
  k.IsKikakuFormat = list.ReadBool("IsKikakuFormat", k.IsKikakuFormat);
  k.TateLineWidth = ReadLineWidth({list, "TateLineWidth"}, k.TateLineWidth);
  k.YokoLineWidth = ReadLineWidth({list, "YokoLineWidth"}, k.YokoLineWidth);
  k.IsDrawUnitInTitle = list.ReadBool("IsDrawUnitInTitle", k.IsDrawUnitInTitle);
  k.IsUnitKakko = list.ReadBool("IsUnitKakko", k.IsUnitKakko);
  k.IsSKmkDividingKigo = list.ReadBool("IsSKmkDividingKigo", k.IsSKmkDividingKigo);
  ApplyKigoMode(list);
  k.KikakuMode = ReadEnum(list, "KikakuMode", kKikakuModeNames, stNotDivide);
  k.CalcKikakuMode = ReadEnum(list, "CalcKikakuMode", kCalcKikakuModeNames, kCalcKikakuModeWhenMissing);
  // Only the first two null-mode names are offered here, so only those two modes can be picked.
  k.KikakuNullMode = ReadEnum(list, "KikakuNullMode", std::span(kNullModeNames).first<2>(), nmNone);
}

// The first item section with keys fixes the block-wide symbol mode, unless
// "SKmkGrid Attribute" already did: by its SKmkKigoMode token (an empty one
// is stNormal), or, without that key, by the older IsSKmkDividingKigo switch.
void TSKmkAttribute::ApplyKigoMode(const TExtStringList& list) {
  if (GridKeys.SKmkKigoMode != noSet) return;
  if (list.FindName("SKmkKigoMode") < 0) {
    // IsSKmkDividingKigo was already read from this same list above, so a switch that is on gives
    // stNormal and one that is off gives stTogether.
    GridKeys.SKmkKigoMode = Keys.IsSKmkDividingKigo ? stNormal : stTogether;
    return;
  }
  // The ordinal indexes kItemKigoModeNames, which starts at stNormal. For example, "st2Steps" has
  // ordinal 2, and stNormal + 2 is st2Steps. st2Lines cannot be chosen from an item section.
  const int ordinal = ReadEnumeration(list, "SKmkKigoMode", kItemKigoModeNames, 0);
  GridKeys.SKmkKigoMode = static_cast<TSKmkKigoMode>(stNormal + ordinal);
}
