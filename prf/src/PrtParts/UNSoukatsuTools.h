// Tolerance conditions of an item over its survey points: the most frequent
// one, the ones of the widest tolerances, and the points where they apply.
#pragma once

#include <cstdint>

#include "prf/src/Tools_YekWin/YekData.h"

// Condition numbers run from 1 to this.
constexpr int32_t kMaxCondition = 20;

// The condition (1 to 20) of the most survey points with a design value; the
// lower number on a tie, 1 when no point counts.
int32_t MostFrequentCondition(TYekData& data, int32_t item);
// Per side (index 0 lower, 1 upper), the condition of the first survey point
// whose tolerance is the widest of the kind; 0 when no point has it.
void KikakuConditionRange(TYekData& data, int32_t item, int32_t kind, int32_t (&conditions)[2]);
// The first survey point whose tolerance of the kind and side is the widest; 1 when none.
int32_t FirstPointOfWidestKikaku(TYekData& data, int32_t item, int32_t kind, int32_t side);
// The first survey point with a design value under the condition; the point
// count plus 1 when none.
int32_t FirstPointOfCondition(TYekData& data, int32_t item, int32_t condition);
// The fixed-layout plug-in's form: the first survey point under the
// condition, with or without a design value; the point count plus 1 when none.
int32_t FirstConditionPoint(TYekData& data, int32_t item, int32_t condition);
// The survey points from first to last that have a difference.
int32_t CountDifferenceValues(TYekData& data, int32_t item, int32_t first, int32_t last);
