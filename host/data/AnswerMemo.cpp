/*
 * Caches answers by a key made of the request's raw bytes: the number fields before the texts,
 * each text with its length, the fields from ResultInt up to the Items pointer, and, for the chart
 * and histogram codes, the item list itself. Recall copies a kept answer back into a request. Keep
 * files each answer in one of two maps, the all-points one or the part one, and empties a map when
 * it is full.
 */
#include "host/data/AnswerMemo.h"

#include <algorithm>
#include <cstring>

namespace host {
namespace {

constexpr size_t kAllPointsAnswersPerItem = 64;
constexpr size_t kMaxPartAnswers = 1024;

// The number fields a request brings, before its texts; those after them.
constexpr size_t kLeadBytes = offsetof(TYekDll, Text0);
// The Items pointer stays out of the key; KeyOf appends the list it points to instead.
constexpr size_t kTailStart = offsetof(TYekDll, ResultInt);
constexpr size_t kTailBytes = offsetof(TYekDll, Items) - kTailStart;

bool HasItemList(int32_t code) {
  return code == YekCode::ChartStep || code == YekCode::HistogramStep || code == YekCode::ChartScale ||
         code == YekCode::HistogramScale;
}

std::string_view TextOf(const char (&field)[kYekTextSize]) {
  return std::string_view(field, strnlen(field, kYekTextSize));
}

// Writes text back as a text field holds it: zero-terminated when it is
// shorter than the field.
void PutBack(char (&field)[kYekTextSize], const std::string& text) {
  // Keep took text through TextOf, so it is never longer than the field; a full-length text goes
  // back unterminated, as it came.
  std::memcpy(field, text.data(), text.size());
  if (text.size() < kYekTextSize) field[text.size()] = '\0';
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
  std::string key(reinterpret_cast<const char*>(&request), kLeadBytes);
  for (const auto* field : {&request.Text0, &request.Text1, &request.Text2}) {
    const std::string_view text = TextOf(*field);
    // A two-byte length before each text keeps "ab" with "c" and "a" with "bc" from giving the
    // same key.
    key += static_cast<char>(text.size() >> 8);
    key += static_cast<char>(text.size() & 0xFF);
    key += text;
  }
  key.append(reinterpret_cast<const char*>(&request) + kTailStart, kTailBytes);
  // The list holds IntParam + 1 numbers, indexes 0 to IntParam; a null list or a negative IntParam
  // leaves it out of the key.
  if (HasItemList(request.Code) && request.Items && request.IntParam >= 0)
    key.append(reinterpret_cast<const char*>(request.Items), sizeof(int32_t) * (static_cast<size_t>(request.IntParam) + 1));
  return key;
}

std::optional<int> AnswerMemo::Recall(const std::string& key, TYekDll& request) const {
  auto found = allPoints_.find(key);
  if (found == allPoints_.end()) {
    found = part_.find(key);
    if (found == part_.end()) return std::nullopt;
  }
  const Answer& a = found->second;
  PutBack(request.Text0, a.text0);
  PutBack(request.Text1, a.text1);
  request.ResultInt = a.resultInt;
  request.ResultValue = a.resultValue;
  request.ResultValue2 = a.resultValue2;
  return a.result;
}

void AnswerMemo::Keep(std::string key, const TYekDll& answered, int result, bool allPoints, size_t items) {
  Answers& answers = allPoints ? allPoints_ : part_;
  // Example: with 3 items the all-points store holds up to 192 answers, and the next Keep empties
  // it before inserting; 0 items counts as 1.
  if (answers.size() >= (allPoints ? kAllPointsAnswersPerItem * std::max<size_t>(items, 1) : kMaxPartAnswers))
    answers.clear();
  answers.insert_or_assign(std::move(key),
                           Answer{std::string(TextOf(answered.Text0)), std::string(TextOf(answered.Text1)),
                                  answered.ResultInt, answered.ResultValue, answered.ResultValue2, result});
}

void AnswerMemo::Clear() {
  allPoints_.clear();
  part_.clear();
}

}  // namespace host
