#include "prf/src/Attribute/Data/UnSetToukeiItem.h"

namespace {

constexpr uint8_t kCountKind = 5;
constexpr uint8_t kCountPerPageIndex = 12;
constexpr uint8_t kPlaceholderKind = kToukeiCount - 1;

}  // namespace

uint8_t ToukeiKindOf(std::string_view name) {
  for (uint8_t i = 0; i < kPlaceholderKind; ++i)
    if (kToukeiNames[i] == name) return i == kCountPerPageIndex ? kCountKind : i;
  return kPlaceholderKind;
}

void SetToukeiItem(const TToukeiAttribute& attribute, TToukeiInformation& information) {
  const TToukeiKeys& keys = attribute.Keys;
  if (!keys.Visible) return;
  information.IsHalfDraw = keys.IsHalfDraw;
  information.IsAbsolute = keys.IsAbsolute;
  information.IsSaMatch = keys.CalMethod == cmSaMatch;
  information.IsSekkeichiKyousei = keys.IsSekkeichiKyousei;
  information.AverageDecimals = keys.AverageDecimals;
  const rtl::TStringList& names = attribute.RowNames();
  for (int i = 0; i < names.Count(); ++i) {
    const uint8_t kind = ToukeiKindOf(names[i]);
    const TToukeiStatistic& statistic = keys.Statistics[kind];
    if (statistic.Data.Count() == 0 && kind != kPlaceholderKind) continue;
    TToukei& row = information.Rows.Items(information.Rows.Add(kind));
    row.KmkList.Assign(statistic.Data);
    row.DataText = keys.TitleColumn;
    row.Title = statistic.Title;
  }
}
