// The form of one page: its keys ("Prf Attribute"), up to two page layouts
// ("Page Attribute 0" for the first sheet, "Page Attribute 1" for the
// others) and the page's statistics settings ("Toukei Attribute").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/Data/ToukeiAttribute.h"
#include "prf/src/Attribute/PageAttribute.h"
#include "prf/src/Attribute/SetPageItemList.h"

class TExtIniFile;
class TKshList;
class TYekData;

// What cutting a page into sheets needs of the plug-in object.
struct TSheetSource {
  TYekData* Data = nullptr;               // the host-data access
  const TExtIniFile* DataIni = nullptr;   // the per-data settings file, if open
  std::string Code;                       // the plug-in code
  int MeasuredSeriesCount = 1;
  const TKshList* RelatedDataSets = nullptr;
  int KeptSheets = 0;  // sheets whose cells the page draws; 0: all (the others are only counted)
};

struct TPrfKeys {
  int PriorityItemPage = 0;   // 0 sheets follow across the items first, 1 down the survey points
  int PriorityItemFrame = 0;  // 0 frames of a kind share cells by item columns, 1 by point rows
  bool Torimatome = false;
  bool Jogai = false;
  bool ItemContinuation = false;
  bool IsDrawSKmk = true;
  int NewLineCount = 0;
  bool JogaiSomeSKmk = false;
};

class TPrfAttribute : public TCustomPrfAttribute {
public:
  TPrfKeys Keys;

  void SetDefaults() override { Keys = TPrfKeys{}; }
  // Loads the whole tree: the form's keys, then each page layout that some
  // layer holds, announced before it loads, then the statistics settings.
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  // Index checks throw EAssertionFailed.
  TPageAttribute& Page(int i) const;
  const TToukeiAttribute& Toukei() const { return toukei_; }

  // Cuts the host data into sheets by the loaded layouts and keys;
  // "描画オブジェクトがありません。" without a page, its host data or a layout.
  void BuildPageItems(const TSheetSource* page);
  int SheetCount() const { return sheets_.Count(); }
  const TDataListItem& SheetData(int i) const { return sheets_.Sheet(i); }
  int SheetPageAttributeIndex(int i) const { return sheets_.PageAttributeIndex(i); }

  void AddOnCreatePage(TAttributeCreateEvent<TPageAttribute> handler) { onCreatePage_.Add(std::move(handler)); }
  void AddOnClearPages(TClearEvent handler) { onClearPages_.Add(std::move(handler)); }

protected:
  void ApplyKeys(const TExtStringList& list) override;

private:
  std::vector<std::unique_ptr<TPageAttribute>> pages_;
  TToukeiAttribute toukei_;
  TSetPageItemList sheets_;
  TEventList<TPageAttribute&> onCreatePage_;
  TEventList<> onClearPages_;
};
