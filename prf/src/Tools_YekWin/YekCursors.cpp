/*
 * Turns cursor positions into host requests. Each getter builds a request record from the cursor's
 * data set, item, point and sub-codes, sends it with SendYekRequest, and reads back a text, an
 * integer or a floating answer. A parent cursor owns a single child cursor and repositions it on
 * every call that hands it out, so a reference kept from an earlier call is moved by the next one.
 * The related-data index does not use the data function; it goes through the host's separate
 * related-data function.
 */
#include "prf/src/Tools_YekWin/YekCursors.h"

#include "prf/src/Tools_YekWin/YekHost.h"

namespace {

// Addresses one item of a data set under the code and sub-code. Callers set any further fields
// before sending.
TYekDll ItemRequest(int32_t code, int32_t subCode, int32_t dataSet, int32_t item) {
  TYekDll r = NewYekRequest(code, subCode);
  r.DataSet = dataSet;
  r.Item = item;
  return r;
}

std::string ItemText(int32_t code, int32_t subCode, int32_t dataSet, int32_t item) {
  TYekDll r = ItemRequest(code, subCode, dataSet, item);
  SendYekRequest(r);
  return YekText(r.Text0);
}

int32_t ItemInt(int32_t code, int32_t subCode, int32_t dataSet, int32_t item) {
  TYekDll r = ItemRequest(code, subCode, dataSet, item);
  SendYekRequest(r);
  return r.ResultInt;
}

// Every survey-point request uses YekCode::Point and carries the point number in FirstPoint.
TYekDll PointRequest(int32_t subCode, int32_t dataSet, int32_t point) {
  TYekDll r = NewYekRequest(YekCode::Point, subCode);
  r.DataSet = dataSet;
  r.FirstPoint = point;
  return r;
}

}  // namespace

std::string TTanStr::GetText() const {
  // The unit's sub-sub-code and condition are passed on as they stand, and both default to -1.
  TYekDll r = ItemRequest(YekCode::Item, SubCode, DataSet, Item);
  r.SubSubCode = SubSubCode;
  r.Condition = Condition;
  SendYekRequest(r);
  return YekText(r.Text0);
}

int32_t TJknDatStr::GetFlags() const {
  // The flags come from the item's Condition sub-code narrowed by the Flags sub-sub-code, with the
  // condition index in Condition.
  TYekDll r = ItemRequest(YekCode::Item, YekItemSub::Condition, DataSet, Item);
  r.SubSubCode = YekConditionSubSub::Flags;
  r.Condition = Condition;
  SendYekRequest(r);
  return r.ResultInt;
}

std::string TKmkDatCls::GetName() const { return ItemText(YekCode::Item, YekItemSub::Name, DataSet, Item); }
std::string TKmkDatCls::GetKigo() const { return ItemText(YekCode::Item, YekItemSub::Kigo, DataSet, Item); }
std::string TKmkDatCls::ValueFormat() const {
  return ItemText(YekCode::Item, YekItemSub::ValueFormat, DataSet, Item);
}
std::string TKmkDatCls::DifferenceFormat() const {
  return ItemText(YekCode::Item, YekItemSub::DifferenceFormat, DataSet, Item);
}

// The factor is read from the floating result, not from the integer one.
double TKmkDatCls::DifferenceFactor() const {
  TYekDll r = ItemRequest(YekCode::Item, YekItemSub::DifferenceFactor, DataSet, Item);
  SendYekRequest(r);
  return r.ResultValue;
}

int32_t TKmkDatCls::ConditionCount() const {
  return ItemInt(YekCode::Item, YekItemSub::ConditionCount, DataSet, Item);
}
int32_t TKmkDatCls::DifferenceFlags() const {
  return ItemInt(YekCode::Item, YekItemSub::DifferenceFlags, DataSet, Item);
}
int32_t TKmkDatCls::MeasuredDecimals() const {
  return ItemInt(YekCode::ItemCalc, YekItemCalcSub::MeasuredDecimals, DataSet, Item);
}
int32_t TKmkDatCls::DifferenceDecimals() const {
  return ItemInt(YekCode::ItemCalc, YekItemCalcSub::DifferenceDecimals, DataSet, Item);
}

