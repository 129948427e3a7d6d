/*
 * Keeps one page drawer per page layout of the form, added and cleared through the form's
 * callbacks. A sheet is drawn by looking up the layout it uses.
 */
#include "prf/src/Draw/DrawPrf.h"

#include <string>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/PrfAttribute.h"
#include "prf/src/Draw/DrawMessages.h"

TDrawPrf::TDrawPrf(TPrfAttribute& form) : form_(form) {
  form_.AddOnCreatePage([this](TPageAttribute& layout) { AddPage(layout); });
  form_.AddOnClearPages([this] { ClearPages(); });
}

void TDrawPrf::Draw(TPrfFrmOrigin& page, int32_t n) {
  if (pages_.empty()) throw rtl::Exception(kNoDrawObject);
  // The sheet number selects both the layout index and the sheet's data from the form.
  Page(form_.SheetPageAttributeIndex(n)).Draw(page, form_.SheetData(n));
}

TDrawPage& TDrawPrf::Page(int i) const {
  rtl::Assert(i >= 0 && i < PageCount(), "List index out of bounds (" + std::to_string(i) + ")");
  return *pages_[static_cast<size_t>(i)];
}
