// The plug-in object of LQN2100: its form pages are the page settings files
// the installation holds, one after the other from page 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/StringList.h"
#include "prf/src/NewPrfOrigin.h"

class TPrfDll : public TNewPrfOrigin {
public:
  // Adds the pages of a chosen object: for n = 1, 2, ... (at most 15) the
  // page whose shipped file "<code><n>" exists, read from its user file
  // brought up to date first (ResolveUserIni, as the page loads it: copied
  // from the shipped one when it is missing or older), with a non-empty
  // [Form Information] "FormID" (a missing key reads as empty); the first
  // missing shipped file or empty FormID ends the walk. "Hyoushi" makes the
  // cover sheet. The walk says on standard error where it ended, naming the
  // file and the later page files that do not print, when a FormID is empty
  // or a page file is missing while later ones exist (a gap in the list); an
  // empty FormID is named in the shipped file when that gives it too, else
  // in the user file. A page file without a [Form Information] that reads
  // (one that is not a settings file at all: a byte-order mark, UTF-16,
  // other bytes) and a page file that cannot be read end the walk as a fault
  // that LoadSettings raises, naming the file, so that no damaged file ends
  // the list in silence.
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
  // The user file of the page name, brought up to date as the page does when
  // it loads; one that is there but is not a regular file is left as it is,
  // for its read to refuse.
  std::string UserPageFile(const std::string& name) const;
  // The page file that gives the page's user file user its empty FormID:
  // the shipped one when its own FormID is empty too, else user.
  std::string FileOfEmptyFormId(const std::string& user) const;
  // The names of the page files after page n that the installation holds,
  // shipped or user copy, in page order.
  std::vector<std::string> LaterPageFiles(int32_t n) const;
  // The fault of page n's user file user (why it cannot be printed), with
  // the later page file that the fault keeps from printing, when there is
  // one.
  std::string PageFault(int32_t n, const std::string& user, const std::string& why) const;
  // Says that the page list ends before page n at file (why), with the
  // later page files that do not print.
  void SayListEnd(int32_t n, const std::string& file, const std::string& why) const;

  std::string pageListFault_;
};

// The "FormID" of a page file: the "$" string of [Form Information], read
// as the file's other keys there are (blanks around "=" and the value left
// out), without blanks around it; empty when the key is missing.
std::string ReadFormId(const std::string& pageFile);
// The same of page n's user settings file "<code><n>.ini". A missing file
// raises "ファイルが存在しない", as every read of a page's user settings file
// does.
std::string ReadFormId(const TPrfOrigin& plugin, int32_t n);
