// Date texts of survey points and of items at points.
#pragma once

#include <array>
#include <string>

#include "host/data/DataSet.h"

namespace host {

// Year of the era that holds the date (令和 from 2019-05-01, 平成 from
// 1989-01-08, 昭和 before), or 0 for an invalid date.
int EraYear(const Date& date);

// The parts of the date the mask asks for (4 year, 2 month, 1 day), joined by
// the four texts: before the first part, between the first two, between the
// last two, after the last. Date style 0 writes the era year, any other the
// western year. Empty for no date or an empty mask.
std::string DateText(const Date& date, int mask, int style, const std::array<std::string, 4>& texts);

}  // namespace host
