/*
 * A plug-in object that owns one common attribute object. AddForm hands that object to each page
 * it adds and records the page's position in FormIndexes.
 */
#include "prf/src/NewPrfOrigin.h"

#include "platform/rtl/Errors.h"

TNewPrfOrigin::TNewPrfOrigin(const std::string& code, const TDtlOriginClass& detailDialogClass,
                             const TComOriginClass& commonDialogClass)
    : TPrfOrigin(code, detailDialogClass, commonDialogClass), CommonAttribute(std::make_unique<TCommonPrfAttribute>()) {}

TNewFrmOrigin* TNewPrfOrigin::AddForm(const TNewFrmOriginClass& pageClass) {
  if (IsEmpty()) return nullptr;
  // PageCount before the add is the new page's position, counted from 0.
  const int32_t position = PageCount();
  // The lambda widens pageClass's result to TFrmOrigin for AddFormPage, and the cast narrows it
  // back to TNewFrmOrigin.
  auto* page = static_cast<TNewFrmOrigin*>(
      AddFormPage([&pageClass](const std::string& name) -> std::unique_ptr<TFrmOrigin> { return pageClass(name); }));
  FormIndexes.Add(position);
  page->SetCommonAttribute(*CommonAttribute);
  return page;
}

// Position i, counted from 0, is Pages(i + 1).
TNewFrmOrigin& TNewPrfOrigin::FormPage(int32_t i) const { return static_cast<TNewFrmOrigin&>(Pages(i + 1)); }
