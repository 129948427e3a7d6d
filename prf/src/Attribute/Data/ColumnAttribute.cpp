/*
 * Reads one table column through the shared cascade. SetDefaults resets Keys and Font; each layer
 * holding the section then runs ApplyKeys, which reads the general keys, the cell keys, the line
 * widths and last the column font. Most keys fall back to the value so far, so a later layer
 * changes only what it names. The font is chosen from KmkIndexName after the layer's keys, so a
 * changed value name also changes the font.
 */
#include "prf/src/Attribute/Data/ColumnAttribute.h"

#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

namespace {

// The empty-cell mode: the NullMode token, or the older integer BlankMode
// when the token is absent or empty.
TNullMode ReadNullMode(const TExtStringList& list) {
  // A non-empty NullMode wins; "NullMode=" with nothing after it falls through to BlankMode.
  if (!list.GetValue("NullMode").empty()) return ReadEnum(list, "NullMode", kNullModeNames, nmNone);
  // Example: BlankMode=2 gives nmString; a missing key or any other number gives nmNone.
  switch (list.ReadInteger("BlankMode", 0)) {
    case 1:
      return nmLine;
    case 2:
      return nmString;
    default:
      return nmNone;
  }
}

// The font entry of a value name: the dates of points and of items share
// the "日付" entry when the page has one.
std::string FontKeyOf(const TCustomPrfAttribute& attribute, const std::string& kmkIndexName) {
  const bool isDate = kmkIndexName == "測点毎の日付" || kmkIndexName == "測定項目毎の日付";
  // Other names, or dates on a page without a "日付" entry, use the value name itself.
  return isDate && attribute.HasFont("日付") ? std::string("日付") : kmkIndexName;
}

}  // namespace

void TColumnAttribute::SetDefaults() {
  // Back to the TColumnKeys member defaults, such as Visible true and ColumnCount 1.
  Keys = TColumnKeys{};
  InitFontCL(Font);
}

void TColumnAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  // An empty suffix, as LoadAttribute passes, reads plain "Column Attribute".
  Cascade(a, b, c, "Column Attribute" + suffix);
}

void TColumnAttribute::ApplyKeys(const TExtStringList& list) {
  TColumnKeys& k = Keys;
  k.Visible = list.ReadBool("Visible", k.Visible);
  k.KmkIndexName = ReadStoredText(list, "KmkIndexName", k.KmkIndexName);
  k.RWidth = ReadWhole(TNumberKind::Ratio, {list, "RWidth"}, k.RWidth);
  k.IsDrawTitle = list.ReadBool("IsDrawTitle", k.IsDrawTitle);
  k.IsDrawData = list.ReadBool("IsDrawData", k.IsDrawData);
  k.Name = ReadStoredText(list, "Name", k.Name);
  k.SubName = ReadStoredText(list, "SubName", k.SubName);
  k.ColumnCount = ReadCount({list, "ColumnCount"}, k.ColumnCount);
  k.DataOrder = list.ReadInteger("DataOrder", k.DataOrder);
  // Unlike its neighbours this falls back to stNone, not to an earlier layer's value; ReadNullMode
  // likewise reads this layer alone.
  k.SaZeroPlusMinus = ReadEnum(list, "SaZeroPlusMinus", kSaZeroPlusMinusNames, stNone);
  k.NullMode = ReadNullMode(list);
  // NullMoji wins over BlankMoji, which wins over the value so far.
  k.NullMoji = ReadStoredText(list, "NullMoji", ReadStoredText(list, "BlankMoji", k.NullMoji));
  ApplyCellKeys(list);
  ApplyLineWidths(list);
  // Runs after KmkIndexName so the font follows this layer's value name.
  ReadColumnFont();
}

void TColumnAttribute::ApplyCellKeys(const TExtStringList& list) {
  TColumnKeys& k = Keys;
  k.IsDivisionLine = list.ReadBool("IsDivisionLine", k.IsDivisionLine);
  k.RTitleHeight = ReadRatio({list, "RTitleHeight"}, k.RTitleHeight);
  k.IsMeshHeight = list.ReadBool("IsMeshHeight", k.IsMeshHeight);
  k.IsSKmkAndKigo = list.ReadBool("IsSKmkAndKigo", k.IsSKmkAndKigo);
  k.IsSKmkVisible = list.ReadBool("IsSKmkVisible", k.IsSKmkVisible);
  k.IsKigoVisible = list.ReadBool("IsKigoVisible", k.IsKigoVisible);
  k.IsKakkoKigo = list.ReadBool("IsKakkoKigo", k.IsKakkoKigo);
  k.IsKikakuAbs = list.ReadBool("IsKikakuAbs", k.IsKikakuAbs);
  k.KikakuType = list.ReadInteger("KikakuType", k.KikakuType);
  k.Sa2Priority = list.ReadBool("Sa2Priority", k.Sa2Priority);
  k.IsSeparateData = list.ReadBool("IsSeparateData", k.IsSeparateData);
  k.IsSeparateTitle = list.ReadBool("IsSeparateTitle", k.IsSeparateTitle);
  k.SeparateDirection = list.ReadInteger("SeparateDirection", k.SeparateDirection);
  k.IsSaZeroAlign = list.ReadInteger("IsSaZeroAlign", k.IsSaZeroAlign);
  k.IsSeparateRows = list.ReadBool("IsSeparateRows", k.IsSeparateRows);
  k.IsAdjustZeroData = list.ReadBool("IsAdjustZeroData", k.IsAdjustZeroData);
}

// TitleLineWidth and YokoLineWidth are also the widths of their two detail
// keys wherever the same section does not name those.
void TColumnAttribute::ApplyLineWidths(const TExtStringList& list) {
  TColumnKeys& k = Keys;
  k.TitleLineWidth = ReadLineWidth({list, "TitleLineWidth"}, k.TitleLineWidth);
  // Example: a layer setting TitleTateLineWidth=2 is undone by a later layer that holds the
  // section without naming it, which puts back TitleLineWidth.
  k.TitleTateLineWidth = ReadLineWidth({list, "TitleTateLineWidth"}, k.TitleLineWidth);
  k.TitleYokoLineWidth = ReadLineWidth({list, "TitleYokoLineWidth"}, k.TitleLineWidth);
  k.YokoLineWidth = ReadLineWidth({list, "YokoLineWidth"}, k.YokoLineWidth);
  k.YokoDataLineWidth = ReadLineWidth({list, "YokoDataLineWidth"}, k.YokoLineWidth);
  k.YokoToukeiLineWidth = ReadLineWidth({list, "YokoToukeiLineWidth"}, k.YokoLineWidth);
  // TateLineWidth has no detail keys and keeps its own earlier value as fallback.
  k.TateLineWidth = ReadLineWidth({list, "TateLineWidth"}, k.TateLineWidth);
}

void TColumnAttribute::ReadColumnFont() {
  // With no font entries the column keeps its current Font, the default after SetDefaults.
  if (Fonts().Count() == 0) return;
  GetFont(FontKeyOf(*this, Keys.KmkIndexName), Font);
}
