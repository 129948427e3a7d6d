// The form pages of the attribute-driven plug-in: the generic page and the
// cover sheet. Until the form drawing engine is in place they load nothing,
// draw nothing and have no sheets.
#pragma once

#include <cstdint>
#include <string>

#include "prf/src/FrmOrigin.h"

class TPrfFrmOrigin : public TNewFrmOrigin {
public:
  using TNewFrmOrigin::TNewFrmOrigin;

  void DrawSheet(int32_t sheet) override;
  // The number of sheets cut at the last load.
  virtual int32_t SheetCount() const;
};

// The cover sheet: the page whose "FormID" is "Hyoushi".
class THyoushiForm : public TPrfFrmOrigin {
public:
  using TPrfFrmOrigin::TPrfFrmOrigin;
};
