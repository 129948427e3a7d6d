// The plug-in object of LQN2100: its form pages are the page settings files
// the installation holds, one after the other from page 1.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/StringList.h"
#include "prf/src/NewPrfOrigin.h"

class TPrfDll : public TNewPrfOrigin {
public:
  // Adds the pages of a chosen object: for n = 1, 2, ... (at most 15) the
  // user page file "<code><n>" (copied from the shipped one when it is
  // missing) with a non-empty [Form Information] "FormID"; the first missing
  // file or empty FormID ends the walk. "Hyoushi" makes the cover sheet.
  // A missing page file while a later page's file exists (a gap in the
  // list), a page file that exists but names no form, wherever it stands,
  // and a page file that cannot be read end the walk as a fault that
  // LoadSettings raises, naming the file, so that no print goes without a
  // page of the list.
  TPrfDll(const std::string& code, const TDtlOriginClass& detailDialogClass,
          const TComOriginClass& commonDialogClass);

  // Raises the fault of the page walk (a settings error), else loads the
  // settings.
  void LoadSettings() override;

  // The sheet set-up, the page's sheet, then the notice; nothing for a page
  // that does not exist.
  void DrawPage(int32_t page, int32_t sheet) override;
  // 0 for a page that does not exist.
  int32_t SheetCount(int32_t n) override;

  rtl::TStringList FormIds;  // entry 0 empty, entry n the "FormID" of page n

private:
  void AddFormPages();
  // The name of the first page file after page n that the installation
  // holds, shipped or user copy; empty when there is none.
  std::string LaterPageFile(int32_t n) const;
  // The fault of a page list that ends at page n, whose file is missing
  // (why "がありません"), while later page files exist; empty when none does.
  std::string GapAt(int32_t n, const std::string& why) const;
  // The fault of page n's file (why it cannot be printed), with the later
  // page file that the fault keeps from printing, when there is one.
  std::string PageFault(int32_t n, const std::string& why, const std::string& later) const;

  std::string pageListFault_;
};

// The "FormID" of page n: the "$" string of [Form Information] in the page's
// user settings file, read as the file's other keys there are (blanks around
// "=" and the value left out), without blanks around it; empty when the key
// is missing. A missing file raises "ファイルが存在しない", as every read of a
// page's user settings file does.
std::string ReadFormId(const TPrfOrigin& plugin, int32_t n);
