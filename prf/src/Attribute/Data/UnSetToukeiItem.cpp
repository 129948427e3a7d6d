/*
 * Maps statistic row names to indexes and kinds, and appends statistic rows from loaded settings.
 * A row is filtered by the switch of its own name's statistic, but it takes its columns and title
 * from its kind.
 */
#include "prf/src/Attribute/Data/UnSetToukeiItem.h"

namespace {

constexpr uint8_t kCountKind = 5;
constexpr uint8_t kCountPerPageIndex = 12;
constexpr uint8_t kPlaceholderKind = kToukeiCount - 1;

}  // namespace

bool ToukeiOnSheet(int sw, TToukeiSheet sheet) {
  // For example, switch 2 prints on First only, and switch 0 prints on no sheet.
  return sw == 1 || (sw == 2 && sheet == TToukeiSheet::First) || (sw == 3 && sheet == TToukeiSheet::Last);
}

uint8_t ToukeiIndexOf(std::string_view name) {
  // The loop stops before the last index, and the fallback returns that same index, so "ダミー" and
  // any unknown name both give 14.
  for (uint8_t i = 0; i < kPlaceholderKind; ++i)
    if (kToukeiNames[i] == name) return i;
  return kPlaceholderKind;
}

uint8_t ToukeiKindOf(std::string_view name) {
  const uint8_t index = ToukeiIndexOf(name);
  // Index 12 becomes kind 5; every other index is its own kind.
  return index == kCountPerPageIndex ? kCountKind : index;
}

void SetToukeiItem(const TToukeiAttribute& attribute, TToukeiInformation& information,
                   std::optional<TToukeiSheet> sheet) {
  const TToukeiKeys& keys = attribute.Keys;
  if (!keys.Visible) return;
  information.IsHalfDraw = keys.IsHalfDraw;
  information.IsAbsolute = keys.IsAbsolute;
  information.IsSaMatch = keys.CalMethod == cmSaMatch;
  information.IsSekkeichiKyousei = keys.IsSekkeichiKyousei;
  information.AverageDecimals = keys.AverageDecimals;
  const rtl::TStringList& names = attribute.RowNames();
  for (int i = 0; i < names.Count(); ++i) {
    // The filter uses the name's own index. "データ数(ページ毎)" is therefore shown by its own switch,
    // even though it takes the columns of "データ数" below.
    if (sheet && !ToukeiOnSheet(keys.Statistics[ToukeiIndexOf(names[i])].Switch, *sheet)) continue;
    const uint8_t kind = ToukeiKindOf(names[i]);
    const TToukeiStatistic& statistic = keys.Statistics[kind];
    // A kind with no columns makes no row, but a placeholder row is made even with an empty list.
    if (statistic.Data.Count() == 0 && kind != kPlaceholderKind) continue;
    // Add returns the index of the new row, and Items gives access to that row.
    TToukei& row = information.Rows.Items(information.Rows.Add(kind));
    row.KmkList.Assign(statistic.Data);
    row.DataText = keys.TitleColumn;
    row.Title = statistic.Title;
  }
}
