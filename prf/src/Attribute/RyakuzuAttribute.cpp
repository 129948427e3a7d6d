/*
 * Reads the sketch options from the layers' "Ryakuzu Attribute" sections into Keys. Each read
 * passes the value already in Keys as its fallback, so a section that lacks a key leaves that key
 * as it was.
 */
#include "prf/src/Attribute/RyakuzuAttribute.h"

#include "lib/foundation/ExtString.h"
#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

void TRyakuzuAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "Ryakuzu Attribute");
}

void TRyakuzuAttribute::ApplyKeys(const TExtStringList& list) {
  TRyakuzuKeys& k = Keys;
  k.Visible = list.ReadBool("Visible", k.Visible);
  k.IsTitle = list.ReadBool("IsTitle", k.IsTitle);
  k.IsLine = list.ReadBool("IsLine", k.IsLine);
  // ReadStoredText gives the title text, which is then cut to its first kMaxTitleLength bytes: a
  // 300-byte title keeps 255.
  k.Title = TKstring::LeftStr(ReadStoredText(list, "Title", k.Title), kMaxTitleLength);
  k.RTitleHeight = ReadRatio({list, "RTitleHeight"}, k.RTitleHeight);
  k.TitleWidth = ReadSize({list, "TitleWidth"}, k.TitleWidth);
  k.RDataHeight = ReadRatio({list, "RDataHeight"}, k.RDataHeight);
  k.TitleFontSize = ReadFontSize({list, "TitleFontSize"}, k.TitleFontSize);
  k.RMarginRatio = ReadRatio({list, "RMarginRatio"}, k.RMarginRatio);
  k.LineWidth = ReadLineWidth({list, "LineWidth"}, k.LineWidth);
  k.IsAdjustTitleHeight = list.ReadBool("IsAdjustTitleHeight", k.IsAdjustTitleHeight);
}
