/*
 * Loads the histogram of the differences. It first cascades "HorizonHistogram Attribute" through
 * the trees, then applies the same unprefixed keys again from two sections of the page tree, so
 * those sections override the cascade. ApplyKeys reads every key with the current value as its
 * fallback, so only the keys that are present change a field.
 */
#include "prf/src/Attribute/Graph/HorizonHistogramAttribute.h"

#include "lib/foundation/PrfTreeIni.h"
#include "lib/foundation/SettingsNumbers.h"

void THorizonHistogramAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "HorizonHistogram Attribute");
  // The order matters: "Page Attribute 0" is applied last, so it wins over "Prf Attribute" when
  // both hold a key, and both win over the cascade. For example, Torimatome=True in the cascade
  // and Torimatome=False in "Prf Attribute" gives False.
  for (const char* section : {"Prf Attribute", "Page Attribute 0"}) {
    // Only tree c is searched here, and it is dereferenced without a check. A section that is
    // missing or empty is skipped.
    const TExtStringList* list = c->FindSection(section);
    if (list && list->Count() > 0) ApplyKeys(*list);
  }
}

// The keys carry no prefix, so any of these names found in the two page sections also applies, not
// only Torimatome and "SKmk.Count".
void THorizonHistogramAttribute::ApplyKeys(const TExtStringList& list) {
  THorizonHistogramKeys& k = Keys;
  k.Visible = list.ReadBool("Visible", k.Visible);
  k.Left = ReadLength({list, "Left"}, k.Left);
  k.Top = ReadLength({list, "Top"}, k.Top);
  k.Width = ReadSize({list, "Width"}, k.Width);
  k.Height = ReadSize({list, "Height"}, k.Height);
  k.SMemInt = ReadCount({list, "SMemInt"}, k.SMemInt);
  k.DMemInt = ReadCount({list, "DMemInt"}, k.DMemInt);
  k.SMemCount = ReadCount({list, "SMemCount"}, k.SMemCount);
  k.DMemCount = ReadCount({list, "DMemCount"}, k.DMemCount);
  k.LineWidth = ReadLineWidth({list, "LineWidth"}, k.LineWidth);
  k.SaOnLeftLine = list.ReadBool("SaOnLeftLine", k.SaOnLeftLine);
  k.DMemShift = ReadLength({list, "DMemShift"}, k.DMemShift);
  k.SMemLine = list.ReadBool("SMemLine", k.SMemLine);
  k.DMemLine = list.ReadBool("DMemLine", k.DMemLine);
  k.SSubLine = list.ReadBool("SSubLine", k.SSubLine);
  k.KikTitle = list.ReadBool("KikTitle", k.KikTitle);
  k.KikTitleValue = list.ReadBool("KikTitleValue", k.KikTitleValue);
  k.KikTitleVertical = list.ReadBool("KikTitleVertical", k.KikTitleVertical);
  k.SekOvrFlg = list.ReadBool("SekOvrFlg", k.SekOvrFlg);
  k.KikMem = list.ReadBool("KikMem", k.KikMem);
  k.KikDirection = list.ReadInteger("KikDirection", k.KikDirection);
  k.KikYajirusi = list.ReadBool("KikYajirusi", k.KikYajirusi);
  k.AveLine = list.ReadBool("AveLine", k.AveLine);
  k.AveTitle = list.ReadBool("AveTitle", k.AveTitle);
  k.AveMem = list.ReadBool("AveMem", k.AveMem);
  k.AveMemZ = ReadLength({list, "AveMemZ"}, k.AveMemZ);
  k.VDosu = list.ReadBool("VDosu", k.VDosu);
  k.GraphColor = list.ReadColor("GraphColor", k.GraphColor);
  k.AveNm = list.ReadString("AveNm", k.AveNm);
  k.Keta = ReadDecimals({list, "Keta"}, k.Keta);
  k.KikKetaUp = list.ReadBool("KikKetaUp", k.KikKetaUp);
  k.OptMojFlg = list.ReadBool("OptMojFlg", k.OptMojFlg);
  k.AveKetaUp = list.ReadBool("AveKetaUp", k.AveKetaUp);
  k.BrushStyle = list.ReadInteger("BrushStyle", k.BrushStyle);
  k.OptLineColor = list.ReadBool("OptLineColor", k.OptLineColor);
  k.SMemWidth = ReadLineWidth({list, "SMemWidth"}, k.SMemWidth);
  k.SMemStyle = list.ReadInteger("SMemStyle", k.SMemStyle);
  k.SSubWidth = ReadLineWidth({list, "SSubWidth"}, k.SSubWidth);
  k.SSubStyle = list.ReadInteger("SSubStyle", k.SSubStyle);
  k.SZerWidth = ReadLineWidth({list, "SZerWidth"}, k.SZerWidth);
  k.SZerStyle = list.ReadInteger("SZerStyle", k.SZerStyle);
  k.DMemWidth = ReadLineWidth({list, "DMemWidth"}, k.DMemWidth);
  k.DMemStyle = list.ReadInteger("DMemStyle", k.DMemStyle);
  k.Torimatome = list.ReadBool("Torimatome", k.Torimatome);
  // The key name is "SKmk.Count", which differs from the field name SKmkCount.
  k.SKmkCount = list.ReadInteger("SKmk.Count", k.SKmkCount);
}
