// Access to the host's measurement data: each query fills one request
// record, hands it to the host's data function and reads the answer. A query
// the host does not answer gives an empty text, 0 or 0.0.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "prf/src/Tools_YekWin/YekCursors.h"
#include "prf/src/Tools_YekWin/YekDll.h"
#include "prf/src/Tools_YekWin/YekHost.h"

// The questions whose answers TYekData keeps for the open data.
namespace KeptQuery {
constexpr int32_t FrequentCondition = 1;  // MostFrequentCondition
constexpr int32_t DifferenceCount = 2;    // points with a difference text
constexpr int32_t FarthestDifference = 3; // the point of the difference farthest from 0
constexpr int32_t NearestDifference = 4;  // the point of the difference nearest to 0
}  // namespace KeptQuery

// Value-kind, tolerance-kind and side arguments take the values of
// YekValueKind, YekKikakuKind and YekSide. Item and point numbers run from 1.
class TYekData {
public:
  // Binds the host data library when it is present (see BindYekDll).
  explicit TYekData(TYekDllExports exports = TYekDllExports::All);
  virtual ~TYekData() = default;
  TYekData(const TYekData&) = delete;
  TYekData& operator=(const TYekData&) = delete;

  // The host's own version, data and related-data functions; they replace
  // those bound from the host data library.
  static void SetHostFunctions(TGetYekDllVersion version, TGetYekDllData data, TGetYekDllKshData kshData);

  // The shared cursors, moved to item n, survey point n, the related-data index.
  TKmkDatCls& Items(int32_t n);
  TDInpSkt& Points(int32_t n);
  TKanData_Idx& KanDataIdx() { return kanDataIdx_; }

  // Tells the host the folder of the data files that follow; the host's
  // result, -1 when no data function is bound.
  int32_t SetDataFolder(const std::string& folder);
  // Makes the data file the host's open data; whether the host opened it.
  bool OpenDataFile(const std::string& path);

  std::string GetKoushuName();     // 工種名
  std::string GetShubetsuName();   // 種別名
  std::string GetSokuteishaName(); // 測定者名
  std::string GetSketchFolder();

  int32_t ItemCount();
  int32_t PointCount();
  // 1, 2, 4, 5 angles; 3 gradient ("1:" and a number); others plain numbers.
  int32_t ItemValueType(int32_t item);
  int32_t ItemChartDecimals(int32_t item);
  // Not 0: dates are written without an era name.
  int32_t DateStyle();

  std::string GetValueText(int32_t item, int32_t point, int32_t kind);
  std::string GetValueRaw(int32_t item, int32_t point, int32_t kind);

  // False unless the host answers ResultInt 1.
  bool GetValueExtremesEx(int32_t item, int32_t first, int32_t last, int32_t kind, int32_t option2,
                          int32_t option, int32_t valueKind, double& a, double& b);
  bool GetValueExtremes(int32_t item, int32_t first, int32_t last, int32_t kind, int32_t option2,
                        int32_t option, double& a, double& b);
  int32_t GetValueBounds(int32_t item, int32_t first, int32_t last, int32_t valueKind, int32_t condition,
                         double& a, double& b);

  // Maximum (最大値) and minimum (最小値); the display form as gradient statistics.
  int32_t GetMaxMinText(int32_t item, int32_t first, int32_t last, int32_t valueKind, int32_t condition,
                        std::string& maximum, std::string& minimum);
  int32_t GetMaxMinRaw(int32_t item, int32_t first, int32_t last, int32_t valueKind, int32_t condition,
                       std::string& maximum, std::string& minimum);
  // Average (平均値) rounded to decimals; the display form as gradient statistics.
  std::string GetAverageText(int32_t item, int32_t first, int32_t last, int32_t decimals, int32_t valueKind);
  std::string GetAverageRaw(int32_t item, int32_t first, int32_t last, int32_t decimals, int32_t valueKind);
  // Sum (合計); the display form as gradient statistics.
  std::string GetSumText(int32_t item, int32_t first, int32_t last, int32_t option, int32_t valueKind);
  std::string GetSumRaw(int32_t item, int32_t first, int32_t last, int32_t option, int32_t valueKind);
  // Empty when the item has no statistics for the value kind.
  std::string GetStatSource(int32_t item, int32_t first, int32_t last, int32_t valueKind);
  // The control chart's average line.
  std::string GetAverageLineText(int32_t item, int32_t first, int32_t last, int32_t option, int32_t valueKind);
  std::string GetAverageLineRaw(int32_t item, int32_t first, int32_t last, int32_t option, int32_t valueKind);
  std::string GetAverageLine(int32_t item, int32_t first, int32_t last, int32_t option);
  // Most frequent value (最多値); the display form as gradient statistics.
  std::string GetModeText(int32_t item, int32_t first, int32_t last, int32_t valueKind);
  std::string GetModeRaw(int32_t item, int32_t first, int32_t last, int32_t valueKind);
  // Standard deviation (標準偏差); a goes as KikakuKind, b as Option2.
  std::string GetStdDevText(int32_t item, int32_t first, int32_t last, int32_t valueKind, int32_t a, int32_t b);

