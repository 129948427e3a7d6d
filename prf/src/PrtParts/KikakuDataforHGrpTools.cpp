/*
 * Stores label records by value and checks each index it is given through At, whose assertion
 * fails for an index outside the list.
 */
#include "prf/src/PrtParts/KikakuDataforHGrpTools.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/Errors.h"

namespace {

size_t At(int32_t i, size_t count) {
  rtl::Assert(i >= 0 && static_cast<size_t>(i) < count);
  return static_cast<size_t>(i);
}

}  // namespace

void TKikakuData::Move(int32_t from, int32_t to) {
  const size_t f = At(from, records_.size()), t = At(to, records_.size());
  // The rotation shifts the records between by one: moving 1 to 3 turns a b c d into a c d b, and
  // moving 3 to 1 turns it into a d b c; equal indices change nothing.
  if (f < t)
    std::rotate(records_.begin() + f, records_.begin() + f + 1, records_.begin() + t + 1);
  else if (t < f)
    std::rotate(records_.begin() + t, records_.begin() + f, records_.begin() + f + 1);
}

void TKikakuData::Exchange(int32_t i, int32_t j) {
  std::swap(records_[At(i, records_.size())], records_[At(j, records_.size())]);
}

TKikakuOneData TKikakuData::GetRecord(int32_t i) const { return records_[At(i, records_.size())]; }

void TKikakuData::SetRecord(int32_t i, const TKikakuOneData& record) { records_[At(i, records_.size())] = record; }
