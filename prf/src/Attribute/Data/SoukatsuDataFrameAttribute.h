// A summary data table frame, with its own statistics settings
// ("Soukatsu Attribute") and the summary rows made from them.
#pragma once

#include <string>

#include "prf/src/Attribute/Data/DataGridFrameAttribute.h"
#include "prf/src/Attribute/Data/ToukeiAttribute.h"

class TSoukatsuDataFrameAttribute : public TDataGridFrameAttribute {
public:
  void LoadSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& section, TPrfTreeIni* c) override;

  const TToukeiAttribute& Toukei() const { return toukei_; }

private:
  TToukeiAttribute toukei_;
};