std::string TKmkDatCls::GetConditionText(int32_t condition, int32_t side) const {
  // The side travels in the Option field of the request.
  TYekDll r = ItemRequest(YekCode::ItemCalc, YekItemCalcSub::ConditionText, DataSet, Item);
  r.Condition = condition;
  r.Option = side;
  SendYekRequest(r);
  return YekText(r.Text0);
}

TTanStr& TKmkDatCls::SekkeichiUnit() {
  // SekkeichiUnit and DifferenceUnit return the same unit_ object, so calling one repositions a
  // reference kept from the other. SubSubCode and Condition keep whatever values they already had.
  unit_.SubCode = YekItemSub::SekkeichiUnit;
  unit_.DataSet = DataSet;
  unit_.Item = Item;
  return unit_;
}

TTanStr& TKmkDatCls::DifferenceUnit() {
  unit_.SubCode = YekItemSub::DifferenceUnit;
  unit_.DataSet = DataSet;
  unit_.Item = Item;
  return unit_;
}

TJknDatStr& TKmkDatCls::Condition(int32_t c) {
  // There is one condition cursor per item cursor, so Condition(2) moves a reference that an
  // earlier Condition(1) returned.
  condition_.DataSet = DataSet;
  condition_.Item = Item;
  condition_.Condition = c;
  return condition_;
}

bool TSDblNul::HasValue() const {
  // HasValue and Value send the same request, except that Value also sets DisplayFlag 1.
  TYekDll r = PointRequest(SubCode, DataSet, Point);
  r.SubSubCode = SubSubCode;
  r.Item = Item;
  r.ValueKind = ValueKind;
  SendYekRequest(r);
  return r.ResultInt == 1;
}

double TSDblNul::Value() const {
  TYekDll r = PointRequest(SubCode, DataSet, Point);
  r.SubSubCode = SubSubCode;
  r.Item = Item;
  r.ValueKind = ValueKind;
  r.DisplayFlag = 1;
  SendYekRequest(r);
  return r.ResultValue;
}

std::string TDInpDat::GetRemark() const {
  TYekDll r = PointRequest(YekPointSub::Data, DataSet, Point);
  r.SubSubCode = YekPointDataSub::Remark;
  r.Item = Item;
  SendYekRequest(r);
  return YekText(r.Text0);
}

TSDblNul& TDInpDat::ValueOf(int32_t k) {
  // The value cursor is always addressed through the Data sub-code with the Value sub-sub-code;
  // only the value kind changes between calls.
  value_.SubCode = YekPointSub::Data;
  value_.SubSubCode = YekPointDataSub::Value;
  value_.DataSet = DataSet;
  value_.Point = Point;
  value_.Item = Item;
  value_.ValueKind = k;
  return value_;
}

std::string TDInpSkt::GetName() const {
  TYekDll r = PointRequest(YekPointSub::Name, DataSet, Point);
  SendYekRequest(r);
  return YekText(r.Text0);
}

std::string TDInpSkt::GetRemark() const {
  TYekDll r = PointRequest(YekPointSub::Remark, DataSet, Point);
  SendYekRequest(r);
  return YekText(r.Text0);
}

TDInpDat& TDInpSkt::DataOf(int32_t n) {
  // The item number n goes into Item of the shared data_ cursor, which then keeps this point's
  // data set and point.
  data_.DataSet = DataSet;
  data_.Point = Point;
  data_.Item = n;
  return data_;
}

int32_t TKanData_Idx::Count() const {
  TYekDll r = NewYekRequest(YekCode::DataSet, YekDataSetSub::Count);
  // The answer is read only when the send returns 0. Any other result counts as no related data.
  return SendYekRequest(r) == 0 ? r.ResultInt : 0;
}

void TKanData_Idx::GetEntry(int32_t n, THKanData& entry) const {
  // Entries come from the host's related-data function. When that function is not bound, or
  // returns non-zero, the method returns before entry is touched.
  TGetYekDllKshData kshData = YekHostFunctions().KshData;
  if (!kshData) return;
  TYekKshRequest r{};
  r.Code = YekCode::DataSet;
  r.Index = n;
  if (kshData(&r) != 0) return;
  // Each of the entry's eight texts is taken from the matching text of the answer.
  for (size_t i = 0; i < entry.Texts.size(); ++i) entry.Texts[i] = YekText(r.Texts[i]);
}
