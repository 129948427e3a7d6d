// Turning loaded statistics settings into the statistics rows of a sheet or
// of a summary table.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "prf/src/Attribute/Data/ToukeiAttribute.h"
#include "prf/src/Tools_YekWin/ToukeiInformation.h"

// The sheets of an item's run of sheets that statistics rows go on.
enum class TToukeiSheet { First, Middle, Last };

// Whether a statistic with switch value sw prints on a sheet of the kind:
// 1 on every sheet, 2 on the first, 3 on the last, any other value on none.
bool ToukeiOnSheet(int sw, TToukeiSheet sheet);

// The position among kToukeiNames of a row name; an unknown name is the
// placeholder (14), whose switch, title and columns are those of "ダミー".
uint8_t ToukeiIndexOf(std::string_view name);
// The statistic kind of a row name: its position among kToukeiNames, except
// "データ数(ページ毎)", which is the count (5), and any unknown name, which is
// the placeholder row (14).
uint8_t ToukeiKindOf(std::string_view name);

// When the attribute is visible: copies its switches into information and
// appends one row per row name whose kind has columns (placeholder rows
// always). Given a sheet kind, only the rows of the statistics that print on
// it (by the switch of the row name's statistic), so that a sheet holds the
// rows its kind reserves. The information's row count is left to the caller.
void SetToukeiItem(const TToukeiAttribute& attribute, TToukeiInformation& information,
                   std::optional<TToukeiSheet> sheet = std::nullopt);
