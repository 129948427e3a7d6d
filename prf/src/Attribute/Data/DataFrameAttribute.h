// A data table frame.
#pragma once

#include <string>

#include "prf/src/Attribute/Data/DataGridFrameAttribute.h"

class TDataFrameAttribute : public TDataGridFrameAttribute {
public:
  void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& section, TPrfTreeIni* c) override;
};
