// A survey-point block of a data table: the block that prints the survey
// point names and values beside the item blocks.
#pragma once

#include <string>

#include "prf/src/Attribute/Data/SKmkGridAttribute.h"

struct TSktKeys {
  bool Visible = false;
  int RWidth = 1;  // width weight inside the frame
  std::string Name;
  int RHeight = 1;
  bool IsConnect = false;  // title and tolerance rows form one cell
  bool IsSlash = false;    // that cell gets a diagonal line
  int TateLineWidth = 1;
  int YokoLineWidth = 1;
};

class TSktAttribute : public TSKmkGridAttribute {
public:
  TSktKeys Keys;

  void SetDefaults() override { Keys = TSktKeys{}; }
  // Loads the block from section and its columns "Column Attribute <grid> <m>".
  void LoadBlock(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& grid, const std::string& section, TPrfTreeIni* c);

protected:
  void ApplyBlockKeys(const TExtStringList& list) override;
};
