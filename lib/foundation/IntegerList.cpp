/*
 * Stores the integers in a vector and checks each index through rtl::AssertIndex before use.
 * Insert accepts Count() as its index, which appends at the end, while Delete, GetItem and PutItem
 * need an index below Count().
 */
#include "lib/foundation/IntegerList.h"

#include <algorithm>
#include <string>

#include "platform/rtl/Errors.h"

namespace {
void CheckIndex(int index, int limit) {
  rtl::AssertIndex(index >= 0 && index < limit, index);
}
}  // namespace

int TIntegerList::Add(int32_t value) {
  items_.push_back(value);
  return Count() - 1;
}

void TIntegerList::Insert(int index, int32_t value) {
  CheckIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, value);
}

void TIntegerList::Delete(int index) {
  CheckIndex(index, Count());
  items_.erase(items_.begin() + index);
}

int TIntegerList::IndexOf(int32_t value) const {
  auto it = std::find(items_.begin(), items_.end(), value);
  // Returns the position of the first match, or -1 when the value is absent.
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

int32_t TIntegerList::GetItem(int index) const {
  CheckIndex(index, Count());
  return items_[index];
}

void TIntegerList::PutItem(int index, int32_t value) {
  CheckIndex(index, Count());
  items_[index] = value;
}
