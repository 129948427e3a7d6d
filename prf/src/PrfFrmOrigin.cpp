#include "prf/src/PrfFrmOrigin.h"

void TPrfFrmOrigin::DrawSheet(int32_t) {}

int32_t TPrfFrmOrigin::SheetCount() const { return 0; }
