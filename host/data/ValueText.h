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

// Decimals of a number format: the digits after the "." of its directive
// ("%.3f" and "%.3f m" give 3; at most 99), 2 without a precision.
int DecimalsOf(std::string_view format);

// The widest width and the most decimals (f, F) or significant digits (e, g)
// a number format may ask for: the platform's Format pads any width but
// prints at most 18 digits.
inline constexpr int kMaxFormatWidth = 40, kMaxFormatDigits = 18;

// Whether the host prints numbers in format as it is written: any text
// around one directive for a real, a "%" of the text written "%%"; the
// directive is "%", an optional "-" (blanks behind), an optional width (0 to
// kMaxFormatWidth, at least that many characters; a leading "0" is part of
// it), an optional "." with the decimals of "f" (0 to kMaxFormatDigits; two
// without it) or the significant digits of "e" and "g" (1 to
// kMaxFormatDigits; 15 without it), and "f", "e", "E", "g", "G", or "F"
// for thousands separators as the format's last character ("%.3f",
// "%8.1F", "%.3f m", "%-8.3f", "%.3e"). Refused: "n" (its thousands
// separators are written "F"), an "F" that ends the format after the
// directive ("%.4fF" would print "n"), an argument index or "*", a
// directive for anything but a real, more than one directive.
bool IsNumberFormat(std::string_view format);

// What IsNumberFormat accepts, in words, for a message.
inline constexpr const char* kNumberFormatForms =
    "a number format is one directive \"%\", an optional \"-\", an optional width (up to 40), an optional "
    "\".\" with the decimals of \"f\" (0 to 18) or the significant digits of \"e\" or \"g\" (1 to 18), and "
    "\"f\", \"e\", \"g\", or \"F\" at the very end for thousands separators, with any text around it "
    "(\"%%\" for a percent sign), such as \"%.3f\", \"%8.1F\" or \"%.3f m\"";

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
