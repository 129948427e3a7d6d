// The tolerance texts of every measured item as the data tables print them
// in their tolerance rows, per tolerance condition or per item: both sides of
// each tolerance kind, signed and right-aligned; the design-value range of
// each condition; and the "±" form, the design-over word or the item's free
// text where one text stands for both sides. One list serves the library
// (GetJknAllKmk); every table rebuilds it before it reads it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "prf/src/PrtParts/PrfValueSource.h"

// One tolerance kind of one condition.
struct TMaxMin {
  std::string Prefix;                // printed before the value; empty in this plug-in
  std::array<std::string, 2> Sides;  // lower, upper
  std::string Mark;                  // "％" for a percentage condition
  std::string Combined;              // printed in place of the two sides when not empty
};

// One tolerance condition of an item.
struct TJKN {
  // The bounds of the design values the condition applies to (lower, upper),
  // with the design-value unit.
  std::array<std::string, 2> Bounds;
  // The condition's own text of each side, left-aligned in two characters.
  std::array<std::string, 2> Conditions;
  // By tolerance kind from 1; element 0 stays empty.
  std::vector<TMaxMin> Kinds;
};

// The conditions of one item; the per-item mode fills entry 0 only.
class TJknOneKmk {
public:
  // Condition j + 1, created empty when missing; EAssertionFailed for j < 0.
  TJKN& GetJkn(int j);
  int Count() const { return static_cast<int>(entries_.size()); }

private:
  std::vector<std::unique_ptr<TJKN>> entries_;
};

// The mode bits of TJknAllKmk::Build.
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

class TJknAllKmk {
public:
  // Conditions built per item, at most; the data tables allow 20.
  static constexpr int32_t kDefaultConditionCap = 18;
  static constexpr int32_t kDataTableConditionCap = 20;

  // Rebuilds the list from the host data of the plug-in object for the
  // tolerance kinds 1 to kindCount. Afterwards each item's bound texts are
  // right-aligned to the longest of them, side by side, and each kind's side
  // texts (both sides) to the longest of them, empty ones included.
  void Build(TPrfValueSource& data, int32_t kindCount, const TJknBuildOptions& options);

  // Item i + 1, created empty when missing; EAssertionFailed for i < 0.
  TJknOneKmk& GetKmk(int i);
  int Count() const { return static_cast<int>(items_.size()); }
  // The most conditions of one item in the last build; 1 when none had more.
  int32_t MaxConditionCount() const { return maxConditions_; }
  // A percentage condition was marked "％" in the last build.
  bool HasPercentKikaku() const { return hasPercent_; }

  int32_t ConditionCap = kDefaultConditionCap;

private:
  void BuildConditions(TPrfValueSource& source, int32_t item, int32_t kindCount, const TJknBuildOptions& options);
  void BuildItem(TPrfValueSource& source, int32_t item, int32_t kindCount, const TJknBuildOptions& options);

  std::vector<std::unique_ptr<TJknOneKmk>> items_;
  int32_t maxConditions_ = 1;
  bool hasPercent_ = false;
};

// The library's list, created on first use and freed when the library unloads.
TJknAllKmk& GetJknAllKmk();
