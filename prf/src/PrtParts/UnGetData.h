// Value names (the layout setting KmkIndexName) turned into the texts to
// print for an item and a survey point: project fields, data titles, item and
// point values, tolerance texts and statistics.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "prf/src/PrtParts/PrfValueSource.h"
#include "prf/src/Tools_YekWin/YekData.h"

// Range modes of the tolerance texts.
namespace KmkIndexRange {
constexpr int32_t AllPoints = 0;
constexpr int32_t OnePoint = 1;
}  // namespace KmkIndexRange

// The message of a value name without a piece to look up.
extern const char* const kBadKmkIndexNameMessage;

// The joiner of the pieces of the last value name: " " for names joined by
// "・", else "#13#10" (the escaped line break the text drawing understands).
const std::string& KmkIndexJoiner();

// The text of a value name whose pieces are joined by "・" or "#13#10".
// signMode 1 and 2 print "±" before a zero difference; plusMinus prints a
// symmetric tolerance as "±" and one value. An empty name raises
// ESettingsError with kBadKmkIndexNameMessage.
std::string GetKmkIndexValueEx(TPrfValueSource& source, std::string_view name, int32_t item, int32_t point,
                               int32_t rangeMode, int32_t signMode, bool plusMinus);
std::string GetKmkIndexValue(TPrfValueSource& source, std::string_view name, int32_t item, int32_t point,
                             int32_t rangeMode, int32_t signMode, bool plusMinus);
// The value of item 1 at survey point 1.
std::string GetKmkIndexText(TPrfValueSource& source, std::string_view name);

// Each of these gives an empty text for a name it does not know.
std::string GetKojiFieldValue(TPrfValueSource& source, std::string_view name);
std::string GetDataTitleValue(TYekData& data, std::string_view name);
std::string GetItemPointValue(TPrfValueSource& source, std::string_view name, int32_t item, int32_t point,
                              int32_t rangeMode, int32_t signMode, bool plusMinus);

// The year of the work period's start (or end): the western year when the
// host writes dates without era names, else the two-character era year.
std::string PeriodYearText(TYekData& data, bool end);

// The tolerance of the kind over the points first to last as a column prints it.
std::string KikakuValueText(TPrfValueSource& source, int32_t item, int32_t first, int32_t last, int32_t kind,
                            bool plusMinus);
// The room left between the item's difference at the point and the tolerance
// it approaches.
std::string KikakuMarginText(TPrfValueSource& source, int32_t item, int32_t point, int32_t first, int32_t last,
                             int32_t kind, int32_t signMode, bool plusMinus);
// The same room as an absolute value, without a plus sign.
std::string KikakuMarginAbsText(TPrfValueSource& source, int32_t item, int32_t point, int32_t first, int32_t last,
                                int32_t kind);

// Statistic 7 (the sum) or 8 (the average to decimals) of the values the name
// names (設計値, 実測値, 実測値２, 差, 差２) over the points first to last;
// blankSigns turns each "＋", "－" and "±" of the result into two blanks.
std::string GetStatText(TYekData& data, std::string_view name, int32_t item, int32_t signMode, bool blankSigns,
                        int32_t statistic, int32_t first, int32_t decimals, int32_t last);