  std::string FormatDifference(int32_t item, double value);
  std::string FormatDifferenceRaw(int32_t item, double value);
  std::string FormatMeasured(int32_t item, double value);
  std::string FormatDifferenceEx(int32_t item, int32_t param, double value);
  std::string FormatDifferenceExRaw(int32_t item, int32_t param, double value);

  // Sent before the values of an item at a point are read for a column's extremes.
  void TouchPointEx(int32_t item, int32_t point, int32_t valueKind);
  void TouchPoint(int32_t item, int32_t point);

  // Tolerance of the kind and side for the range; the Range forms give the
  // widest over the range, the display form re-formatting angle items.
  std::string GetKikakuText(int32_t item, int32_t first, int32_t last, int32_t kind, int32_t side);
  std::string GetKikakuRaw(int32_t item, int32_t first, int32_t last, int32_t kind, int32_t side);
  std::string GetKikakuRangeText(int32_t item, int32_t first, int32_t last, int32_t kind, int32_t side);
  std::string GetKikakuRangeRaw(int32_t item, int32_t first, int32_t last, int32_t kind, int32_t side);
  std::string GetConditionKikakuText(int32_t item, int32_t condition, int32_t kind, int32_t side);
  std::string GetConditionKikakuRaw(int32_t item, int32_t condition, int32_t kind, int32_t side);
  // Bound 1 (lower) or 2 (upper) of the design values the condition applies to.
  std::string GetConditionBoundText(int32_t item, int32_t condition, int32_t bound);
  int32_t RangeConditionIndex(int32_t item, int32_t first, int32_t last);
  int32_t ConditionIndex(int32_t item, int32_t point);
  int32_t MostFrequentKikakuPoint(int32_t item, int32_t first, int32_t last, int32_t kind);

  // Remove from the host's open data (not from its file).
  void DeleteItem(int32_t item);
  void DeletePoint(int32_t point);

  // An answer about one item over all its survey points that the host
  // gives only point by point (the most frequent condition, the count of
  // differences, the point of an extreme difference), as counted for the
  // open data: none until kept, and forgotten when another data set is
  // opened or items or points are deleted.
  struct TKeptQuestion {
    int32_t Query = 0;  // the plug-in's own, a KeptQuery
    int32_t Item = 0;
    int32_t Kind = 0;   // a value kind, where the query has one
    auto operator<=>(const TKeptQuestion&) const = default;
  };
  std::optional<int32_t> KeptAnswer(const TKeptQuestion& question) const;
  void KeepAnswer(const TKeptQuestion& question, int32_t answer);
  // Changes whenever the kept answers are forgotten: an answer kept outside
  // this object holds while the number stays.
  uint64_t OpenDataGeneration() const { return generation_; }

  // Dates: mask 4 year, 2 month, 1 day; the four texts go before the year,
  // between the first two parts, between the last two and after the last.
  std::string GetPointDate(int32_t point, int32_t mask, int32_t style, const std::string& before,
                           const std::string& sep1, const std::string& sep2, const std::string& after);
  std::string GetItemPointDate(int32_t item, int32_t point, int32_t mask, int32_t style, const std::string& before,
                               const std::string& sep1, const std::string& sep2, const std::string& after);
  std::string GetItemPointRemark(int32_t item, int32_t point);  // 測定項目毎の備考

  // Control-chart scale step and histogram class width for the items; the
  // four integers reach the host as KikakuKind, Option2, Option, DisplayFlag.
  double GetChartScale(const std::vector<int32_t>& items, int32_t first, int32_t last, int32_t a, int32_t b,
                       int32_t c, int32_t d);
  double GetHistogramScale(const std::vector<int32_t>& items, int32_t first, int32_t last, int32_t a,
                           int32_t b, int32_t c, int32_t d, int32_t valueKind);

  // The fixed-layout plug-in's chart step and histogram class width (the
  // scale requests without Option), and its difference extremes: side 2 the
  // maximum, 1 the minimum.
  double GetChartStep(const std::vector<int32_t>& items, int32_t first, int32_t last, int32_t a, int32_t b,
                      int32_t d);
  double GetHistogramStep(const std::vector<int32_t>& items, int32_t first, int32_t last, int32_t a, int32_t b,
                          int32_t d, int32_t valueKind);
  std::string GetDiffExtremeText(int32_t item, int32_t first, int32_t last, int32_t valueKind, int32_t side);
  std::string GetDiffExtremeRaw(int32_t item, int32_t first, int32_t last, int32_t valueKind, int32_t side);

  // From the host data library only; a kind outside 1 to 3 raises
  // "Assertion failure". Empty when the library is not bound.
  std::string GetKikakuMoji(int32_t item, int32_t kind);  // 許容範囲文字
  std::string GetKikakuTitle(int32_t kind);

  // A statistic of a gradient item ("1:" and a number) with its number
  // right-aligned to the width of the item's design values. Other items,
  // difference kinds and texts without the "1:" prefix stay as they are.
  std::string FormatGradientStat(int32_t item, int32_t valueKind, const std::string& input);

private:
  void ForgetKeptAnswers();

  std::map<TKeptQuestion, int32_t> kept_;
  uint64_t generation_ = 0;
  TKmkDatCls item_;
  TDInpSkt point_;
  TKanData_Idx kanDataIdx_;
};
