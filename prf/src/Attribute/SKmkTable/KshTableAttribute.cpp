/*
 * Loads a work-type table's keys from the "KshTable Attribute" sections and then, when the page
 * holds fonts, its two fonts by name; SetDefaults gives both fonts their initial values through
 * InitFontCL.
 */
#include "prf/src/Attribute/SKmkTable/KshTableAttribute.h"

#include "lib/foundation/SettingsNumbers.h"

void TKshTableAttribute::SetDefaults() {
  Keys = TKshTableKeys{};
  InitFontCL(KshFont);
  InitFontCL(SbtFont);
}

void TKshTableAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "KshTable Attribute");
  // With no fonts on the page both fonts keep the values they already hold, such as those
  // SetDefaults set.
  if (Fonts().Count() == 0) return;
  GetFont("工種名", KshFont);
  GetFont("種別名", SbtFont);
}

void TKshTableAttribute::ApplyKeys(const TExtStringList& list) {
  TKshTableKeys& k = Keys;
  k.Visible = list.ReadBool("Visible", k.Visible);
  k.Direction = list.ReadInteger("Direction", k.Direction);
  k.Layout = list.ReadInteger("Layout", k.Layout);
  k.KshVisible = list.ReadBool("Ksh.Visible", k.KshVisible);
  k.SbtVisible = list.ReadBool("Sbt.Visible", k.SbtVisible);
  k.DrawUnderLine = list.ReadBool("DrawUnderLine", k.DrawUnderLine);
  k.LineWidth = ReadLineWidth({list, "LineWidth"}, k.LineWidth);
}
