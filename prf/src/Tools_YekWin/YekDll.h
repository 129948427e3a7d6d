// The host data request record, the side records of the host data library
// and the request codes the plug-ins send. Shared by the plug-ins, the host
// program and the host data library "Common Files\Bin\YekDll.so".
//
// The records keep the layout of the 32-bit wire format: the 880-byte
// request and every field offset stay as they were. An address does not fit
// the 4 bytes the integer array once had at offset 36: that field stays 0
// and the address travels in the 8 bytes at offset 864. The folder and open
// requests (codes 0 and 2), which send no integer array, carry the address
// of their whole input text in the same 8 bytes, so that a path of any
// length crosses; Text0 holds it too when it fits. The side records carry
// 8-byte pointers and grow accordingly.
#pragma once

#include <cstddef>
#include <cstdint>

// Length of every text field, terminating zero included when it fits.
constexpr int kYekTextSize = 256;

// One request to the host's data function, answered in place.
// Texts are code page 932, zero-terminated unless all 256 bytes are used.
struct TYekDll {
  int32_t Reserved0;     // always 0
  int32_t DataSet;       // 0: the open data
  int32_t Code;          // request code (YekCode)
  int32_t SubCode;       // sub-code of codes 4, 6, 8 and 14
  int32_t SubSubCode;    // third level (8/6/101, 8/6/106, 6/12/108); -1 in unit-text requests
  int32_t FirstPoint;    // survey point from 1, or first point of a range
  int32_t LastPoint;     // last survey point of a range
  int32_t Item;          // measured item from 1
  int32_t Reserved32;    // 0
  int32_t Reserved36;    // 0; the integer array travels in Items
  int32_t IntParam;      // highest index of Items (110/111/240/241), 4 (162/163), argument (187)
  int32_t ValueKind;     // YekValueKind
  int32_t Condition;     // tolerance-condition number
  int32_t Reserved52;    // 0
  int32_t KikakuKind;    // YekKikakuKind
  int32_t Option2;       // second option, meaning by code
  int32_t Option;        // side, decimals, date style ... by code
  int32_t DisplayFlag;   // 1 display text, 0 raw number text; date-part mask for 162/163
  char Text0[kYekTextSize];  // input text or first text result
  char Text1[kYekTextSize];  // second text result
  char Text2[kYekTextSize];  // third text, unused by the plug-ins
  int32_t ResultInt;
  int32_t Reserved844;
  double ResultValue;    // double result, or double input (120, 121, 187)
  double ResultValue2;   // second double result
  union {
    const int32_t* Items;   // item numbers (110/111/240/241), text lengths (162/163); valid during the call
    const char* InputText;  // codes 0 and 2: the whole input text, zero-terminated; valid during the call
  };
  uint8_t Reserved872;   // 0
  uint8_t Padding[7];
};

static_assert(sizeof(TYekDll) == 880);
static_assert(offsetof(TYekDll, Reserved0) == 0);
static_assert(offsetof(TYekDll, DataSet) == 4);
static_assert(offsetof(TYekDll, Code) == 8);
static_assert(offsetof(TYekDll, SubCode) == 12);
static_assert(offsetof(TYekDll, SubSubCode) == 16);
static_assert(offsetof(TYekDll, FirstPoint) == 20);
static_assert(offsetof(TYekDll, LastPoint) == 24);
static_assert(offsetof(TYekDll, Item) == 28);
static_assert(offsetof(TYekDll, Reserved32) == 32);
static_assert(offsetof(TYekDll, Reserved36) == 36);
static_assert(offsetof(TYekDll, IntParam) == 40);
static_assert(offsetof(TYekDll, ValueKind) == 44);
static_assert(offsetof(TYekDll, Condition) == 48);
static_assert(offsetof(TYekDll, Reserved52) == 52);
static_assert(offsetof(TYekDll, KikakuKind) == 56);
static_assert(offsetof(TYekDll, Option2) == 60);
static_assert(offsetof(TYekDll, Option) == 64);
static_assert(offsetof(TYekDll, DisplayFlag) == 68);
static_assert(offsetof(TYekDll, Text0) == 72);
static_assert(offsetof(TYekDll, Text1) == 328);
static_assert(offsetof(TYekDll, Text2) == 584);
static_assert(offsetof(TYekDll, ResultInt) == 840);
static_assert(offsetof(TYekDll, Reserved844) == 844);
static_assert(offsetof(TYekDll, ResultValue) == 848);
static_assert(offsetof(TYekDll, ResultValue2) == 856);
static_assert(offsetof(TYekDll, Items) == 864);
static_assert(offsetof(TYekDll, InputText) == 864);
static_assert(offsetof(TYekDll, Reserved872) == 872);
static_assert(offsetof(TYekDll, Padding) == 873);

