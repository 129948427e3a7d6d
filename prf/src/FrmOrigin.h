// A form page of a plug-in: one printable form, which is at the same time its
// own user settings file "Yek\Prf3\Usr\<page name>.ini". It knows its paper,
// the print adjustment of that paper and the sections of its pre-printed
// overlay file "Yek\Prf3\Frm\<page name>.DAT".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/Custom/FreeTextAttribute.h"

class TPrfOrigin;

// The print adjustment of a paper in form units.
struct TPrintAdjust {
  double Ratio = 1;
  double X = 0;
  double Y = -1;
};

class TFrmOrigin : public TExtIniFile {
public:
  // Opens the user copy of the page file `name`, copying the shipped one
  // first when needed; the silent cancel when neither exists.
  explicit TFrmOrigin(const std::string& name);
  TFrmOrigin(const TFrmOrigin&) = delete;
  TFrmOrigin& operator=(const TFrmOrigin&) = delete;

  // PageSettings, the print adjustment of the page's paper and, but for a
  // page of the fixed-layout plug-in, the free texts. A page of the
  // fixed-layout plug-in without the section of its paper is a settings
  // error "用紙の設定がありません。" naming the file and the section.
  virtual void LoadPageSettings();
  // Draws one sheet of the page.
  virtual void DrawSheet(int32_t sheet) = 0;
  // Draws the overlay section "[Form <p>]" ("[Form <p>_<suffix>]" with a
  // suffix), letter case ignored; nothing when the section is absent.
  virtual void DrawOverlaySection(const std::string& suffix);

  // Copies the shipped page file to the user folder again when the user
  // copy has gone meanwhile, so that a write gives the whole page again
  // rather than a file of that one section; nothing when it is there or no
  // shipped file exists.
  void RestoreUserCopy();

  // "Form " + the paper code.
  std::string FormSection() const;
  // "PaperOrgn" when not 0, else "PaperSize"; a code that names no paper
  // (a side of size 0) counts as 0.
  int32_t PaperCode() const;
  // "PaperSize", the paper the page prints on, counted the same way.
  int32_t PrintPaperCode() const;
  // Bounded, each outside value being the default: 1 for the zoom, 0 for the offsets.
  double Magnify() const;
  double HorzOfs() const;
  double VertOfs() const;

  TPrfOrigin* Plugin = nullptr;  // the owning plug-in object
  int32_t PageNumber = 0;        // the last character of the page name as a hexadecimal digit
  TExtStringList PageSettings;   // the section FormSection() of the page file
  TExtStringList OverlayLines;   // the page's overlay file, when it exists
  std::string MissingOverlay;    // the page's overlay file when it is not a regular file, until that is said
  TFreeTextAttribute FreeText;   // the page's free texts
  TPrintAdjust DefaultAdjust;    // the adjustment "100 0 0"
  TPrintAdjust Adjust;           // the adjustment of the page's paper

private:
  void LoadFreeText();
};

// A page that receives the plug-in's shared attribute object.
class TCommonPrfAttribute;
class TNewFrmOrigin : public TFrmOrigin {
public:
  using TFrmOrigin::TFrmOrigin;

  // The page keeps nothing of it here.
  virtual void SetCommonAttribute(TCommonPrfAttribute& attribute);
};

// The class of a page: makes a page on a page name.
using TFrmOriginClass = std::function<std::unique_ptr<TFrmOrigin>(const std::string& name)>;
using TNewFrmOriginClass = std::function<std::unique_ptr<TNewFrmOrigin>(const std::string& name)>;

template <typename TPage>
std::unique_ptr<TPage> MakeFormPage(const std::string& name) {
  return std::make_unique<TPage>(name);
}

// The print adjustment that "<percent> <x mm> <y mm>" gives: missing or
// malformed offsets count as 0; a percent that gives no zoom of 0.01 to 100
// (missing, malformed or 0 included) and an offset beyond any paper count as
// those of "100 0 0".
TPrintAdjust ParsePrintAdjust(std::string_view text);

// The name of the settings file of page n (0: the plug-in settings file) of
// a plug-in: the code and n as one upper-case hexadecimal digit, so pages 1
// to 9 are "<code>1" to "<code>9" and page 10 is "<code>A". EAssertionFailed
// outside 0 to 15.
inline std::string FormPageName(std::string_view code, int32_t n) {
  rtl::Assert(n >= 0 && n <= 15, "Page number out of range (" + std::to_string(n) + ")");
  return std::string(code) + "0123456789ABCDEF"[n];
}
