// Which kind of text a tolerance column shows, and from which survey points.
#pragma once

#include <cstdint>
#include <string>

#include "prf/src/PrtParts/PrfValueSource.h"
#include "prf/src/Tools_YekWin/YekData.h"

// Column types.
namespace KikakuValueType {
constexpr int32_t SekOvr = 0;     // the design-over word
constexpr int32_t Moji = 1;       // the item's free tolerance text
constexpr int32_t Range = 2;      // tolerance values over a survey-point range
constexpr int32_t Condition = 3;  // tolerance values of the item's conditions
}  // namespace KikakuValueType

// Point-range modes.
namespace KikakuRangeMode {
constexpr int32_t AllPoints = 0;      // every survey point
constexpr int32_t FrequentPoint = 1;  // the first point of the most frequent condition
constexpr int32_t WidestPoint = 2;    // per side, the first point of the widest tolerance
}  // namespace KikakuRangeMode

// The message of an unknown column type or point-range mode.
extern const char* const kUnknownKikakuTypeMessage;

// The item's condition sets its tolerances in percent of the design value.
bool IsPercentCondition(TYekData& data, int32_t item, int32_t condition);

int32_t GetKikakuValueType(TPrfValueSource& source, int32_t item, int32_t kind, int32_t mode);
int32_t GetPointKikakuValueType(TPrfValueSource& source, int32_t item, int32_t kind, int32_t point);
// The column type and its texts; the raw texts stay as they were for types 0 and 1.
int32_t GetKikakuTexts(TPrfValueSource& source, int32_t item, int32_t kind, int32_t mode, std::string& lowerText,
                       std::string& upperText, std::string& lowerRaw, std::string& upperRaw);

void KikakuPointRange(TYekData& data, int32_t mode, int32_t item, int32_t kind, int32_t& firstLower,
                      int32_t& lastLower, int32_t& firstUpper, int32_t& lastUpper);
// The start points of the lower and upper side of a tolerance shown as the
// widest over the points (WidestPoint).
void KikakuSideRange(TYekData& data, int32_t item, int32_t kind, int32_t& lowerStart, int32_t& upperStart);
// The start points of both sides of a tolerance shown at the most frequent
// condition (FrequentPoint).
void MostFrequentConditionPoint(TYekData& data, int32_t item, int32_t& lowerStart, int32_t& upperStart);
// The condition whose tolerance a side (YekSide) shows in the mode.
int32_t KikakuConditionIndex(TYekData& data, int32_t item, int32_t kind, int32_t side, int32_t mode);