// Clears a request: every number 0, every text empty, no integer array.
void InitYekDll(TYekDll& request);

// One entry of the related-data index, asked of the related-data function.
struct TYekKshRequest {
  int32_t Reserved0;  // 0
  int32_t Reserved4;  // 0
  int32_t Code;       // 4
  int32_t Index;      // entry from 1
  char Texts[8][kYekTextSize];  // filled by the host; Texts[0] is the data file name
};

static_assert(sizeof(TYekKshRequest) == 2064);
static_assert(offsetof(TYekKshRequest, Code) == 8);
static_assert(offsetof(TYekKshRequest, Index) == 12);
static_assert(offsetof(TYekKshRequest, Texts) == 16);
static_assert(offsetof(TYekKshRequest, Texts) + 7 * kYekTextSize == 1808);

// The free tolerance text of an item, asked of the item-text function.
// Text addresses an empty text before the call; the host points it at its
// answer, which stays valid until the host's next call of that function.
struct TYekKmkTextRequest {
  int32_t Reserved0;  // 0
  int32_t Code;       // 6
  int32_t SubCode;    // 109, 110, 111 for tolerance kind 1, 2, 3
  int32_t Item;
  const char* Text;
};

static_assert(sizeof(TYekKmkTextRequest) == 24);
static_assert(offsetof(TYekKmkTextRequest, Code) == 4);
static_assert(offsetof(TYekKmkTextRequest, SubCode) == 8);
static_assert(offsetof(TYekKmkTextRequest, Item) == 12);
static_assert(offsetof(TYekKmkTextRequest, Text) == 16);

// The host's title of a tolerance kind, asked of the tolerance-title function;
// Text as in TYekKmkTextRequest.
struct TYekKikTitleRequest {
  int32_t Code;     // 6
  int32_t SubCode;  // 112, 113, 114 for tolerance kind 1, 2, 3
  const char* Text;
};

static_assert(sizeof(TYekKikTitleRequest) == 16);
static_assert(offsetof(TYekKikTitleRequest, Code) == 0);
static_assert(offsetof(TYekKikTitleRequest, SubCode) == 4);
static_assert(offsetof(TYekKikTitleRequest, Text) == 8);

// The functions of the host data library (exported under these names with C
// linkage) and of the host. Results are 0 when the request was answered.
extern "C" {
// (application window, null on this platform) -> version; at least 100 to be used.
typedef int32_t (*TGetYekDllVersion)(void* appWindow);
typedef int32_t (*TGetYekDllData)(TYekDll* request);
typedef int32_t (*TGetYekDllKshData)(TYekKshRequest* request);
// The results of these two are not read.
typedef int32_t (*TGetYekDllKmkTextData)(TYekKmkTextRequest* request);
typedef int32_t (*TGetYekDllKikTitleData)(TYekKikTitleRequest* request);
}

constexpr const char* kYekDllVersionName = "GetYekDllVersion";
constexpr const char* kYekDllDataName = "GetYekDllData";
constexpr const char* kYekDllKshDataName = "GetYekDllKshData";
constexpr const char* kYekDllKmkTextDataName = "GetYekDllKmkTextData";
constexpr const char* kYekDllKikTitleDataName = "GetYekDllKikTitleData";
constexpr int32_t kYekDllMinVersion = 100;

// Value kinds (ValueKind).
namespace YekValueKind {
constexpr int32_t Design = 1;
constexpr int32_t Measured = 2;
constexpr int32_t Difference = 3;
constexpr int32_t Measured2 = 4;
constexpr int32_t Difference2 = 5;
constexpr int32_t Measured3 = 6;
constexpr int32_t Difference3 = 7;
}  // namespace YekValueKind

