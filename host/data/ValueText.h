// Rounding and the texts of an item's numbers: the display text in the
// item's formats (gradients as "1:x", angles in degrees, minutes and seconds)
// and the raw number text the plug-ins parse.
#pragma once

#include <string>
#include <string_view>

#include "host/data/DataSet.h"

namespace host {

// Rounds half away from zero to the decimals, after cleaning the value to
// 13 significant digits so that 2.675 rounds to 2.68. More than 15 decimals
// leave the value as it is.
double RoundTo(double value, int decimals);

// Decimals of a printf-style number format: the digits after its first "."
// ("%.3f" gives 3; at most 99), 2 without a precision.
int DecimalsOf(std::string_view format);

// The most decimals and the widest width a number format may ask for.
inline constexpr int kMaxFormatDecimals = 15, kMaxFormatWidth = 40;

// Whether the host prints numbers in format as it is written: "%", an
// optional width (1 to kMaxFormatWidth), an optional "." with the decimals (0
// to kMaxFormatDecimals; without it two), and "f", or "F" for thousands
// separators; nothing before or after ("%.3f", "%8.1F", "%f").
bool IsNumberFormat(std::string_view format);

// The value in a format IsNumberFormat accepts; "F" asks for thousands
// separators.
std::string FormatNumber(std::string_view format, double value);

// The shortest text of the value rounded to the decimals ("-12", "10.005").
std::string RawText(double value, int decimals);

// Degrees, minutes and seconds of a whole number of seconds (value types 1,
// 4, 5) or minutes (type 2): "45ﾟ00'00\"", "-30'00\"". Leading zero parts are
// left out; the parts after the first have two digits.
std::string AngleText(double value, int valueType);

bool IsAngle(int valueType);

// Display texts of a design or measured value and of a difference of the item.
std::string ValueDisplay(const Item& item, double value);
std::string DifferenceDisplay(const Item& item, double value, int extraDecimals = 0);

// The same numbers with the given decimals (averages).
std::string ValueDisplayWith(const Item& item, double value, int decimals);
std::string DifferenceDisplayWith(const Item& item, double value, int decimals);

}  // namespace host
