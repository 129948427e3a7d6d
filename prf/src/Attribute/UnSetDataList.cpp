/*
 * Builds the item-by-point grids that sheets are cut from, and reads the exclusion list one grid
 * uses. Each cell holds an item number and a point number, both counted from 1, in a column and
 * row counted from 0; point -1 marks an item of data without points and 0 an empty cell.
 * ItemsMatch decides which items the grouped grid sets side by side.
 */
#include "prf/src/Attribute/UnSetDataList.h"

#include <vector>

#include "lib/foundation/ExtIniFiles.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Tools_YekWin/KshList.h"
#include "prf/src/Tools_YekWin/YekData.h"

namespace {

// Items are told apart by name followed by symbol, so items with equal name and symbol share a
// key.
std::string ItemKey(TYekData& data, int item) {
  TKmkDatCls& kmk = data.Items(item);
  return kmk.GetName() + kmk.GetKigo();
}

// Column col of item: its points, or one cell without points.
void SetItemColumn(TDataList& grid, int col, int item, int points) {
  if (points == 0) {
    grid.SetCell(col, 0, item, -1);
    return;
  }
  for (int p = 1; p <= points; ++p) grid.SetCell(col, p - 1, item, p);
}

bool HasValue(TYekData& data, int item, int point, int measuredSeries) {
  static constexpr int32_t kMeasured[] = {YekValueKind::Measured, YekValueKind::Measured2,
                                          YekValueKind::Measured3};
  // Trimmed blank design and measured texts count as no value; only the first measuredSeries
  // measured series, at most three, are read.
  if (!rtl::Trim(data.GetValueText(item, point, YekValueKind::Design)).empty()) return true;
  for (int s = 0; s < measuredSeries && s < 3; ++s)
    if (!rtl::Trim(data.GetValueText(item, point, kMeasured[s])).empty()) return true;
  return false;
}

}  // namespace

void ReadJogaiList(TYekData& data, const TExtIniFile* dataIni, const std::string& code, TExtStringList& list) {
  list.Clear();
  const std::string section = code + "0 Jogai Attribute";
  const bool stored = dataIni && dataIni->SectionExists(section);
  if (stored) {
    rtl::TStringList stored;
    dataIni->ReadSectionValues(section, stored);
    for (int k = 1; k <= stored.Count(); ++k) {
      const std::string prefix = "K" + std::to_string(k);
      const std::string& line = stored[k - 1];
      // The prefix "K" plus the line's 1-based position is cut off when the line starts with it.
      list.Add(line.compare(0, prefix.size(), prefix) == 0 ? line.substr(prefix.size()) : line);
    }
  }
  const int items = data.ItemCount();
  for (int i = 1; i <= items; ++i) {
    const std::string key = ItemKey(data, i);
    // Without a stored list every item gets its own line, so items of the
    // same name and symbol are all marked.
    if (!stored || list.FindName(key) < 0) list.Add(key + "=1");
  }
}

void BuildAllCellsGrid(TYekData& data, TDataList& grid) {
  grid.Clear();
  const int items = data.ItemCount(), points = data.PointCount();
  for (int i = 1; i <= items; ++i) SetItemColumn(grid, i - 1, i, points);
}

void BuildJogaiGrid(TYekData& data, int measuredSeries, TExtStringList jogai, TDataList& grid) {
  grid.Clear();
  const int items = data.ItemCount(), points = data.PointCount();
  int col = 0;
  for (int b = 1; b <= items; ++b) {
    bool marked = false;
    const int line = jogai.FindName(ItemKey(data, b));
    if (line >= 0) {
      marked = jogai.ValueFromIndex(line) == "1";
      // jogai is a copy, so deleting the line found lets a later item with the same key meet the
      // next such line.
      jogai.Delete(line);
    }
    std::vector<bool> valued(points + 1, true);
    bool anyValued = !marked;
    if (marked)
      for (int p = 1; p <= points; ++p) {
      valued[p] = HasValue(data, b, p, measuredSeries);
      anyValued = anyValued || valued[p];
    }
    // A marked item without any valued point gets no column and col stays, keeping columns packed;
    // without points an item always keeps its (item, -1) cell.
    if (points > 0 && !anyValued) continue;
    if (points == 0) grid.SetCell(col, 0, b, -1);
    for (int p = 1; p <= points; ++p) grid.SetCell(col, p - 1, b, valued[p] ? p : 0);
    ++col;
  }
}

bool ItemsMatch(TYekData& data, int mode, int c, int h) {
  // Unit, format and value type are compared before the tolerance texts; e.g. mode 5 sets bits 1
  // and 4, comparing the Standard and InHouse kinds.
  if (data.Items(c).DifferenceUnit().GetText() != data.Items(h).DifferenceUnit().GetText()) return false;
  if (!rtl::SameText(data.Items(c).DifferenceFormat(), data.Items(h).DifferenceFormat())) return false;
  if (data.ItemValueType(c) != data.ItemValueType(h)) return false;
  static constexpr int32_t kKinds[] = {YekKikakuKind::Standard, YekKikakuKind::Control, YekKikakuKind::InHouse};
  const int last = data.PointCount();
  for (int k = 0; k < 3; ++k) {
    if (!(mode & (1 << k))) continue;
    for (int32_t side : {YekSide::Lower, YekSide::Upper})
      if (data.GetKikakuText(c, 1, last, kKinds[k], side) != data.GetKikakuText(h, 1, last, kKinds[k], side))
        return false;
  }
  return true;
}

void BuildTorimatomeGrid(TYekData& data, int mode, TDataList& grid) {
  grid.Clear();
  const int items = data.ItemCount(), points = data.PointCount();
  std::vector<bool> placed(items + 1, false);
  int col = 0;
  for (int c = 1; c <= items; ++c) {
    // Each unplaced item opens a group and draws in every later unplaced item matching it, not the
    // group's last member; e.g. if only items 1 and 3 match, the columns hold 1, 3, 2.
    if (placed[c]) continue;
    SetItemColumn(grid, col++, c, points);
    placed[c] = true;
    for (int h = c + 1; h <= items; ++h) {
      if (placed[h] || !ItemsMatch(data, mode, c, h)) continue;
      SetItemColumn(grid, col++, h, points);
      placed[h] = true;
    }
  }
}

void BuildDataGrid(TYekData& data, int mode, int measuredSeries, const TExtStringList& jogai, TDataList& grid) {
  if (mode >= 1 && mode <= 7)
    BuildTorimatomeGrid(data, mode, grid);
  else if (mode == 8 || mode == 16)
    BuildJogaiGrid(data, measuredSeries, jogai, grid);
  else
    BuildAllCellsGrid(data, grid);
}

void BuildKshGrid(const TKshList& related, TDataList& grid) {
  grid.Clear();
  for (int k = 1; k <= related.EnabledCount(); ++k) grid.SetCell(k - 1, 0, k, 1);
}

void BuildSKmkGrid(TYekData& data, TDataList& grid) {
  grid.Clear();
  for (int i = 1; i <= data.ItemCount(); ++i) grid.SetCell(i - 1, 0, i, 1);
}
