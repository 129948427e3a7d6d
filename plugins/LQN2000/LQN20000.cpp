/*
 * Builds the fixed-layout plug-in object. The constructor registers the eight form pages, and the
 * order of registration is the page numbering that DrawPage and SheetCount look up. LoadSettings
 * adds the seal column's settings after the inherited load. Drawing and sheet counts are handed on
 * to the page objects. The per-data section helpers read and write the settings section named by
 * the plug-in code plus a suffix, and do nothing while no data file is open.
 */
#include "plugins/LQN2000/LQN20000.h"

#include "plugins/LQN2000/LQN20001.h"
#include "plugins/LQN2000/LQN20003.h"
#include "plugins/LQN2000/LQN20004.h"
#include "plugins/LQN2000/LQN20005.h"
#include "plugins/LQN2000/LQN20006.h"
#include "plugins/LQN2000/LQN20007.h"
#include "plugins/LQN2000/LQN20008.h"
#include "prf/src/Attribute/SealService.h"

namespace {

// A page's own count of sheets, as its class keeps it.
template <typename TPage>
int32_t SheetsOf(TFrmOrigin& page) {
  // An unchecked downcast: the switch in SheetCount ties each page number to the class that the
  // constructor registered at that position.
  return static_cast<TPage&>(page).SheetCount();
}

}  // namespace

TPrfDll::TPrfDll(const std::string& code, const TDtlOriginClass& detailDialogClass,
                 const TComOriginClass& commonDialogClass)
    : TPrfOrigin(code, detailDialogClass, commonDialogClass, TPrfFrame::FixedLayout) {
  // Pages 1 and 2 are both TLQN20001, and pages 3 to 8 follow in this order; reordering these
  // calls renumbers every page.
  AddFormPage(MakeFormPage<TLQN20001>);
  AddFormPage(MakeFormPage<TLQN20001>);
  AddFormPage(MakeFormPage<TLQN20003>);
  AddFormPage(MakeFormPage<TLQN20004>);
  AddFormPage(MakeFormPage<TLQN20005>);
  AddFormPage(MakeFormPage<TLQN20006>);
  AddFormPage(MakeFormPage<TLQN20007>);
  AddFormPage(MakeFormPage<TLQN20008>);
}

TPrfDll::~TPrfDll() { ClearSealTempFolder(); }

void TPrfDll::LoadSettings() {
  TPrfOrigin::LoadSettings();
  if (!IsEmpty()) ReadInkanSetting(*this, SealColumn);
}

void TPrfDll::DrawPage(int32_t page, int32_t sheet) {
  TFrmOrigin& form = Pages(page);
  // The page is looked up before the inherited set-up runs, so a bad page number fails before
  // anything is drawn.
  TPrfOrigin::DrawPage(page, sheet);
  form.DrawSheet(sheet);
}

int32_t TPrfDll::SheetCount(int32_t n) {
  // Pages 1 and 2 fall to the default case and always have one sheet.
  if (n < 1 || n > 8) return 1;
  TFrmOrigin& page = Pages(n);
  switch (n) {
    case 3: return SheetsOf<TLQN20003>(page);
    case 4: return SheetsOf<TLQN20004>(page);
    case 5: return SheetsOf<TLQN20005>(page);
    case 6: return SheetsOf<TLQN20006>(page);
    case 7: return SheetsOf<TLQN20007>(page);
    case 8: return SheetsOf<TLQN20008>(page);
    default: return 1;
  }
}

TExtStringList TPrfDll::ReadDataSection(const std::string& suffix) const {
  TExtStringList lines;
  if (DataIni) DataIni->ReadSectionValues(Code + suffix, lines);
  return lines;
}

void TPrfDll::WriteDataSection(const std::string& suffix, const rtl::TStringList& lines) {
  if (DataIni) DataIni->WriteSectionValues(Code + suffix, lines);
}
