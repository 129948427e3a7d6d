/*
 * Builds a scripted object's item and survey-point lists and its cell grid from its properties,
 * then runs its command lines. TParentsPrfDOFunction::Execute fills items_ and points_ from
 * 1-based sheet positions and replaces grid_. TParentsPrfAutoDrawCommand::Execute first lets
 * AdjustStatistics rewrite a copy of the properties, then calls that base, then sends each
 * "コマンド<n>" line to the command registry over the grid. ZeroRatioEntries rewrites the ratio text
 * so that unused statistics rows or columns get a ratio of 0.
 */
#include "prf/src/Draw/DrawObject/ParentsPrfDOFunction.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/UnDrawText.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/SettingsNumbers.h"
#include "prf/src/Attribute/PDObjectAttribute.h"
#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawObject.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/Tools_YekWin/DataList.h"

namespace {

constexpr char kFirstItemKey[] = "開始測定項目番号";
constexpr char kItemCountKey[] = "測定項目数";
constexpr char kFirstPointKey[] = "開始測点番号";
constexpr char kPointCountKey[] = "測点数";
constexpr char kColRatioKey[] = "Col比率";
constexpr char kRowRatioKey[] = "Row比率";
constexpr char kStatisticsKey[] = "統計";
// The outline of an object in the info mode.
constexpr int32_t kInfoOutlineColor = 0x00FF0000;
constexpr uint8_t kCopyPen = 4;

// The pieces of a comma list, empty pieces dropped.
std::vector<std::string> CommaPieces(const std::string& text) {
  std::vector<std::string> pieces;
  SplitText(text, ",", pieces);
  return pieces;
}

// The default "1" gives a single ratio, so a single column or row.
TArrayOfRatio Ratios(const TExtStringList& properties, const char* key) {
  TArrayOfRatio ratios;
  // "1,2,1" gives three ratios, parsed by StrToFloatEx.
  for (const std::string& piece : CommaPieces(properties.ReadString(key, "1")))
    ratios.push_back(TKstring::StrToFloatEx(piece));
  return ratios;
}

// The positions first to first + count - 1 (from 1) that lie within a list
// of size entries; none past it.
template <class TAppend>
void ForPositions(int64_t first, int64_t count, int64_t size, TAppend append) {
  // A start below 1 raises only when the count is positive; a count of 0 or less yields nothing.
  if (count > 0 && first < 1) RaiseListIndexError(first - 1);
  // Positions past size are cut off: first 3, count 5, size 4 yields 3 and 4.
  for (int64_t i = first; i < first + count && i <= size; ++i) append(static_cast<int32_t>(i));
}

// The survey points in column position (from 1) of the sheet; 0 for a column
// the sheet does not have.
int64_t PointsInColumn(const TDataList& data, int64_t position) {
  // The range test keeps the cast to int32_t valid before converting to a 0-based column.
  return position >= 1 && position <= INT32_MAX ? data.PointCountAt(static_cast<int32_t>(position - 1)) : 0;
}

}  // namespace

void TParentsPrfDOFunction::Execute(TParentsHoldPDObjectAttr& holder, const TExtStringList& properties) {
  const TDataList& data = holder.PageItem.DataList;
  const int64_t firstItem = properties.ReadInteger(kFirstItemKey, 1);
  const int64_t firstPoint = properties.ReadInteger(kFirstPointKey, 1);
  const int64_t pointCount = properties.ReadInteger(kPointCountKey, 1);
  items_.Clear();
  ForPositions(firstItem, properties.ReadInteger(kItemCountKey, 1), data.ItemNumbers().Count(),
               [&](int32_t i) { items_.Add(data.ItemNumbers().GetItem(i - 1)); });
  points_.Clear();
  // Points are taken from the column of firstItem, so that start is checked here too, even when
  // the item count is 0.
  if (pointCount > 0 && firstItem < 1) RaiseListIndexError(firstItem - 1);
  ForPositions(firstPoint, pointCount, PointsInColumn(data, firstItem),
               [&](int32_t i) { points_.Add(data.PointAt(static_cast<int32_t>(firstItem - 1), i - 1)); });

  const TDblBox rect{ReadLength({properties, "Left"}, 0), ReadLength({properties, "Top"}, 0),
                     ReadSize({properties, "Width"}, 0), ReadSize({properties, "Height"}, 0)};
  // drawOneData_ refers to the grid, so it is dropped before grid_ is replaced.
  drawOneData_.reset();
  grid_ = std::make_unique<TDivideToCell>(rect, Ratios(properties, kColRatioKey), Ratios(properties, kRowRatioKey));
  if (!holder.Plugin.IsKmkInfo()) return;
  drawOneData_ = std::make_unique<TPrfDrawOneData>(holder.Plugin, *grid_);
  // Joining every cell lets drawing the Rect edge of cell (0, 0) outline the whole grid; the join
  // is removed straight after.
  drawOneData_->Connect(0, 0, grid_->ColCount() - 1, grid_->RowCount() - 1);
  drawOneData_->DrawCell(0, 0, 1, kInfoOutlineColor, kDashSolid, kCopyPen, CellEdge::Rect);
  drawOneData_->RemoveConnects();
}

