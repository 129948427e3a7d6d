// LQN2000's list of the tolerance-condition texts of every measured item:
// per condition or per item, both sides of the standard value (kind 1) and
// the control reference value (kind 2), signed and right-aligned, the
// design-value range of each condition, and the "±" form or the design-over
// word where one text stands for both sides. A percentage condition prints
// "設計値の" before its value and "％" after it. Each table page owns one
// list and rebuilds it when its settings load; its item columns keep copies.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "prf/src/PrtParts/JknTexts.h"

class TPrfOrigin;

namespace lqn2000 {

inline constexpr const char* kPercentPrefix = "設計値の";

// One tolerance condition of an item.
struct TJKN {
  // The bounds of the design values the condition applies to (lower, upper),
  // with the design-value unit.
  std::array<std::string, 2> Bounds;
  // The condition's own text of each side, left-aligned in two characters.
  std::array<std::string, 2> Conditions;
  // Tolerance kinds 1 (規格値) and 2 (管理基準値).
  std::array<TMaxMin, 2> Kinds;

  // Kind 1 or 2; EAssertionFailed for another.
  TMaxMin& Kind(int32_t kind);
  const TMaxMin& Kind(int32_t kind) const;
};

// The conditions of one item; the per-item mode fills entry 0 only.
class TJknOneKmk {
public:
  // Condition j + 1, created empty when missing; EAssertionFailed for j < 0.
  TJKN& GetJkn(int j);
  int Count() const { return static_cast<int>(entries_.size()); }
  // Entry i of source into entry i, for every entry of source; entries
  // beyond the source's stay as they are.
  void Assign(const TJknOneKmk& source);

private:
  std::vector<std::unique_ptr<TJKN>> entries_;
};

// The mode word of the table pages' lists ("CalKKJ", "AllJkn"): per item,
// the tolerance at the first point under the most frequent condition, or
// with "AllJkn" one entry per condition. A condition's own tolerance of a
// percentage condition is a percentage whatever "CalKKJ" says, so "AllJkn"
// prints percentage conditions as such as "CalKKJ" does.
int32_t TableListFlags(int32_t calKKJ, bool allJkn);

class TJknAllKmk {
public:
  // Conditions built per item, at most.
  static constexpr int32_t kConditionCap = 20;

  // Rebuilds the list from the host data of the plug-in object for kinds 1
  // and 2, the pages' words named in options: Flags (TableListFlags or the
  // chart's own), PlusMinus "KKJAbs", the zero signs "DwFugo", "UpFugo",
  // "UDFugo".
  // Per item, bit 3 takes each side's widest tolerance over all points;
  // without it the tolerance at the first point under the most frequent
  // condition (bit 2) or over all points. Afterwards each item's bound texts
  // are right-aligned to the longest of them, side by side, and each kind's
  // side texts (both sides) to the longest of them.
  void Build(TPrfOrigin& plugin, const TJknBuildOptions& options);

  // Item i + 1, created empty when missing; EAssertionFailed for i < 0.
  TJknOneKmk& GetKmk(int i);
  int Count() const { return static_cast<int>(items_.size()); }
  // The most conditions of one item in the last build; 1 when none had more.
  int32_t MaxConditionCount() const { return maxConditions_; }
  // A percentage condition was printed as such in the last build.
  bool HasPercentKikaku() const { return hasPercent_; }

private:
  void BuildConditions(TPrfOrigin& plugin, int32_t item, const TJknBuildOptions& options);
  void BuildItem(TPrfOrigin& plugin, int32_t item, const TJknBuildOptions& options);

  std::vector<std::unique_ptr<TJknOneKmk>> items_;
  int32_t maxConditions_ = 1;
  bool hasPercent_ = false;
};

}  // namespace lqn2000
