#include "prf/src/Attribute/PrfAttribute.h"

#include <string>

#include "lib/foundation/PrfTreeIni.h"
#include "platform/rtl/Errors.h"

void TPrfAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "Prf Attribute");
  pages_.clear();
  onClearPages_.Announce();
  for (int i = 0; i < 2; ++i) {
    std::string section = "Page Attribute" + SectionNumber(i);
    if (!SelectIniFile(a, b, c, section)) continue;
    pages_.push_back(std::make_unique<TPageAttribute>());
    TPageAttribute& page = *pages_.back();
    onCreatePage_.Announce(page);
    page.LoadSection(a, b, SectionNumber(i), c);
  }
  toukei_.Load(a, b, "Toukei Attribute", c);
}

TPageAttribute& TPrfAttribute::Page(int i) const {
  rtl::Assert(i >= 0 && i < PageCount(), "List index out of bounds (" + std::to_string(i) + ")");
  return *pages_[i];
}

void TPrfAttribute::ApplyKeys(const TExtStringList& list) {
  TPrfKeys& k = Keys;
  k.PriorityItemPage = list.ReadInteger("PriorityItemPage", k.PriorityItemPage);
  k.PriorityItemFrame = list.ReadInteger("PriorityItemFrame", k.PriorityItemFrame);
  k.Torimatome = list.ReadBool("Torimatome", k.Torimatome);
  k.Jogai = list.ReadBool("Jogai", k.Jogai);
  k.ItemContinuation = list.ReadBool("ItemContinuation", k.ItemContinuation);
  k.IsDrawSKmk = list.ReadBool("IsDrawSKmk", k.IsDrawSKmk);
  k.NewLineCount = list.ReadInteger("NewLineCount", k.NewLineCount);
  k.JogaiSomeSKmk = list.ReadBool("JogaiSomeSKmk", k.JogaiSomeSKmk);
}
