#include "prf/src/Attribute/InkanAttribute.h"

#include <algorithm>

#include "lib/foundation/SettingsNumbers.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"

void TInkanAttribute::SetDefaults() {
  Keys = TInkanKeys{};
  InitFontCL(TitleFont);
  InitFontCL(InnerFont);
}

void TInkanAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  // The layers' titles add up within one load; a new load starts afresh.
  titles_.clear();
  Cascade(a, b, c, "Inkan Attribute");
  LoadColumnSeals(a, b, c);
}

const TEInkanAttribute& TInkanAttribute::EInkan(int i) const {
  rtl::Assert(i >= 0 && i < EInkanCount(), "List index out of bounds (" + std::to_string(i) + ")");
  return *einkans_[i];
}

void TInkanAttribute::ApplyKeys(const TExtStringList& list) {
  Keys.Visible = list.ReadBool("Visible", Keys.Visible);
  Keys.InkNum = ReadCount({list, "InkNum"}, Keys.InkNum);
  Keys.InkOn = list.ReadBool("InkOn", Keys.InkOn);
  Keys.Size = ReadWhole(TNumberKind::Length, {list, "Size"}, Keys.Size);
  Keys.EInkOn = list.ReadBool("EInkOn", Keys.EInkOn);
  Keys.EdtVisible = list.ReadInteger("EdtVisible", Keys.EdtVisible);
  Keys.SizeVisible = list.ReadBool("SizeVisible", Keys.SizeVisible);
  Keys.ConnectMode = list.ReadBool("ConnectMode", Keys.ConnectMode);
  Keys.BlankMode = list.ReadBool("BlankMode", Keys.BlankMode);
  Keys.UpRowMode = list.ReadBool("UpRowMode", Keys.UpRowMode);
  Keys.InkFrameWidth = ReadLineWidth({list, "InkFrameWidth"}, Keys.InkFrameWidth);
  Keys.InkInsideLineWidth = ReadLineWidth({list, "InkInsideLineWidth"}, Keys.InkInsideLineWidth);
  for (int i = 0; i < 4; ++i) Keys.Slash[i] = list.ReadBool("Slash" + std::to_string(i), Keys.Slash[i]);
  Keys.TitleHeight = ReadRatio({list, "TitleHeight"}, Keys.TitleHeight);
  for (int n = 0; list.FindName("InkanTitle" + std::to_string(n)) >= 0; ++n)
    titles_.push_back(ReadStoredText(list, "InkanTitle" + std::to_string(n), ""));
  if (Fonts().Count() > 0) {
    GetFont("印鑑欄タイトル", TitleFont);
    GetFont("印鑑欄内文字", InnerFont);
  }
}

// Every column the grid can show gets its seal, an empty one where no layer
// names a seal for it: the settings hold only the columns given a seal, so a
// seal may follow an empty column. The grid shows the last InkNum title
// entries, so the columns run up to the larger of the two counts, no more
// than a settings count may be however many titles a file holds.
void TInkanAttribute::LoadColumnSeals(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  einkans_.clear();
  const int columns = std::min(std::max(Keys.InkNum, static_cast<int>(titles_.size())), kMaxSettingsCount);
  for (int n = 0; n < columns; ++n) {
    einkans_.push_back(std::make_unique<TEInkanAttribute>());
    einkans_.back()->Load(a, b, " 印鑑欄 " + std::to_string(n), c);
  }
}
