/*
 * Draws a survey-point block from top to bottom. PrepareRows fills the heights first, then the
 * header cells stack down from rect.Y as y advances, and the columns take what is left. Under
 * IsConnect the title, the tolerance rows and the data title share one joined cell. Otherwise the
 * title and the kind titles get their own cells, and the columns draw the data title themselves,
 * so their box grows by its height.
 */
#include "prf/src/Draw/Data/DrawSkt.h"

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/UnDrawText.h"
#include "prf/src/Attribute/Data/SktAttribute.h"
#include "prf/src/Draw/Data/DataTableText.h"
#include "prf/src/PrfOrigin.h"

namespace {

// The inset passed to InsetBox for the text box inside every header cell.
constexpr double kMargin = 0.05;
constexpr double kSlashTextShare = 0.7;  // the name beside the diagonal

}  // namespace

TDrawSkt::TDrawSkt(TSktAttribute& block) : TDrawSKmkGrid(block), skt_(block) {}

TDblBox TDrawSkt::TextBox(const TDblBox& cell) const { return InsetBox(cell, kMargin); }

void TDrawSkt::CellLines(TPrfOrigin& plugin, const TDblBox& cell) const {
  DrawCellEdges(plugin, cell, skt_.Keys.TateLineWidth, skt_.Keys.YokoLineWidth);
}

void TDrawSkt::Draw(TPrfOrigin& plugin, const TDblBox& rect, const TToukeiInformation* information,
                    const TDataListItem& sheet) {
  // An invisible block returns before PrepareRows, so it neither rebuilds the condition list nor
  // splits any heights.
  if (!skt_.Keys.Visible) return;
  PrepareRows(plugin, rect, information, sheet);
  const TSKmkGridKeys& g = skt_.GridKeys;
  const double kikakuPart = KikakuHeight() * KikakuRows();
  double y = rect.Y;
  if (skt_.Keys.IsConnect) {
    if (g.IsSKmkTitle) {
      // The tolerance rows join the cell only under IsDrawKikaku; with IsSKmkTitle off, nothing is
      // drawn above the columns and y stays at rect.Y.
      const double joined = (g.IsDrawKikaku ? kikakuPart : 0) + TitleHeight() + DataTitleHeight();
      DrawJoinedCell(plugin, {rect.X, y, rect.Width, joined});
      y += joined;
    }
  } else {
    if (g.IsSKmkTitle) {
      const TDblBox title{rect.X, y, rect.Width, TitleHeight()};
      DrawMultiLineText(plugin, TextBox(title), skt_.Keys.Name, DefaultFont(36));
      CellLines(plugin, title);
      // Under st2Lines a horizontal rule splits the title cell at half its height.
      if (g.SKmkKigoMode == st2Lines) {
        SetLinePen(plugin, skt_.Keys.YokoLineWidth);
        plugin.DrawCanvas->Line(rect.X, y + TitleHeight() / 2, rect.X + rect.Width, y + TitleHeight() / 2);
      }
      y += TitleHeight();
    }
    if (g.IsDrawKikaku && KikakuRows() > 0) {
      DrawKikakuTitles(plugin, {rect.X, y, rect.Width, kikakuPart});
      y += kikakuPart;
    }
  }
  if (!g.IsDrawData) return;
  const double dataPart = Rows() * RowHeight();
  // Only the separate layout adds DataTitleHeight to the column box, because the joined cell
  // already covers it; e.g. 4 rows of 15 plus a data title of 10 give a box 70 high.
  DrawColumns(plugin, {rect.X, y, rect.Width, skt_.Keys.IsConnect ? dataPart : dataPart + DataTitleHeight()},
              information, sheet, 0);
}

void TDrawSkt::DrawKikakuTitles(TPrfOrigin& plugin, const TDblBox& cell) const {
  const std::vector<int32_t> kinds = VisibleKinds();
  if (kinds.empty()) return;
  // Each kind switched on gets an equal slice in VisibleKinds order, e.g. a part 30 high with two
  // kinds gives slices of 15; kind k takes its title from GetKikakuTitle(k + 1).
  const double sliceH = cell.Height / static_cast<double>(kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) {
    const TDblBox slice{cell.X, cell.Y + sliceH * static_cast<double>(i), cell.Width, sliceH};
    DrawMultiLineText(plugin, TextBox(slice), plugin.GetKikakuTitle(kinds[i] + 1), DefaultFont(36));
    CellLines(plugin, slice);
  }
}

void TDrawSkt::DrawJoinedCell(TPrfOrigin& plugin, const TDblBox& cell) const {
  if (skt_.Keys.IsSlash) {
    SetLinePen(plugin, 1);
    plugin.DrawCanvas->Line(cell.X, cell.Y, cell.X + cell.Width, cell.Y + cell.Height);
    // The name gets the left 70 % of the cell beside the diagonal, and a different font than the
    // plain joined cell.
    DrawMultiLineText(plugin, TextBox({cell.X, cell.Y, kSlashTextShare * cell.Width, cell.Height}), skt_.Keys.Name,
                      DefaultFont(4));
  } else {
    DrawMultiLineText(plugin, TextBox(cell), skt_.Keys.Name, DefaultFont(36));
  }
  CellLines(plugin, cell);
}
