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

// text holds a whole number of seconds (value types 1, 4, 5) or minutes
// (type 2), reduced to one turn; degrees right-aligned in four characters,
// minutes and seconds in three, each followed by its mark ("ﾟ", "'", "\"")
// in the combined text. Leading zero parts stay empty; a negative value
// carries "-" on its first part; a zero value gives "  0\"" ("  0'" for
// type 2). A combined text shorter than the input is right-aligned to the
// input's length. Other types give the input as the combined text.
TAngleText AngleToText(const std::string& text, int32_t type);

// As AngleToText, not reduced, with "+" or "-" on the first part, and with
// the parts of the type: seconds only (type 1), minutes and seconds (types 2
// and 4; type 2 takes minutes and shows no seconds), degrees to seconds (type 5).
TAngleText AngleToSignedText(const std::string& text, int32_t type);
