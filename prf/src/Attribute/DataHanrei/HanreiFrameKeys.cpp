#include "prf/src/Attribute/DataHanrei/HanreiFrameKeys.h"

void ReadHanreiFrameKeys(const TExtStringList& list, THanreiFrameKeys& keys) {
  keys.Visible = list.ReadBool("Visible", keys.Visible);
  keys.Left = list.ReadFloat("Left", keys.Left);
  keys.Top = list.ReadFloat("Top", keys.Top);
  keys.Width = list.ReadFloat("Width", keys.Width);
  keys.Height = list.ReadFloat("Height", keys.Height);
  keys.ColCount = list.ReadInteger("ColCount", keys.ColCount);
  keys.RowCount = list.ReadInteger("RowCount", keys.RowCount);
}
