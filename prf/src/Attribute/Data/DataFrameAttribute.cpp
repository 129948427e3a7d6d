/*
 * Loads like any grid frame, then drops its statistics information, so ToukeiInformation is null
 * afterwards.
 */
#include "prf/src/Attribute/Data/DataFrameAttribute.h"

void TDataFrameAttribute::LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& section, TPrfTreeIni* c) {
  TDataGridFrameAttribute::LoadSection(a, b, section, c);
  FreeToukeiInformation();
}
