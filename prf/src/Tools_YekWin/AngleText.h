// Angle values as degree, minute and second texts.
#pragma once

#include <cstdint>
#include <string>

struct TAngleText {
  std::string Degrees;
  std::string Minutes;
  std::string Seconds;
  std::string Combined;
};

// The angle texts of an item of value type 1, 2, 4 or 5, written as the host
// writes the item's values: degrees, minutes and seconds (degrees and
// minutes for type 2), each followed by its mark ("ﾟ", "'", "\""), parts
// before the first non-zero one left out and the later ones in two digits,
// for example "90ﾟ02'55\"" or "-43\"". A combined text shorter than the
// input is right-aligned to the input's length; a blank input gives empty
// texts. Other types give the input as the combined text.
//
// text holds a whole number of seconds (types 1, 4, 5) or minutes (type 2),
// reduced to one turn; a negative value carries "-" on its first part.
TAngleText AngleToText(const std::string& text, int32_t type);

// As AngleToText, not reduced, with "+" or "-" on the first part.
TAngleText AngleToSignedText(const std::string& text, int32_t type);
