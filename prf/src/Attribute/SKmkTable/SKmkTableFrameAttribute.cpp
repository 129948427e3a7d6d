#include "prf/src/Attribute/SKmkTable/SKmkTableFrameAttribute.h"

void TSKmkTableFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "SKmkTableFrame Attribute" + suffix);
  if (!skmkTable_) skmkTable_ = std::make_unique<TSKmkTableAttribute>();
  onCreateSKmkTable_.Announce(*skmkTable_);
  skmkTable_->LoadAttribute(a, b, c);
}

void TSKmkTableFrameAttribute::ApplyKeys(const TExtStringList& list) {
  TSKmkTableFrameKeys& k = Keys;
  k.Visible = list.ReadBool("Visible", k.Visible);
  k.Left = list.ReadFloat("Left", k.Left);
  k.Top = list.ReadFloat("Top", k.Top);
  k.Width = list.ReadFloat("Width", k.Width);
  k.Height = list.ReadFloat("Height", k.Height);
  k.ColCount = list.ReadInteger("ColCount", k.ColCount);
  k.RowCount = list.ReadInteger("RowCount", k.RowCount);
  k.SKmkCount = list.ReadInteger("SKmkCount", k.SKmkCount);
}