void TParentsPrfAutoDrawCommand::Execute(TParentsHoldPDObjectAttr& holder, const TExtStringList& properties) {
  TExtStringList working;
  working.Assign(properties);
  working.Source = properties.Source;
  AdjustStatistics(holder, working);
  TParentsPrfDOFunction::Execute(holder, working);
  // The command holder refers to items_ and points_, so they must stay unchanged while the
  // commands run.
  TCommandHoldPDObjectAttr commands(holder.Plugin, &holder.Attribute, Items(), Points());
  TCommandPrfDrawObjectList& registry = GetCommandPrfDrawObjectList();
  std::vector<std::string> fields;
  for (int n = 0; n < working.Count(); ++n) {
    const std::string line = working.GetValue(CommandKey(n));
    // A missing or empty line ends the commands, even if later numbers exist.
    if (line.empty()) break;
    // A line of separators only names no command.
    SplitText(line, ",,", fields);
    rtl::TStringList arguments;
    for (size_t i = 1; i < fields.size(); ++i) arguments.Add(fields[i]);
    // The first field is the name and the rest are arguments; with no fields the empty name
    // reaches Run, which raises when no command answers to it.
    registry.Run(fields.empty() ? std::string() : fields[0], commands, *Grid(), arguments);
  }
}

void TParentsPrfAutoDrawCommand::AdjustStatistics(const TParentsHoldPDObjectAttr& holder, TExtStringList& properties) {
  std::vector<std::string> fields;
  SplitText(properties.ReadString(kStatisticsKey, ""), ",,", fields);
  // Anything but four fields leaves the properties as they are.
  if (fields.size() != 4) return;
  // Any kind other than "Col" adjusts the row ratios.
  const char* ratioKey = fields[0] == "Col" ? kColRatioKey : kRowRatioKey;
  std::vector<int64_t> entries;
  for (const std::string& piece : CommaPieces(fields[1])) entries.push_back(TKstring::StrToIntEx(piece));
  const int64_t perFreeSlot = TKstring::StrToIntEx(fields[3]);

  const TDataList& data = holder.PageItem.DataList;
  const int64_t statistics = holder.PageItem.ToukeiInformation.RowCount;
  const int64_t firstItem = properties.ReadInteger(kFirstItemKey, 1);
  const int64_t firstPoint = properties.ReadInteger(kFirstPointKey, 1);
  // The last point position shown: firstPoint 3 with count 4 gives 6.
  const int64_t end = firstPoint - 1 + properties.ReadInteger(kPointCountKey, 1);
  const int64_t shown = PointsInColumn(data, firstItem);
  if (statistics <= 0 || firstPoint > data.PointNumbers().Count() || firstItem > data.ItemNumbers().Count() ||
      shown > end) {
    ZeroRatioEntries(properties, ratioKey, entries);
    for (const std::string& key : CommaPieces(fields[2])) {
      const int i = properties.FindName(key);
      // A listed key that is not among the properties raises with -1.
      if (i < 0) RaiseListIndexError(i);
      properties.Delete(i);
    }
    return;
  }
  // When the shown points plus the statistics rows do not fit up to end, nothing changes.
  if (shown + statistics > end) return;
  // Example: end 10, shown 6, statistics 2, perFreeSlot 1 gives keep 4. Entries [5,6,7,8,9] shrink
  // to [5,6,7,8] and become [1,2,3,4] after the shift.
  const int64_t keep = std::max<int64_t>(0, (end - shown) * perFreeSlot);
  if (static_cast<int64_t>(entries.size()) > keep) entries.resize(static_cast<size_t>(keep));
  const int64_t moved = static_cast<int64_t>(entries.size());
  for (int64_t& entry : entries) entry -= moved;
  ZeroRatioEntries(properties, ratioKey, entries);
}

void ZeroRatioEntries(TExtStringList& properties, std::string_view key, const std::vector<int64_t>& entries) {
  std::vector<std::string> ratios = CommaPieces(properties.ReadString(key, "1"));
  for (const int64_t entry : entries) {
    // Every entry is checked before the text is written, so a bad entry leaves the properties
    // unchanged.
    if (entry < 0 || entry >= static_cast<int64_t>(ratios.size())) RaiseListIndexError(entry);
    ratios[static_cast<size_t>(entry)] = "0";
  }
  std::string text;
  // The pieces are joined again with single commas.
  for (const std::string& ratio : ratios) text += (text.empty() ? "" : ",") + ratio;
  properties.WriteString(key, text);
}
