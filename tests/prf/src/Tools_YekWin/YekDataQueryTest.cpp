// Each query sends exactly the fields its request names; every other field
// of the record stays cleared.
#include <cstring>

#include "prf/src/Tools_YekWin/YekData.h"
#include "tests/prf/src/Tools_YekWin/RecordingHost.h"

namespace {

// Each member defaults to zero or empty, so a case names only the fields it expects set. Because
// designated initializers must follow declaration order, every case in kCases lists its fields in
// the order declared here.
struct TSent {
  int32_t Code = 0, SubCode = 0, SubSubCode = 0, FirstPoint = 0, LastPoint = 0, Item = 0, IntParam = 0,
          ValueKind = 0, Condition = 0, KikakuKind = 0, Option2 = 0, Option = 0, DisplayFlag = 0;
  // ExpectSent compares this against the whole kYekTextSize buffer, padded with zeros. The
  // expected text must therefore fit in kYekTextSize bytes.
  std::string Text0 = {};
  // This is the double that the formatting queries send. ExpectSent compares it exactly.
  double ResultValue = 0;
  // These are the integers the recording host read through the record's Items pointer. A non-empty
  // list also requires that pointer to be set.
  std::vector<int32_t> Items = {};
  // InputText is text the host read through the same pointer. SetDataFolder and OpenDataFile
  // expect their path both here and in Text0.
  std::string InputText = {};
};

struct TQueryCase {
  const char* Name;
  // Call must send exactly one request, because the test asserts a single recorded request.
  std::function<void(TYekData&)> Call;
  TSent Want;
};

// GoogleTest prints a case by this name in failure messages instead of dumping its bytes.
void PrintTo(const TQueryCase& c, std::ostream* os) { *os << c.Name; }


// Raw bytes are checked one by one, so a stray byte in a span no field covers is still caught.
// ASSERT_EQ leaves only this helper, so ExpectSent goes on with its later checks.
void ExpectZeroBytes(const void* p, size_t n, const char* field) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i) ASSERT_EQ(b[i], 0) << field << " byte " << i;
}

// Named fields must equal the case's values, and every other field must be zero. The checks are
// non-fatal, so one case reports all its mismatched fields at once.
void ExpectSent(const TSent& want, const TRecordedRequest& got) {
  const TYekDll& r = got.Request;
  // DataSet and the reserved fields have no TSent member, so no query in the table may set them.
  EXPECT_EQ(r.Reserved0, 0);
  EXPECT_EQ(r.DataSet, 0);
  EXPECT_EQ(r.Code, want.Code);
  EXPECT_EQ(r.SubCode, want.SubCode);
  EXPECT_EQ(r.SubSubCode, want.SubSubCode);
  EXPECT_EQ(r.FirstPoint, want.FirstPoint);
  EXPECT_EQ(r.LastPoint, want.LastPoint);
  EXPECT_EQ(r.Item, want.Item);
  EXPECT_EQ(r.Reserved32, 0);
  EXPECT_EQ(r.Reserved36, 0);
  EXPECT_EQ(r.IntParam, want.IntParam);
  EXPECT_EQ(r.ValueKind, want.ValueKind);
  EXPECT_EQ(r.Condition, want.Condition);
  EXPECT_EQ(r.Reserved52, 0);
  EXPECT_EQ(r.KikakuKind, want.KikakuKind);
  EXPECT_EQ(r.Option2, want.Option2);
  EXPECT_EQ(r.Option, want.Option);
  EXPECT_EQ(r.DisplayFlag, want.DisplayFlag);
  // The expected text is followed by zeros up to kYekTextSize. For example, "//" becomes '/', '/',
  // then all zeros, so a leftover byte after the terminator also fails.
  char text0[kYekTextSize] = {};
  std::memcpy(text0, want.Text0.data(), want.Text0.size());
  EXPECT_EQ(std::memcmp(r.Text0, text0, kYekTextSize), 0) << "Text0 is " << r.Text0;
  ExpectZeroBytes(r.Text1, kYekTextSize, "Text1");
  ExpectZeroBytes(r.Text2, kYekTextSize, "Text2");
  // A recorded request must carry no result fields.
  EXPECT_EQ(r.ResultInt, 0);
  EXPECT_EQ(r.Reserved844, 0);
  // The exact comparison holds because the table uses 1.25 and -0.5, which a double stores
  // exactly.
  EXPECT_EQ(r.ResultValue, want.ResultValue);
  EXPECT_EQ(r.ResultValue2, 0);
  // Only whether the pointer is set is checked. SetDataFolder and PointDate expect it set, while
  // ItemCount and ValueText expect it null.
  EXPECT_EQ(r.Items != nullptr, !want.Items.empty() || !want.InputText.empty());
  EXPECT_EQ(got.Items, want.Items);
  EXPECT_EQ(got.InputText, want.InputText);
  // The 8 bytes starting at Reserved872 must all be zero.
  ExpectZeroBytes(&r.Reserved872, 8, "tail");
}

