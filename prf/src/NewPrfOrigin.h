// The plug-in object whose pages share one attribute object, and which
// remembers where each page it added lies.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lib/foundation/IntegerList.h"
#include "prf/src/Attribute/Custom/CommonPrfAttribute.h"
#include "prf/src/PrfOrigin.h"

class TNewPrfOrigin : public TPrfOrigin {
public:
  TNewPrfOrigin(const std::string& code, const TDtlOriginClass& detailDialogClass,
                const TComOriginClass& commonDialogClass);

  // Adds a page (see AddFormPage), records its position (from 0) in
  // FormIndexes and hands it CommonAttribute; nullptr in an empty object.
  TNewFrmOrigin* AddForm(const TNewFrmOriginClass& pageClass);
  // The page at position i, from 0.
  TNewFrmOrigin& FormPage(int32_t i) const;

  std::unique_ptr<TCommonPrfAttribute> CommonAttribute;
  TIntegerList FormIndexes;
};
