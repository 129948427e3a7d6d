// The tolerance texts of the keywords "規格値(スペース)", "規格値(改行)" and
// "規格値(改行.測点毎)" and of their 管理基準値 and 社内規格値 twins.
#pragma once

#include <cstdint>
#include <string>

#include "prf/src/PrtParts/PrfValueSource.h"

// By the column type of the item's tolerance of the kind over all survey
// points: the design-over word, the free tolerance text, or the signed sides
// of the range (the condition at the first point, with "%" for a percentage
// condition); a symmetric tolerance as "±" and one number. "(スペース)" puts
// the sides in one line, lower first; "(改行)" upper over lower, joined by
// "#$D#$A". The assertion "未対応の許容範囲に表示する値の表示タイプです。"
// for a column type other than 0 to 3.
std::string GetChildrenKikakuValueSpace(TPrfValueSource& source, int32_t item, int32_t kind);
std::string GetChildrenKikakuValueCr(TPrfValueSource& source, int32_t item, int32_t kind);
// "(改行)" for the tolerance at one survey point and its condition.
std::string GetChildrenKikakuValueCrPoint(TPrfValueSource& source, int32_t item, int32_t point, int32_t kind);
