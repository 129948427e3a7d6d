// A list of 32-bit integers.
#pragma once

#include <cstdint>
#include <vector>

// Keeps its integers in insertion order, and Add returns the new item's index, which is Count() -
// 1.
class TIntegerList {
public:
  int Count() const { return static_cast<int>(items_.size()); }
  int Add(int32_t value);
  void Insert(int index, int32_t value);
  void Delete(int index);
  void Clear() { items_.clear(); }
  int IndexOf(int32_t value) const;
  // Index checks throw EAssertionFailed.
  int32_t GetItem(int index) const;
  void PutItem(int index, int32_t value);
  // Replaces this list's items with a copy of the other list's items.
  void Assign(const TIntegerList& other) { items_ = other.items_; }

private:
  std::vector<int32_t> items_;
};
