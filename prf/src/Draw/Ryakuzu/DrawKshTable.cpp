/*
 * Draws the work-type table's entries. Starting at related data set number first, each entry's
 * KoushuName and ShubetsuName go into the next cell of an equal-width column grid, in the order a
 * TCellWalk gives for the keys' Direction. Each cell is split by the keys' Layout and may be
 * underlined.
 */
#include "prf/src/Draw/Ryakuzu/DrawKshTable.h"

#include <algorithm>
#include <array>

#include "lib/drawing/UnDrawText.h"
#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/SKmkTable/KshTableAttribute.h"
#include "prf/src/Draw/DrawMessages.h"
#include "prf/src/Draw/Ryakuzu/DrawListTable.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/PrfOrigin.h"

namespace {

// Layout 0: the two names side by side; layout 1: stacked in one box.
constexpr std::array<double, 2> kSideBySide{0.5, 0.5};
constexpr std::array<double, 1> kStacked{1};

}  // namespace

void TDrawKshTable::Draw(TPrfFrmOrigin& page, const TDblBox& box, int32_t first, int32_t limit, int32_t rows,
                         int32_t columns) const {
  if (!kshTable_ || !page.Plugin) throw rtl::Exception(kNoKshTableDrawObject);
  const TKshTableKeys& keys = kshTable_->Keys;
  if (!keys.Visible || first < 1) return;
  TPrfOrigin& plugin = *page.Plugin;
  // The number of entries drawn is the least of three values: the entries left from first on, the
  // cell count and limit. For example, 10 entries, first 4, 3 rows by 2 columns and limit 5 give
  // min(7, 6, 5) = 5. Widening to 64 bits keeps rows x columns from overflowing.
  const int64_t count = std::min<int64_t>(
      {int64_t{plugin.KshCount()} - (first - 1), int64_t{std::max(rows, 0)} * std::max(columns, 0), limit});
  // The height is divided by at least one row, so a row count of 0 cannot divide by zero.
  const double rowHeight = box.Height / std::max(rows, 1);
  const TDataXWPoint columnSplitter = ColumnSplitter(box, columns);
  TDataXWPoint cell;
  if (keys.Layout == 0) cell.Setup(kSideBySide, columnSplitter.TextWidth(0));
  // Any other Layout leaves the cell unsplit, and the loop then draws only the underlines.
  if (keys.Layout == 1) cell.Setup(kStacked, columnSplitter.TextWidth(0));

  TCellWalk walk(keys.Direction, rows, columns, rowHeight, box.Y, box.Y);
  for (int64_t n = 0; n < count; ++n) {
    const TKshData& entry = *plugin.KshEntry(static_cast<int>(first - 1 + n));
    cell.Left = columnSplitter.TextLeft(walk.Column());
    const auto part = [&](int32_t i) { return DblBox(cell.TextLeft(i), walk.Y(), cell.TextWidth(i), rowHeight); };
    if (keys.Layout == 0) {
      if (keys.KshVisible) DrawMultiLineText(plugin, part(0), entry.KoushuName, kshTable_->KshFont);
      if (keys.SbtVisible) DrawMultiLineText(plugin, part(1), entry.ShubetsuName, kshTable_->SbtFont);
    } else if (keys.Layout == 1) {
      DrawTwoTexts(plugin, part(0), entry.KoushuName, entry.ShubetsuName, kshTable_->KshFont, kshTable_->SbtFont);
    }
    if (keys.DrawUnderLine)
      DrawUnderLine(*plugin.DrawCanvas, columnSplitter, walk.Column(), walk.Y() + rowHeight, keys.LineWidth);
    walk.Advance();
  }
}