// Tolerance kinds (KikakuKind): 規格値, 管理基準値, 社内規格値.
namespace YekKikakuKind {
constexpr int32_t Standard = 1;
constexpr int32_t Control = 2;
constexpr int32_t InHouse = 3;
}  // namespace YekKikakuKind

// Sides of a tolerance (Option of the tolerance requests).
namespace YekSide {
constexpr int32_t Lower = 1;
constexpr int32_t Upper = 2;
}  // namespace YekSide

// Request codes. Each line names the fields a request sets besides Code (all
// others are 0) and what the answer carries. "Flag" is DisplayFlag: 1 asks
// for the display text, 0 for the raw number text.
namespace YekCode {
constexpr int32_t DataFolder = 0;     // InputText = folder, also in Text0 when it fits; the function result is read
constexpr int32_t OpenData = 2;       // InputText = data file path, as DataFolder
constexpr int32_t DataSet = 4;        // SubCode YekDataSetSub
constexpr int32_t Item = 6;           // SubCode YekItemSub
constexpr int32_t Point = 8;          // SubCode YekPointSub
constexpr int32_t ItemCalc = 14;      // SubCode YekItemCalcSub
constexpr int32_t DateStyle = 98;     // -> ResultInt; not 0: dates without an era name
constexpr int32_t Value = 101;        // Item, FirstPoint, ValueKind, Flag -> Text0
constexpr int32_t ValueExtremes = 103;  // Item, FirstPoint, LastPoint, KikakuKind, Option2, Option,
                                        // ValueKind -> ResultInt 1, ResultValue, ResultValue2
constexpr int32_t ValueBounds = 105;  // Item, FirstPoint, LastPoint, ValueKind, Condition
                                      // -> ResultInt, ResultValue, ResultValue2
constexpr int32_t MaxMin = 106;       // Item, FirstPoint, LastPoint, ValueKind, Condition, Flag
                                      // -> ResultInt, Text0 maximum, Text1 minimum
constexpr int32_t Average = 107;      // Item, FirstPoint, LastPoint, Option = decimals, ValueKind, Flag -> Text0
constexpr int32_t Sum = 108;          // Item, FirstPoint, LastPoint, Option, ValueKind, Flag -> Text0
constexpr int32_t StatSource = 109;   // Item, FirstPoint, LastPoint, ValueKind, Flag 1 -> Text0
// Fixed-layout plug-in only: chart step and histogram class width, sent as
// 240/241 without Option; difference extremes with Item, FirstPoint,
// LastPoint, ValueKind, Option (2 first query, 1 second), Flag -> Text0.
constexpr int32_t ChartStep = 110;
constexpr int32_t HistogramStep = 111;
constexpr int32_t DiffExtreme = 114;
constexpr int32_t AverageLine = 118;  // Item, FirstPoint, LastPoint, Option, ValueKind, Flag -> Text0
constexpr int32_t FormatDifference = 120;  // Item, ResultValue = value, Flag -> Text0
constexpr int32_t FormatMeasured = 121;    // Item, ResultValue = value, Flag 1 -> Text0
constexpr int32_t TouchPoint = 122;   // Item, FirstPoint, ValueKind; no answer
constexpr int32_t Kikaku = 129;       // Item, FirstPoint, LastPoint, KikakuKind, Option = side, Flag -> Text0
constexpr int32_t KikakuRange = 130;  // as 129: widest tolerance over the range
constexpr int32_t RangeCondition = 133;  // Item, FirstPoint, LastPoint -> ResultInt
constexpr int32_t PointCondition = 134;  // Item, FirstPoint -> ResultInt (1 to 20)
constexpr int32_t ConditionKikaku = 136;  // Item, Condition, KikakuKind, Option = side, Flag -> Text0
constexpr int32_t ConditionBound = 139;   // Item, Condition, Option = bound 1 lower / 2 upper, Flag 1 -> Text0
constexpr int32_t Mode = 155;         // Item, FirstPoint, LastPoint, ValueKind, Flag -> Text0
constexpr int32_t StdDev = 156;       // Item, FirstPoint, LastPoint, ValueKind, KikakuKind, Option2, Flag 1 -> Text0
constexpr int32_t MostFrequentKikakuPoint = 157;  // Item, FirstPoint, LastPoint, KikakuKind -> ResultInt
constexpr int32_t DeleteItem = 159;   // Item; removed from the open data only
constexpr int32_t DeletePoint = 160;  // FirstPoint
// Dates: DisplayFlag = part mask (4 year, 2 month, 1 day), Option = date
// style, Items = byte lengths of the four texts, IntParam 4, Text0 = the four
// texts joined (before the year, between the first two parts, between the
// last two parts, after the last part) -> Text0.
constexpr int32_t PointDate = 162;      // FirstPoint and the date fields
constexpr int32_t ItemPointDate = 163;  // Item, FirstPoint and the date fields
constexpr int32_t FormatDifferenceEx = 187;  // Item, IntParam, Option 0, ResultValue = value, Flag -> Text0
// Items = item numbers, IntParam = highest index of Items, FirstPoint,
// LastPoint, KikakuKind, Option2, Option, DisplayFlag: four integer
// arguments passed as given -> ResultValue.
constexpr int32_t ChartScale = 240;
constexpr int32_t HistogramScale = 241;  // as 240, and ValueKind
}  // namespace YekCode

