#include "prf/src/Attribute/RyakuzuFrameAttribute.h"

void TRyakuzuFrameAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "RyakuzuFrame Attribute" + suffix);
  if (!ryakuzu_) ryakuzu_ = std::make_unique<TRyakuzuAttribute>();
  onCreateRyakuzu_.Announce(*ryakuzu_);
  ryakuzu_->LoadAttribute(a, b, c);
}

void TRyakuzuFrameAttribute::ApplyKeys(const TExtStringList& list) {
  Keys.Visible = list.ReadBool("Visible", Keys.Visible);
  Keys.Left = list.ReadFloat("Left", Keys.Left);
  Keys.Top = list.ReadFloat("Top", Keys.Top);
  Keys.Width = list.ReadFloat("Width", Keys.Width);
  Keys.Height = list.ReadFloat("Height", Keys.Height);
}
