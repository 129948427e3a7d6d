// The tolerance texts of every measured item as the data tables print them
// in their tolerance rows, per tolerance condition or per item: both sides of
// each tolerance kind, signed and right-aligned; the design-value range of
// each condition; and the "±" form, the design-over word or the item's free
// text where one text stands for both sides. One list serves the library
// (GetJknAllKmk); every table rebuilds it before it reads it. An item's texts
// are made when the item is first read after a build, so a sheet asks the
// host only about the items it prints.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "prf/src/PrtParts/JknTexts.h"
#include "prf/src/PrtParts/PrfValueSource.h"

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

class TJknAllKmk {
public:
  // Conditions built per item, at most; the data tables allow 20.
  static constexpr int32_t kDefaultConditionCap = 18;
  static constexpr int32_t kDataTableConditionCap = 20;

  // Rebuilds the list from the host data of the plug-in object for the
  // tolerance kinds 1 to kindCount, the object staying the source of the
  // items' texts until the next build. Each item's bound texts are
  // right-aligned to the longest of them, side by side, and each kind's side
  // texts (both sides) to the longest of them, empty ones included.
  void Build(TPrfValueSource& data, int32_t kindCount, const TJknBuildOptions& options);

  // Item i + 1, its texts made on first use; created empty beyond the items
  // of the last build; EAssertionFailed for i < 0.
  TJknOneKmk& GetKmk(int i);
  int Count() const { return static_cast<int>(items_.size()); }
  // The most conditions of one item in the last build; 1 when none had more.
  int32_t MaxConditionCount() const { return maxConditions_; }
  // A percentage condition was marked "％" in the last build (the texts of
  // every item are made for it).
  bool HasPercentKikaku();

  int32_t ConditionCap = kDefaultConditionCap;

private:
  // The texts of item (from 1) under the last build's source and options.
  void MakeItem(int32_t item);
  void BuildConditions(TPrfValueSource& source, int32_t item, int32_t kindCount, const TJknBuildOptions& options);
  void BuildItem(TPrfValueSource& source, int32_t item, int32_t kindCount, const TJknBuildOptions& options);

  std::vector<std::unique_ptr<TJknOneKmk>> items_;  // null: texts not made yet
  TPrfValueSource* source_ = nullptr;
  int32_t kindCount_ = 0;
  TJknBuildOptions options_;
  int32_t builtCap_ = kDefaultConditionCap;
  int32_t maxConditions_ = 1;
  bool hasPercent_ = false;
};

// The library's list, created on first use and freed when the library unloads.
TJknAllKmk& GetJknAllKmk();
