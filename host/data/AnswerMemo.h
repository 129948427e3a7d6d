// Answers to the requests that are computed over a range of survey points,
// kept by the whole request: the charts and tables of every sheet ask for
// the same figures (scales, average lines, extremes, statistics), which
// would otherwise be computed over every point again for each sheet. The
// owner forgets them whenever its data changes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "prf/src/Tools_YekWin/YekDll.h"

namespace host {

class AnswerMemo {
public:
  // Answers of the code are kept.
  static bool Keeps(int32_t code);
  // What identifies a request: every field it brings (each text up to its
  // end) and its item list.
  static std::string KeyOf(const TYekDll& request);

  // The result of the request kept under key, its answer fields (texts,
  // integer and double results) copied into request; nothing when none is
  // kept.
  std::optional<int> Recall(const std::string& key, TYekDll& request) const;
  // Keeps the answered request and its result under key. Answers over all
  // survey points (allPoints) of data of the given number of items are kept
  // up to 64 an item, the others up to 1024: a full store starts again
  // empty, so that the figures of every item stay while those of each
  // sheet's own range are dropped.
  void Keep(std::string key, const TYekDll& answered, int result, bool allPoints, size_t items);
  void Clear();

private:
  struct Answer {
    std::string text0, text1;
    int32_t resultInt;
    double resultValue, resultValue2;
    int result;
  };
  using Answers = std::unordered_map<std::string, Answer>;
  Answers allPoints_, part_;
};

}  // namespace host
