// Values that a column derives when it has to print them: the measured value
// from a design value and a difference, and the difference from a design
// value and a measured value, each rounded and formatted as the host formats
// that item's values. An empty text means "no value".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TYekData;

// design + difference / the item's difference factor (with the difference's
// sign turned for items whose difference is design minus measured), rounded
// to the item's measured-value decimals in its value format; angles as
// degrees, minutes and seconds, gradients as "1:" and the number aligned to
// the design values. Empty when either text is blank, when the item's
// difference factor is 0, or when the text is longer than 11 bytes (13 for
// angles and gradients).
std::string MeasuredFromDifferenceText(TYekData& data, int32_t item, std::string_view designText,
                                       std::string_view differenceText);
// The same number in the value format alone, under the same length limits.
std::string MeasuredFromDifferencePlain(TYekData& data, int32_t item, std::string_view designText,
                                        std::string_view differenceText);
// factor × (measured − design), or factor × (design − measured) for items
// whose difference is design minus measured, rounded to the item's
// difference decimals in its difference format; angles as signed degrees,
// minutes and seconds. Empty when either text is blank or when the text of a
// plain, angle or gradient item is longer than 9 bytes.
std::string DifferenceFromValuesText(TYekData& data, int32_t item, std::string_view designText,
                                     std::string_view measuredText);
