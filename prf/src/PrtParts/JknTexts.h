// What both plug-ins' lists of tolerance-condition texts share: the texts of
// one tolerance kind of a condition, the choices of a build, and the routines
// that sign, combine and align those texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "prf/src/PrtParts/PrfValueSource.h"
#include "prf/src/PrtParts/UnGetKikakuValueType.h"

// One tolerance kind of one condition.
struct TMaxMin {
  std::string Prefix;                // printed before the value: "設計値の" for a percentage in LQN2000
  std::array<std::string, 2> Sides;  // lower, upper
  std::string Mark;                  // "％" for a percentage condition
  std::string Combined;              // printed in place of the two sides when not empty
};

// The mode bits of a build.
namespace JknFlags {
constexpr int32_t Percent = 1;       // percentage conditions in percent, marked "％"
constexpr int32_t PerCondition = 2;  // one entry per condition, else one per item
constexpr int32_t FirstPoint = 4;    // per item: the most frequent condition, the tolerance at its first point
constexpr int32_t WidestPoint = 8;   // per item: each side's widest tolerance and the condition there
}  // namespace JknFlags

// The choices of a build, named. The zero signs index the table "", "－",
// "＋", "±": the sign before a side whose tolerance is 0, and before the
// symmetric form of a zero tolerance.
struct TJknBuildOptions {
  int32_t Flags = 0;
  int32_t PlusMinus = 0;  // bit 0: symmetric tolerances of every type get the "±" form
  int32_t LowerZeroSign = 0;
  int32_t UpperZeroSign = 0;
  int32_t SymmetricZeroSign = 0;

  // The data tables' build: per condition, percentages marked, the "±"
  // form, the block's own zero signs of the two sides and "±" for a
  // symmetric zero.
  static TJknBuildOptions ForDataTable(int32_t kikakuUpZeroFugo, int32_t kikakuDownZeroFugo);
};

inline constexpr const char* kPercentMark = "％";

// Entry index of the sign table; EAssertionFailed outside 0 to 3.
const char* ZeroSign(int32_t index);
// A zero-sign setting as the table knows it: a code it has no sign for is 0.
int32_t ZeroSignCode(int32_t code);
// The zero sign of side 0 (lower) or 1 (upper).
int32_t SideZeroSign(const TJknBuildOptions& options, int side);
// A side of a tolerance: the display text signed by its raw value, or the
// zero sign before the text when the value is 0.
std::string SignedSide(const std::string& text, const std::string& raw, const char* zeroSign);
// lower = -upper exactly.
bool IsExactlySymmetric(const std::string& lowerRaw, const std::string& upperRaw);
// The text without its first character, a double-byte one whole.
std::string WithoutFirstChar(const std::string& text);

// The bounds of the design values condition c applies to (lower, upper),
// with the unit when not empty, and the condition's own texts of its sides,
// left-aligned in two characters.
void FillConditionBounds(TYekData& data, int32_t item, int32_t condition, const std::string& unit,
                         std::array<std::string, 2>& bounds, std::array<std::string, 2>& conditionTexts);
// Tolerance kind of condition c of an item with conditionCount conditions,
// one entry per condition: both sides signed by the zero signs, and the
// design-over word, the free text or the "±" form where one text stands for
// both. A percentage condition gets the mark and percentPrefix, which the
// design-over word and the free text clear.
void FillConditionKind(TPrfValueSource& source, int32_t item, int32_t condition, int32_t conditionCount,
                       int32_t kind, const TJknBuildOptions& options, bool percent, const char* percentPrefix,
                       TMaxMin& out);

// Right-aligns each side of the bounds to the longest of that side.
void AlignBounds(const std::vector<std::array<std::string, 2>*>& bounds);
// Right-aligns the sides of the kinds, both sides together, to the longest of them.
void AlignSides(const std::vector<TMaxMin*>& kinds);
