// Reusable cursors on the host's data: each remembers where it points and
// answers the requests about that place. TYekData owns one item cursor and one
// survey-point cursor and repositions them on every use; callers read a cursor
// at once and never keep or free it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// One unit text of an item (design-value or difference unit).
class TTanStr {
public:
  int32_t SubCode = -1;
  int32_t SubSubCode = -1;
  int32_t DataSet = 0;
  int32_t Item = -1;
  int32_t Condition = -1;

  std::string GetText() const;
};

// One tolerance condition of an item.
class TJknDatStr {
public:
  int32_t DataSet = 0;
  int32_t Item = -1;
  int32_t Condition = -1;

  // Bit 0 set: the condition's tolerance is a percentage.
  int32_t GetFlags() const;
};

// One measured item.
class TKmkDatCls {
public:
  TKmkDatCls() = default;
  TKmkDatCls(const TKmkDatCls&) = delete;
  TKmkDatCls& operator=(const TKmkDatCls&) = delete;

  int32_t DataSet = 0;
  int32_t Item = -1;

  std::string GetName() const;    // 測定項目名
  std::string GetKigo() const;    // 記号
  std::string ValueFormat() const;
  std::string DifferenceFormat() const;
  double DifferenceFactor() const;
  int32_t ConditionCount() const;
  // Bit 0 set: the difference is design value minus measured value.
  int32_t DifferenceFlags() const;
  int32_t MeasuredDecimals() const;
  int32_t DifferenceDecimals() const;
  std::string GetConditionText(int32_t condition, int32_t side) const;

  // The unit cursor, moved to this item's design-value or difference unit.
  TTanStr& SekkeichiUnit();
  TTanStr& DifferenceUnit();
  // The condition cursor, moved to condition c of this item.
  TJknDatStr& Condition(int32_t c);

private:
  TTanStr unit_;
  TJknDatStr condition_;
};

// One value of an item at a survey point.
class TSDblNul {
public:
  int32_t SubCode = -1;
  int32_t SubSubCode = -1;
  int32_t DataSet = 0;
  int32_t Point = -1;
  int32_t Item = -1;
  int32_t ValueKind = -1;

  // True only when the host answers ResultInt 1.
  bool HasValue() const;
  double Value() const;
};

// One item at one survey point.
class TDInpDat {
public:
  TDInpDat() = default;
  TDInpDat(const TDInpDat&) = delete;
  TDInpDat& operator=(const TDInpDat&) = delete;

  int32_t DataSet = 0;
  int32_t Point = -1;
  int32_t Item = -1;

  std::string GetRemark() const;  // 測定項目毎の備考
  // The value cursor, moved to value kind k of this item at this point.
  TSDblNul& ValueOf(int32_t k);

private:
  TSDblNul value_;
};

// One survey point.
class TDInpSkt {
public:
  TDInpSkt() = default;
  TDInpSkt(const TDInpSkt&) = delete;
  TDInpSkt& operator=(const TDInpSkt&) = delete;

  int32_t DataSet = 0;
  int32_t Point = -1;

  std::string GetName() const;    // 測点名
  std::string GetRemark() const;  // 測点毎の備考
  // The item-at-point cursor, moved to item n at this point.
  TDInpDat& DataOf(int32_t n);

private:
  TDInpDat data_;
};

// One related data set: Texts[0] its data file name, Texts[1] the work type,
// Texts[2] the category.
struct THKanData {
  std::array<std::string, 8> Texts;
};

// The related-data index of the open data.
class TKanData_Idx {
public:
  // 0 when the host does not answer.
  int32_t Count() const;
  // Entry n (from 1); entry stays unchanged when the host does not answer.
  void GetEntry(int32_t n, THKanData& entry) const;
};
