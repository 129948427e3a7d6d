/*
 * Loads the vertical control chart from "VerticalGraph Attribute". The cascade hands each layer's
 * lines to ApplyKeys, which reads unprefixed keys with the current value as the fallback. The one
 * exception is Visible, which is decided afresh by every layer.
 */
#include "prf/src/Attribute/Graph/VerticalGraphAttribute.h"

#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

void TVerticalGraphAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "VerticalGraph Attribute");
}

void TVerticalGraphAttribute::ApplyKeys(const TExtStringList& list) {
  TVerticalGraphKeys& k = Keys;
  // Visible falls back to false, not to its current value. For example, if a base layer has
  // Visible=True and a later layer holds the section without Visible, the chart ends up hidden.
  k.Visible = list.ReadBool("Visible", false);
  k.MeshFlg = list.ReadInteger("MeshFlg", k.MeshFlg);
  // MemCnt, the line widths and the width rate go through checked number readers; the flags are
  // plain reads.
  k.MemCnt = ReadCount({list, "MemCnt"}, k.MemCnt);
  k.SKmkAreaHeight = ReadSize({list, "SKmkAreaHeight"}, k.SKmkAreaHeight);
  k.SKmkTitle = ReadStoredText(list, "SKmkTitle", k.SKmkTitle);
  k.SKmkColor = list.ReadBool("SKmkColor", k.SKmkColor);
  k.GraphTopLineWidth = ReadLineWidth({list, "GraphTopLineWidth"}, k.GraphTopLineWidth);
  k.SignTitle = list.ReadBool("SignTitle", k.SignTitle);
  k.SclMojiFlg = list.ReadBool("SclMojiFlg", k.SclMojiFlg);
  k.SclMojiSignFlg = list.ReadBool("SclMojiSignFlg", k.SclMojiSignFlg);
  k.ScaleMaxVisible = list.ReadBool("ScaleMaxVisible", k.ScaleMaxVisible);
  k.KikDirection = list.ReadInteger("KikDirection", k.KikDirection);
  k.OverlapKik = list.ReadBool("OverlapKik", k.OverlapKik);
  k.NiniValue = list.ReadBool("NiniValue", k.NiniValue);
  k.FullAreaKyoyouLine = list.ReadBool("FullAreaKyoyouLine", k.FullAreaKyoyouLine);
  k.RightPlus = list.ReadBool("RightPlus", k.RightPlus);
  k.GraphLine = list.ReadBool("GraphLine", k.GraphLine);
  k.AverageLine = list.ReadBool("AverageLine", k.AverageLine);
  k.KKJChange = list.ReadBool("KKJChange", k.KKJChange);
  k.OptLineColor = list.ReadBool("OptLineColor", k.OptLineColor);
  // When no layer sets SKmkTitleWidthRate, it keeps its default of 0.3.
  k.SKmkTitleWidthRate = ReadRatio({list, "SKmkTitleWidthRate"}, k.SKmkTitleWidthRate);
}
