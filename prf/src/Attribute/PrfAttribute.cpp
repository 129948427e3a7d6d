/*
 * Loads the form's keys, up to two page layouts and the statistics settings, and turns them into a
 * sheet distribution. Each load drops the previous layouts and announces that, then creates,
 * announces and loads a layout for every numbered "Page Attribute" section that some layer holds.
 * BuildPageItems builds one grid from the sheet's data, choosing the builder by the frame kinds
 * the layouts hold. It then fills a TPageItem with per-layout counts and the paging keys and
 * passes it to DistributePages.
 */
#include "prf/src/Attribute/PrfAttribute.h"

#include <algorithm>
#include <string>

#include "lib/foundation/PrfTreeIni.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/PageItem.h"
#include "prf/src/Attribute/SheetBounds.h"
#include "prf/src/Attribute/UnSetDataList.h"
#include "prf/src/Tools_YekWin/KshList.h"

void TPrfAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  Cascade(a, b, c, "Prf Attribute");
  pages_.clear();
  onClearPages_.Announce();
  // Only sections " 0" and " 1" are tried and a missing one is skipped, so if only " 1" exists it
  // becomes Page(0).
  for (int i = 0; i < 2; ++i) {
    std::string section = "Page Attribute" + SectionNumber(i);
    if (!SelectIniFile(a, b, c, section)) continue;
    pages_.push_back(std::make_unique<TPageAttribute>());
    TPageAttribute& page = *pages_.back();
    // Announced before loading, so handlers can register the layout's frame events before any
    // frame is created.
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
  k.NewLineCount = BoundedBySheet(list.ReadInteger("NewLineCount", k.NewLineCount));
  k.JogaiSomeSKmk = list.ReadBool("JogaiSomeSKmk", k.JogaiSomeSKmk);
}

namespace {

template <class Kind>
bool AnyLayoutHas(const TPrfAttribute& form, Kind frames) {
  for (int i = 0; i < form.PageCount(); ++i)
    if ((form.Page(i).*frames)().Count() > 0) return true;
  return false;
}

}  // namespace

void TPrfAttribute::BuildPageItems(const TSheetSource* page) {
  if (!page || !page->Data || PageCount() == 0) throw rtl::Exception("描画オブジェクトがありません。");
  TYekData& data = *page->Data;
  int kikakuMode = 0;
  // Bit k is set for each visible tolerance kind among the first three: with kinds 0 and 2 visible
  // this gives 1 + 4 = 5, and it drops to 0 when Torimatome is off.
  for (int k = 0; k < 3; ++k)
    if (k < KikakuCount() && KikakuVisible(k)) kikakuMode += 1 << k;
  if (!Keys.Torimatome) kikakuMode = 0;

  TDataList grid;
  // The first frame kind found across all layouts picks the grid: data, graph or histogram frames
  // win over Ksh tables, which win over item tables.
  if (AnyLayoutHas(*this, &TPageAttribute::DataFrames) || AnyLayoutHas(*this, &TPageAttribute::GraphFrames) ||
      AnyLayoutHas(*this, &TPageAttribute::HistogramFrames)) {
    const int mode = kikakuMode + 8 * Keys.Jogai + 16 * Keys.JogaiSomeSKmk;
    TExtStringList jogai;
    // The exclusion list is read only for mode 8 or 16, one exclusion flag alone with no tolerance
    // bits; mode 9 or 24 passes an empty list.
    if (mode == 8 || mode == 16) ReadJogaiList(data, page->DataIni, page->Code, jogai);
    BuildDataGrid(data, mode, page->MeasuredSeriesCount, jogai, grid);
  } else if (AnyLayoutHas(*this, &TPageAttribute::KshTableFrames)) {
    static const TKshList kNone;
    BuildKshGrid(page->RelatedDataSets ? *page->RelatedDataSets : kNone, grid);
  } else if (AnyLayoutHas(*this, &TPageAttribute::SKmkTableFrames)) {
    BuildSKmkGrid(data, grid);
  } else {
    BuildAllCellsGrid(data, grid);
  }

  TPageItem item;
  // grid is local, so Grid points at it only until this method returns.
  item.Grid = &grid;
  for (int i = 0; i < PageCount(); ++i) {
    const TPageAttribute& layout = Page(i);
    // Each count is at least 1: a layout with SKmk.Count 0 still gets one column.
    item.SetColumns(i, std::max(layout.SKmkCount, 1));
    item.SetRows(i, std::max(layout.SktCount, 1));
    item.SetFrames(i, std::max(layout.DataFrames().Count(), 1));
  }
  // Orders other than across the items (0) and down the points (1) go across.
  item.PriorityItemPage = Keys.PriorityItemPage == 1 ? 1 : 0;
  item.PriorityItemFrame = Keys.PriorityItemFrame != 0;
  item.IsDrawSKmk = Keys.IsDrawSKmk;
  item.ItemContinuation = Keys.ItemContinuation;
  item.KikakuMode = kikakuMode;
  item.Toukei = &toukei_;
  item.NewLineCount = Keys.NewLineCount;
  item.JogaiSomeSKmk = Keys.JogaiSomeSKmk;
  item.KeptSheets = page->KeptSheets;
  sheets_.DistributePages(page->Data, item);
}
