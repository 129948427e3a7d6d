#include "host/data/AnswerMemo.h"

#include <cstddef>
#include <cstring>

namespace host {
namespace {

// At most this many answers are kept; a full memo starts again empty, so
// the figures of one page's sheets stay while each sheet's own are dropped.
constexpr size_t kMaxAnswers = 1024;

// The bytes of a request before its item-list address.
constexpr size_t kFieldBytes = offsetof(TYekDll, Items);

bool HasItemList(int32_t code) {
  return code == YekCode::ChartStep || code == YekCode::HistogramStep || code == YekCode::ChartScale ||
         code == YekCode::HistogramScale;
}

}  // namespace

bool AnswerMemo::Keeps(int32_t code) {
  switch (code) {
    case YekCode::ValueExtremes:
    case YekCode::ValueBounds:
    case YekCode::MaxMin:
    case YekCode::Average:
    case YekCode::Sum:
    case YekCode::StatSource:
    case YekCode::DiffExtreme:
    case YekCode::AverageLine:
    case YekCode::Kikaku:
    case YekCode::KikakuRange:
    case YekCode::RangeCondition:
    case YekCode::Mode:
    case YekCode::StdDev:
    case YekCode::MostFrequentKikakuPoint: return true;
    default: return HasItemList(code);
  }
}

std::string AnswerMemo::KeyOf(const TYekDll& request) {
  std::string key(reinterpret_cast<const char*>(&request), kFieldBytes);
  if (HasItemList(request.Code) && request.Items && request.IntParam >= 0)
    key.append(reinterpret_cast<const char*>(request.Items), sizeof(int32_t) * (static_cast<size_t>(request.IntParam) + 1));
  return key;
}

std::optional<int> AnswerMemo::Recall(const std::string& key, TYekDll& request) const {
  const auto found = answers_.find(key);
  if (found == answers_.end()) return std::nullopt;
  std::memcpy(static_cast<void*>(&request), &found->second.record, kFieldBytes);
  return found->second.result;
}

void AnswerMemo::Keep(std::string key, const TYekDll& answered, int result) {
  if (answers_.size() >= kMaxAnswers) answers_.clear();
  answers_.insert_or_assign(std::move(key), Answer{answered, result});
}

}  // namespace host
