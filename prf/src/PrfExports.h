// The host operations of a print-form plug-in. A host obtains the plug-in
// object through the library's one export, CreatePrf, and drives it only
// through these virtual operations, in this fixed order; the object belongs
// to the library, never to the host.
//
// Calling order: SetHostCallbacks, OpenData, SaveDataSettings, LoadSettings;
// then PageCount, GetPageIni, GetPaperCode and SheetCount are meaningful, and
// each sheet is drawn by BeginPage, DrawPage, EndPage (or recorded into a
// file by DrawPageInto). The settings dialogs may run any time after
// LoadSettings.
#pragma once

#include <cstdint>
#include <string>

#include "prf/src/PrtStruct.h"

class TExtIniFile;

namespace rtl::gfx {
class TDeviceContext;
}

// A form is printed unless its page settings file says otherwise in
// [Form Information] "Visible"; the host's print and the dialogs' form list
// read a missing key alike.
inline constexpr bool kFormVisibleWhenMissing = true;

// An object of the host that ForwardToObject calls; what it does is the
// host's business.
class TPrfForwardTarget {
public:
  virtual ~TPrfForwardTarget() = default;
  virtual int32_t Forwarded() = 0;
};

class TPrfExports : public TPrtStruct {
public:
  using TPrtStruct::TPrtStruct;

  // 1. Replaces the host-data functions bound from the host data library.
  virtual void SetHostCallbacks(TGetYekDllVersion versionFn, TGetYekDllData dataFn,
                                TGetYekDllKshData relatedFn) = 0;
  // 2. Opens the measurement data file and its per-data settings.
  virtual void OpenData(const std::string& fileName) = 0;
  // 3. Applies the stored item and point selection to the host's open data.
  virtual void SaveDataSettings() = 0;
  // 4. Loads every page and cuts its sheets.
  virtual void LoadSettings() = 0;
  // 5, 6. Run the settings dialogs; true when the settings changed.
  virtual bool ShowCommonSettings() = 0;
  virtual bool ShowDetailSettings() = 0;
  // 7. Binds the drawing to dc for one sheet of the page in the low 8 bits
  // of page; magnification 0 means printing.
  virtual void BeginPage(rtl::gfx::TDeviceContext* dc, int32_t page, double magnification) = 0;
  // 8. Draws sheet `sheet` of page `page` (pages from 1).
  virtual void DrawPage(int32_t page, int32_t sheet) = 0;
  // 9. Unbinds the device context of BeginPage.
  virtual void EndPage() = 0;
  // 10.
  virtual bool IsPrinting() = 0;
  // 11. Number of form pages.
  virtual int32_t PageCount() = 0;
  // 12. The plug-in settings file for 0, the settings file of page n otherwise.
  virtual TExtIniFile* GetPageIni(int32_t n) = 0;
  // 13. Paper code of page n.
  virtual int32_t GetPaperCode(int32_t n) = 0;
  // 14. Number of sheets of page n.
  virtual int32_t SheetCount(int32_t n) = 0;
  // 15. Always true.
  virtual bool ReturnTrue() = 0;
  // 16. The result of the target's own operation.
  virtual int32_t ForwardToObject(TPrfForwardTarget* obj) = 0;
  // 17. Empties s; n is not read.
  virtual void ClearText(int32_t n, std::string& s) = 0;
  // 18. Records the sheet into the page drawing file fileName.
  virtual void DrawPageInto(int32_t page, int32_t sheet, const std::string& title,
                            const std::string& fileName) = 0;
};

// The library's one export.
extern "C" TPrfExports* CreatePrf();
