/*
 * Reads the graph legend's switches through the cascade of one fixed section; every key falls back
 * to the value already held, so a key absent from a layer keeps what the earlier layers gave.
 */
#include "prf/src/Attribute/DataHanrei/GraphHanreiAttribute.h"

void TGraphHanreiAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "GraphHanrei Attribute");
}

void TGraphHanreiAttribute::ApplyKeys(const TExtStringList& list) {
  TGraphHanreiKeys& k = Keys;
  k.Visible = list.ReadBool("Visible", k.Visible);
  k.KikakuLineVisible = list.ReadBool("KikakuLineVisible", k.KikakuLineVisible);
  k.NiniLineVisible = list.ReadBool("NiniLineVisible", k.NiniLineVisible);
  k.Direction = list.ReadInteger("Direction", k.Direction);
  k.DrawOrder = list.ReadInteger("DrawOrder", k.DrawOrder);
  k.TitleUseLineFont = list.ReadBool("TitleUseLineFont", k.TitleUseLineFont);
}