// Sub-codes of code 4 (the open data set). No further fields.
namespace YekDataSetSub {
constexpr int32_t Count = 0;         // -> ResultInt related data sets (0 unless the result is 0)
constexpr int32_t Names = 1;         // -> Text0 work-type name (工種名), Text1 category name (種別名)
constexpr int32_t Measurer = 4;      // -> Text0 measurer name (測定者名)
constexpr int32_t SketchFolder = 5;  // -> Text0
}  // namespace YekDataSetSub

// Sub-codes of code 6 (one item: DataSet, Item).
namespace YekItemSub {
constexpr int32_t Count = 0;             // Item 0 -> ResultInt
constexpr int32_t Name = 4;              // -> Text0 (測定項目名)
constexpr int32_t Kigo = 5;              // -> Text0 (記号)
constexpr int32_t ValueFormat = 6;       // -> Text0
constexpr int32_t SekkeichiUnit = 7;     // SubSubCode -1, Condition -1, Flag 0 -> Text0
constexpr int32_t DifferenceFormat = 8;  // -> Text0
constexpr int32_t DifferenceUnit = 9;    // as 7 -> Text0
constexpr int32_t DifferenceFactor = 10; // -> ResultValue
constexpr int32_t ConditionCount = 11;   // -> ResultInt
constexpr int32_t Condition = 12;        // SubSubCode YekConditionSubSub, Condition
constexpr int32_t DifferenceFlags = 18;  // -> ResultInt; bit 0: design minus measured
constexpr int32_t ValueType = 19;        // -> ResultInt; 1, 2, 4, 5 angles, 3 gradient
constexpr int32_t ChartDecimals = 22;    // -> ResultInt
// Item-text function (TYekKmkTextRequest): free tolerance text of kind 1..3.
constexpr int32_t KikakuMoji1 = 109;
// Tolerance-title function (TYekKikTitleRequest): title of kind 1..3.
constexpr int32_t KikakuTitle1 = 112;
}  // namespace YekItemSub

namespace YekConditionSubSub {
constexpr int32_t Flags = 108;  // -> ResultInt; bit 0: a percentage tolerance
}  // namespace YekConditionSubSub

// Sub-codes of code 8 (one survey point: DataSet, FirstPoint).
namespace YekPointSub {
constexpr int32_t Count = 0;   // FirstPoint 0 -> ResultInt
constexpr int32_t Name = 1;    // -> Text0 (測点名)
constexpr int32_t Remark = 2;  // -> Text0 (測点毎の備考)
constexpr int32_t Data = 6;    // SubSubCode YekPointDataSub, Item
}  // namespace YekPointSub

namespace YekPointDataSub {
constexpr int32_t Value = 101;   // ValueKind; Flag 0 -> ResultInt 1 when present; Flag 1 -> ResultValue
constexpr int32_t Remark = 106;  // -> Text0 (測定項目毎の備考)
}  // namespace YekPointDataSub

// Sub-codes of code 14 (computed item properties: DataSet, Item).
namespace YekItemCalcSub {
constexpr int32_t ConditionText = 12;       // Condition, Option = side -> Text0
constexpr int32_t MeasuredDecimals = 15;    // -> ResultInt
constexpr int32_t DifferenceDecimals = 16;  // -> ResultInt
}  // namespace YekItemCalcSub
