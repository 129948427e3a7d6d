// Text routines for tolerances and differences as the forms print them:
// fullwidth signs, right-aligned cells, symmetric tolerances as "±".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "prf/src/PrtParts/PrfValueSource.h"
#include "prf/src/Tools_YekWin/YekData.h"

// The number of a raw text; 0 when it is blank or not a number.
double ValueOfText(std::string_view raw);
// The text is a number that is 0 to ten decimals.
bool IsZeroValueText(std::string_view raw);

// The display and raw texts of both sides of a tolerance.
struct TKikakuTexts {
  std::string LowerText, UpperText, LowerRaw, UpperRaw;
};
// Both sides of tolerance kind over the points first to last (request 129).
TKikakuTexts ReadKikakuTexts(TYekData& data, int32_t item, int32_t first, int32_t last, int32_t kind);
// The design-over word replaces the tolerance: the switch is on, the word is
// not empty, only the lower side is given and it is 0.
bool IsSekOvrKikaku(TPrfValueSource& source, const TKikakuTexts& texts);

// A signed difference: "＋" or "－" for the sign of raw ("±" for 0 when bit 0
// of zeroSign is set), right-aligned in seven characters; empty for a blank text.
std::string FormatSignedDifference(std::string_view text, std::string_view raw, int32_t zeroSign);
// The value in the format (rtl::Format: "." whatever the locale), trimmed,
// with "+" before a positive number.
std::string FormatSignedValue(const char* format, double value);
// A value with "－" for its minus sign, right-aligned in eight characters
// when it is that short; empty for a blank text.
std::string FormatValueText(std::string_view text);
// "lower ～ upper", both in the width of the longer one.
std::string FormatRangeText(std::string_view lower, std::string_view upper);
// "±" and the number without its sign; right-aligned in seven characters with pad.
std::string FormatPlusMinusText(std::string_view text, bool pad);
// Both given and lower = −upper.
bool IsSymmetricKikaku(std::string_view lowerRaw, std::string_view upperRaw);
bool BothKikakuGiven(std::string_view a, std::string_view b);
// Type 3 "±", 2 "＋", 1 "－" before the text; other types leave it.
std::string PrefixKikakuSign(std::string_view text, int32_t type);
// The tolerance-kind words of text replaced by the host's titles, for the
// first of 社内規格値, 管理基準値, 規格値 that probe contains.
std::string ReplaceKikakuTitle(TYekData& data, std::string_view text, std::string_view probe);

// One side (YekSide) of a tolerance column over the points first to last:
// the design-over word, the free tolerance text or the signed value.
std::string GetKikakuSideText(TPrfValueSource& source, int32_t item, int32_t first, int32_t last, int32_t kind,
                              int32_t side);
// The raw texts of both sides over the points first to last.
void GetKikakuRawPair(TYekData& data, int32_t item, int32_t first, int32_t last, int32_t kind,
                      std::string& lowerRaw, std::string& upperRaw);
