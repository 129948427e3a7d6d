// The statistics settings of a page ("Toukei Attribute") or of a summary
// table ("Soukatsu Attribute"), read from the single layer that holds them:
// which statistics rows are printed, their titles and the columns that print
// them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/rtl/StringList.h"
#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/Tools_YekWin/ToukeiInformation.h"

class TExtStringList;
class TPrfTreeIni;

inline constexpr int kToukeiCount = 15;

// The statistic names in key order. A row of statistic kind k takes its
// switch, title and columns from the statistic at index k.
inline constexpr std::array<std::string_view, kToukeiCount> kToukeiNames{
    "合計",           "平均値",           "最大値",           "最小値",           "最多値",
    "データ数",       "標準偏差",         "合計(ページ毎)",   "平均値(ページ毎)", "最大値(ページ毎)",
    "最小値(ページ毎)", "最多値(ページ毎)", "データ数(ページ毎)", "標準偏差(ページ毎)", "ダミー"};

// One statistic's keys.
struct TToukeiStatistic {
  int Switch = 0;     // "<X>": 0 off; 1 every sheet, 2 first sheet, 3 last sheet of an item
  std::string Title;  // "<X>・タイトル"
  TKmkList Data;      // "<X>・Data": the value names of the columns that print it
};

struct TToukeiKeys {
  bool Visible = false;
  bool IsHalfDraw = false;
  bool IsAbsolute = false;  // Is絶対値
  TCalMethod CalMethod = cmNormal;
  std::string TitleColumn;
  bool IsSekkeichiKyousei = true;  // Is設計値強制表示
  int AverageDecimals = 1;         // 平均値桁数
  std::array<TToukeiStatistic, kToukeiCount> Statistics;
};

class TToukeiAttribute {
public:
  TToukeiKeys Keys;

  // Reads section from the single layer that holds it; when no layer does,
  // nothing changes. "設定ファイルがありません。" when a layer is missing.
  void Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& section, TPrfTreeIni* c);

  // The names of the rows to print, in the order of their "・Data" keys.
  const rtl::TStringList& RowNames() const { return rowNames_; }

private:
  void ReadKeys(const TExtStringList& list);
  void ReadRowNames(const TExtStringList& list);

  rtl::TStringList rowNames_;
};
