// Turning loaded statistics settings into the statistics rows of a sheet or
// of a summary table.
#pragma once

#include <cstdint>
#include <string_view>

#include "prf/src/Attribute/Data/ToukeiAttribute.h"
#include "prf/src/Tools_YekWin/ToukeiInformation.h"

// The statistic kind of a row name: its position among kToukeiNames, except
// "データ数(ページ毎)", which is the count (5), and any unknown name, which is
// the placeholder row (14).
uint8_t ToukeiKindOf(std::string_view name);

// When the attribute is visible: copies its switches into information and
// appends one row per row name whose kind has columns (placeholder rows
// always). The information's row count is left to the caller.
void SetToukeiItem(const TToukeiAttribute& attribute, TToukeiInformation& information);