using Y = TYekData;
namespace C = YekCode;

// Arguments use distinct numbers (item 3, point 4, last point 9, and so on), so a value written
// into the wrong field shows up as a mismatch. Text variants add DisplayFlag 1, and their Raw
// twins leave it 0. KoushuName and ShubetsuName send the same request. The date cases expect Text0
// to be their four parts joined ("", "/", "/", "" gives "//") and one Items entry per part. The
// four chart cases expect IntParam to be one less than their item count: {3, 5, 8} gives 2 and {3}
// gives 0.
const TQueryCase kCases[] = {
    {"SetDataFolder", [](Y& y) { y.SetDataFolder("C:\\データ\\"); },
     {.Code = C::DataFolder, .Text0 = "C:\\データ\\", .InputText = "C:\\データ\\"}},
    {"OpenDataFile", [](Y& y) { y.OpenDataFile("D:\\工事.YEK"); },
     {.Code = C::OpenData, .Text0 = "D:\\工事.YEK", .InputText = "D:\\工事.YEK"}},
    {"KanDataCount", [](Y& y) { y.KanDataIdx().Count(); }, {.Code = C::DataSet, .SubCode = 0}},
    {"KoushuName", [](Y& y) { y.GetKoushuName(); }, {.Code = C::DataSet, .SubCode = 1}},
    {"ShubetsuName", [](Y& y) { y.GetShubetsuName(); }, {.Code = C::DataSet, .SubCode = 1}},
    {"SokuteishaName", [](Y& y) { y.GetSokuteishaName(); }, {.Code = C::DataSet, .SubCode = 4}},
    {"SketchFolder", [](Y& y) { y.GetSketchFolder(); }, {.Code = C::DataSet, .SubCode = 5}},
    {"ItemCount", [](Y& y) { y.ItemCount(); }, {.Code = C::Item, .SubCode = 0}},
    {"ItemName", [](Y& y) { y.Items(3).GetName(); }, {.Code = C::Item, .SubCode = 4, .Item = 3}},
    {"ItemKigo", [](Y& y) { y.Items(3).GetKigo(); }, {.Code = C::Item, .SubCode = 5, .Item = 3}},
    {"ValueFormat", [](Y& y) { y.Items(3).ValueFormat(); }, {.Code = C::Item, .SubCode = 6, .Item = 3}},
    {"SekkeichiUnit", [](Y& y) { y.Items(3).SekkeichiUnit().GetText(); },
     {.Code = C::Item, .SubCode = 7, .SubSubCode = -1, .Item = 3, .Condition = -1}},
    {"DifferenceFormat", [](Y& y) { y.Items(3).DifferenceFormat(); }, {.Code = C::Item, .SubCode = 8, .Item = 3}},
    {"DifferenceUnit", [](Y& y) { y.Items(3).DifferenceUnit().GetText(); },
     {.Code = C::Item, .SubCode = 9, .SubSubCode = -1, .Item = 3, .Condition = -1}},
    {"DifferenceFactor", [](Y& y) { y.Items(3).DifferenceFactor(); }, {.Code = C::Item, .SubCode = 10, .Item = 3}},
    {"ConditionCount", [](Y& y) { y.Items(3).ConditionCount(); }, {.Code = C::Item, .SubCode = 11, .Item = 3}},
    {"ConditionFlags", [](Y& y) { y.Items(3).Condition(2).GetFlags(); },
     {.Code = C::Item, .SubCode = 12, .SubSubCode = 108, .Item = 3, .Condition = 2}},
    {"DifferenceFlags", [](Y& y) { y.Items(3).DifferenceFlags(); }, {.Code = C::Item, .SubCode = 18, .Item = 3}},
    {"ItemValueType", [](Y& y) { y.ItemValueType(5); }, {.Code = C::Item, .SubCode = 19, .Item = 5}},
    {"ItemChartDecimals", [](Y& y) { y.ItemChartDecimals(5); }, {.Code = C::Item, .SubCode = 22, .Item = 5}},
    {"PointCount", [](Y& y) { y.PointCount(); }, {.Code = C::Point, .SubCode = 0}},
    {"PointName", [](Y& y) { y.Points(4).GetName(); }, {.Code = C::Point, .SubCode = 1, .FirstPoint = 4}},
    {"PointRemark", [](Y& y) { y.Points(4).GetRemark(); }, {.Code = C::Point, .SubCode = 2, .FirstPoint = 4}},
    {"HasValue", [](Y& y) { y.Points(4).DataOf(3).ValueOf(2).HasValue(); },
     {.Code = C::Point, .SubCode = 6, .SubSubCode = 101, .FirstPoint = 4, .Item = 3, .ValueKind = 2}},
    {"Value", [](Y& y) { y.Points(4).DataOf(3).ValueOf(2).Value(); },
     {.Code = C::Point, .SubCode = 6, .SubSubCode = 101, .FirstPoint = 4, .Item = 3, .ValueKind = 2,
      .DisplayFlag = 1}},
    {"ItemPointRemarkCursor", [](Y& y) { y.Points(4).DataOf(3).GetRemark(); },
     {.Code = C::Point, .SubCode = 6, .SubSubCode = 106, .FirstPoint = 4, .Item = 3}},
    {"ItemPointRemark", [](Y& y) { y.GetItemPointRemark(3, 4); },
     {.Code = C::Point, .SubCode = 6, .SubSubCode = 106, .FirstPoint = 4, .Item = 3}},
    {"ConditionText", [](Y& y) { y.Items(3).GetConditionText(2, 1); },
     {.Code = C::ItemCalc, .SubCode = 12, .Item = 3, .Condition = 2, .Option = 1}},
    {"MeasuredDecimals", [](Y& y) { y.Items(3).MeasuredDecimals(); }, {.Code = C::ItemCalc, .SubCode = 15, .Item = 3}},
    {"DifferenceDecimals", [](Y& y) { y.Items(3).DifferenceDecimals(); },
     {.Code = C::ItemCalc, .SubCode = 16, .Item = 3}},
    {"DateStyle", [](Y& y) { y.DateStyle(); }, {.Code = C::DateStyle}},
    {"ValueText", [](Y& y) { y.GetValueText(3, 4, 2); },
     {.Code = 101, .FirstPoint = 4, .Item = 3, .ValueKind = 2, .DisplayFlag = 1}},
    {"ValueRaw", [](Y& y) { y.GetValueRaw(3, 4, 2); }, {.Code = 101, .FirstPoint = 4, .Item = 3, .ValueKind = 2}},
    {"ValueExtremesEx",
     [](Y& y) {
       // a and b only receive the two outputs.
       double a, b;
       // The Ex form passes its seventh argument, 7, as ValueKind. The arguments 2, 5 and 6 go to
       // KikakuKind, Option2 and Option.
       y.GetValueExtremesEx(3, 4, 9, 2, 5, 6, 7, a, b);
     },
     {.Code = 103, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 7, .KikakuKind = 2, .Option2 = 5,
      .Option = 6}},
    {"ValueExtremes",
     [](Y& y) {
       double a, b;
       // With no kind argument, the request must carry ValueKind 1.
       y.GetValueExtremes(3, 4, 9, 2, 5, 6, a, b);
     },
     {.Code = 103, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 1, .KikakuKind = 2, .Option2 = 5,
      .Option = 6}},
    {"ValueBounds",
     [](Y& y) {
       double a, b;
       // The fourth argument, 3, becomes ValueKind, and the fifth, 2, becomes Condition.
       y.GetValueBounds(3, 4, 9, 3, 2, a, b);
     },
     {.Code = 105, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 3, .Condition = 2}},
    {"MaxMinText",
     [](Y& y) {
       std::string a, b;
       // The Text form adds DisplayFlag 1. Its Raw twin below sends the same fields without it.
       y.GetMaxMinText(3, 4, 9, 2, 6, a, b);
     },
     {.Code = 106, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 2, .Condition = 6, .DisplayFlag = 1}},
    {"MaxMinRaw",
     [](Y& y) {
       std::string a, b;
       y.GetMaxMinRaw(3, 4, 9, 2, 6, a, b);
     },
     {.Code = 106, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 2, .Condition = 6}},
    {"AverageText", [](Y& y) { y.GetAverageText(3, 4, 9, 2, 1); },
     {.Code = 107, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 1, .Option = 2, .DisplayFlag = 1}},
    {"AverageRaw", [](Y& y) { y.GetAverageRaw(3, 4, 9, 2, 1); },
     {.Code = 107, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 1, .Option = 2}},
    {"SumText", [](Y& y) { y.GetSumText(3, 4, 9, 1, 2); },
     {.Code = 108, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 2, .Option = 1, .DisplayFlag = 1}},
    {"SumRaw", [](Y& y) { y.GetSumRaw(3, 4, 9, 1, 2); },
     {.Code = 108, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 2, .Option = 1}},
    {"StatSource", [](Y& y) { y.GetStatSource(3, 4, 9, 2); },
     {.Code = 109, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 2, .DisplayFlag = 1}},
    {"AverageLineText", [](Y& y) { y.GetAverageLineText(3, 4, 9, 1, 2); },
     {.Code = 118, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 2, .Option = 1, .DisplayFlag = 1}},
    {"AverageLineRaw", [](Y& y) { y.GetAverageLineRaw(3, 4, 9, 1, 2); },
     {.Code = 118, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 2, .Option = 1}},
    {"AverageLine", [](Y& y) { y.GetAverageLine(3, 4, 9, 2); },
     {.Code = 118, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 1, .Option = 2, .DisplayFlag = 1}},
    {"FormatDifference", [](Y& y) { y.FormatDifference(3, 1.25); },
     {.Code = 120, .Item = 3, .DisplayFlag = 1, .ResultValue = 1.25}},
    {"FormatDifferenceRaw", [](Y& y) { y.FormatDifferenceRaw(3, 1.25); },
     {.Code = 120, .Item = 3, .ResultValue = 1.25}},
    {"FormatMeasured", [](Y& y) { y.FormatMeasured(3, 1.25); },
     {.Code = 121, .Item = 3, .DisplayFlag = 1, .ResultValue = 1.25}},
    {"TouchPointEx", [](Y& y) { y.TouchPointEx(3, 4, 2); }, {.Code = 122, .FirstPoint = 4, .Item = 3, .ValueKind = 2}},
    {"TouchPoint", [](Y& y) { y.TouchPoint(3, 4); }, {.Code = 122, .FirstPoint = 4, .Item = 3, .ValueKind = 1}},
    {"KikakuText", [](Y& y) { y.GetKikakuText(3, 4, 9, 2, 1); },
     {.Code = 129, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .KikakuKind = 2, .Option = 1, .DisplayFlag = 1}},
    {"KikakuRaw", [](Y& y) { y.GetKikakuRaw(3, 4, 9, 2, 1); },
     {.Code = 129, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .KikakuKind = 2, .Option = 1}},
    {"KikakuRangeText", [](Y& y) { y.GetKikakuRangeText(3, 4, 9, 2, 1); },
     {.Code = 130, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .KikakuKind = 2, .Option = 1, .DisplayFlag = 1}},
    {"KikakuRangeRaw", [](Y& y) { y.GetKikakuRangeRaw(3, 4, 9, 2, 1); },
     {.Code = 130, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .KikakuKind = 2, .Option = 1}},
    {"RangeConditionIndex", [](Y& y) { y.RangeConditionIndex(3, 4, 9); },
     {.Code = 133, .FirstPoint = 4, .LastPoint = 9, .Item = 3}},
    {"ConditionIndex", [](Y& y) { y.ConditionIndex(3, 4); }, {.Code = 134, .FirstPoint = 4, .Item = 3}},
    {"ConditionKikakuText", [](Y& y) { y.GetConditionKikakuText(3, 2, 3, 1); },
     {.Code = 136, .Item = 3, .Condition = 2, .KikakuKind = 3, .Option = 1, .DisplayFlag = 1}},
    {"ConditionKikakuRaw", [](Y& y) { y.GetConditionKikakuRaw(3, 2, 3, 1); },
     {.Code = 136, .Item = 3, .Condition = 2, .KikakuKind = 3, .Option = 1}},
    {"ConditionBoundText", [](Y& y) { y.GetConditionBoundText(3, 2, 2); },
     {.Code = 139, .Item = 3, .Condition = 2, .Option = 2, .DisplayFlag = 1}},
    {"ModeText", [](Y& y) { y.GetModeText(3, 4, 9, 2); },
     {.Code = 155, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 2, .DisplayFlag = 1}},
    {"ModeRaw", [](Y& y) { y.GetModeRaw(3, 4, 9, 2); },
     {.Code = 155, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 2}},
    {"StdDevText", [](Y& y) { y.GetStdDevText(3, 4, 9, 2, 3, 5); },
     {.Code = 156, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 2, .KikakuKind = 3, .Option2 = 5,
      .DisplayFlag = 1}},
    {"MostFrequentKikakuPoint", [](Y& y) { y.MostFrequentKikakuPoint(3, 4, 9, 2); },
     {.Code = 157, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .KikakuKind = 2}},
    {"DeleteItem", [](Y& y) { y.DeleteItem(3); }, {.Code = 159, .Item = 3}},
    {"DeletePoint", [](Y& y) { y.DeletePoint(4); }, {.Code = 160, .FirstPoint = 4}},
    {"PointDate", [](Y& y) { y.GetPointDate(4, 7, 1, "", "/", "/", ""); },
     {.Code = 162, .FirstPoint = 4, .IntParam = 4, .Option = 1, .DisplayFlag = 7, .Text0 = "//", .Items = {0, 1, 1, 0}}},
    {"ItemPointDate", [](Y& y) { y.GetItemPointDate(3, 4, 6, 0, "令和", "年", "月", "日"); },
     {.Code = 163, .FirstPoint = 4, .Item = 3, .IntParam = 4, .DisplayFlag = 6, .Text0 = "令和年月日",
      .Items = {4, 2, 2, 2}}},
    {"FormatDifferenceEx", [](Y& y) { y.FormatDifferenceEx(3, 2, -0.5); },
     {.Code = 187, .Item = 3, .IntParam = 2, .DisplayFlag = 1, .ResultValue = -0.5}},
    {"FormatDifferenceExRaw", [](Y& y) { y.FormatDifferenceExRaw(3, 2, -0.5); },
     {.Code = 187, .Item = 3, .IntParam = 2, .ResultValue = -0.5}},
    {"ChartScale", [](Y& y) { y.GetChartScale({3, 5, 8}, 1, 20, 1, 3, 2, 5); },
     {.Code = 240, .FirstPoint = 1, .LastPoint = 20, .IntParam = 2, .KikakuKind = 1, .Option2 = 3, .Option = 2,
      .DisplayFlag = 5, .Items = {3, 5, 8}}},
    {"HistogramScale", [](Y& y) { y.GetHistogramScale({3, 5}, 1, 20, 1, 3, 2, 5, 4); },
     {.Code = 241, .FirstPoint = 1, .LastPoint = 20, .IntParam = 1, .ValueKind = 4, .KikakuKind = 1, .Option2 = 3,
      .Option = 2, .DisplayFlag = 5, .Items = {3, 5}}},
    {"ChartStep", [](Y& y) { y.GetChartStep({3, 5, 8}, 1, 20, 1, 3, 5); },
     {.Code = 110, .FirstPoint = 1, .LastPoint = 20, .IntParam = 2, .KikakuKind = 1, .Option2 = 3, .DisplayFlag = 5,
      .Items = {3, 5, 8}}},
    {"HistogramStep", [](Y& y) { y.GetHistogramStep({3}, 1, 20, 1, 3, 5, 4); },
     {.Code = 111, .FirstPoint = 1, .LastPoint = 20, .IntParam = 0, .ValueKind = 4, .KikakuKind = 1, .Option2 = 3,
      .DisplayFlag = 5, .Items = {3}}},
    {"DiffExtremeText", [](Y& y) { y.GetDiffExtremeText(3, 4, 9, 2, 1); },
     {.Code = 114, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 2, .Option = 1, .DisplayFlag = 1}},
    {"DiffExtremeRaw", [](Y& y) { y.GetDiffExtremeRaw(3, 4, 9, 2, 1); },
     {.Code = 114, .FirstPoint = 4, .LastPoint = 9, .Item = 3, .ValueKind = 2, .Option = 1}},
};

// RecordingTest supplies Recorded(), which lists the requests seen during one test.
class QueryFields : public RecordingTest, public ::testing::WithParamInterface<TQueryCase> {};

TEST_P(QueryFields, SendsExactlyTheNamedFields) {
  // A fresh object per case means no earlier query's state can feed into the request.
  TYekData data;
  GetParam().Call(data);
  // This is fatal, so ExpectSent never indexes an empty list. It also fails any query that sends
  // more than one request.
  ASSERT_EQ(Recorded().size(), 1u);
  ExpectSent(GetParam().Want, Recorded()[0]);
}

// Each instance is named by Name, so names must stay unique and consist only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(AllQueries, QueryFields, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
