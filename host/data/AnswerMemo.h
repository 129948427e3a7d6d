// Answers to the requests that are computed over a range of survey points,
// kept by the whole request: the charts of every sheet ask for the same
// whole-range figures (scales, average lines, extremes), which would
// otherwise be computed over every point again for each sheet. The owner
// forgets them whenever its data changes.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "prf/src/Tools_YekWin/YekDll.h"

namespace host {

class AnswerMemo {
public:
  // Answers of the code are kept.
  static bool Keeps(int32_t code);
  // What identifies a request: every field it brings and its item list.
  static std::string KeyOf(const TYekDll& request);

  // The result of the request kept under key, its answer copied into
  // request (the caller's item list stays); nothing when none is kept.
  std::optional<int> Recall(const std::string& key, TYekDll& request) const;
  // Keeps the answered request and its result under key.
  void Keep(std::string key, const TYekDll& answered, int result);
  void Clear() { answers_.clear(); }

private:
  struct Answer {
    TYekDll record;
    int result;
  };
  std::unordered_map<std::string, Answer> answers_;
};

}  // namespace host
