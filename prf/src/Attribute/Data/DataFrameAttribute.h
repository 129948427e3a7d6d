// A data table frame; its statistics rows come with each sheet, so it keeps
// no statistics information of its own.
#pragma once

#include <string>

#include "prf/src/Attribute/Data/DataGridFrameAttribute.h"

class TDataFrameAttribute : public TDataGridFrameAttribute {
public:
  void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& section, TPrfTreeIni* c) override;
};
