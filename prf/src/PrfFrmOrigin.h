// The form pages of the attribute-driven plug-in: the generic page, whose
// layout comes from its form attribute, and the cover sheet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "prf/src/Attribute/PrfAttribute.h"
#include "prf/src/Draw/DrawTitle.h"
#include "prf/src/FrmOrigin.h"

class TDrawPrf;
class TYekData;

class TPrfFrmOrigin : public TNewFrmOrigin {
public:
  // The page, its form attribute and the drawer on that attribute.
  explicit TPrfFrmOrigin(const std::string& name);
  ~TPrfFrmOrigin() override;

  // The inherited load, then the form attribute from the per-data settings
  // file, the plug-in settings file and the page file (none of them written
  // back), then the host data cut into sheets.
  void LoadPageSettings() override;
  // Remembers the sheet (from 0), draws it with the form's drawer, then draws
  // the page's overlay on top.
  void DrawSheet(int32_t sheet) override;
  // The number of sheets cut at the last load.
  virtual int32_t SheetCount() const;

  TPrfAttribute& Attribute() const { return *attribute_; }
  TDrawPrf& Drawer() const { return *drawer_; }
  int32_t CurrentSheet = 0;  // the sheet being drawn, from 0

protected:
  // The sheets whose cells the page draws (0: all); the cut counts the others
  // without keeping their cells.
  virtual int32_t KeptSheets() const { return 0; }

private:
  std::unique_ptr<TPrfAttribute> attribute_;
  std::unique_ptr<TDrawPrf> drawer_;  // subscribed to attribute_, so freed before it
};

// (work-type name, category name) of each related data set.
using TWorkTypePairs = std::vector<std::pair<std::string, std::string>>;

// Sets the folder of data to the current project's data sub-folder ("DataDir"
// and the project data file's name up to its first ".") and reads the work
// type and category of each related data set through data's index.
TWorkTypePairs CollectRelatedWorkTypes(TYekData& data);

// The cover sheet: the page whose "FormID" is "Hyoushi". It lists the work
// type and category of the project's related data sets, five to a sheet,
// unless its layout has an item table.
class THyoushiForm : public TPrfFrmOrigin {
public:
  // Reads the names of the related data sets of the current project.
  explicit THyoushiForm(const std::string& name);

  // The item-table flag, the inherited load and the captions' fonts
  // "工種名" and "種別名".
  void LoadPageSettings() override;
  // With an item table the sheet itself. Otherwise the first sheet's layout,
  // then the sheet's five name pairs from (66, 29) down, five lines apart,
  // each work-type name one line of the category font above its category
  // name (at its height when the category name is empty).
  void DrawSheet(int32_t sheet) override;
  // With an item table the sheets cut, otherwise one per five name pairs (at least one).
  int32_t SheetCount() const override;

  // (work-type name, category name) of each related data set.
  TWorkTypePairs NamePairs;
  bool HasItemTable = false;
  TDrawTitleFontCL WorkTypeCaption, CategoryCaption;

protected:
  // Without an item table only the first sheet is drawn.
  int32_t KeptSheets() const override;
};
