// The tolerance labels of a horizontal control chart as a small list of
// records that the label spreading sorts and moves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One label: the limit it names, its raw tolerance text and number, and its
// place in lines (y downwards).
struct TKikakuOneData {
  int32_t Index = 0;  // 0-2 the lower limits of kinds 1-3, 3-5 their upper limits
  std::string Text;
  double Value = 0;
  double Y = 0;
};

// An owning list of label records, kept by copy.
class TKikakuData {
public:
  void Add(const TKikakuOneData& record) { records_.push_back(record); }
  void Clear() { records_.clear(); }
  // The record at from goes to index to; the records between shift by one.
  void Move(int32_t from, int32_t to);
  void Exchange(int32_t i, int32_t j);
  int32_t Count() const { return static_cast<int32_t>(records_.size()); }
  TKikakuOneData GetRecord(int32_t i) const;
  void SetRecord(int32_t i, const TKikakuOneData& record);

private:
  std::vector<TKikakuOneData> records_;
};
