/*
 * Loads the notes strip below a horizontal control chart from the "Kiji." keys of the same
 * "HorizonGraph Attribute" section that the grid and the chart itself read. Every key falls back
 * to its current value, so a layer without the key keeps the value from earlier layers or from
 * SetDefaults.
 */
#include "prf/src/Attribute/Graph/HorizonKijiAttribute.h"

#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

void THorizonKijiAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "HorizonGraph Attribute");
}

void THorizonKijiAttribute::ApplyKeys(const TExtStringList& list) {
  THorizonKijiKeys& k = Kiji;
  k.Visible = list.ReadBool("Kiji.Visible", k.Visible);
  k.Height = ReadSize({list, "Kiji.Height"}, k.Height);
  k.TitleWidth = ReadSize({list, "Kiji.TitleWidth"}, k.TitleWidth);
  // HnrFlg and KikDirection are read as plain integers, with no range check.
  k.HnrFlg = list.ReadInteger("Kiji.HnrFlg", k.HnrFlg);
  k.KikDirection = list.ReadInteger("Kiji.KikDirection", k.KikDirection);
  k.OptKKJFlg = list.ReadBool("Kiji.OptKKJFlg", k.OptKKJFlg);
  k.KijiFlg = list.ReadBool("Kiji.KijiFlg", k.KijiFlg);
  // The title and the text of the notes go through ReadStoredText, as the grid's titles do.
  k.KijiTitle = ReadStoredText(list, "Kiji.KijiTitle", k.KijiTitle);
  k.KijiText = ReadStoredText(list, "Kiji.KijiText", k.KijiText);
  k.IsMeshWidth = list.ReadBool("Kiji.IsMeshWidth", k.IsMeshWidth);
  k.KijiTitleTopLineFlg = list.ReadBool("Kiji.KijiTitleTopLineFlg", k.KijiTitleTopLineFlg);
  k.KijiTitleRightLineFlg = list.ReadBool("Kiji.KijiTitleRightLineFlg", k.KijiTitleRightLineFlg);
  k.KijiTitleTopLineWidth = ReadLineWidth({list, "Kiji.KijiTitleTopLineWidth"}, k.KijiTitleTopLineWidth);
  k.KijiTitleRightLineWidth = ReadLineWidth({list, "Kiji.KijiTitleRightLineWidth"}, k.KijiTitleRightLineWidth);
}
