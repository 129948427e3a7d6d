/*
 * Loads an item table's keys from the "SKmkTable Attribute" sections, then its fonts by name from
 * the page's fonts, with the symbol font tied to the name font when IsCommonFont is set.
 */
#include "prf/src/Attribute/SKmkTable/SKmkTableAttribute.h"

#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

void TSKmkTableAttribute::SetDefaults() {
  Keys = TSKmkTableKeys{};
  InitFontCL(SKmkFont);
  InitFontCL(KigoFont);
}

void TSKmkTableAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "SKmkTable Attribute");
  if (Fonts().Count() > 0) {
    GetFont("測定項目名", SKmkFont);
    GetFont("記号", KigoFont);
  }
  // Runs after the two reads above, so with IsCommonFont the name's font replaces any "記号" font,
  // and it is read even when the page holds no fonts.
  if (Keys.IsCommonFont) GetFont("測定項目名", KigoFont);
}

void TSKmkTableAttribute::ApplyKeys(const TExtStringList& list) {
  TSKmkTableKeys& k = Keys;
  k.Visible = list.ReadBool("Visible", k.Visible);
  k.Direction = list.ReadInteger("Direction", k.Direction);
  k.Layout = list.ReadInteger("Layout", k.Layout);
  k.SKmkVisible = list.ReadBool("SKmk.Visible", k.SKmkVisible);
  k.KigoVisible = list.ReadBool("Kigo.Visible", k.KigoVisible);
  k.IsSKmkColor = list.ReadBool("IsSKmkColor", k.IsSKmkColor);
  k.IsKigoKakko = list.ReadBool("IsKigoKakko", k.IsKigoKakko);
  k.SKmkRation = ReadRatio({list, "SKmkRation"}, k.SKmkRation);
  k.KigoRation = ReadRatio({list, "KigoRation"}, k.KigoRation);
  k.DrawUnderLine = list.ReadBool("DrawUnderLine", k.DrawUnderLine);
  k.IsCommonFont = list.ReadBool("IsCommonFont", k.IsCommonFont);
  // The fallback is rpEven, not the current value, so a later layer that omits RowPartition turns
  // an earlier rpLower back into rpEven; StartPosition likewise returns to spUpper.
  k.RowPartition = ReadEnum(list, "RowPartition", kRowPartitionNames, rpEven);
  k.StartPosition = ReadEnum(list, "StartPosition", kStartPositionNames, spUpper);
}
